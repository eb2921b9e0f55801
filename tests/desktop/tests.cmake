target_link_libraries(desktop-tests PRIVATE OpenSSL::SSL PkgConfig::httplib PkgConfig::zip)
