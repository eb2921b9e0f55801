pkg_check_modules(glib REQUIRED IMPORTED_TARGET glib-2.0)

target_link_libraries(lantern_core
    PUBLIC tsl::ordered_map
    PRIVATE ${SQLITECPP} SQLite::SQLite3 OpenSSL::Crypto ZLIB::ZLIB PkgConfig::glib PkgConfig::imgui PkgConfig::stb PkgConfig::zip)
