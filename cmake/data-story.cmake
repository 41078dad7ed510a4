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

include(${CMAKE_SOURCE_DIR}/cmake/story-scripts.cmake)  # QM_STORY_SCRIPTS, checked in both languages
# Configure again when a script comes or goes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/story ${CMAKE_SOURCE_DIR}/content/story/en)

find_file(QM_STORY_LATIN_FONT Lato-Semibold.ttf PATHS /usr/share/fonts/truetype/lato NO_DEFAULT_PATH)
set(QM_STORY_OUTPUTS "")
foreach(name ${QM_STORY_SCRIPTS})
  foreach(lang ja en)
    if(lang STREQUAL "ja")
      set(script ${CMAKE_SOURCE_DIR}/content/story/${name}.txt)
      set(outdir ${QM_DAT_DIR}/adv)
      set(flags "")
    else()
      set(script ${CMAKE_SOURCE_DIR}/content/story/en/${name}.txt)
      set(outdir ${QM_DAT_DIR}/adv/en)
      set(flags --english ${QM_STORY_LATIN_FONT})
    endif()
    set(out ${outdir}/${name}.str)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND qm-storyconv ${flags} ${script} ${out}
      DEPENDS ${script} qm-storyconv
      COMMENT "Converting story ${name} (${lang})" VERBATIM)
    list(APPEND QM_STORY_OUTPUTS ${out})
  endforeach()
endforeach()
add_custom_target(dat-story DEPENDS ${QM_STORY_OUTPUTS})
add_dependencies(dat dat-story)
