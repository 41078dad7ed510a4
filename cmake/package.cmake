# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in the build folder (see
# docs/packaging.md). The install rules give the common tree; the script
# cmake/debian/layout.cmake then moves it into Debian's places for a game
# before cpack packs it: the game under /usr/games (the data stays in
# /usr/share/quellmark, which the game finds from there as from /usr/bin),
# the man page and changelog gzipped, the copyright file in Debian's format.
set(QM_MAINTAINER "The Quellmark developers <developers@quellmark.org>" CACHE STRING
  "Maintainer of the Debian package, as Name <address>")
set(QM_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package (the part after the version's dash)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellmark)
set(CPACK_PACKAGE_VENDOR "The Quellmark developers")
set(CPACK_PACKAGE_CONTACT ${QM_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${QM_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QM_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QM_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The first line is the synopsis; cpack indents the rest and marks the
# empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[side-scrolling action game with an anchor on a chain
Quellmark is a single-player 2D action game: the heroine Hesk climbs and
crosses a chain of sky islands, fighting with an iron anchor on a long
chain that she can also throw to swing across gaps.

Five stages, their boss fights and five endings; keyboard and joypad.]=])

# What the layout script needs besides cpack's own variables.
set(CPACK_QM_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian)
set(CPACK_QM_DIR_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_QM_MAN_PAGE ${CMAKE_INSTALL_MANDIR}/man6/quellmark.6)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian/layout.cmake)

include(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.cmake)

# The Debian changelog: one entry for this version, dated by its release.
execute_process(COMMAND date -u -R -d "${QM_RELEASE_DATE} 12:00" OUTPUT_VARIABLE QM_RELEASE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${CPACK_QM_DEBIAN_DIR}/changelog
"quellmark (${PROJECT_VERSION}-${QM_DEBIAN_REVISION}) unstable; urgency=medium

  * Quellmark ${PROJECT_VERSION}, packaged from the release.

 -- ${QM_MAINTAINER}  ${QM_RELEASE_RFC2822}
")

include(CPack)
