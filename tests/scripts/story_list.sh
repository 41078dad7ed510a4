#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The list of reachable stories: the committed scripts pass; a copy missing
# one script in either language, or holding one the game never shows,
# stops the check with the file named.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check=$root/cmake/story-scripts.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DQM_STORY_DIR="$root/content/story" -P "$check"

# case | file to remove (or to add, after +) | words of the message
while IFS='|' read -r name change words; do
  rm -rf "$work/$name"
  cp -r "$root/content/story" "$work/$name"
  case $change in
    +*) echo "# never shown" > "$work/$name/${change#+}" ;;
    *) rm "$work/$name/$change" ;;
  esac
  # CMake wraps its messages: read them as one line.
  if msg=$(cmake -DQM_STORY_DIR="$work/$name" -P "$check" 2>&1 | tr -s ' \n' ' '; exit "${PIPESTATUS[0]}"); then
    echo "$name: accepted"; exit 1
  fi
  case "$msg" in
    *"$words"*) ;;
    *) echo "$name: unexpected message: $msg"; exit 1 ;;
  esac
done <<'CASES'
japanese_missing|2_3.txt|japanese_missing/2_3.txt: missing
english_missing|en/6_4.txt|english_missing/en/6_4.txt: missing
unreachable|+1_1.txt|unreachable/1_1.txt: the game never shows
unreachable_en|+en/4_4.txt|unreachable_en/en/4_4.txt: the game never shows
CASES
echo ok
