#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Swinging on the Old Tower's fixed point: holding Up shortens the chain to
# its 20-pixel minimum, holding Down lets it out again. Uses the climb's
# input up to the hook, then Up and Down instead of the jump off.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hook=2958
awk -v hook=$hook '/^[0-9]/ { split($1, a, "-"); if (a[1] + 0 < hook) print; next } { print }' \
  "$here/stage0_climb.input" > "$work/in.txt"
printf '%d-3010 up\n3011-3060 down\n' $hook >> "$work/in.txt"
"$build/quellmark-sim" --stage 0 --frames 3061 --no-draw --input "$work/in.txt" --trace "$work/t.jsonl"

# Chain length (head to heroine) and anchor phase on a frame.
probe() {
  sed -n "$(($1 + 1))p" "$work/t.jsonl" | sed -E \
    's/.*"heroine":\{"x":([-0-9.e]+),"y":([-0-9.e]+),.*"anchor":\{"active":[0-9]+,"phase":([0-9]+),"chain_count":[0-9]+,"head_x":([-0-9.e]+),"head_y":([-0-9.e]+)\}.*/\1 \2 \3 \4 \5/' |
    awk '{ printf "%d %.1f\n", $3, sqrt(($4 - $1) ^ 2 + ($5 - $2) ^ 2) }'
}
read -r phase short < <(probe 3008)
read -r phase2 long < <(probe 3058)
[ "$phase" -eq 3 ] && [ "$phase2" -eq 3 ] || { echo "not swinging (phases $phase, $phase2)"; exit 1; }
awk -v s="$short" -v l="$long" 'BEGIN { exit !(s <= 25 && l >= 100) }' ||
  { echo "chain $short after Up, $long after Down"; exit 1; }
echo "ok: chain $short after Up, $long after Down"
