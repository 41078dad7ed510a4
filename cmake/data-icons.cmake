# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hicolor icon set (16 to 512 px), drawn by qm-artgen from the title
# picture; installed with the desktop entry (cmake/install.cmake).
set(QM_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(QM_ICON_STAMP ${CMAKE_BINARY_DIR}/stamps/icons.stamp)
add_custom_command(
  OUTPUT ${QM_ICON_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QM_ICON_DIR}
  COMMAND qm-artgen --icons ${QM_ICON_DIR} ${QM_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/stamps
  COMMAND ${CMAKE_COMMAND} -E touch ${QM_ICON_STAMP}
  DEPENDS qm-artgen ${QM_ARTGEN_SOURCES}
  COMMENT "Drawing the icon set into ${QM_ICON_DIR}"
  VERBATIM)
add_custom_target(dat-icons DEPENDS ${QM_ICON_STAMP})
add_dependencies(dat dat-icons)
