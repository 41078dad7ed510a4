#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a window under Xvfb: the logo is skipped with Z, the
# title menu answers the cursor keys, and "quit" ends the program with exit
# code 0. Every step waits for the state the game reports (SIGUSR1 makes it
# print "frame F scene S cursor C keys K" on the next frame), never for a
# fixed time, so a busy machine only makes it slower; one generous limit
# covers the whole run. Skipped (exit 77 with a note) where Xvfb or xdotool
# is missing.
set -uo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
source "$here/trace_fields.inc"
to_logo=$(scene_number to_logo) logo=$(scene_number logo) title=$(scene_number title)
window_tools=(Xvfb xdotool import)
source "$here/window_session.inc"

"$build/quellmark" > "$work/state" 2> "$work/stderr" &
game=$!
until_true "no window titled Quellmark" find_window
xdotool windowfocus --sync "$wid"

# Asks for a state line and true when it matches the pattern (an extended
# regular expression over "frame F scene S cursor C keys K").
asked=0
state_is() {
  kill -0 "$game" 2>/dev/null || fail "the game ended early"
  local lines
  lines=$(wc -l < "$work/state")
  if [ "$lines" -le "$asked" ]; then
    kill -USR1 "$game" 2>/dev/null
    return 1
  fi
  asked=$lines
  kill -USR1 "$game" 2>/dev/null
  tail -1 "$work/state" | grep -Eq "$1"
}
wait_state() { until_true "never reached '$1'" state_is "$1"; }
# Holds a key until the game reaches the state, then lets go and waits until
# the game sees no key held.
press_until() {
  xdotool keydown "$1"
  wait_state "$2"
  xdotool keyup "$1"
  wait_state "keys 0$"
}

wait_state "scene ($to_logo|$logo|$title) "
if ! tail -1 "$work/state" | grep -q "scene $title "; then
  press_until z "scene $title cursor 0 "      # skip the logo to the title
fi
press_until Down "scene $title cursor 1 "
press_until Down "scene $title cursor 2 "
press_until Up "scene $title cursor 1 "       # the cursor answers both ways
import -window root "$work/title.png"
press_until Down "scene $title cursor 2 "
press_until Down "scene $title cursor 3 "     # quit
xdotool keydown z
game_ended() { ! kill -0 "$game" 2>/dev/null; }
until_true "the game did not quit" game_ended
xdotool keyup z
wait "$game"
status=$?
game=""
[ $status -eq 0 ] || fail "exit code $status"
mean=$(convert "$work/title.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.2) }' || fail "the title was not on screen (mean $mean)"
echo ok
