# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Enemy placements: content/placements/stage<s>-0.pat -> dat/csv/honban/.
file(GLOB QM_PLACEMENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/placements/*.pat)
set(QM_PLACEMENT_OUTPUTS "")
foreach(pat ${QM_PLACEMENT_FILES})
  get_filename_component(name ${pat} NAME)
  set(out ${QM_DAT_DIR}/csv/honban/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_DAT_DIR}/csv/honban
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pat} ${out}
    DEPENDS ${pat}
    COMMENT "Copying placements ${name}" VERBATIM)
  list(APPEND QM_PLACEMENT_OUTPUTS ${out})
endforeach()
add_custom_target(dat-placements DEPENDS ${QM_PLACEMENT_OUTPUTS})
add_dependencies(dat dat-placements)
