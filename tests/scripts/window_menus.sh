#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's manners in a window under Xvfb (1280 x 1024):
# - a remembered window of 1600 x 1200 opens cut to the display;
# - the mouse cursor shows while the mouse moves and hides at rest, and in
#   full screen;
# - F3 shows the labelled readout; F12 saves into the pictures folder that
#   user-dirs.dirs names;
# - full screen and the window size are written at exit and restored at
#   the next start;
# - closing the window (SIGTERM, as the window manager's close arrives the
#   same way) quits at once on the title, but in stage play opens the pause
#   asking first: Escape keeps playing, "quit" quits; during a story the
#   game stops where it is and asks the same.
# Every wait is for a state the game reports (window_game.inc).
set -uo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
source "$here/trace_fields.inc"
title=$(scene_number title) stage_play=$(scene_number stage_play) stage_pause=$(scene_number stage_pause)
story=$(scene_number story_before_stage)
work=$(mktemp -d)
source "$here/window_game.inc"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset XDG_PICTURES_DIR
mkdir -p "$HOME" "$XDG_CONFIG_HOME/quellmark"
printf 'XDG_PICTURES_DIR="$HOME/Bilder"\n' > "$XDG_CONFIG_HOME/user-dirs.dirs"
config=$XDG_CONFIG_HOME/quellmark/config.cfg
{ cat "$build/dat/config/config.cfg"; printf '/window fullscreen,width,height\n0,1600,1200\n'; } > "$config"

# --- first run: the window, the cursor, F3, F12, F11, and quitting on the title
start_game
wait_state "full 0 window 1280x1024 "
wait_state "scene ($(scene_number to_logo)|$(scene_number logo)|$title) "
if ! state_is "scene $title "; then press_until z "scene $title "; fi
xdotool mousemove --window "$wid" 300 300
xdotool mousemove --window "$wid" 320 310
wait_state "mouse 1 "
wait_state "mouse 0 "                    # two seconds at rest
xdotool key F3
wait_state "readout 1 "
wait_state "readout 1 "                  # a frame drawn with it
import -window root "$work/readout.png"
xdotool key F12
shot_taken() { grep -q '^screenshot ' "$work/state"; }
until_true "no screenshot" shot_taken
shot=$(grep '^screenshot ' "$work/state" | head -1 | cut -d' ' -f2-)
case $shot in "$HOME/Bilder/quellmark/quellmark-"*.png) ;; *) fail "the shot went to $shot" ;; esac
[ -s "$shot" ] || fail "no file at $shot"
xdotool key F11
wait_state "mouse 0 full 1 "
kill -TERM "$game"
wait_end
[ $status -eq 0 ] || fail "closing on the title: exit code $status"
grep -q '^1,1280,1024$' "$config" || fail "the window was not kept: $(tail -2 "$config")"
# the readout's plate: dark, with light text, in the canvas's bottom right
# corner (the 1000 x 750 canvas is drawn at 1.28 times, 32 pixels down)
plate=$(convert "$work/readout.png" -crop 280x90+980+888 -colorspace Gray -format '%[fx:mean] %[fx:maxima]' info:)
awk -v m="${plate% *}" -v x="${plate#* }" 'BEGIN { exit !(m < 0.3 && x > 0.9) }' ||
  fail "no readout plate (mean, maximum: $plate)"

# --- second run: full screen comes back
start_game
wait_state "full 1 window 1280x1024 "
kill -TERM "$game"
wait_end
[ $status -eq 0 ] || fail "second run: exit code $status"

# --- third run: closing during stage play asks first (a replay brings the
# game into the stage, then hands the keyboard back)
{ printf '5 z\n15 z\n'; for f in $(seq 30 6 150); do echo "$f z"; done; } > "$work/to_stage.input"
start_game --windowed --replay "$work/to_stage.input"
wait_state "^frame (1[6-9][0-9]|[2-9][0-9][0-9]|[0-9]{4,}) scene $stage_play "
kill -TERM "$game"
wait_state "scene $stage_pause "
import -window root "$work/question.png"
tap_seen Escape                       # keeps playing: the pause menu
state_is "scene $stage_pause " || wait_state "scene $stage_pause "
press_until Escape "scene $stage_play "   # and out of the pause
kill -TERM "$game"
wait_state "scene $stage_pause "
tap_seen Down                         # "quit"
xdotool keydown z
wait_end
xdotool keyup z
[ $status -eq 0 ] || fail "quitting after the question: exit code $status"

# --- fourth run: closing during a story stops the game where it is and asks
start_game --windowed --replay <(printf '5 z\n15 z\n')
wait_state "^frame ([4-9][0-9]|[0-9]{3,}) scene $story .* asking 0$"
kill -TERM "$game"
wait_state "scene $story .* asking 1$"
import -window root "$work/story_question.png"
tap_seen Escape                       # keep playing
wait_state "scene $story .* asking 0$"
kill -TERM "$game"
wait_state "asking 1$"
tap_seen Down
xdotool keydown z
wait_end
xdotool keyup z
[ $status -eq 0 ] || fail "quitting from the story: exit code $status"
echo ok
