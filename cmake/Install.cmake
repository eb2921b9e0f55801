# What `cmake --install` and the Debian package (`cpack --config build/CPackConfig.cmake`) hold.

set(app_id org.lanterntiles.Game)
set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(content "${PROJECT_BINARY_DIR}/content")

# The game looks for its content in ../share/lantern-tiles, so it runs from any prefix. Debian keeps games in games/,
# which a user's default PATH holds for both /usr and /usr/local, and root's does not.
install(TARGETS lantern-tiles RUNTIME DESTINATION games)
# Only what the game reads: not the builders' ledgers and stamps, nor the font's licence, which is with the
# copyright in share/doc. Sprites are loaded from their texel files; the window's icon is the one PNG that it reads.
install(DIRECTORY "${content}/" DESTINATION share/lantern-tiles PATTERN ".*" EXCLUDE PATTERN "*.png" EXCLUDE
        PATTERN "*.sha256" EXCLUDE PATTERN "*_license.txt" EXCLUDE)
install(FILES "${content}/atlases/atlas_round/roundlogo_512.png" DESTINATION share/lantern-tiles/atlases/atlas_round)

install(FILES "${packaging}/${app_id}.desktop" DESTINATION share/applications)
install(FILES "${packaging}/${app_id}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${content}/atlases/atlas_square/squarelogo_512.png" DESTINATION share/icons/hicolor/512x512/apps
        RENAME ${app_id}.png)

# Debian wants the man page and the changelog compressed; -n leaves out the time, so the bytes stay the same.
set(compressed "${PROJECT_BINARY_DIR}/packaging")
foreach(file lantern-tiles.6 changelog)
    add_custom_command(OUTPUT "${compressed}/${file}.gz" DEPENDS "${packaging}/${file}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${compressed}"
                       COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip "${packaging}/${file}" "${compressed}/${file}.gz"
                       VERBATIM)
    list(APPEND compressed_files "${compressed}/${file}.gz")
endforeach()
add_custom_target(compressed-docs ALL DEPENDS ${compressed_files})
install(FILES "${compressed}/lantern-tiles.6.gz" DESTINATION share/man/man6)
install(FILES "${packaging}/copyright" "${compressed}/changelog.gz" "${content}/fonts/sairacondensed_license.txt"
        "${PROJECT_SOURCE_DIR}/docs/settings.md" DESTINATION share/doc/lantern-tiles)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lantern-tiles)
set(CPACK_PACKAGE_CONTACT "The Lantern Tiles developers <developers@lanterntiles.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mahjong tile-matching game in a lantern-lit garden")
set(CPACK_PACKAGE_DESCRIPTION "Match free pairs of tiles until the board is clear: over 1,200 levels,\nwith combos, themes, daily tasks and a daily race.")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened at run time, which no look at the program's libraries finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, fonts-roboto-unhinted, libgl1, libgl1-mesa-dri, tzdata, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, zenity | kdialog")
include(CPack)
