#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stages 1 to 3 from their respawn points to the goal with the committed
# replays in tests/replays/ (run as `quellmark-sim --stage S --input ...`).
# Each must reach the stage clear; prints the frame of the goal and the time
# left on the clock.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
replays=$here/../replays
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"
play=$(in_scene stage_play)
status=0
for stage in 1 2 3; do
  input=$replays/stage${stage}_clear.input
  "$sim" --stage "$stage" --frames 12000 --no-draw --input "$input" --trace "$work/t$stage.jsonl"
  line=$(grep -m1 "$(in_scene stage_clear)" "$work/t$stage.jsonl" || true)
  if [ -z "$line" ]; then
    last=$(tail -n1 "$work/t$stage.jsonl")
    echo "stage $stage: no stage clear (last frame: x $(field x /dev/stdin <<<"${last#*heroine}"), y $(field y /dev/stdin <<<"${last#*heroine}"))"
    status=1
    continue
  fi
  grep -q "$play" "$work/t$stage.jsonl" || { echo "stage $stage: never played"; status=1; continue; }
  index=$(field stage_index /dev/stdin <<<"$line")
  [ "$index" = "$stage" ] || { echo "stage $stage: cleared stage $index"; status=1; continue; }
  if grep -q "$(in_scene stage_start)" <(sed -n '5,$p' "$work/t$stage.jsonl"); then
    echo "stage $stage: the heroine died on the way"; status=1; continue
  fi
  frame=$(field frame /dev/stdin <<<"$line")
  first=$(grep -m1 "$play" "$work/t$stage.jsonl" | field frame /dev/stdin)
  left=$(field remaining_time /dev/stdin <<<"$line")
  echo "stage $stage: goal on frame $frame ($((frame - first)) frames of play), $left s left"
done
exit $status
