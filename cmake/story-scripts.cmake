# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every story script the game can reach, and only those: the story before
# the first stage, before each fight, after each lost and won fight but the
# last (its fight leads straight to an ending), and the five endings. Each
# must exist in Japanese (content/story/) and in English (content/story/en/):
# a missing one would let the previous story play again. A script not on the
# list would never be shown. Included by data-story.cmake; also runs alone
# (cmake -DQM_STORY_DIR=DIR -P cmake/story-scripts.cmake) to check a folder.
cmake_policy(SET CMP0057 NEW)  # IN_LIST, also when run alone with -P
set(QM_STORY_SCRIPTS 0_1
  0_2 0_3 0_4  1_2 1_3 1_4  2_2 2_3 2_4  3_2 3_3 3_4  4_2
  6_0 6_1 6_2 6_3 6_4)
if(NOT QM_STORY_DIR)
  set(QM_STORY_DIR ${CMAKE_SOURCE_DIR}/content/story)
endif()
foreach(dir "" "en/")
  file(GLOB present RELATIVE ${QM_STORY_DIR}/${dir} ${QM_STORY_DIR}/${dir}*_*.txt)
  foreach(file ${present})
    get_filename_component(name ${file} NAME_WE)
    if(NOT name IN_LIST QM_STORY_SCRIPTS)
      message(FATAL_ERROR "${QM_STORY_DIR}/${dir}${file}: the game never shows this script (see QM_STORY_SCRIPTS in cmake/story-scripts.cmake)")
    endif()
  endforeach()
  foreach(name ${QM_STORY_SCRIPTS})
    if(NOT EXISTS ${QM_STORY_DIR}/${dir}${name}.txt)
      message(FATAL_ERROR "${QM_STORY_DIR}/${dir}${name}.txt: missing; the game reaches this story in both languages")
    endif()
  endforeach()
endforeach()
