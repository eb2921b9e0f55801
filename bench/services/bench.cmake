# It judges its figures as the game's benchmark does.
add_executable(pack-bench "${CMAKE_CURRENT_LIST_DIR}/PackBench.cpp" "${PROJECT_SOURCE_DIR}/bench/game/Figures.cpp")
target_include_directories(pack-bench PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/bench")
target_link_libraries(pack-bench PRIVATE lantern_board PkgConfig::zip)
add_dependencies(pack-bench content)
add_executable(members-bench "${CMAKE_CURRENT_LIST_DIR}/MembersBench.cpp")
target_include_directories(members-bench PRIVATE "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(members-bench PRIVATE lantern_desktop benchmark::benchmark PkgConfig::httplib)
add_dependencies(members-bench content)
