# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Generates the data folder "dat" beside the executables from content/ and
# the generators under tools/. Each generator adds its own file under cmake/.
set(QM_DAT_DIR ${CMAKE_BINARY_DIR}/dat)
add_custom_target(dat ALL)

file(GLOB QM_DATA_PARTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/data-*.cmake)
foreach(part ${QM_DATA_PARTS})
  include(${part})
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/manifest.cmake)
