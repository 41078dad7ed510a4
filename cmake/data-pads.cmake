# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game-controller mapping database, dat/gamecontrollerdb.txt: qm-paddb
# writes the mappings SDL carries for this platform, so the data folder ships
# a database players and packagers can extend.
add_executable(qm-paddb ${CMAKE_SOURCE_DIR}/tools/paddb/main.cpp)
set_target_properties(qm-paddb PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(qm-paddb PRIVATE PkgConfig::SDL2)
# Like the other generators that run during the build: free of the sanitizers.
target_compile_options(qm-paddb PRIVATE -fno-sanitize=all)
target_link_options(qm-paddb PRIVATE -fno-sanitize=all)

set(QM_PADS_OUTPUT ${QM_DAT_DIR}/gamecontrollerdb.txt)
add_custom_command(OUTPUT ${QM_PADS_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}
  COMMAND qm-paddb ${QM_PADS_OUTPUT}
  DEPENDS qm-paddb
  COMMENT "Writing the game-controller mappings" VERBATIM)
add_custom_target(dat-pads DEPENDS ${QM_PADS_OUTPUT})
add_dependencies(dat dat-pads)
