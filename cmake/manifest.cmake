# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The data folder's manifest: after every other part of dat is made,
# qm-manifest writes dat/manifest.txt (size and checksum of each file),
# which the game and the runner check at start-up.
add_executable(qm-manifest ${CMAKE_SOURCE_DIR}/tools/manifest/main.cpp)
target_link_libraries(qm-manifest PRIVATE qm_platform)
set_target_properties(qm-manifest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

get_target_property(QM_DATA_TARGETS dat MANUALLY_ADDED_DEPENDENCIES)
add_custom_target(dat-manifest
  COMMAND qm-manifest ${QM_DAT_DIR}
  COMMENT "Writing the data manifest"
  VERBATIM)
add_dependencies(dat-manifest ${QM_DATA_TARGETS})
add_dependencies(dat dat-manifest)
