#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Old Tower from the respawn point to the goal in the headless runner,
# with the scripted input beside this file: a ground-floor fight, jump stairs,
# three upward reels and a swing across a gap. Checks the scenes after the
# goal, the anchor phases used, the defeat, the jump sounds, the stage music
# from frame 130 of the stage and the mixed audio's peak.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

"$sim" --stage 0 --frames 4100 --input "$here/stage0_climb.input" --trace "$work/t.jsonl" \
  --audio-out "$work/a.wav" --shot 2965:"$work/swing.png" --shot 3530:"$work/goal.png"

scenes=$(field scene "$work/t.jsonl" | scene_names | uniq | tr '\n' ' ')
case "$scenes" in
  "new_game stage_load stage_start stage_play stage_clear story_before_boss_load story_before_boss boss_card_start boss_card "*) ;;
  *) echo "unexpected scene order: $scenes"; exit 1 ;;
esac
goal=$(grep -m1 -n "$(in_scene stage_clear)" "$work/t.jsonl" | cut -d: -f1)
echo "goal reached on frame $((goal - 1))"

phases=$(sed -E 's/.*"anchor":\{"active":[0-9]+,"phase":([0-9]+).*/\1/' "$work/t.jsonl" | sort -nu | tr '\n' ' ')
for p in 3 4; do
  [[ " $phases" == *" $p "* ]] || { echo "anchor phase $p never used (phases: $phases)"; exit 1; }
done

frames_with() { grep -c "\"sounds\":\[[0-9,]*\b$1\b" "$work/t.jsonl" || true; }
[ "$(frames_with 16)" -ge 1 ] || { echo "no fairy was defeated"; exit 1; }
[ "$(frames_with 9)" -ge 4 ] || { echo "fewer than four hooks"; exit 1; }
jumps=$(frames_with 3)
[ "$jumps" -ge 40 ] || { echo "only $jumps jump sounds"; exit 1; }

# The stage music is loaded at the stage start and starts 130 frames into play.
line=$(grep -m1 -n "$(in_scene stage_play)\"scene_frame\":130," "$work/t.jsonl" | cut -d: -f1)
sed -n "${line}p" "$work/t.jsonl" | grep -q '"music":{"state":6,"file":"dat/bgm/stg_0.ogg"}' ||
  { echo "stage music not started at frame 130 of the stage"; exit 1; }

peak=$(sox "$work/a.wav" -n stats 2>&1 | awk '/Pk lev dB/ {print $4}')
awk -v p="$peak" 'BEGIN { exit !(p < 0) }' || { echo "audio clips (peak $peak dB)"; exit 1; }
for shot in swing goal; do
  identify -format '%w %h' "$work/$shot.png" | grep -qx '1000 750' || { echo "$shot.png is not 1000x750"; exit 1; }
done
echo "ok: $jumps jumps, anchor phases $phases, audio peak $peak dB"
