# cmake --install: the game, its assets under share/mirtel (where the executable looks for them, see
# src/desktop/options/AssetFolders.hpp), a desktop entry and an icon. The shipped and built assets share one folder.
include(GNUInstallDirs)
install(TARGETS mirtel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MIRTEL_ASSETS_DIR}/ ${MIRTEL_GENERATED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mirtel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mirtel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mirtel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mirtel.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The font's licence asks to travel with it; the soundfont's notice goes with the sounds rendered from it.
install(FILES ${PROJECT_SOURCE_DIR}/docs/third-party.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(package fonts-dosis fluid-soundfont-gm)
    set(copyright /usr/share/doc/${package}/copyright)
    if(EXISTS ${copyright})
        install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME ${package}-copyright)
    endif()
endforeach()
