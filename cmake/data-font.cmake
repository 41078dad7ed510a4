# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The font the game draws its text with: IPAPGothic (Debian package
# fonts-ipafont-gothic), copied into dat/font/ so that the game does not
# depend on what is installed where it runs.
find_file(QM_FONT_SOURCE ipagp.ttf
  PATHS /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/truetype/ipafont-gothic
  NO_DEFAULT_PATH)
if(NOT QM_FONT_SOURCE)
  message(FATAL_ERROR "ipagp.ttf not found: install fonts-ipafont-gothic")
endif()
# The font keeps its own licence: its text and a notice naming the font go
# beside it, so that they travel with every copy of the data folder.
set(QM_FONT_OUTPUT ${QM_DAT_DIR}/font/ipagp.ttf)
set(QM_FONT_LICENCE ${QM_DAT_DIR}/font/IPA.txt)
set(QM_FONT_NOTICE ${QM_DAT_DIR}/font/ipagp.ttf.license)
add_custom_command(OUTPUT ${QM_FONT_OUTPUT} ${QM_FONT_LICENCE} ${QM_FONT_NOTICE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/font
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QM_FONT_SOURCE} ${QM_FONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/LICENSES/IPA.txt ${QM_FONT_LICENCE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/font/ipagp-notice.txt ${QM_FONT_NOTICE}
  DEPENDS ${QM_FONT_SOURCE} ${CMAKE_SOURCE_DIR}/LICENSES/IPA.txt ${CMAKE_SOURCE_DIR}/content/font/ipagp-notice.txt
  COMMENT "Copying the font and its licence" VERBATIM)
add_custom_target(dat-font DEPENDS ${QM_FONT_OUTPUT} ${QM_FONT_LICENCE} ${QM_FONT_NOTICE})
add_dependencies(dat dat-font)

# The face English is set in: Lato Semibold (Debian package fonts-lato),
# copied with its licence in the same way.
find_file(QM_LATIN_FONT_SOURCE Lato-Semibold.ttf PATHS /usr/share/fonts/truetype/lato NO_DEFAULT_PATH)
if(NOT QM_LATIN_FONT_SOURCE)
  message(FATAL_ERROR "Lato-Semibold.ttf not found: install fonts-lato")
endif()
set(QM_LATIN_FONT_OUTPUT ${QM_DAT_DIR}/font/Lato-Semibold.ttf)
set(QM_LATIN_FONT_LICENCE ${QM_DAT_DIR}/font/OFL-1.1.txt)
set(QM_LATIN_FONT_NOTICE ${QM_DAT_DIR}/font/Lato-Semibold.ttf.license)
add_custom_command(OUTPUT ${QM_LATIN_FONT_OUTPUT} ${QM_LATIN_FONT_LICENCE} ${QM_LATIN_FONT_NOTICE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/font
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QM_LATIN_FONT_SOURCE} ${QM_LATIN_FONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/LICENSES/OFL-1.1.txt ${QM_LATIN_FONT_LICENCE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/font/lato-notice.txt ${QM_LATIN_FONT_NOTICE}
  DEPENDS ${QM_LATIN_FONT_SOURCE} ${CMAKE_SOURCE_DIR}/LICENSES/OFL-1.1.txt ${CMAKE_SOURCE_DIR}/content/font/lato-notice.txt
  COMMENT "Copying the English font and its licence" VERBATIM)
add_custom_target(dat-latin-font DEPENDS ${QM_LATIN_FONT_OUTPUT} ${QM_LATIN_FONT_LICENCE} ${QM_LATIN_FONT_NOTICE})
add_dependencies(dat dat-latin-font)
