# The font the game draws its text with: IPAPGothic (Debian package
# fonts-ipafont-gothic), copied into dat/font/ so that the game does not
# depend on what is installed where it runs.
find_file(QM_FONT_SOURCE ipagp.ttf
  PATHS /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/truetype/ipafont-gothic
  NO_DEFAULT_PATH)
if(NOT QM_FONT_SOURCE)
  message(FATAL_ERROR "ipagp.ttf not found: install fonts-ipafont-gothic")
endif()
set(QM_FONT_OUTPUT ${QM_DAT_DIR}/font/ipagp.ttf)
add_custom_command(OUTPUT ${QM_FONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/font
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QM_FONT_SOURCE} ${QM_FONT_OUTPUT}
  DEPENDS ${QM_FONT_SOURCE}
  COMMENT "Copying the font" VERBATIM)
add_custom_target(dat-font DEPENDS ${QM_FONT_OUTPUT})
add_dependencies(dat dat-font)
