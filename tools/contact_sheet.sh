#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A contact sheet of the screens a player reads, in each language: the title,
# the options, the pause, the stage and boss cards, the start of a fight, a
# page of every story the game can reach, the special screen and every
# ending's picture. The headless runner shoots each screen; ImageMagick's
# montage lays them out, one sheet per language.
#   tools/contact_sheet.sh BUILD OUT [en|ja]...   (default: en ja)
# writes OUT/LANG/NAME.png and OUT/sheet-LANG.png.
set -euo pipefail
build=${1:?usage: tools/contact_sheet.sh BUILD OUT [en|ja]...}
out=${2:?usage: tools/contact_sheet.sh BUILD OUT [en|ja]...}
shift 2
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en ja)
sim=$build/quellmark-sim
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stories the build converts (its one list of the reachable ones).
stories=$(sed -n '/^set(QM_STORY_SCRIPTS/,/)/p' "$root/cmake/data-story.cmake" | tr -d '()' | tr ' ' '\n' | grep -E '^[0-9]_[0-9]$')

# A player folder in which every ending has been reached.
mkdir "$work/seen"
printf '/A,B,C,D,S\n1,1,1,1,1\n' > "$work/seen/l0.lst"

# shoot LANG NAME FRAME INPUT-LINES [RUNNER OPTION...]: the frame as OUT/LANG/NAME.png.
shoot() {
  local lang=$1 name=$2 frame=$3 input=$4
  shift 4
  printf '%b\n' "$input" > "$work/input"
  "$sim" --lang "$lang" --frames $((frame + 1)) --input "$work/input" --shot "$frame:$out/$lang/$name.png" "$@" \
    > /dev/null 2> "$work/err" || { cat "$work/err" >&2; exit 1; }
}

for lang in "${langs[@]}"; do
  mkdir -p "$out/$lang"
  rm -f "$out/$lang"/*.png
  shoot "$lang" 01-title 50 '5 z'
  shoot "$lang" 02-options 50 '5 z\n15 down\n20 down\n25 z'
  shoot "$lang" 02-keyboard 70 '5 z\n15 down\n20 down\n25 z\n45 tab'
  shoot "$lang" 03-pause 220 '200 escape' --stage 0
  for s in 0 1 2 3; do shoot "$lang" "04-stage-card-$s" 120 '' --stage "$s"; done
  for s in 0 1 2 3 4; do shoot "$lang" "05-boss-card-$s" 110 '5-40 x' --story "${s}_2"; done
  shoot "$lang" 06-fight-start 100 '' --boss 0
  for story in $stories; do shoot "$lang" "07-story-$story" 30 '10 z' --story "$story"; done
  shoot "$lang" 08-special 60 '5 z\n15 down\n20 z' --save-dir "$work/seen"
  for e in 0 1 2 3 4; do
    downs=""
    for ((i = 0; i < e; i++)); do downs+="\n$((30 + 4 * i)) down"; done
    shoot "$lang" "09-ending-$e" 150 "5 z\n15 down\n20 z$downs\n60 z" --save-dir "$work/seen"
  done
  montage "$out/$lang"/*.png -tile 6x -geometry 333x250+4+4 -title "Quellmark ($lang)" "$out/sheet-$lang.png"
  echo "$out/sheet-$lang.png: $(ls "$out/$lang" | wc -l) screens"
done
