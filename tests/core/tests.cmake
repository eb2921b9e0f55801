target_link_libraries(core-tests PRIVATE PkgConfig::zip)
