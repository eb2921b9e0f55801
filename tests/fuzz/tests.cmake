# Fuzzers are built on request only. They compile the code under test themselves, to have it instrumented.
function(lantern_fuzzer name)
    add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()

set(src "${PROJECT_SOURCE_DIR}/src")

file(GLOB rules CONFIGURE_DEPENDS "${src}/board/rules/*.cpp")
lantern_fuzzer(level-fuzzer "${CMAKE_CURRENT_LIST_DIR}/LevelFuzzer.cpp" ${rules} "${src}/board/levels/LevelCodec.cpp")
target_link_libraries(level-fuzzer PRIVATE lantern_schema glm::glm)

file(GLOB wrapper CONFIGURE_DEPENDS "${src}/ads/bridge/*.cpp" "${src}/ads/units/*.cpp")
lantern_fuzzer(ad-message-fuzzer "${CMAKE_CURRENT_LIST_DIR}/AdMessageFuzzer.cpp" ${wrapper} "${src}/ads/JynAdSdk.cpp"
               "${src}/services/EventDic.cpp")
target_link_libraries(ad-message-fuzzer PRIVATE lantern_core)

lantern_fuzzer(regular-file-fuzzer "${CMAKE_CURRENT_LIST_DIR}/RegularFileFuzzer.cpp" "${src}/engine/host/RegularFile.cpp")

file(GLOB status CONFIGURE_DEPENDS "${src}/core/status/*.cpp")
lantern_fuzzer(status-fuzzer "${CMAKE_CURRENT_LIST_DIR}/StatusFuzzer.cpp" ${status})
target_link_libraries(status-fuzzer PRIVATE lantern_core)

lantern_fuzzer(json-fuzzer "${CMAKE_CURRENT_LIST_DIR}/JsonFuzzer.cpp" "${src}/core/util/JsonText.cpp"
               "${src}/core/util/JsonUtils.cpp" "${src}/core/status/StatusCodec.cpp")
target_link_libraries(json-fuzzer PRIVATE lantern_core)
