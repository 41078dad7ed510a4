#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The first boss fight in the headless runner with the two committed
# replays: one wins it (five hits, the defeat, the end of the fight 300
# frames later, the boss-defeated scene and the story after it), the other
# loses all three lives to the beam line (the fight is lost, the defeat
# count rises and the story of the lost fight follows).
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
replays=$here/../replays
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

# ---------------------------------------------------------------- win
"$sim" --boss 0 --frames 5200 --no-draw --input "$replays/boss0_win.input" --trace "$work/win.jsonl"
win=$work/win.jsonl
hits=$(grep -c '"sounds":\[[0-9,]*\b14\b' "$win" || true)
[ "$hits" -eq 5 ] || { echo "win: $hits boss hits, expected 5"; exit 1; }
# Every hit is followed by 120 frames in which no hit lands.
prev=-1000
for f in $(grep -n '"sounds":\[[0-9,]*\b14\b' "$win" | cut -d: -f1); do
  [ $((f - prev)) -gt 120 ] || { echo "win: hits on lines $prev and $f are closer than 120 frames"; exit 1; }
  prev=$f
done
defeat=$(grep -m1 -n '"boss":{"state":2,' "$win" | cut -d: -f1)
[ -n "$defeat" ] || { echo "win: the boss was never defeated"; exit 1; }
over=$(grep -m1 -n "$(in_scene boss_defeated)" "$win" | cut -d: -f1)
[ -n "$over" ] || { echo "win: the fight never ended"; exit 1; }
# The end test reports once the defeated boss's timer passes 300: on the
# 301st frame after the defeat.
[ $((over - defeat)) -eq 301 ] || { echo "win: the fight ended $((over - defeat)) frames after the defeat"; exit 1; }
scenes=$(field scene "$win" | scene_names | uniq | tr '\n' ' ')
case "$scenes" in
  *"boss_play boss_defeated story_after_boss_load story_after_boss "*) ;;
  *) echo "win: unexpected scene order: $scenes"; exit 1 ;;
esac
grep -q '"boss_lost":1' "$win" && { echo "win: the fight counts as lost"; exit 1; }

# ---------------------------------------------------------------- lose
"$sim" --boss 0 --frames 9400 --no-draw --input "$replays/boss0_lose.input" --trace "$work/lose.jsonl"
lose=$work/lose.jsonl
deaths=$(grep -c '"sounds":\[[0-9,]*\b11\b' "$lose" || true)
[ "$deaths" -eq 3 ] || { echo "lose: $deaths deaths, expected 3"; exit 1; }
grep -q '"boss":{"state":2,' "$lose" && { echo "lose: the boss was defeated"; exit 1; }
# The death sequence moves on to the story of the lost fight.
after=$(grep -m1 "$(in_scene story_after_boss_load)" "$lose")
[ -n "$after" ] || { echo "lose: the story after the fight never came"; exit 1; }
echo "$after" | grep -q '"defeat_count":1,' || { echo "lose: defeat_count is not 1 after the fight"; exit 1; }
echo "$after" | grep -q '"boss_lost":1' || { echo "lose: boss_lost is not set after the fight"; exit 1; }
scenes=$(field scene "$lose" | scene_names | uniq | tr '\n' ' ')
case "$scenes" in
  *"boss_play boss_start boss_play boss_start boss_play story_after_boss_load story_after_boss "*) ;;
  *) echo "lose: unexpected scene order: $scenes"; exit 1 ;;
esac
echo "ok: five hits and the story after the win; three lives lost and the story of the lost fight"
