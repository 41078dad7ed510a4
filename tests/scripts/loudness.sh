#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Loudness of the mixed sound at the shipped volume steps, measured with
# tools/loudness (EBU R 128): the title music and the first stage's play
# (music and effects) sit near -16 LUFS, and no peak reaches -1 dBFS.
# Skipped where qm-loudness was not built (libebur128 missing).
set -uo pipefail
build=$(cd "$1" && pwd)
meter=$build/tools/qm-loudness
[ -x "$meter" ] || { echo "skipped: qm-loudness not built"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The shipped configuration, not one saved while playing the build.
cp -r "$build/dat" "$work/dat"
cp "$build/shipped/config.cfg" "$work/dat/config/config.cfg"
printf '5 z\n' > "$work/title.input"
sim() { "$build/quellmark-sim" --dat "$work/dat" --no-draw "$@" || { echo "FAIL: quellmark-sim $*"; exit 1; }; }
sim --frames 1500 --input "$work/title.input" --audio-out "$work/title.wav"
sim --frames 2400 --stage 0 --input "$here/stage0_climb.input" --audio-out "$work/stage.wav"
status=0
for name in title stage; do
  line=$("$meter" --skip 3 "$work/$name.wav") || exit 1
  lufs=$(awk '{ print $2 }' <<<"$line")
  peak=$(awk '{ print $6 }' <<<"$line")
  echo "$name: $lufs LUFS, peak $peak dBFS"
  awk -v l="$lufs" 'BEGIN { exit !(l >= -18 && l <= -14) }' || { echo "FAIL: $name is not near -16 LUFS"; status=1; }
  awk -v p="$peak" 'BEGIN { exit !(p < -1) }' || { echo "FAIL: $name peaks at $peak dBFS"; status=1; }
done
[ $status -eq 0 ] && echo ok
exit $status
