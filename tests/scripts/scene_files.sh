#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Files a scene cannot do without: with one of them missing or damaged the
# scene is not entered; the read error names the file on standard error,
# the game goes back through the logo to the title once (no restart loop)
# and the title shows the error. A data folder that holds no game is
# refused before the first frame, by the runner and by the game.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"
fail() { echo "FAIL: $*"; exit 1; }

cp -rL "$build/dat" "$work/intact"  # -L: a linked data folder is copied, never changed
# Z skips the logo, then starts a game from the title.
printf '10 z\n30 z\n' > "$work/start.input"
back="new_game to_logo logo title"

# damage | runner start | file named | words | scenes in order
while IFS='|' read -r damage start file words scenes; do
  rm -rf "$work/dat"
  cp -r "$work/intact" "$work/dat"
  (cd "$work/dat" && eval "$damage")
  # shellcheck disable=SC2086
  "$sim" --dat "$work/dat" $start --frames 600 --no-draw --trace "$work/t.jsonl" 2> "$work/err.txt" ||
    fail "$damage: the runner failed"
  grep -qF "read error: $file $words" "$work/err.txt" || fail "$damage: $file not named: $(cat "$work/err.txt")"
  seen=$(field scene "$work/t.jsonl" | scene_names | uniq | tr '\n' ' ')
  [ "$seen" = "$scenes $back " ] || fail "$damage: scenes '$seen', expected '$scenes $back '"
done <<EOF
rm blockmat/stage0-0.map|--stage 0|dat/blockmat/stage0-0.map|is missing|new_game stage_load
: > blockmat/stage0-0.map|--stage 0|dat/blockmat/stage0-0.map|is empty|new_game stage_load
printf 'TTTT' > blockmat/stage0-0.map|--stage 0|dat/blockmat/stage0-0.map|is cut short|new_game stage_load
rm blockmat/stage1-1.map|--boss 1|dat/blockmat/stage1-1.map|is missing|new_game boss_start
rm csv/honban/stage0-0.pat|--stage 0|dat/csv/honban/stage0-0.pat|is missing|new_game stage_load stage_start
rm adv/0_1.str|--input $work/start.input|dat/adv/0_1.str|is missing|$back story_before_stage_load
: > adv/0_1.str|--input $work/start.input|dat/adv/0_1.str|is empty|$back story_before_stage_load
EOF

# The error stands over the title: its band is dark where the intact
# title's sky is bright.
rm "$work/dat/blockmat/stage0-0.map"
"$sim" --dat "$work/dat" --stage 0 --frames 600 --shot 590:"$work/error.png" 2>/dev/null
"$sim" --dat "$work/intact" --frames 600 --shot 590:"$work/title.png"
band() { convert "$1" -crop 1000x150+0+20 -colorspace Gray -format '%[fx:mean]' info:; }
awk -v e="$(band "$work/error.png")" -v t="$(band "$work/title.png")" 'BEGIN { exit !(e < t - 0.2) }' ||
  fail "no error band over the title"

# A data folder that exists but holds nothing is refused like a missing one.
mkdir "$work/empty"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for program in "$sim --frames 10" "$build/quellmark"; do
  set +e
  # shellcheck disable=SC2086
  $program --dat "$work/empty" 2> "$work/err.txt"
  status=$?
  set -e
  [ $status -eq 1 ] || fail "$program: an empty data folder gave status $status"
  grep -q "data folder $work/empty holds no game data: its folder blockmat is missing" "$work/err.txt" ||
    fail "$program: $(cat "$work/err.txt")"
done
echo ok
