#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints one sha256 per whole trace of every committed run: the golden runs,
# each replay in tests/replays/ (the stage clears, the fights, the whole runs)
# and each fight left alone. Two builds that print the same lines play every
# one of these runs identically, frame for frame.
#   tools/trace_digests.sh BUILD > digests.txt
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?usage: trace_digests.sh BUILD}
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

digest() { # NAME SIM-OPTION...
  local name=$1
  shift
  "$sim" --no-draw --save-dir "$work/save-$name" --trace "$work/t.jsonl" "$@" > /dev/null
  printf '%s %s\n' "$name" "$(sha256sum < "$work/t.jsonl" | cut -d' ' -f1)"
}

while read -r name frames input args; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  opts=(--frames "$frames")
  [ "$input" != "-" ] && opts+=(--input "$root/tests/$input")
  # shellcheck disable=SC2086
  digest "golden-$name" "${opts[@]}" $args
done < "$root/tests/golden/runs.txt"

replays=$root/tests/replays
for s in 1 2 3; do digest "stage${s}_clear" --stage "$s" --frames 12000 --input "$replays/stage${s}_clear.input"; done
digest boss0_win --boss 0 --frames 5200 --input "$replays/boss0_win.input"
digest boss0_lose --boss 0 --frames 9400 --input "$replays/boss0_lose.input"
for s in 1 2 3 4; do digest "boss${s}_win" --boss "$s" --frames 9000 --input "$replays/boss${s}_win.input"; done
for s in 1 2 3 4; do digest "boss${s}_idle" --boss "$s" --frames 7300; done
for f in title_quit options_music_down; do digest "$f" --frames 3000 --input "$replays/$f.input"; done
for n in 0 1 2 3 4; do
  input=$replays/run_ending$n.input
  length=$(sed -nE 's/^# Length: ([0-9]+) frames.*/\1/p' "$input")
  digest "run_ending$n" --frames "$length" --input "$input"
done
