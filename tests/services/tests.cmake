target_link_libraries(services-tests PRIVATE OpenSSL::SSL PkgConfig::httplib PkgConfig::zip)
