add_executable(status-bench core/StatusBench.cpp)
target_link_libraries(status-bench PRIVATE lantern_core benchmark::benchmark)
