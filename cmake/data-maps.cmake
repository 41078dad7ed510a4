# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stage and boss-arena maps: content/maps/stage<s>-<phase>.map -> dat/blockmat/.
file(GLOB QM_MAP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/maps/stage*.map)
set(QM_MAP_OUTPUTS "")
foreach(map ${QM_MAP_FILES})
  get_filename_component(name ${map} NAME)
  set(out ${QM_DAT_DIR}/blockmat/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/blockmat
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${map} ${out}
    DEPENDS ${map}
    COMMENT "Copying map ${name}" VERBATIM)
  list(APPEND QM_MAP_OUTPUTS ${out})
endforeach()
add_custom_target(dat-maps DEPENDS ${QM_MAP_OUTPUTS})
add_dependencies(dat dat-maps)
