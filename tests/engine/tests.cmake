# The video tests read SDL's own list of drivers and its hints.
target_link_libraries(engine-tests PRIVATE PkgConfig::sdl)
