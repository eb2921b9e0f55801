# Fuzzers are built on request only. They compile the code under test themselves, to have it instrumented.
file(GLOB rules CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/board/rules/*.cpp")
add_executable(level-fuzzer EXCLUDE_FROM_ALL "${CMAKE_CURRENT_LIST_DIR}/LevelFuzzer.cpp" ${rules}
                                             "${PROJECT_SOURCE_DIR}/src/board/levels/LevelCodec.cpp")
target_include_directories(level-fuzzer PRIVATE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(level-fuzzer PRIVATE lantern_schema glm::glm)
target_compile_options(level-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
target_link_options(level-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
