#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line: --help and --version exit 0, unknown options and
# unusable files exit 2 with a message, and under Xvfb the game starts with
# --windowed, --fullscreen and --dat and quits through a replayed menu.
set -uo pipefail
build=$(cd "$1" && pwd)
game=$build/quellmark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$game" --help) || fail "--help exit code"
for option in --fullscreen --windowed --dat --record --replay --help --version; do
  grep -q -- "$option" <<<"$out" || fail "--help does not mention $option"
done
"$game" --version | grep -Eq '^quellmark [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"

# option, expected exit code, part of the message
while IFS='|' read -r args code message; do
  # shellcheck disable=SC2086
  err=$("$game" $args 2>&1 >/dev/null)
  status=$?
  [ $status -eq "$code" ] || fail "'$args' exited $status, not $code"
  grep -qF -- "$message" <<<"$err" || fail "'$args' said '$err'"
done <<EOF2
--frobnicate|2|unknown option '--frobnicate'
--dat|2|--dat needs a value
--replay $work/missing.input|2|cannot read $work/missing.input
--record /nonexistent-dir/rec.input|2|cannot write /nonexistent-dir/rec.input
--record $work/a --replay $work/b|2|exclude each other
EOF2
# A data folder that is not there is named as given, before any window
# opens (no display here) and on standard error, in both spellings.
for args in "--dat=$work/no-such-dat" "--dat $work/no-such-dat"; do
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" $args 2>&1 >/dev/null </dev/null)
  status=$?
  [ $status -eq 1 ] || fail "'$args' exited $status, not 1"
  grep -qF "the data folder $work/no-such-dat does not exist" <<<"$err" || fail "'$args' said '$err'"
done
printf '0 jump\n' > "$work/bad.input"
err=$("$game" --replay "$work/bad.input" 2>&1 >/dev/null)
[ $? -eq 2 ] && grep -q "unknown key 'jump'" <<<"$err" || fail "a bad replay is not refused: $err"

command -v xvfb-run >/dev/null || { echo "skipped the window runs: xvfb-run not installed"; exit 77; }
replay=$(cd "$(dirname "$0")/../replays" && pwd)/title_quit.input
export SDL_AUDIODRIVER=dummy
for mode in --windowed --fullscreen; do
  (cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$game" "$mode" --dat "$build/dat" --replay "$replay" >"$work/out" 2>&1)
  status=$?
  [ $status -eq 0 ] || { cat "$work/out"; fail "$mode run exited $status"; }
  ! grep -q readError "$work/out" || fail "$mode run did not find the data folder"
done
echo ok
