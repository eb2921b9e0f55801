lantern_test_program(level-maker-tests "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(level-maker-tests PRIVATE lantern_level_maker ZLIB::ZLIB)
