#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under Xvfb with --record. F12 saves screenshots one at a time
# (the game prints "screenshot PATH" once one is written, at the end of a
# pass of its loop that ran at least one update): three shots see the game
# past its first frames and into the logo; then Z (skipping the logo) and
# Right are held for three more, the last surely of a title frame at full
# brightness. SIGTERM then closes the game. The recording must hold Right in the runner's input
# format, and the shot must be a 1000 x 750 PNG of the title, named by date
# and time under $XDG_PICTURES_DIR/quellmark/. No sleeps: every wait is for
# something the game or the X server reports, under an overall limit.
set -uo pipefail
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
if [ "${2:-}" != --inside ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
  done
  exec timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" --inside
fi

work=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_PICTURES_DIR=$work/pictures SDL_AUDIODRIVER=dummy
mkfifo "$work/out"
"$build/quellmark" --record "$work/rec.input" >"$work/out" 2>"$work/err" &
game_pid=$!
exec 4<"$work/out"
wid=$(timeout 60 xdotool search --sync --name '^Quellmark$' | head -1)
[ -n "$wid" ] || fail "no window titled Quellmark"
xdotool windowfocus --sync "$wid"
# One F12 and its answer. A key event the X server drops (seen once on a
# loaded machine) would leave the game with nothing to answer, so a press
# unanswered for 30 s is made again, up to four presses in all.
shoot() {
  shot=""
  for press in 1 2 3 4; do
    xdotool key F12
    while IFS= read -r -t 30 line <&4; do
      case $line in "screenshot "*) shot=${line#screenshot }; break ;; esac
    done
    [ -n "$shot" ] && return
  done
  fail "the game reported no screenshot: $(cat "$work/err")"
}
shoot; shoot; shoot
xdotool keydown z keydown Right
shoot; shoot; shoot
xdotool keyup Right keyup z
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=""
[ $status -eq 0 ] || fail "the game exited $status after SIGTERM"

case $shot in
  "$XDG_PICTURES_DIR"/quellmark/quellmark-[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]_[0-9][0-9]-[0-9][0-9]-[0-9][0-9]*.png) ;;
  *) fail "shot saved as $shot" ;;
esac
dims=$(od -An -tu1 -j16 -N8 "$shot" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
[ "$dims" = 1000x750 ] || fail "the shot is $dims"
if command -v convert >/dev/null; then
  mean=$(convert "$shot" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || fail "the shot is black (mean $mean)"
fi
[ -n "${QM_KEEP_SHOT:-}" ] && cp "$shot" "$QM_KEEP_SHOT"

# A repeated press may have been only late: six shots or more, one file each.
[ "$(ls "$XDG_PICTURES_DIR"/quellmark | wc -l)" -ge 6 ] || fail "six shots, six files expected"
grep -Eq '^[0-9]+(-[0-9]+)? right z$' "$work/rec.input" || fail "Right and Z are not in the recording: $(cat "$work/rec.input")"
"$build/quellmark-sim" --dat "$build/dat" --no-draw --frames 10 --input "$work/rec.input" \
  || fail "the runner refuses the recording"
echo ok
