#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The windowed game's software drawing path shows exactly the headless
# pictures: under Xvfb (no GPU, so "auto" must pick the software path too)
# the game replays its way to a still page of the options screen, and the
# window's pixels must equal the headless runner's screenshot of the same
# frame, pixel for pixel. Waits on the state the game prints on SIGUSR1,
# never on a fixed time. Skipped (77) where Xvfb, xdotool or ImageMagick is
# missing.
set -uo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
source "$here/trace_fields.inc"
options=$(scene_number options)
window_tools=(Xvfb xdotool import compare)
source "$here/window_session.inc"

# From the title to the options screen's keyboard page (pictures, a filled
# box and text), a still picture once the input ends. A stage frame is no
# use here: when the window drops a frame's drawing, the pause menu's copy
# of the stage is of an earlier frame.
shot_frame=700
printf '%s\n' '3 z' '510 down' '520 down' '530 z' '560 tab' '580 down' '590 down' '600 z' > "$work/still.input"
"$sim" --input "$work/still.input" --frames $((shot_frame + 1)) --shot "$shot_frame:$work/headless.png" >/dev/null ||
  fail "the headless run failed"

# True once the game (pid $game) reports a frame past the shot on the page.
still_long_enough() {
  kill -0 "$game" 2>/dev/null || fail "the game ended early"
  kill -USR1 "$game"
  tail -1 "$work/state" | awk -v s=$options -v f=$shot_frame '$4 == s && $2 >= f { ok = 1 } END { exit !ok }'
}
for renderer in software auto; do
  : > "$work/state"
  "$build/quellmark" --lang ja --renderer $renderer --replay "$work/still.input" > "$work/state" 2> "$work/stderr" &
  game=$!
    until_true "$renderer: no window titled Quellmark" find_window
  until_true "$renderer: never reached the keyboard page" still_long_enough
  import -window "$wid" "$work/$renderer.png"
  kill "$game"
  wait "$game" 2>/dev/null
  game=""
  differ=$(compare -metric AE "$work/$renderer.png" "$work/headless.png" null: 2>&1)
  [ "$differ" = 0 ] || fail "$renderer: $differ pixels differ from the headless picture"
done
echo ok
