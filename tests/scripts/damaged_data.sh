#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The runner against missing and damaged data: a data folder that does not
# exist stops it with a message and status 1; in a copy of the data folder
# with a changed map, a missing picture, no font and a garbage
# configuration it names each problem once on standard error, plays on, and
# the title still answers the shipped key assignments.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

set +e
"$sim" --dat "$work/nowhere" --frames 10 2> "$work/err.txt"
status=$?
set -e
[ $status -eq 1 ] || { echo "missing data folder gave status $status"; exit 1; }
grep -q "data folder $work/nowhere does not exist" "$work/err.txt" || { echo "no message: $(cat "$work/err.txt")"; exit 1; }

cp -rL "$build/dat" "$work/dat"  # -L: a linked data folder is copied, never changed
dat=$work/dat
# The intact copy: nothing to say.
"$sim" --dat "$dat" --frames 2 --no-draw 2> "$work/clean.txt"
[ ! -s "$work/clean.txt" ] || { echo "intact data named: $(cat "$work/clean.txt")"; exit 1; }

printf 'X' >> "$dat/blockmat/stage0-0.map"
rm "$dat/img/title/zl00.dat" "$dat/font/ipagp.ttf"
printf '/header\n\xff\xfe,garbage\n' > "$dat/config/config.cfg"
# Down from the title's first item twice, then Up: the cursor is drawn on item 1.
printf '10 z\n30 down\n40 down\n50 up\n' > "$work/in.txt"
"$sim" --dat "$dat" --frames 70 --input "$work/in.txt" --trace "$work/t.jsonl" --shot 69:"$work/title.png" \
  2> "$work/err.txt"
once() {
  [ "$(grep -c -- "$1" "$work/err.txt")" -eq 1 ] || { echo "'$1' not named once:"; cat "$work/err.txt"; exit 1; }
}
once "dat/blockmat/stage0-0.map differs"
once "dat/img/title/zl00.dat is missing"
once "dat/font/ipagp.ttf is missing$"
once "dat/font/ipagp.ttf is missing: text falls back"
once "config.cfg: down, left, right, up, attack, jump, anchor, start, bomb, music volume, effect volume unreadable"
[ "$(wc -l < "$work/t.jsonl")" -eq 70 ] || { echo "the run stopped early"; exit 1; }
# With every assignment 0 every key would act as every function: Z on the
# logo would start a game at once, Down would choose.
scenes=$(field scene "$work/t.jsonl" | scene_names | uniq | tr '\n' ' ')
[ "$scenes" = "new_game to_logo logo title " ] || { echo "unexpected scenes with the damaged configuration: $scenes"; exit 1; }
echo ok
