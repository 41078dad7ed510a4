#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak: runs of the headless runner's --soak driver under AddressSanitizer
# and UBSan (a build made with -DQM_SANITIZE=ON), each on its own copy of
# the data folder. Fails on any sanitizer report, on a run that stops
# early, or when resident memory grows by more than 10 % between a run's
# second memory line and its last.
#   tools/soak.sh BUILD [RUNS [FRAMES [FIRST_SEED]]]   (default 10 runs of 108000 frames, seeds 1..)
# QM_SOAK_ARGS adds runner options (for example --no-draw for a faster run
# that leaves drawing out).
set -euo pipefail
build=${1:?usage: tools/soak.sh BUILD [RUNS [FRAMES [FIRST_SEED]]]}
runs=${2:-10}
frames=${3:-108000}
first=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for seed in $(seq "$first" $((first + runs - 1))); do
  rm -rf "$work/dat"
  cp -r "$build/dat" "$work/dat"
  log=$work/run-$seed.txt
  start=$SECONDS
  set +e
  "$build/quellmark-sim" --dat "$work/dat" --soak --seed "$seed" --frames "$frames" ${QM_SOAK_ARGS:-} > "$log" 2> "$work/err-$seed.txt"
  status=$?
  set -e
  lines=$(grep -c '^soak frame' "$log" || true)
  last=$(grep '^soak frame' "$log" | tail -1)
  second=$(grep '^soak frame' "$log" | sed -n 2p)
  rss() { sed -E 's/.* rss ([0-9]+) KiB.*/\1/' <<< "$1"; }
  verdict=ok
  if [ $status -ne 0 ] || grep -qE 'ERROR: AddressSanitizer|runtime error:' "$work/err-$seed.txt"; then
    verdict="sanitizer report or status $status"
    grep -E -m5 -A5 'ERROR: AddressSanitizer|runtime error:' "$work/err-$seed.txt" || true
  elif ! grep -q "^soak frame $frames " "$log"; then
    verdict="stopped early"
  elif [ -n "$second" ] && [ "$(rss "$last")" -gt $(( $(rss "$second") * 11 / 10 )) ]; then
    verdict="memory grew from $(rss "$second") to $(rss "$last") KiB"
  fi
  echo "seed $seed: $verdict, $((SECONDS - start)) s, $lines memory lines"
  [ -n "$second" ] && echo "  second: $second"
  echo "  last:   $last"
  [ "$verdict" = ok ] || failed=$((failed + 1))
done
echo "$((runs - failed)) passed, $failed failed"
[ $failed -eq 0 ]
