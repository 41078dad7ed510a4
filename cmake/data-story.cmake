# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Story scripts: content/story/<first>_<second>.txt (UTF-8) -> dat/adv/<first>_<second>.str
# (Shift-JIS records) through qm-storyconv, which fails the build with the
# file and line of a page, row or character the game cannot show.
if(NOT TARGET PkgConfig::FREETYPE)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
endif()
if(NOT TARGET PkgConfig::FONTCONFIG)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
endif()
add_executable(qm-storyconv ${CMAKE_SOURCE_DIR}/tools/storyconv/main.cpp ${CMAKE_SOURCE_DIR}/tools/storyconv/convert.cpp)
set_target_properties(qm-storyconv PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(qm-storyconv PRIVATE PkgConfig::FREETYPE PkgConfig::FONTCONFIG)
# Like the other generators that run during the build: free of the
# sanitizers, so fontconfig's own leaks never stop a sanitized build.
target_compile_options(qm-storyconv PRIVATE -fno-sanitize=all)
target_link_options(qm-storyconv PRIVATE -fno-sanitize=all)

file(GLOB QM_STORY_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/story/*_*.txt)
set(QM_STORY_OUTPUTS "")
foreach(script ${QM_STORY_FILES})
  get_filename_component(name ${script} NAME_WE)
  set(out ${QM_DAT_DIR}/adv/${name}.str)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/adv
    COMMAND qm-storyconv ${script} ${out}
    DEPENDS ${script} qm-storyconv
    COMMENT "Converting story ${name}" VERBATIM)
  list(APPEND QM_STORY_OUTPUTS ${out})
endforeach()
add_custom_target(dat-story DEPENDS ${QM_STORY_OUTPUTS})
add_dependencies(dat dat-story)
