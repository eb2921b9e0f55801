lantern_test_program(content-tests "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(content-tests PRIVATE lantern_content_builder PkgConfig::stb)
target_include_directories(content-tests PRIVATE "${PROJECT_SOURCE_DIR}/src")
