# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped configuration file. It is written only when missing, so a
# player's saved settings in the build's data folder survive a rebuild.
set(QM_CONFIG_SOURCE ${CMAKE_SOURCE_DIR}/content/config/config.cfg.in)
set(QM_CONFIG_OUTPUT ${QM_DAT_DIR}/config/config.cfg)
# The same file kept aside for installing, never touched by a game run.
set(QM_SHIPPED_CONFIG ${CMAKE_BINARY_DIR}/shipped/config.cfg)
add_custom_target(dat-config
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${QM_CONFIG_SOURCE} -DOUTPUT=${QM_CONFIG_OUTPUT}
          -P ${CMAKE_SOURCE_DIR}/cmake/write_config.cmake
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QM_SHIPPED_CONFIG}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${QM_CONFIG_SOURCE} -DOUTPUT=${QM_SHIPPED_CONFIG}
          -P ${CMAKE_SOURCE_DIR}/cmake/write_config.cmake
  DEPENDS ${QM_CONFIG_SOURCE}
  COMMENT "Shipped configuration file")
add_dependencies(dat dat-config)
