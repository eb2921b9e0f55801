add_executable(board-bench "${CMAKE_CURRENT_LIST_DIR}/BoardBench.cpp")
target_link_libraries(board-bench PRIVATE lantern_driver)
lantern_link_floors(board-bench app)
add_dependencies(board-bench content)
