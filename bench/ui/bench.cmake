add_executable(text-bench "${CMAKE_CURRENT_LIST_DIR}/TextBench.cpp")
target_link_libraries(text-bench PRIVATE benchmark::benchmark)
lantern_link_floors(text-bench ui)
add_dependencies(text-bench content)
