#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a window under Xvfb: the logo is skipped with Z, the
# title menu answers the cursor keys, and "quit" ends the program with exit
# code 0. Every step waits for a state the game reports (window_game.inc),
# so a busy machine only makes it slower. Skipped (exit 77 with a note)
# where Xvfb or xdotool is missing.
set -uo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
source "$here/trace_fields.inc"
to_logo=$(scene_number to_logo) logo=$(scene_number logo) title=$(scene_number title)
work=$(mktemp -d)
source "$here/window_game.inc"
# The game keeps the player's files under the XDG folders: point them here.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
start_game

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
wait_end
xdotool keyup z
[ $status -eq 0 ] || fail "exit code $status"
mean=$(convert "$work/title.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.2) }' || fail "the title was not on screen (mean $mean)"
echo ok
