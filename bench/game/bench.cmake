set(here "${CMAKE_CURRENT_LIST_DIR}")

add_executable(bare-window "${here}/window/BareWindow.cpp")
target_link_libraries(bare-window PRIVATE PkgConfig::gles PkgConfig::sdl)

add_library(first-frame-probe MODULE "${here}/window/FirstFrameProbe.cpp")
target_link_libraries(first-frame-probe PRIVATE ${CMAKE_DL_LIBS})

file(GLOB sources CONFIGURE_DEPENDS "${here}/*.cpp")
add_executable(game-bench ${sources})
target_compile_definitions(game-bench PRIVATE
                           BARE_WINDOW="$<TARGET_FILE:bare-window>" GAME_WINDOW="$<TARGET_FILE:lantern-tiles>"
                           FIRST_FRAME_PROBE="$<TARGET_FILE:first-frame-probe>")
target_link_libraries(game-bench PRIVATE lantern_driver)
lantern_link_floors(game-bench app)
add_dependencies(game-bench bare-window content first-frame-probe lantern-tiles)
