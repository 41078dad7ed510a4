# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures: qm-artgen (tools/artgen) draws them with Cairo into ${QM_DAT_DIR}.
# It runs again only when the generator or its sources change.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(CAIRO_FT REQUIRED IMPORTED_TARGET cairo-ft)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
if(NOT TARGET PkgConfig::FONTCONFIG)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
endif()
if(NOT TARGET JPEG::JPEG)
  find_package(JPEG REQUIRED)
endif()

file(GLOB QM_ARTGEN_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp ${CMAKE_SOURCE_DIR}/tools/artgen/*.h)
add_executable(qm-artgen ${QM_ARTGEN_SOURCES})
set_target_properties(qm-artgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(qm-artgen PRIVATE PkgConfig::CAIRO PkgConfig::CAIRO_FT PkgConfig::FREETYPE
  PkgConfig::FONTCONFIG JPEG::JPEG PkgConfig::PNG)

set(QM_ARTGEN_STAMP ${CMAKE_BINARY_DIR}/stamps/artgen.stamp)
add_custom_command(
  OUTPUT ${QM_ARTGEN_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/stamps
  COMMAND qm-artgen ${QM_DAT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${QM_ARTGEN_STAMP}
  DEPENDS qm-artgen ${QM_ARTGEN_SOURCES}
  COMMENT "Drawing pictures into ${QM_DAT_DIR}"
  VERBATIM)
add_custom_target(dat-art DEPENDS ${QM_ARTGEN_STAMP})
add_dependencies(dat dat-art)
