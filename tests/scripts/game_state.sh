#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Save and load of the whole game state in the headless runner: a run
# loaded from the state saved after frame F writes trace lines F+1.. equal
# byte for byte to the straight run's, at points spread over every whole run
# and over a fight and a stage started with --boss and --stage. A state file
# cut short, damaged, of another build or missing is refused with status 1
# and a message naming it, before any trace line is written.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
replays=$here/../replays
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# check NAME FRAMES "F1 F2 ..." RUNNER-OPTION...: saves after each F in one
# straight run, then loads each state and compares the rest of the trace.
check() {
  local name=$1 frames=$2 points=$3
  shift 3
  local saves=() f
  for f in $points; do saves+=(--save-state "$f:$work/$name-$f.state"); done
  "$sim" --no-draw --frames "$frames" --save-dir "$work/save-$name" --trace "$work/$name.jsonl" "${saves[@]}" "$@"
  # A loaded run needs no --stage or --boss: the state says where it is.
  local input=()
  for ((i = 1; i <= $#; i++)); do [ "${!i}" = --input ] && { j=$((i + 1)); input=(--input "${!j}"); }; done
  for f in $points; do
    rm -rf "$work/save-load"
    "$sim" --no-draw --frames "$frames" --save-dir "$work/save-load" --trace "$work/loaded.jsonl" \
      --load-state "$work/$name-$f.state" "${input[@]}"
    tail -n +$((f + 2)) "$work/$name.jsonl" | cmp -s - "$work/loaded.jsonl" ||
      fail "$name: the run loaded from frame $f differs from the straight run"
  done
  echo "$name: loads at $(wc -w <<<"$points") points match"
}

for n in 0 1 2 3 4; do
  input=$replays/run_ending$n.input
  length=$(sed -nE 's/^# Length: ([0-9]+) frames.*/\1/p' "$input")
  points=""
  for k in 1 2 3 4 5 6 7; do points+=" $((length * k / 8 + 13 * k))"; done
  check "run$n" "$length" "0 $points" --input "$input"
done
check boss3 5000 "1 700 2900" --boss 3 --input "$replays/boss3_win.input"
check stage2 3000 "1 1500" --stage 2 --input "$replays/stage2_clear.input"

# Refused files: status 1, a message naming the file, no trace line.
good=$work/run0-0.state
size=$(stat -c %s "$good")
head -c $((size / 2)) "$good" > "$work/cut.state"
cp "$good" "$work/flipped.state"
printf '\x55' | dd of="$work/flipped.state" bs=1 seek=$((size / 3)) conv=notrunc status=none
cp "$good" "$work/other-build.state"
printf '\x01' | dd of="$work/other-build.state" bs=1 seek=16 conv=notrunc status=none
: > "$work/empty.state"
while IFS='|' read -r file message; do
  set +e
  err=$("$sim" --no-draw --frames 100 --trace "$work/refused.jsonl" --load-state "$work/$file" 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "$file: exit status $status, not 1"
  grep -qF -- "$work/$file" <<<"$err" || fail "$file: the message does not name the file: $err"
  grep -qF -- "$message" <<<"$err" || fail "$file: said '$err'"
  [ ! -s "$work/refused.jsonl" ] || fail "$file: trace lines written from a refused state"
done <<EOF2
cut.state|damaged or cut short
flipped.state|damaged or cut short
other-build.state|another build
empty.state|not a game state file
missing.state|cannot read
EOF2
set +e
"$sim" --boss 1 --load-state "$good" 2>/dev/null
[ $? -eq 2 ] || fail "--load-state with --boss must be refused as a usage error"
set -e
echo "ok"
