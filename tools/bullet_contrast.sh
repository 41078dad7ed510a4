#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How well each boss's bullet picture stands out from its arena: the picture
# is laid, with the blend the game draws it with, over the mean colour of the
# arena's play area (from a headless screenshot taken before the first
# attack), and its lightest and darkest spots (after a 2 px blur, so no
# single pixel counts) are compared with that colour as contrast ratios
# (relative luminance, (L1 + 0.05) / (L2 + 0.05)). A bullet stands out when
# either ratio reaches the threshold: a bright core on a dark arena, a dark
# rim on a pale one. Prints one line per arena; exits 1 when one falls short.
#   tools/bullet_contrast.sh BUILD [THRESHOLD]   (default 3)
set -euo pipefail
build=${1:?usage: bullet_contrast.sh BUILD [THRESHOLD]}
threshold=${2:-3}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The play area on the screen (the rest is the heads-up display).
play_area=800x650+10+10

# sRGB value to linear light, for ImageMagick's fx (the value is u).
linear='(u<=0.04045 ? u/12.92 : pow((u+0.055)/1.055, 2.4))'
# Relative luminance of the pixel's channels, each already linear.
luminance='0.2126*r + 0.7152*g + 0.0722*b'

# Lays CELL (the picture cell, straight alpha) over the flat colour BG with
# BLEND (add: the game's additive light; alpha: ordinary blending) at
# STRENGTH/255, and prints the blurred luminance's lowest and highest value.
lay_cell() { # PICTURE GEOMETRY BG BLEND STRENGTH
  local picture=$1 geometry=$2 bg=$3 blend=$4 strength=$5 formula
  local s
  s=$(awk -v v="$strength" 'BEGIN { print v / 255 }')
  case $blend in
    add) formula="min(1, u + $s*v.a*v)" ;;
    alpha) formula="u*(1 - $s*v.a) + v*$s*v.a" ;;
    *) echo "bullet_contrast: unknown blend $blend" >&2; exit 2 ;;
  esac
  convert "$picture" -crop "$geometry" +repage -write mpr:cell +delete \
    \( mpr:cell -alpha off -fill "rgb($bg)" -colorize 100 \) mpr:cell \
    -channel RGB -fx "$formula" +channel -alpha off -fx "$linear" -fx "$luminance" \
    -blur 0x2 -format '%[fx:minima] %[fx:maxima]\n' info:
}

# Columns: the arena (the boss of that stage); the frame of its win replay
# whose screenshot gives the background (before the first attack); the
# bullet picture, its cell, and the blend and strength the game draws it
# with. Tarr's bullets draw nothing of their own: the beam picture over them
# is what the player sees.
while read -r arena frame picture geometry blend strength; do
  [[ -z "$arena" || "$arena" == \#* ]] && continue
  shot=$work/arena$arena.png
  "$sim" --dat "$build/dat" --boss "$arena" --input "$root/tests/replays/boss${arena}_win.input" \
    --frames $((frame + 1)) --save-dir "$work/save" --shot "$frame:$shot" > /dev/null
  [ -s "$shot" ] || { echo "bullet_contrast: no screenshot of arena $arena" >&2; exit 2; }
  [ -s "$build/dat/$picture" ] || { echo "bullet_contrast: $build/dat/$picture is missing" >&2; exit 2; }
  bg=$(convert "$shot" -crop "$play_area" +repage -scale '1x1!' -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:)
  bg_y=$(convert -size 1x1 "xc:rgb($bg)" -fx "$linear" -fx "$luminance" -format '%[fx:maxima]' info:)
  read -r low high < <(lay_cell "$build/dat/$picture" "$geometry" "$bg" "$blend" "$strength")
  awk -v a="$arena" -v p="$picture" -v bg="$bg" -v y="$bg_y" -v lo="$low" -v hi="$high" -v t="$threshold" 'BEGIN {
    light = (hi + 0.05) / (y + 0.05); dark = (y + 0.05) / (lo + 0.05)
    best = light > dark ? light : dark
    printf "arena %s  %-26s background rgb(%s) L=%.3f  core %.2f:1  rim %.2f:1  %s\n",
      a, p, bg, y, light, dark, (best >= t ? "ok" : "below " t ":1")
    exit (best >= t ? 0 : 1) }' || failed=1
done << 'ARENAS'
# arena frame picture                   cell          blend strength
0       150   img/eff/fennit_lazer.dat  256x64+0+0    alpha 255
3       150   img/stage4/rb1.dat        128x128+0+0   add   100
4       380   img/stage4/rb1.dat        128x128+0+0   add   100
ARENAS
exit "${failed:-0}"
