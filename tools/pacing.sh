#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Does the windowed game keep real time? Under Xvfb (no GPU) it starts the
# game recording its input, plays into the first stage, holds Right for
# SECONDS of real time and counts the updates that saw Right held in the
# recording (60 a second is real time), with the game's CPU time over the
# hold. With --busy it runs two busy processes beside it.
# Usage: tools/pacing.sh BUILD [--renderer auto|gpu|software] [--busy] [--seconds N]
set -uo pipefail
build=${1:?usage: tools/pacing.sh BUILD [--renderer R] [--busy] [--seconds N]}
shift
renderer=auto busy=0 seconds=60
while [ $# -gt 0 ]; do
  case $1 in
    --renderer) renderer=$2; shift ;;
    --busy) busy=1 ;;
    --seconds) seconds=$2; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
sim=$build/quellmark-sim
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/scripts" && pwd)
source "$here/trace_fields.inc"
play=$(scene_number stage_play)
window_tools=(Xvfb xdotool)
QM_WINDOW_TEST_LIMIT=$((seconds + 300))
source "$here/window_session.inc"
busy_pids=()
stop_busy() { for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null; done; busy_pids=(); }
trap 'stop_busy; cleanup' EXIT

"$build/quellmark" --renderer "$renderer" --record "$work/held.input" > "$work/state" 2> "$work/stderr" &
game=$!
until_true "no window titled Quellmark" find_window
xdotool windowfocus --sync "$wid"
# The scene of the game's latest state line, asking for the next one.
scene_now() {
  kill -0 "$game" 2>/dev/null || fail "the game ended early"
  kill -USR1 "$game"
  tail -1 "$work/state" | awk '{ print $4 }'
}
# Attack turns the logo, the title's first item and the story's pages.
until [ "$(scene_now)" = "$play" ]; do
  [ $SECONDS -lt $limit ] || fail "never reached the first stage"
  xdotool key z
  sleep 0.2
done

if [ $busy -eq 1 ]; then
  for _ in 1 2; do
    (while :; do :; done) &
    busy_pids+=($!)
  done
fi
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(cpu_ticks)
xdotool keydown Right
sleep "$seconds"
xdotool keyup Right
after=$(cpu_ticks)
stop_busy
kill "$game"
wait "$game" 2>/dev/null
game=""
# Recorded runs: "FROM-TO KEY..." (or one frame "FROM KEY...").
updates=$(awk '!/^#/ && / right/ { split($1, r, "-"); to = (2 in r) ? r[2] : r[1]; n += to - r[1] + 1 } END { print n + 0 }' \
  "$work/held.input")
ticks=$(getconf CLK_TCK)
awk -v u="$updates" -v s="$seconds" -v c=$((after - before)) -v t="$ticks" -v r="$renderer" -v b=$busy 'BEGIN {
  printf "renderer %s%s: %d updates in %d s = %.1f a second (%.0f %% of real time), %.0f %% of a core\n",
         r, b ? " beside two busy processes" : "", u, s, u / s, 100 * u / (60 * s), 100 * c / t / s }'
