if(NOT LANTERN_SANITIZERS)
    add_test(NAME InstallTest COMMAND "${CMAKE_CURRENT_LIST_DIR}/install-test" "${PROJECT_BINARY_DIR}")
    add_test(NAME PackageTest COMMAND "${CMAKE_CURRENT_LIST_DIR}/package-test" "${PROJECT_BINARY_DIR}")
endif()
