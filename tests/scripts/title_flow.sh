#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up through the logo to the title in the headless runner: the scene
# sequence, the 500-frame logo, the Attack skip and the two screenshots.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"
# first_frame_of TRACE NAME: the first frame in that scene.
first_frame_of() { grep -m1 "$(in_scene "$2")" "$1" | sed -E 's/^\{"frame":([0-9]+),.*/\1/'; }

"$sim" --frames 700 --trace "$work/t.jsonl" --shot 200:"$work/logo.png" --shot 650:"$work/title.png"
[ "$(wc -l < "$work/t.jsonl")" -eq 700 ] || { echo "expected 700 trace lines"; exit 1; }
order=$(field scene "$work/t.jsonl" | scene_names | uniq | tr '\n' ' ')
case "$order" in
  "new_game to_logo logo title "*) ;;
  *) echo "unexpected scene order: $order"; exit 1 ;;
esac
title=$(first_frame_of "$work/t.jsonl" title)
[ "$title" -eq 502 ] || { echo "title reached at frame $title, expected 502 (logo of 500 frames)"; exit 1; }
for shot in logo title; do
  identify -format '%w %h' "$work/$shot.png" | grep -qx '1000 750' || { echo "$shot.png is not 1000x750"; exit 1; }
done
# The logo at full brightness and the title are not black.
for shot in logo title; do
  mean=$(convert "$work/$shot.png" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || { echo "$shot.png is dark (mean $mean)"; exit 1; }
done

# Z held from frame 10 skips the logo at once.
printf '10-20 z\n' > "$work/skip.txt"
"$sim" --frames 40 --input "$work/skip.txt" --trace "$work/s.jsonl"
skip=$(first_frame_of "$work/s.jsonl" title)
[ "$skip" -eq 10 ] || { echo "Z at frame 10 reached the title at frame $skip"; exit 1; }

# Same seed, input and data: the same trace.
"$sim" --frames 700 --trace "$work/t2.jsonl" --no-draw
cmp -s "$work/t.jsonl" "$work/t2.jsonl" || { echo "traces differ between runs"; exit 1; }
# A script with an unknown key or a bad frame range is refused with status 2.
for bad in "10 jump" "20-10 z" "x z" "5"; do
  printf '%s\n' "$bad" > "$work/bad.txt"
  set +e
  "$sim" --frames 1 --input "$work/bad.txt" 2>/dev/null
  status=$?
  set -e
  [ $status -eq 2 ] || { echo "script '$bad' gave status $status"; exit 1; }
done
echo ok
