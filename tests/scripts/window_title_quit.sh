#!/bin/bash
# The real game in a window under Xvfb: the logo is skipped with Z, the
# title menu answers the cursor keys, and "quit" ends the program with exit
# code 0. Skipped (exit 0 with a note) where Xvfb or xdotool is missing.
set -uo pipefail
build=$1
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 0; }
done
work=$(mktemp -d)
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
export SDL_AUDIODRIVER=dummy
# The game keeps the player's files under the XDG folders: point them here.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

"$build/quellmark" &
game=$!
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name '^Quellmark$' 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window titled Quellmark"; kill $game; exit 1; }
xdotool windowfocus --sync "$wid"
sleep 1
press() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.3; }
press z                          # skip the logo
sleep 0.5
press Down; press Down; press Up  # the cursor answers: item 1
import -window root "$work/title.png"
press Down; press Down           # item 3, quit
press z
for _ in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then echo "the game did not quit"; kill $game; exit 1; fi
wait $game
status=$?
[ $status -eq 0 ] || { echo "exit code $status"; exit 1; }
mean=$(convert "$work/title.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.2) }' || { echo "the title was not on screen (mean $mean)"; exit 1; }
echo ok
