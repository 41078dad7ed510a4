# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build (emscripten): the game as a page, quellmark.html with its
# script, its WebAssembly and the packed data folder. The C libraries come
# from tools/web/build_libs.sh's prefix (QM_WEB_PREFIX); the data folder is a
# native build's (QM_WEB_DAT), since the tools that make it run natively.
set(QM_WEB_PREFIX "" CACHE PATH "Prefix holding the libraries built for the web")
set(QM_WEB_DAT "${CMAKE_SOURCE_DIR}/build/dat" CACHE PATH "Data folder packed into the page")
if(NOT EXISTS "${QM_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "QM_WEB_PREFIX (${QM_WEB_PREFIX}) holds no web libraries: run tools/web/build_libs.sh")
endif()

# The text code's font lookup has nothing to look up in a page.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
target_include_directories(PkgConfig::FONTCONFIG INTERFACE ${CMAKE_SOURCE_DIR}/tools/web/no_fontconfig)

# Links the page: the game (everything but the desktop entry point), the
# runner's trace and jump so a scripted page writes the runner's lines, and
# every static library the platform's libraries need in link order.
function(qm_web_page)
  set(web ${CMAKE_SOURCE_DIR}/tools/web)
  add_executable(quellmark-web ${web}/main.cpp ${web}/web_screen.cpp
    ${CMAKE_SOURCE_DIR}/tools/sim/trace.cpp ${CMAKE_SOURCE_DIR}/tools/sim/jump.cpp)
  set_target_properties(quellmark-web PROPERTIES OUTPUT_NAME quellmark SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
  target_include_directories(quellmark-web PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/include/platform)
  set(lib ${QM_WEB_PREFIX}/lib)
  target_link_libraries(quellmark-web PRIVATE qm_game PkgConfig::SDL2
    ${lib}/libSDL2_ttf.a ${lib}/libfreetype.a ${lib}/libvorbisfile.a ${lib}/libvorbis.a ${lib}/libogg.a
    ${lib}/libpng16.a ${lib}/libjpeg.a ${lib}/libz.a ${lib}/libSDL2.a)
  set(shell ${web}/shell.html)
  target_link_options(quellmark-web PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']" -lidbfs.js
    --js-library ${web}/sdl_sound.js
    --shell-file ${shell} --preload-file ${QM_WEB_DAT}@/dat)
  set_property(TARGET quellmark-web APPEND PROPERTY LINK_DEPENDS ${shell} ${web}/sdl_sound.js ${QM_WEB_DAT}/manifest.txt)
endfunction()
