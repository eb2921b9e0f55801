add_executable(pack-bench "${CMAKE_CURRENT_LIST_DIR}/PackBench.cpp")
target_include_directories(pack-bench PRIVATE "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(pack-bench PRIVATE lantern_board PkgConfig::zip)
add_dependencies(pack-bench content)
