# The installed tree (GNUInstallDirs): the game, its data folder under
# share/quellmark, the desktop entry, the hicolor icons and the AppStream
# metainfo, all named by one application id, and the man page when scdoc
# made it.
set(QM_SCREENSHOT_URL "https://quellmark.org/screenshots" CACHE STRING
  "Where the README screenshots (build/screenshots/*.png) are published")

set(QM_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/content/desktop/quellmark.desktop.in
  ${QM_DESKTOP_DIR}/${QM_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/content/desktop/quellmark.metainfo.xml.in
  ${QM_DESKTOP_DIR}/${QM_APP_ID}.metainfo.xml @ONLY)
target_compile_definitions(quellmark PRIVATE QM_APP_ID="${QM_APP_ID}")

install(TARGETS quellmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QM_DESKTOP_DIR}/${QM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QM_DESKTOP_DIR}/${QM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(QM_SCDOC)
  install(FILES ${QM_MAN_DIR}/quellmark.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
if(QM_DATA)
  # The build's data folder, but the shipped configuration rather than one a
  # developer saved while playing the build.
  install(DIRECTORY ${QM_DAT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quellmark/dat
    PATTERN config EXCLUDE PATTERN "*.tmp" EXCLUDE)
  install(FILES ${QM_SHIPPED_CONFIG} DESTINATION ${CMAKE_INSTALL_DATADIR}/quellmark/dat/config)
  install(DIRECTORY ${QM_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
