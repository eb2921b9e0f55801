lantern_test_program(scenario-tests "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(scenario-tests PRIVATE lantern_driver OpenSSL::SSL PkgConfig::httplib PkgConfig::zip)
lantern_link_floors(scenario-tests app)
