# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound effects and music, synthesized at build time by two host tools from
# the readable sources in content/audio and content/music:
#   qm-sfxgen:   content/audio/sounds.txt  -> ${QM_DAT_DIR}/se/tavik/*.wav (one command for the table)
#   qm-musicgen: content/music/<piece>.txt -> ${QM_DAT_DIR}/bgm/<piece>.ogg (one command per piece)
# Each output depends on its generator and its source, so only what changed
# is made again.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

set(QM_AUDIOGEN_DIR ${CMAKE_SOURCE_DIR}/tools/audiogen)
add_library(qm_audiogen_synth STATIC ${QM_AUDIOGEN_DIR}/synth.cpp)
add_executable(qm-sfxgen ${QM_AUDIOGEN_DIR}/sfxgen.cpp)
add_executable(qm-musicgen ${QM_AUDIOGEN_DIR}/musicgen.cpp ${QM_AUDIOGEN_DIR}/score.cpp
  ${QM_AUDIOGEN_DIR}/effects.cpp ${QM_AUDIOGEN_DIR}/ogg_writer.cpp)
target_link_libraries(qm-sfxgen PRIVATE qm_audiogen_synth)
target_link_libraries(qm-musicgen PRIVATE qm_audiogen_synth PkgConfig::VORBISENC)
# The generators run during the build: keep them optimised and free of the
# sanitizers whatever the build type, so generating stays fast.
foreach(tool qm_audiogen_synth qm-sfxgen qm-musicgen)
  target_compile_options(${tool} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${tool} PRIVATE -fno-sanitize=all)
endforeach()
set_target_properties(qm-sfxgen qm-musicgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Sound effects: the file names come from the table's rows.
set(QM_SOUNDS_TXT ${CMAKE_SOURCE_DIR}/content/audio/sounds.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QM_SOUNDS_TXT})
file(STRINGS ${QM_SOUNDS_TXT} QM_SOUND_ROWS REGEX "^[A-Za-z0-9_]+\\.wav[ \t]")
set(QM_SOUND_FILES)
foreach(row ${QM_SOUND_ROWS})
  string(REGEX MATCH "^[A-Za-z0-9_]+\\.wav" file "${row}")
  list(APPEND QM_SOUND_FILES ${QM_DAT_DIR}/se/tavik/${file})
endforeach()
add_custom_command(OUTPUT ${QM_SOUND_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/se/tavik
  COMMAND qm-sfxgen ${QM_SOUNDS_TXT} ${QM_DAT_DIR}/se/tavik
  DEPENDS qm-sfxgen ${QM_SOUNDS_TXT}
  COMMENT "Synthesizing the sound effects"
  VERBATIM)

# Music: one piece per file.
file(GLOB QM_MUSIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/music/*.txt)
set(QM_MUSIC_FILES)
foreach(source ${QM_MUSIC_SOURCES})
  get_filename_component(piece ${source} NAME_WE)
  set(output ${QM_DAT_DIR}/bgm/${piece}.ogg)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/bgm
    COMMAND qm-musicgen ${source} ${output}
    DEPENDS qm-musicgen ${source}
    COMMENT "Rendering music ${piece}"
    VERBATIM)
  list(APPEND QM_MUSIC_FILES ${output})
endforeach()

add_custom_target(qm_audio_data DEPENDS ${QM_SOUND_FILES} ${QM_MUSIC_FILES})
add_dependencies(dat qm_audio_data)
