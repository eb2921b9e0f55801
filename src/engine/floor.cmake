target_link_libraries(lantern_engine
    PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json pugixml::pugixml Threads::Threads
    PRIVATE date::date-tz spdlog::spdlog
            PkgConfig::alsa PkgConfig::gles PkgConfig::lz4 PkgConfig::mixer PkgConfig::pango PkgConfig::sdl PkgConfig::stb)
