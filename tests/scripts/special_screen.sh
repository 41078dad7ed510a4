#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The special screen in the headless runner, with endings 0, 2 and 3 in the
# record file of a save folder: the cursor walks down to ending 2, Attack
# opens its large picture (fade-in of 60 frames to 240, then 255), Attack
# closes it, and "back" returns to the title. Screenshots of the list, of the
# picture mid-fade and at full brightness. A run without --save-dir touches
# nothing in the player's home.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

mkdir -p "$work/save" "$work/home"
printf '/A,B,C,D,S\n1,0,1,1,0\n' > "$work/save/l0.lst"
cat > "$work/in.txt" <<'IN'
10 z        # skip the logo
20 down
40 z        # "Special"
50 down
60 down     # ending 2
80 z        # open its picture
160 z       # close it
170 down
180 down
190 down    # "back"
200 z
IN
HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME= \
  "$sim" --frames 215 --input "$work/in.txt" --save-dir "$work/save" --trace "$work/t.jsonl" \
  --shot 70:"$work/list.png" --shot 110:"$work/fading.png" --shot 150:"$work/full.png"

line() { sed -n "$(($1 + 1))p" "$work/t.jsonl"; }
value_at() { line "$1" | sed -E "s/.*\"$2\":([-0-9]+).*/\1/"; }
line 41 | grep -q "$(in_scene special)" || { echo "not on the special screen at frame 41"; exit 1; }
line 41 | grep -q '"endings_seen":\[1,0,1,1,0\]' || { echo "records not read from the save folder"; exit 1; }
[ "$(value_at 80 fade_level)" -eq 4 ] || { echo "fade on opening: $(value_at 80 fade_level)"; exit 1; }
[ "$(value_at 139 fade_level)" -eq 240 ] || { echo "fade after 60 frames: $(value_at 139 fade_level)"; exit 1; }
[ "$(value_at 140 fade_level)" -eq 255 ] || { echo "fade after 61 frames: $(value_at 140 fade_level)"; exit 1; }
line 199 | grep -q "$(in_scene special)" || { echo "left the special screen before 'back'"; exit 1; }
line 200 | grep -q "$(in_scene title)" || { echo "'back' did not return to the title"; exit 1; }
[ "$(cat "$work/save/l0.lst")" = "$(printf '/A,B,C,D,S\n1,0,1,1,0')" ] || { echo "the record file changed"; exit 1; }

mean() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
for shot in list fading full; do
  identify -format '%w %h' "$work/$shot.png" | grep -qx '1000 750' || { echo "$shot.png is not 1000x750"; exit 1; }
done
# The picture brightens as it fades in.
awk -v a="$(mean "$work/fading.png")" -v b="$(mean "$work/full.png")" 'BEGIN { exit !(a < b && b > 0.1) }' ||
  { echo "picture did not brighten: $(mean "$work/fading.png") then $(mean "$work/full.png")"; exit 1; }
[ -n "${QM_SHOTS:-}" ] && cp "$work"/*.png "$QM_SHOTS"/

# Without --save-dir the runner works in a scratch folder: the home stays empty.
HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME= "$sim" --frames 5 --no-draw
[ -z "$(ls -A "$work/home")" ] || { echo "the runner wrote into the home folder"; exit 1; }
echo ok
