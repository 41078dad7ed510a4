# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped record file: no ending reached. The game reads it until the
# player has a record of their own (kept in the player's data folder).
set(QM_RECORDS_SOURCE ${CMAKE_SOURCE_DIR}/content/records/l0.lst)
set(QM_RECORDS_OUTPUT ${QM_DAT_DIR}/el/l0.lst)
add_custom_command(
  OUTPUT ${QM_RECORDS_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${QM_RECORDS_SOURCE} ${QM_RECORDS_OUTPUT}
  DEPENDS ${QM_RECORDS_SOURCE}
  COMMENT "Shipped record file")
add_custom_target(dat-records DEPENDS ${QM_RECORDS_OUTPUT})
add_dependencies(dat dat-records)
