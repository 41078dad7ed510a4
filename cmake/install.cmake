# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree (GNUInstallDirs): the game, its data folder under
# share/quellmark, the desktop entry, the hicolor icons and the AppStream
# metainfo, all named by one application id, and the man page when scdoc
# made it.
set(QM_SCREENSHOT_URL "https://quellmark.org/screenshots" CACHE STRING
  "Where the README screenshots (build/screenshots/*.png) are published")

set(QM_HOMEPAGE_URL "https://quellmark.org/" CACHE STRING "The game's home page, named in the metainfo")
set(QM_BUGTRACKER_URL "https://quellmark.org/issues" CACHE STRING
  "Where players report faults, named in the metainfo")
set(QM_DEVELOPER_ID "org.quellmark" CACHE STRING "Reverse-DNS id of the developers in the metainfo")
set(QM_RELEASE_DATE "2026-12-13" CACHE STRING "Date of this version's release (YYYY-MM-DD), named in the metainfo")

# Folders the install makes are 755 whatever the umask, as packages need.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
# The README and the licence texts (the font's is also beside it in the data folder).
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})
