#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole runs from power-on to each ending, with the committed replays
# tests/replays/run_endingN.input (no --stage, no --boss): the new game from
# the title, the stories, the stages and the fights. Checks the order of the
# scenes against the fights each run wins and loses, the ending chosen, the
# lost fights counted, and that the record file in the save folder then
# holds exactly that ending.
#   whole_runs.sh BUILD [N...]   (all five endings when none is named)
set -euo pipefail
build=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
replays=$here/../replays
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"

# The fights each run wins (W) and loses (L), in order, by ending.
plans=(WWWWW WLWW WWWWL WLWL LLW)

# The scenes a run with that plan passes through, one entry per change: the
# title, then per fight its stage (none before the last boss), the fight
# (a lost one restarts twice before the third life goes) and the story after
# it, and last the ending and the way back to the logo.
expected_scenes() {
  local plan=$1 seq="new_game to_logo logo title story_before_stage_load story_before_stage" i
  local boss_story="story_before_boss_load story_before_boss boss_card_start boss_card"
  local fight="boss_start boss_play"
  for ((i = 0; i < ${#plan}; i++)); do
    if ((i < 4)); then seq+=" stage_load stage_start stage_play stage_clear"; fi
    seq+=" $boss_story"
    if [ "${plan:i:1}" = W ]; then seq+=" $fight boss_defeated"; else seq+=" $fight $fight $fight"; fi
    if ((i < 4)); then seq+=" story_after_boss_load story_after_boss advance"; elif [ "${plan:i:1}" = W ]; then seq+=" advance"; fi
  done
  echo "$seq ending_load ending_story ending_picture new_game to_logo logo"
}

check() {
  local n=$1 plan=${plans[$1]} input=$replays/run_ending$1.input t=$work/run$1.jsonl save=$work/save$1
  local length losses
  length=$(sed -nE 's/^# Length: ([0-9]+) frames.*/\1/p' "$input")
  [ -n "$length" ] || { echo "ending $n: no length in $input"; exit 1; }
  mkdir -p "$save"
  "$sim" --no-draw --input "$input" --frames "$length" --save-dir "$save" --trace "$t"
  local scenes want
  scenes=$(field scene "$t" | scene_names | uniq | tr '\n' ' ')
  want=$(expected_scenes "$plan")
  [ "$scenes" = "$want " ] || { printf 'ending %s: scenes\n  %s\nexpected\n  %s\n' "$n" "$scenes" "$want"; exit 1; }
  # The ending scenes show ending n; the new game after them clears it.
  [ "$(grep -F -e "$(in_scene ending_load)" -e "$(in_scene ending_story)" -e "$(in_scene ending_picture)" "$t" |
    field ending_number /dev/stdin | sort -u)" = "$n" ] ||
    { echo "ending $n: the ending scenes show another ending"; exit 1; }
  losses=$(tr -cd L <<<"$plan" | wc -c)
  [ "$(grep -m1 "$(in_scene ending_load)" "$t" | field defeat_count /dev/stdin)" = "$losses" ] ||
    { echo "ending $n: lost fights counted wrong"; exit 1; }
  local flags=(0 0 0 0 0)
  flags[n]=1
  local line
  line=$(IFS=,; echo "${flags[*]}")
  tail -1 "$t" | grep -q "\"endings_seen\":\[$line\]" || { echo "ending $n: endings seen $(tail -1 "$t" | grep -o '"endings_seen":\[[0-9,]*\]')"; exit 1; }
  [ "$(sed -n 2p "$save/l0.lst")" = "$line" ] || { echo "ending $n: record file holds '$(sed -n 2p "$save/l0.lst")'"; exit 1; }
  echo "ending $n: $length frames, fights $plan, ending picture from frame $(($(grep -m1 -n "$(in_scene ending_picture)" "$t" | cut -d: -f1) - 1))"
}

if [ $# -eq 0 ]; then set -- 0 1 2 3 4; fi
for n in "$@"; do check "$n"; done
echo "ok"
