# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots, made by the headless runner from the generated
# data: build/screenshots/{title,story,stage-intro,stage,boss}.png.
set(QM_SHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
set(QM_SHOT_INPUTS ${CMAKE_SOURCE_DIR}/tools/screenshots)
set(QM_SHOTS ${QM_SHOT_DIR}/title.png ${QM_SHOT_DIR}/story.png ${QM_SHOT_DIR}/stage-intro.png ${QM_SHOT_DIR}/stage.png ${QM_SHOT_DIR}/boss.png)
add_custom_command(
  OUTPUT ${QM_SHOTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_SHOT_DIR}
  COMMAND quellmark-sim --dat ${QM_DAT_DIR} --frames 51 --input ${QM_SHOT_INPUTS}/title.input
          --shot 50:${QM_SHOT_DIR}/title.png
  COMMAND quellmark-sim --dat ${QM_DAT_DIR} --frames 91 --input ${QM_SHOT_INPUTS}/story.input
          --shot 90:${QM_SHOT_DIR}/story.png
  COMMAND quellmark-sim --dat ${QM_DAT_DIR} --frames 121 --input ${QM_SHOT_INPUTS}/start.input
          --shot 120:${QM_SHOT_DIR}/stage-intro.png
  COMMAND quellmark-sim --dat ${QM_DAT_DIR} --stage 0 --frames 291 --input ${QM_SHOT_INPUTS}/stage.input
          --shot 290:${QM_SHOT_DIR}/stage.png
  COMMAND quellmark-sim --dat ${QM_DAT_DIR} --boss 0 --frames 2161
          --input ${CMAKE_SOURCE_DIR}/tests/replays/boss0_win.input --shot 2160:${QM_SHOT_DIR}/boss.png
  DEPENDS quellmark-sim dat ${QM_SHOT_INPUTS}/title.input ${QM_SHOT_INPUTS}/story.input
          ${QM_SHOT_INPUTS}/start.input
          ${QM_SHOT_INPUTS}/stage.input ${CMAKE_SOURCE_DIR}/tests/replays/boss0_win.input
  COMMENT "Screenshots for the README"
  VERBATIM)
add_custom_target(screenshots ALL DEPENDS ${QM_SHOTS})
