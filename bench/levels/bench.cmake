add_executable(levels-bench "${CMAKE_CURRENT_LIST_DIR}/LevelsBench.cpp")
target_compile_definitions(levels-bench PRIVATE "LANTERN_DRAWINGS=\"${PROJECT_SOURCE_DIR}/content/levels\"")
target_link_libraries(levels-bench PRIVATE lantern_level_maker benchmark::benchmark_main)
