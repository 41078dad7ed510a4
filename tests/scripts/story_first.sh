#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# From power-on: Z skips the logo, Z starts a game, and the first story plays
# before the Old Tower: typed a character a frame, revealed and turned by Z,
# raced through by holding X, then the stage loads.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

printf '10 z\n20 z\n40 z\n50 z\n130-300 x\n' > "$work/in.txt"
"$sim" --frames 320 --input "$work/in.txt" --trace "$work/t.jsonl" --shot 60:"$work/page.png" --shot 100:"$work/lit.png"
# frame scene stage_index record byte row
sed -E 's/^\{"frame":([0-9]+),"scene":([0-9]+),.*"stage_index":([0-9]+),.*"story":\{"record":([0-9]+),"byte":([0-9]+),"row":([0-9]+)\}.*/\1 \2 \3 \4 \5 \6/' \
  "$work/t.jsonl" > "$work/s.txt"
line() { awk -v f="$1" '$1==f' "$work/s.txt"; }

[ "$(line 20 | cut -d' ' -f2)" = "$(scene_number story_before_stage_load)" ] || { echo "Start did not load the first story: $(line 20)"; exit 1; }
# The trace is written after each frame: frame 21 loads the script, 22 types.
[ "$(line 21 | cut -d' ' -f2-6)" = "$(scene_number story_before_stage) 0 0 0 0" ] || { echo "frame 21: $(line 21)"; exit 1; }
[ "$(line 22 | cut -d' ' -f5)" = 2 ] || { echo "frame 22 typed no character: $(line 22)"; exit 1; }
[ "$(line 23 | cut -d' ' -f5)" = 4 ] || { echo "not one character a frame: $(line 23)"; exit 1; }
# Z at 40 shows the four-row narration page whole; Z at 50 turns to the next page.
[ "$(line 40 | cut -d' ' -f4,6)" = "3 3" ] || { echo "Z did not reveal the page: $(line 40)"; exit 1; }
[ "$(line 49 | cut -d' ' -f4,6)" = "3 3" ] || { echo "the page did not wait: $(line 49)"; exit 1; }
[ "$(line 50 | cut -d' ' -f4-6)" = "4 2 0" ] || { echo "Z did not turn the page: $(line 50)"; exit 1; }
# X held races through the rest; the Old Tower loads.
stage=$(awk -v load="$(scene_number stage_load)" '$2==load {print $1, $3; exit}' "$work/s.txt")
[ -n "$stage" ] || { echo "the story never ended"; exit 1; }
[ "$(echo "$stage" | cut -d' ' -f2)" = 0 ] || { echo "not the first stage: $stage"; exit 1; }
[ "$(echo "$stage" | cut -d' ' -f1)" -lt 300 ] || { echo "holding X did not race through: $stage"; exit 1; }
for shot in page lit; do
  identify -format '%w %h' "$work/$shot.png" | grep -qx '1000 750' || { echo "$shot.png is not 1000x750"; exit 1; }
  mean=$(convert "$work/$shot.png" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.08) }' || { echo "$shot.png is dark (mean $mean)"; exit 1; }
done
echo ok
