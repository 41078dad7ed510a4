# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copyright file: the header and file paragraphs, then one License
# paragraph per licence in LICENSES/ (the GPL's text is on every Debian
# system already, so it is only referred to).
set(QM_COPYRIGHT [=[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quellmark
Upstream-Contact: The Quellmark developers <developers@quellmark.org>
Source: https://quellmark.org/

Files: *
Copyright: 2026 The Quellmark developers
License: GPL-3.0-or-later

Files: content/*
Copyright: 2026 The Quellmark developers
License: CC-BY-SA-4.0
Comment: The game's data folder (/usr/share/quellmark/dat), its pictures,
 icons, sounds, music, maps and story, is made from these sources.

Files: content/font/*
Copyright: 2020-2021 Japanese Character Information Technology Promotion Council (CITPC)
License: IPA
Comment: The font IPAPGothic, shipped as /usr/share/quellmark/dat/font/ipagp.ttf.

License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 This program is distributed in the hope that it will be useful,
 but WITHOUT ANY WARRANTY; without even the implied warranty of
 MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
 GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".
]=])
foreach(licence CC-BY-SA-4.0 IPA)
  file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSES/${licence}.txt lines)
  string(APPEND QM_COPYRIGHT "\nLicense: ${licence}\n")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*$")
      string(APPEND QM_COPYRIGHT " .\n")
    else()
      string(APPEND QM_COPYRIGHT " ${line}\n")
    endif()
  endforeach()
endforeach()
file(WRITE ${CPACK_QM_DEBIAN_DIR}/copyright "${QM_COPYRIGHT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt ${CMAKE_SOURCE_DIR}/LICENSES/IPA.txt)
