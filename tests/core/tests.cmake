target_link_libraries(core-tests PRIVATE PkgConfig::pango PkgConfig::stb PkgConfig::zip)
