#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The ways back out of menus in the headless runner: Escape and the pad's
# Back (pad10) leave the special screen (closing an open picture first);
# the pause menu asks before "back to title" and "quit", and Escape there
# keeps playing; the keyboard page asks before it drops unsaved keys, and
# saves, discards or stays as answered.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/trace_fields.inc"
fail() { echo "FAIL: $*"; exit 1; }
# scene_at TRACE FRAME: the scene's name on that frame.
scene_at() { sed -n "$(($2 + 1))p" "$1" | sed -E 's/.*"scene":([0-9]+),.*/\1/' | scene_names; }
expect() { local got; got=$(scene_at "$1" "$2"); [ "$got" = "$3" ] || fail "$4: frame $2 is $got, not $3"; }

# --- the special screen, with ending 0 reached
mkdir -p "$work/save"
printf '/A,B,C,D,S\n1,0,0,0,0\n' > "$work/save/l0.lst"
cat > "$work/special.in" <<'IN'
10 z        # skip the logo
20 down
30 z        # "Special"
40 escape   # straight back
50 z        # "Special" again
60 z        # open ending 0's picture
70 escape   # closes the picture only
80 pad10    # the pad's Back leaves
IN
"$sim" --frames 90 --input "$work/special.in" --save-dir "$work/save" --trace "$work/special.jsonl" --no-draw
expect "$work/special.jsonl" 39 special "the special screen"
expect "$work/special.jsonl" 40 title "Escape on the special screen"
expect "$work/special.jsonl" 70 special "Escape over an open picture"
expect "$work/special.jsonl" 80 title "the pad's Back on the special screen"

# --- the pause menu's questions (the cursor returns to the top after each choice)
cat > "$work/pause.in" <<'IN'
100 escape          # pause
110 down
120 z               # "back to title" asks
130 escape          # keep playing: the menu again
140 down
150 z               # asks again
160 z               # "keep playing" is the first answer
170 escape          # resume
180 escape          # pause again
190 down
195 down
200 z               # "quit" asks
210 down
220 z               # quit
IN
"$sim" --stage 0 --frames 300 --input "$work/pause.in" --trace "$work/pause.jsonl" \
  --shot 125:"$work/title_question.png"
expect "$work/pause.jsonl" 120 stage_pause "the title question"
expect "$work/pause.jsonl" 130 stage_pause "Escape on the question"
expect "$work/pause.jsonl" 160 stage_pause "keeping on"
expect "$work/pause.jsonl" 170 stage_play "Escape in the pause menu"
expect "$work/pause.jsonl" 210 stage_pause "the quit question"
expect "$work/pause.jsonl" 220 quit "quit after asking"
cat > "$work/to_title.in" <<'IN'
100 escape
110 down
120 z
130 down
140 z               # back to the title after asking
IN
"$sim" --stage 0 --frames 150 --input "$work/to_title.in" --trace "$work/to_title.jsonl" --no-draw
expect "$work/to_title.jsonl" 139 stage_pause "the title question"
[ "$(scene_at "$work/to_title.jsonl" 140)" != stage_pause ] || fail "the title answer did not leave the pause"

# --- the keyboard page: a changed key, then leaving three ways
# keyboard_run ANSWERS...: options, Tab, Left takes Return, Escape, then the
# answer inputs from frame 100 on; the config written (or none) is left in
# $work/kb/config.cfg.
keyboard_run() {
  rm -rf "$work/kb" && mkdir -p "$work/kb"
  {
    printf '10 z\n20 down\n25 down\n30 z\n40 tab\n50 z\n60 return\n70 escape\n'
    local frame=100
    for key in "$@"; do printf '%d %s\n' $frame "$key"; frame=$((frame + 10)); done
  } > "$work/kb.in"
  "$sim" --frames 200 --input "$work/kb.in" --save-dir "$work/kb" --trace "$work/kb.jsonl" --no-draw
}
# Default keys, left set to Return (0x1C = 28) by the page.
left_is_return() { [ -f "$work/kb/config.cfg" ] && grep -q '^28,200,205,208,44,57,42,1,45$' "$work/kb/config.cfg"; }
keyboard_run z                   # "save and go back"
left_is_return || fail "save and go back did not save: $(cat "$work/kb/config.cfg" 2>/dev/null)"
keyboard_run escape escape       # Escape keeps the page; Escape again asks again
[ ! -f "$work/kb/config.cfg" ] || fail "staying saved something"
keyboard_run escape escape down z escape   # discard, then Escape leaves the buttons page
[ ! -f "$work/kb/config.cfg" ] || fail "discarding saved something"
expect "$work/kb.jsonl" 140 title "the buttons page after discarding"
keyboard_run down down z escape z   # stay, then leave again and save
left_is_return || fail "staying lost the change"
echo ok
