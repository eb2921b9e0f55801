# These open real windows, so they run on an X server of their own.
add_executable(window-tests "${CMAKE_CURRENT_LIST_DIR}/WindowTest.cpp")
target_include_directories(window-tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(window-tests PRIVATE GTest::gtest_main)
lantern_link_floors(window-tests engine)
add_dependencies(window-tests content)

# The graphics driver keeps memory until the process ends.
add_test(NAME WindowTest COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1000x24" $<TARGET_FILE:window-tests>)
set_tests_properties(WindowTest PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_VIDEODRIVER=x11")

add_test(NAME ProgramTest COMMAND "${CMAKE_CURRENT_LIST_DIR}/program-test" $<TARGET_FILE:lantern-tiles>
                                 $<TARGET_FILE:lantern-drive> $<TARGET_FILE:lantern-soak>)

add_test(NAME SecondCopyTest COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1000x24"
                                     "${CMAKE_CURRENT_LIST_DIR}/second-copy-test" $<TARGET_FILE:lantern-tiles>)
set_tests_properties(SecondCopyTest PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
