add_executable(drawing-bench "${CMAKE_CURRENT_LIST_DIR}/DrawingBench.cpp")
target_link_libraries(drawing-bench PRIVATE benchmark::benchmark_main)
lantern_link_floors(drawing-bench engine)
