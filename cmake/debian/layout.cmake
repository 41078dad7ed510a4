# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged install tree before it packs the Debian package
# (CPACK_PRE_BUILD_SCRIPTS, see cmake/package.cmake): Debian's places and
# forms for what the common install tree holds.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT EXISTS "${usr}/bin/quellmark")
  message(FATAL_ERROR "no staged game at ${usr}/bin/quellmark")
endif()

# Games live in /usr/games; the data folder is found from there too, being
# one level below the prefix like /usr/bin.
file(MAKE_DIRECTORY "${usr}/games")
file(CHMOD "${usr}/games" DIRECTORY_PERMISSIONS ${CPACK_QM_DIR_PERMISSIONS})
file(RENAME "${usr}/bin/quellmark" "${usr}/games/quellmark")
file(REMOVE_RECURSE "${usr}/bin")

# gzip -9n: the best compression and no name or time stamp in the header,
# so the same files give the same package.
function(qm_gzip path)
  execute_process(COMMAND gzip -9nf "${path}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(EXISTS "${usr}/${CPACK_QM_MAN_PAGE}")
  qm_gzip("${usr}/${CPACK_QM_MAN_PAGE}")
endif()

# The copyright file holds every licence's text (the GPL's by reference to
# /usr/share/common-licenses), so the loose copies are not shipped twice.
file(REMOVE_RECURSE "${doc}/LICENSES")
file(COPY "${CPACK_QM_DEBIAN_DIR}/copyright" "${CPACK_QM_DEBIAN_DIR}/changelog" DESTINATION "${doc}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME "${doc}/changelog" "${doc}/changelog.Debian")
qm_gzip("${doc}/changelog.Debian")
