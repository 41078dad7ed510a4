#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The runner against damaged player files in a save folder: each is named
# once on standard error and the game plays on with the shipped values. A
# first run (no record file yet) says nothing; a record file with values
# other than 0 and 1 or one that cannot be opened is named; a configuration
# with every button the same, or every key, is refused. Without a record
# file of the player's and with the shipped one missing from the data
# folder, the data folder's check names it, once.
set -euo pipefail
build=$1
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -rL "$build/dat" "$work/dat"  # -L: a linked data folder is copied, never changed
run() { # SAVE-DIR: two frames; the trace in $work/t.jsonl, standard error in $work/err.txt
  "$sim" --dat "$work/dat" --save-dir "$1" --frames 2 --no-draw --trace "$work/t.jsonl" > /dev/null 2> "$work/err.txt"
}
fresh() { rm -rf "$work/save"; mkdir -p "$work/save"; }
said() { # TEXT: standard error is exactly one line, holding TEXT
  [ "$(wc -l < "$work/err.txt")" -eq 1 ] && grep -qF -- "$1" "$work/err.txt" ||
    { echo "expected one line with '$1':"; cat "$work/err.txt"; exit 1; }
}
seen() { grep -q "\"endings_seen\":\[$1\]" <(tail -1 "$work/t.jsonl") || { echo "endings seen are not [$1]"; exit 1; }; }

fresh
run "$work/save"
[ ! -s "$work/err.txt" ] || { echo "a first run said: $(cat "$work/err.txt")"; exit 1; }
seen 0,0,0,0,0

fresh
printf '/A,B,C,D,S\n-1,999,7,-99,1\n' > "$work/save/l0.lst"
run "$work/save"
said "$work/save/l0.lst: fields 1, 2, 3, 4, 5 are not 0 or 1"
seen 0,0,0,0,0

fresh
printf '/A,B,C,D,S\n1,0,1,1,0\n' > "$work/save/l0.lst"
run "$work/save"
[ ! -s "$work/err.txt" ] || { echo "a sound record file was named: $(cat "$work/err.txt")"; exit 1; }
seen 1,0,1,1,0

fresh
ln -s l0.lst "$work/save/l0.lst"  # a link to itself: never opens
run "$work/save"
said "$work/save/l0.lst: cannot be read"

fresh
printf 'h\n4,4,4,4,4,4,4,4,4,4,4\n/keys\n30,30,30,30,30,30,30,30,30\n' > "$work/save/config.cfg"
run "$work/save"
said "config.cfg: buttons of down, left, right, up, attack, jump, anchor, start, bomb shared; keys of left, up"

fresh
rm "$work/dat/el/l0.lst"
run "$work/save"
said "dat/el/l0.lst is missing"
echo ok
