#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The four later boss fights in the headless runner. With the committed
# replays the heroine wins: she reaches the top of the crane and the goal of
# the canyon before the racers (the race is never lost), and beats the spire
# keeper and the storm ruler. With no input the races are lost and the
# fights cost her a life (the spire's clock runs out; the storm's strikes
# wear her down).
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
replays=$here/../replays
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

# win STAGE FRAMES: the replay's run; the fight must end in the story after
# the boss (the boss-defeated scene comes first for the fights).
win() {
  local s=$1 frames=$2 t=$work/win$1.jsonl
  "$sim" --boss "$s" --frames "$frames" --no-draw --input "$replays/boss${s}_win.input" --trace "$t"
  [ "$(boss_field boss_lost "$t" | sort -u)" = 0 ] || { echo "boss $s: the fight was lost"; exit 1; }
  [ "$(field lives "$t" | tail -1)" = 3 ] || { echo "boss $s: a life was lost"; exit 1; }
  grep -q "$(in_scene boss_defeated)" "$t" || { echo "boss $s: the fight never ended"; exit 1; }
  echo "boss $s won, fight over on frame $(($(grep -m1 -n "$(in_scene boss_defeated)" "$t" | cut -d: -f1) - 1))"
}

win 1 4000
win 2 2100
win 3 3800
win 4 1650
for s in 3 4; do
  boss_field state "$work/win$s.jsonl" | grep -qx 2 || { echo "boss $s was never defeated"; exit 1; }
done

# Left alone: the racers finish first, the fights take a life.
"$sim" --boss 1 --frames 2500 --no-draw --trace "$work/idle1.jsonl"
"$sim" --boss 2 --frames 2500 --no-draw --trace "$work/idle2.jsonl"
for s in 1 2; do
  boss_field boss_lost "$work/idle$s.jsonl" | grep -qx 1 || { echo "boss $s: an idle race was not lost"; exit 1; }
done
"$sim" --boss 3 --frames 7300 --no-draw --trace "$work/idle3.jsonl"
"$sim" --boss 4 --frames 5900 --no-draw --trace "$work/idle4.jsonl"
for s in 3 4; do
  field lives "$work/idle$s.jsonl" | grep -qx 2 || { echo "boss $s: idling cost no life"; exit 1; }
done
echo "ok"
