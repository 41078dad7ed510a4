#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page against the headless runner: the whole runs to endings 0 and 4
# and the stage clear replays must give the same trace byte for byte; the
# page's pictures of the title and of stage 0 must be the runner's shots;
# the player's files must survive a reload. Also prints the page's compressed size and its time to the logo.
#   tools/web/test.sh BUILD PAGE_DIR     (NODE_PATH must reach playwright-core)
set -euo pipefail
build=${1:?usage: test.sh BUILD PAGE_DIR}
page_dir=${2:?usage: test.sh BUILD PAGE_DIR}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
replays=$root/tests/replays
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page() { node "$root/tools/web/page.mjs" "$page_dir" "$@"; }
source "$root/tests/scripts/trace_fields.inc"

status=0
# same_trace NAME INPUT FRAMES [--stage S]: both builds play it; the traces must match.
same_trace() {
  local name=$1 input=$2 frames=$3
  shift 3
  "$sim" --no-draw --frames "$frames" --input "$input" --trace "$work/$name.native" "$@" > /dev/null
  page trace "$input" "$frames" "$work/$name.web" "$@"
  if cmp -s "$work/$name.native" "$work/$name.web"; then
    echo "$name: same trace ($(wc -l < "$work/$name.web") frames)"
    return
  fi
  local line frames
  line=$( (cmp "$work/$name.native" "$work/$name.web" || true) | sed -nE 's/.* line ([0-9]+)$/\1/p')
  line=${line:-1}
  frames=$( (diff "$work/$name.native" "$work/$name.web" || true) | grep -c '^<' || true)
  echo "$name: traces differ on $frames frames, first on frame $((line - 1)) (runner <, page >):"
  (diff <(sed -n "${line}p" "$work/$name.native" | tr ',' '\n') <(sed -n "${line}p" "$work/$name.web" | tr ',' '\n') ||
    true) | grep '^[<>]' | head -20
  status=1
}

for n in 0 4; do
  input=$replays/run_ending$n.input
  length=$(sed -nE 's/^# Length: ([0-9]+) frames.*/\1/p' "$input")
  same_trace "run_ending$n" "$input" "$length"
done
for s in 1 2 3; do same_trace "stage${s}_clear" "$replays/stage${s}_clear.input" 12000 --stage "$s"; done

# same_picture NAME FRAME [INPUT]: the page's canvas against the runner's shot.
PICTURE_FUZZ=1%  # of 255: a difference of 2 in a channel
same_picture() {
  local name=$1 frame=$2 input=(${3:+--input "$3"})
  "$sim" --frames "$((frame + 1))" "${input[@]}" --shot "$frame:$work/$name.native.png" > /dev/null
  page shot "$frame" "$work/$name.web.png" ${3:+"$3"}
  local differing beyond psnr
  differing=$(compare -metric AE "$work/$name.native.png" "$work/$name.web.png" null: 2>&1 || true)
  if [ "$differing" = 0 ]; then
    echo "$name (frame $frame): the page shows the runner's picture, every pixel the same"
    return
  fi
  # SDL's own alpha blits round by a step or two differently in its x86
  # vector code and in the portable code the page runs; nothing else may differ.
  beyond=$(compare -metric AE -fuzz "$PICTURE_FUZZ" "$work/$name.native.png" "$work/$name.web.png" null: 2>&1 || true)
  psnr=$(compare -metric PSNR "$work/$name.native.png" "$work/$name.web.png" null: 2>&1 || true)
  echo "$name (frame $frame): $differing of 750000 pixels differ from the runner's picture (PSNR $psnr dB)," \
    "$beyond by more than $PICTURE_FUZZ"
  [ "$beyond" = 0 ] || status=1
}
run=$replays/run_ending0.input
# The title as it stands when nobody presses a key, its fade-in done; and
# stage 0 in the whole run, past the stage's title card.
first_frame() { grep -m1 "$(in_scene "$1")" "$2" | sed -E 's/^\{"frame":([0-9]+).*/\1/'; }
"$sim" --no-draw --frames 1200 --trace "$work/idle.native" > /dev/null
same_picture title "$(($(first_frame title "$work/idle.native") + 200))"
same_picture stage0 "$(($(first_frame stage_play "$work/run_ending0.native") + 400))" "$run"

page keeps || status=1

size=$(cat "$page_dir"/quellmark.{html,js,wasm,data} | gzip -9 | wc -c)
echo "page: $((size / 1024)) KiB compressed (gzip -9 of the HTML, script, WebAssembly and data)"
page load
exit $status
