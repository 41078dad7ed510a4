#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The first stage's ground-floor fairies in the headless runner: the heroine
# walks right swinging, hits fairies (sound 14), defeats one (16) and picks
# up the items it drops (37); screenshots of the fight, the defeat burst and
# the items homing in.
set -euo pipefail
build=$1
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo "10-40 right"
  for f in $(seq 20 8 140); do echo "$f z"; done
} > "$work/fight.txt"
"$sim" --stage 0 --frames 180 --input "$work/fight.txt" --trace "$work/t.jsonl" \
  --shot 112:"$work/fight.png" --shot 133:"$work/defeat.png" --shot 140:"$work/items.png"

# Frame numbers on which a sound was requested.
frames_with() { grep -n "\"sounds\":\[[0-9,]*\b$1\b" "$work/t.jsonl" | cut -d: -f1 || true; }
hit=$(frames_with 14 | head -1)
defeat=$(frames_with 16 | head -1)
pickup=$(frames_with 37 | head -1)
[ -n "$hit" ] || { echo "no fairy was hit"; exit 1; }
[ -n "$defeat" ] || { echo "no fairy was defeated"; exit 1; }
[ -n "$pickup" ] || { echo "no item was picked up"; exit 1; }
[ "$hit" -lt "$defeat" ] && [ "$defeat" -lt "$pickup" ] ||
  { echo "hit $hit, defeat $defeat, pickup $pickup out of order"; exit 1; }
# A defeat completes 30 frames after the last hit's launch: at least 30 after the first hit.
[ $((defeat - hit)) -ge 30 ] || { echo "defeat $((defeat - hit)) frames after the first hit"; exit 1; }
for shot in fight defeat items; do
  identify -format '%w %h' "$work/$shot.png" | grep -qx '1000 750' || { echo "$shot.png is not 1000x750"; exit 1; }
done
echo ok
