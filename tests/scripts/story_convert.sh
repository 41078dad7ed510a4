#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The story converter, Japanese and English: a good script becomes Shift-JIS
# records (speaker lit, the page end on its last row); each fault stops it
# with the file and line.
set -euo pipefail
build=$1
conv=$build/tools/qm-storyconv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

head='background sky
left hesk
right bolm 700 300
'
# converts NAME EXPECTED [FLAG...]: $work/NAME.txt becomes records that read EXPECTED.
converts() {
  local name=$1 expected=$2
  shift 2
  "$conv" "$@" "$work/$name.txt" "$work/$name.str"
  local actual
  actual=$(iconv -f CP932 -t UTF-8 "$work/$name.str")
  [ "$actual" = "$expected" ] || { printf 'converted:\n%s\nexpected:\n%s\n' "$actual" "$expected"; exit 1; }
}

# refuses [FLAG...] < CASES: each case (name | body after the header | line |
# words of the message) stops the converter with its file and line.
refuses() {
  while IFS='|' read -r name body line words; do
    printf '%s\n%b\n' "$head" "$body" > "$work/$name.txt"
    set +e
    msg=$("$conv" "$@" "$work/$name.txt" "$work/$name.str" 2>&1)
    status=$?
    set -e
    [ $status -ne 0 ] || { echo "$name: accepted"; exit 1; }
    [ ! -e "$work/$name.str" ] || { echo "$name: left an output file"; exit 1; }
    case "$msg" in
      *"$name.txt:$line: error: "*"$words"*) ;;
      *) echo "$name: unexpected message: $msg"; exit 1 ;;
    esac
  done
}

printf '%s\nbolm:\nあい\nう\n\nhesk smiling:\nえ\n' "$head" > "$work/good.txt"
converts good 'good.txt:6,0,0,1,0,0,230,310,1,1,1,0,700,300,あい
good.txt:7,0,0,1,0,0,230,310,1,1,1,0,700,300,うC
good.txt:10,0,0,1,1,4,230,310,1,1,0,0,700,300,えC'

refuses <<'CASES'
six_rows|bolm:\nあ\nい\nう\nえ\nお\nか|11|more than 5 rows
too_wide|bolm:\n嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐嵐|6|pixels wide
position|right bolm 10000 300\nbolm:\nあ|5|out of range
expression|hesk angry:\nあ|5|no expression
unknown|right mole\nbolm:\nあ|5|unknown character
off_stage|wisk:\nあ|5|not placed
no_code|bolm:\n가|6|no Shift-JIS code
no_glyph|bolm:\n\xee\x80\x80|6|no glyph
half_width|bolm:\nＡＢC１|6|half-width
no_speaker|あ|5|speaker line
white_space|\v\r\r\nあ|6|speaker line
hash_row|bolm:\nあ\n#い|7|half-width
CASES

# English: plain letters, a row may start with "#" and hold the letter C;
# a row ending in C keeps it with a space, since a closing C ends the page.
latin=$build/dat/font/Lato-Semibold.ttf
[ -f "$latin" ] || latin=/usr/share/fonts/truetype/lato/Lato-Semibold.ttf
[ -f "$latin" ] || { echo "no Lato-Semibold.ttf: install fonts-lato"; exit 77; }
printf '%s\nbolm:\nCome, Hesk.\n#1: the ARC\n\nhesk:\n\xe2\x80\x9cYes\xe2\x80\x9d\n' "$head" > "$work/en.txt"
converts en 'en.txt:6,0,0,1,0,0,230,310,1,1,1,0,700,300,Come, Hesk.
en.txt:7,0,0,1,0,0,230,310,1,1,1,0,700,300,#1: the ARC C
en.txt:10,0,0,1,1,0,230,310,1,1,0,0,700,300,“Yes”C' --english "$latin"

refuses --english "$latin" <<'CASES'
en_six_rows|bolm:\na\nb\nc\nd\ne\nf|11|more than 5 rows
en_too_wide|bolm:\nThe islands drift apart over the sea of clouds, and the storm rages|6|pixels wide
en_kana|bolm:\nHello あ|6|no glyph
en_backslash|bolm:\nC:\\\\path|6|not a plain letter
en_tab|bolm:\na\tb|6|not a plain letter
en_no_code|bolm:\ncaf\xc3\xa9|6|no Shift-JIS code
CASES
echo ok
