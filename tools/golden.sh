#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Golden traces: runs the headless runner for each line of tests/golden/runs.txt
# and keeps a digest of every 100-frame block of its trace in
# tests/golden/NAME.digest ("FIRST-LAST sha256" a line).
#   tools/golden.sh record BUILD [NAME...]   write the digests anew
#   tools/golden.sh check BUILD [NAME...]    compare; names the first block that differs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:?usage: golden.sh record|check BUILD [NAME...]}
build=${2:?usage: golden.sh record|check BUILD [NAME...]}
shift 2
golden=$root/tests/golden
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
block=100

# Digest lines of one trace file, one a block of $block frames.
digests() {
  local trace=$1 lines first=0
  lines=$(wc -l < "$trace")
  while [ "$first" -lt "$lines" ]; do
    local last=$((first + block - 1))
    [ "$last" -ge "$lines" ] && last=$((lines - 1))
    printf '%d-%d %s\n' "$first" "$last" \
      "$(sed -n "$((first + 1)),$((last + 1))p" "$trace" | sha256sum | cut -d' ' -f1)"
    first=$((first + block))
  done
}

failed=0
ran=0
while read -r name frames input args; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  ran=$((ran + 1))
  opts=(--frames "$frames" --no-draw --trace "$work/$name.jsonl")
  [ "$input" != "-" ] && opts+=(--input "$root/tests/$input")
  # shellcheck disable=SC2086
  "$build/quellmark-sim" "${opts[@]}" $args > /dev/null
  digests "$work/$name.jsonl" > "$work/$name.digest"
  if [ "$mode" = record ]; then
    cp "$work/$name.digest" "$golden/$name.digest"
    echo "recorded $name ($(wc -l < "$work/$name.digest") blocks)"
  elif [ ! -f "$golden/$name.digest" ]; then
    echo "$name: no recorded digests (run tools/golden.sh record)"; failed=1
  elif ! cmp -s "$golden/$name.digest" "$work/$name.digest"; then
    first=$(diff <(cut -d' ' -f1,2 "$golden/$name.digest") <(cut -d' ' -f1,2 "$work/$name.digest") |
      sed -nE 's/^[<>] ([0-9]+-[0-9]+) .*/\1/p' | head -1 || true)
    echo "$name: trace differs first in frames $first"; failed=1
  else
    echo "$name: ok"
  fi
done < "$golden/runs.txt"
[ "$ran" -gt 0 ] || { echo "no such run: $*"; exit 1; }
exit $failed
