# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page quellmark(6): content/man/quellmark.6.scd.in, configured with
# the project's version and install folders, turned into roff by scdoc. Part
# of the default build when scdoc is found; without it the game builds alone.
find_program(QM_SCDOC scdoc)
set(QM_MAN_DIR ${CMAKE_BINARY_DIR}/man)
if(QM_SCDOC)
  configure_file(${CMAKE_SOURCE_DIR}/content/man/quellmark.6.scd.in ${QM_MAN_DIR}/quellmark.6.scd @ONLY)
  # Written beside and renamed, so that a failed scdoc leaves no page that
  # looks up to date.
  add_custom_command(OUTPUT ${QM_MAN_DIR}/quellmark.6
    COMMAND sh -c "\"$0\" <\"$1\" >\"$2.tmp\" && mv \"$2.tmp\" \"$2\""
      ${QM_SCDOC} ${QM_MAN_DIR}/quellmark.6.scd ${QM_MAN_DIR}/quellmark.6
    DEPENDS ${QM_MAN_DIR}/quellmark.6.scd
    COMMENT "Writing the man page quellmark(6)"
    VERBATIM)
  add_custom_target(man ALL DEPENDS ${QM_MAN_DIR}/quellmark.6)
else()
  message(STATUS "scdoc not found: the man page quellmark(6) is not built")
endif()
