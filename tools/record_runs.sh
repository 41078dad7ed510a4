#!/bin/bash
# Records the whole-run replays tests/replays/run_endingN.input: from power-on
# to the ending N, in the headless runner with its default seed.
#
#   tools/record_runs.sh BUILD [N...]     (all five endings when none is named)
#   tools/record_runs.sh BUILD --from RUN FRAME N
#                                         (ending N, starting with RUN's keys up
#                                         to FRAME, the first trace frame of a
#                                         scene: for runs that share a start)
#
# A run is composed, scene by scene, from the proven segment replays and glue:
# Attack on the logo and on the title's first item, every story page skipped
# with Attack, waits through the cards and fades, each stage's clear replay
# (the Old Tower's climb for the first stage) and each boss fight's win replay,
# or no input at all for a fight the ending needs lost (left alone, every boss
# wins in the end). After each piece the runner plays the run so far and the
# trace must show what the piece promised: the stage cleared without a death,
# the fight won without a lost life, the fight lost. The first piece that
# fails stops the recording with its frame and the heroine's state there.
set -euo pipefail
build=${1:?usage: tools/record_runs.sh BUILD [N...]}
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sim=$build/quellmark-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$root/tests/scripts/trace_fields.inc"

# The fights each ending's run wins (W) and loses (L), in fight order.
plans=(WWWWW LWWW WWWWL LWWL LLW)
# What each ending is, for the header of its file.
about=("no fight lost: all five bosses beaten"
  "one fight lost before the fourth: the first boss wins, the next three are beaten"
  "the final fight lost: four bosses beaten, the last one wins"
  "the fourth fight lost: the first boss and the spire keeper win, the two races are won"
  "two fights lost by the end of the third stage: the first two bosses win, the third is beaten")

stage_replay() { # the clear replay of stage S
  if [ "$1" = 0 ]; then echo "$root/tests/scripts/stage0_climb.input"; else echo "$root/tests/replays/stage$1_clear.input"; fi
}

# probe FRAMES: plays the input so far and writes one line per frame to
# $work/s.txt: frame scene (by name) scene_frame stage lives defeats ending
# boss_lost hit_points x y heroine_state.
probe() {
  "$sim" --no-draw --frames "$1" --input "$work/run.input" --trace "$work/t.jsonl"
  columns "$work/t.jsonl" >"$work/s.txt"
}
# columns TRACE: the columns above, then the boss's x, y and hit points as
# the trace prints them (exact, for comparing two runs).
columns() {
  awk 'function num(k,  i) { i = index($0, "\"" k "\":"); return substr($0, i + length(k) + 3) + 0 }
    function boss(k,  b, i, v) { b = substr($0, index($0, "\"boss\":{")); i = index(b, "\"" k "\":")
      v = substr(b, i + length(k) + 3); return substr(v, 1, match(v, /[,}]/) - 1) }
    NR == FNR { name[$1] = $2; next }
    { s = num("scene"); print num("frame"), (s in name) ? name[s] : s, num("scene_frame"), num("stage_index"), num("lives"),
        num("defeat_count"), num("ending_number"), num("boss_lost"), num("hit_points"),
        num("x"), num("y"), num("state"), boss("x"), boss("y"), boss("hp") }' <(echo "$scene_table") "$1"
}
# col FRAME N: column N of that frame's line.
col() { awk -v f="$1" -v c="$2" '$1 == f { print $c; exit }' "$work/s.txt"; }
# next_scene FRAME: the first frame after FRAME whose scene differs from it.
next_scene() {
  awk -v f="$1" '$1 == f { s = $2 } $1 > f && $2 != s { print $1; found = 1; exit } END { if (!found) print -1 }' "$work/s.txt"
}
# first_after FRAME AWK-CONDITION: the first frame after FRAME where it holds.
first_after() {
  awk -v f="$1" "\$1 > f && ($2) { print \$1; found = 1; exit } END { if (!found) print -1 }" "$work/s.txt"
}
state_at() { # the heroine's state on a frame, for messages
  awk -v f="$1" '$1 == f { printf "scene %s stage %s lives %s defeats %s boss_lost %s hp %s at (%s, %s)", $2, $4, $5, $6, $8, $9, $10, $11 }' "$work/s.txt"
}
fail() {
  echo "ending $ending: $1" >&2
  echo "  state: $(state_at "$2")" >&2
  cp "$work/run.input" "$build/run_ending$ending.failed.input"
  echo "  the run so far: $build/run_ending$ending.failed.input" >&2
  exit 1
}

# kept_to CURSOR OFFSET: after a probe, the last frame of the heroine's way
# through the stage from CURSOR on that follows the way in the stage
# replay's own run ($work/ref.txt, its frame 1 at OFFSET + 1) once the two
# have met (0 when they never meet).
kept_to() {
  awk -v c="$1" -v off="$2" 'NR == FNR { p[$1 + off] = $10 " " $11; next }
    $1 > c && ($1 in p) { if ($10 " " $11 == p[$1]) { met = 1; last = $1 } else if (met) exit }
    END { print last + 0 }' "$work/ref.txt" "$work/s.txt"
}

# segment FILE OFFSET LIMIT [TRIM]: the file's key lines moved by OFFSET
# frames, keeping only frames before LIMIT (-1: all), the first line TRIM
# frames shorter at its start.
segment() {
  awk -v off="$2" -v lim="$3" -v trim="${4:-0}" '{ sub(/#.*/, "") } NF {
      n = split($1, r, "-"); a = r[1] + off; b = (n > 1 ? r[2] : r[1]) + off
      if (!seen++) a += trim
      if (lim >= 0 && b >= lim) b = lim - 1
      if (b < a) next
      $1 = (a == b ? a : a "-" b); print }' "$1"
}
add() { printf '%s\n' "$@" >>"$work/run.input"; }

# One story scene from its first frame: Attack every other frame (one press
# shows the page, the next turns it) until the scene ends; returns the frame
# of the next scene in $cursor.
story() {
  local from=$1 scene
  scene=$(col "$from" 2)
  cp "$work/run.input" "$work/base.input"
  for ((f = from + 1; f < from + 1200; f += 2)); do add "$f z"; done
  probe $((from + 1300))
  cursor=$(next_scene "$from")
  [ "$cursor" -ge 0 ] || fail "story scene $scene never ended" "$from"
  cp "$work/base.input" "$work/run.input"
  for ((f = from + 1; f <= cursor; f += 2)); do add "$f z"; done
}

# fight_won CURSOR: after a probe, sets end to the frame the fight ended and
# why to what went wrong (empty when it was won without a lost life).
fight_won() {
  local c=$1
  why="" end=$(first_after "$c" '$2 == "boss_defeated"')
  if [ "$end" -lt 0 ]; then why="its win replay does not end the fight here"; end=$(first_after "$c" '$2 == "boss_start"')
  elif [ "$(col "$end" 8)" != 0 ]; then why="the fight was lost"
  elif [ "$(first_after $((c + 1)) "\$1 < $end && \$2 == \"boss_start\"")" != -1 ]; then why="a life was lost"
  fi
  [ "$end" -ge 0 ] || end=$(tail -1 "$work/s.txt" | cut -d' ' -f1)
}

# steer STAGE CURSOR: the boss's win replay in place. The boss chooses where
# to go next by the random numbers, which differ here from the replay's own
# run; at the fight's start and after each hit, while the boss recovers,
# three Attack presses (a combo on the spot, whose sparks draw random
# numbers) at a chosen moment make it choose as it did there. The moment is
# searched hit by hit: the first frame where the boss or the heroine is not
# where they were in the replay's own run names the hit to change (the start
# before the first hit). Leaves the input with the fight in run.input and
# sets end; returns 1 when no moment at the start helps (the random numbers
# before the fight must change: the caller's business).
steer() {
  local s=$1 c=$2 file=$root/tests/replays/boss$1_win.input
  "$sim" --boss "$s" --no-draw --frames 9000 --input "$file" --trace "$work/ref.jsonl"
  columns "$work/ref.jsonl" >"$work/ref.txt"
  # The frames of the hits in the replay's own run, after a first entry
  # that puts the start's combo on the fight's second frame.
  local hits=(-38 $(awk 'NR > 2 && $15 < hp { print $1 } { hp = $15 }' "$work/ref.txt"))
  local q=() k m h first start_moments
  # The start's combo must be over before the replay's first key.
  first=$(awk '{ sub(/#.*/, "") } NF { split($1, r, "-"); print r[1]; exit }' "$file")
  start_moments=$((first - 42 < 40 ? first - 42 : 40))
  for k in "${!hits[@]}"; do q[k]=0; done
  cp "$work/run.input" "$work/fight.input"
  while :; do
    cp "$work/fight.input" "$work/run.input"
    segment "$file" $((c - 1)) -1 >>"$work/run.input"
    for k in "${!hits[@]}"; do
      [ "${q[k]}" -gt 0 ] || continue
      h=$((hits[k] + c - 1 + 40 + q[k]))
      add "$h z" "$((h + 12)) z" "$((h + 24)) z"
    done
    probe $((c + 9000))
    fight_won "$c"
    if [ -z "$why" ]; then
      combos=""
      for k in "${!hits[@]}"; do
        if [ "${q[k]}" -eq 0 ]; then continue
        elif [ "$k" -eq 0 ]; then combos+=", a combo $((1 + q[k])) frames after the start"
        else combos+=", a combo $((40 + q[k])) frames after hit $k"
        fi
      done
      return 0
    fi
    m=$(awk -v c="$c" 'NR == FNR { if ($1 >= 2) { f = $1 + c - 1; p[f] = $10 " " $11 " " $13 " " $14 } next }
      ($1 in p) && $10 " " $11 " " $13 " " $14 != p[$1] { print $1 - c + 1; exit }' "$work/ref.txt" "$work/s.txt")
    [ -n "$m" ] || return 1
    k=0
    while [ "$k" -lt ${#hits[@]} ] && [ "${hits[k]}" -lt "$m" ]; do k=$((k + 1)); done
    k=$((k - 1))
    q[k]=$((q[k] + 1))
    if [ "$k" -eq 0 ] && [ "${q[k]}" -gt "$start_moments" ]; then return 1
    elif [ "${q[k]}" -gt 40 ]; then
      fail "boss $s: no moment after hit $k makes the boss go where it went" "$end"
    fi
    for ((h = k + 1; h < ${#hits[@]}; h++)); do q[h]=0; done
    if [ "$k" -eq 0 ]; then echo "ending $ending: boss $s: from the start the boss goes elsewhere; combo moment ${q[k]}"
    else echo "ending $ending: boss $s: after hit $k the boss goes elsewhere; combo moment ${q[k]}"
    fi
  done
}

record() {
  ending=$1
  local plan=${plans[$ending]} fight=0 cursor=0 scene stage end file
  local perturb=0 snap_cursor=-1 snap_fight=0 min_delay=0 delay=0 why=""
  local stage_cursor=0 stage_fight=0 combos="" best_delay=0 best_trim=0
  : >"$work/run.input"
  if [ -n "$from_run" ]; then
    # another run's start: its comments and keys up to from_frame
    awk -v lim="$from_frame" '/^# (A whole run|Made by|power-on|Length)/ { next }
      /^#/ { if (!past) print; next }
      NF { n = split($1, r, "-"); a = r[1]; b = (n > 1 ? r[2] : r[1])
        if (a > lim) { past = 1; next } if (b > lim) b = lim; $1 = (a == b ? a : a "-" b); print }' \
      "$from_run" >"$work/run.input"
    cursor=$from_frame
    fight=$(grep -c '^# boss' "$work/run.input" || true)
  fi
  : >"$work/s.txt"
  while :; do
    # The last probe's trace holds the cursor's frame unless a piece ended
    # beyond it (the input after the cursor never changes frames before it).
    [ -n "$(col "$cursor" 1)" ] || probe $((cursor + 2))
    scene=$(col "$cursor" 2)
    stage=$(col "$cursor" 4)
    case $scene in
      logo) # Attack skips it
        add "$((cursor + 1)) z"
        probe $((cursor + 3))
        cursor=$(next_scene "$cursor") ;;
      title) # Attack (a fresh press) on the first item starts a new game
        add "$((cursor + 2)) z"
        probe $((cursor + 4))
        cursor=$(next_scene "$cursor") ;;
      story_before_stage | story_before_boss | story_after_boss | ending_story)
        story "$cursor" ;;
      stage_load) # a stage: its clear replay from the stage load on (frame 1 of a --stage run).
        # The heroine comes in with what the last fight left her (standing
        # on the ground, for one), so the replay may start a few frames late.
        file=$(stage_replay "$stage")
        cp "$work/run.input" "$work/base.input"
        cp "$work/run.input" "$work/stage.input"
        "$sim" --stage "$stage" --no-draw --frames 9000 --input "$file" --trace "$work/ref.jsonl"
        columns "$work/ref.jsonl" >"$work/ref.txt"
        stage_cursor=$cursor stage_fight=$fight
        local trim tries ntries=26 far=-1
        # With the random numbers moved on after the last fight (below),
        # only the start that came furthest without them is tried again,
        # and the first two without a trim.
        [ "$perturb" -eq 0 ] || ntries=3
        for ((tries = 0; tries < ntries; tries++)); do
          if [ "$perturb" -eq 0 ]; then delay=$((min_delay + tries % 13)) trim=$((tries / 13))
          elif [ "$tries" -eq 0 ]; then delay=$best_delay trim=$best_trim
          else delay=$((min_delay + tries - 1)) trim=0
          fi
          cp "$work/base.input" "$work/run.input"
          segment "$file" $((cursor - 1 + delay)) -1 "$trim" >>"$work/run.input"
          probe $((cursor + 9000))
          end=$(first_after "$cursor" '$2 == "stage_clear"')
          why=""
          if [ "$end" -lt 0 ]; then why="its replay does not reach the goal here"; end=$(tail -1 "$work/s.txt" | cut -d' ' -f1)
          elif [ "$(first_after $((cursor + 2)) "\$1 < $end && \$2 == \"stage_start\"")" != -1 ]; then why="the heroine died on the way"
          else best_delay=$delay best_trim=$trim; break
          fi
          echo "ending $ending: stage $stage, replay $delay frames late, trim $trim: $why on frame $end"
          if [ "$perturb" -eq 0 ]; then
            local kept
            kept=$(kept_to "$cursor" $((cursor - 1 + delay)))
            if [ "$kept" -gt "$far" ]; then far=$kept best_delay=$delay best_trim=$trim; fi
          fi
        done
        if [ -n "$why" ]; then
          # The heroine's sparks since the last fight spent the random
          # numbers otherwise than in the stage replay's own run: move them
          # on with a combo while that fight's result shows, and come back.
          [ "$snap_cursor" -ge 0 ] && [ "$snap_fight" -eq "$fight" ] && [ "$perturb" -lt 28 ] ||
            fail "stage $stage: $why" "$end"
          perturb=$((perturb + 1))
          echo "ending $ending: stage $stage: again with a combo $perturb frames later after the last fight, the replay $best_delay frames late, trim $best_trim"
          cp "$work/snap.input" "$work/run.input"
          cursor=$snap_cursor fight=$snap_fight
          continue
        fi
        cp "$work/base.input" "$work/run.input"
        local how="$delay frames late"
        [ "$trim" = 0 ] || how+=", its first keys $trim frame shorter"
        add "# stage $stage: $(basename "$file") $how, goal on frame $end"
        echo "ending $ending: stage $stage cleared on frame $end"
        segment "$file" $((cursor - 1 + delay)) $((end + 1)) "$trim" >>"$work/run.input"
        cursor=$end ;;
      boss_defeated) # a fight won: a combo on the spot while the result shows changes
        # nothing in the fight, but its sparks draw random numbers until the
        # scene ends (a later start, fewer); this is how a later stage or
        # fight that its replay does not beat is tried again. The first try
        # presses at once, the next ones late in the scene.
        cp "$work/run.input" "$work/snap.input"
        snap_cursor=$cursor snap_fight=$fight
        if [ "$perturb" -gt 0 ]; then
          local at=$((cursor + 288 + perturb))
          [ "$perturb" -gt 1 ] || at=$((cursor + 2))
          add "# a combo on the spot while the result shows: it moves the random numbers on" \
            "$at z" "$((at + 12)) z" "$((at + 24)) z"
        fi
        probe $((cursor + 600))
        cursor=$(next_scene "$cursor") ;;
      boss_start) # a boss fight (frame 1 of a --boss run is the boss start)
        local want=${plan:fight:1} defeats
        fight=$((fight + 1))
        defeats=$(col "$cursor" 6)
        if [ "$want" = W ]; then
          file=$root/tests/replays/boss${stage}_win.input
          cp "$work/run.input" "$work/base.input"
          if ! steer "$stage" "$cursor"; then
            # The boss went elsewhere from the start: change the random
            # numbers before the fight and come back. After a won fight:
            # Attack pressed during its result; else the stage's replay
            # starts later.
            if [ "$snap_cursor" -ge 0 ]; then
              [ "$perturb" -lt 28 ] || fail "boss $stage: no start found" "$cursor"
              perturb=$((perturb + 1))
              echo "ending $ending: boss $stage: the fight goes otherwise from its start; again with a combo $perturb frames later after the last fight"
              cp "$work/snap.input" "$work/run.input"
              cursor=$snap_cursor fight=$snap_fight
            else
              [ "$min_delay" -lt 40 ] || fail "boss $stage: no start found" "$cursor"
              min_delay=$((delay + 1))
              echo "ending $ending: boss $stage: the fight goes otherwise from its start; its stage again, its replay $min_delay frames late"
              cp "$work/stage.input" "$work/run.input"
              cursor=$stage_cursor fight=$stage_fight
            fi
            continue
          fi
          perturb=0 min_delay=0
          # the same input, cut at the fight's end
          tail -n +$(($(wc -l <"$work/base.input") + 1)) "$work/run.input" >"$work/fight.input"
          segment "$work/fight.input" 0 $((end + 1)) >"$work/fight.part"
          cp "$work/base.input" "$work/run.input"
          add "# boss $stage: $(basename "$file")$combos, won on frame $end"
          echo "ending $ending: boss $stage beaten on frame $end"
          cat "$work/fight.part" >>"$work/run.input"
        else
          probe $((cursor + 30000))
          end=$(first_after "$cursor" "\$6 > $defeats")
          [ "$end" -ge 0 ] || fail "boss $stage: left alone, the fight is not lost" "$cursor"
          add "# boss $stage: no input, lost on frame $end"
          echo "ending $ending: boss $stage: the fight lost on frame $end"
        fi
        cursor=$end ;;
      ending_picture) # it fades in and out; the run ends at the logo after it
        probe $((cursor + 600))
        end=$(first_after "$cursor" '$2 == "logo"')
        [ "$end" -ge 0 ] || fail "the ending picture never returned to the logo" "$cursor"
        [ "$(col "$cursor" 7)" = "$ending" ] || fail "the run reached ending $(col "$cursor" 7)" "$cursor"
        [ ${#plan} = "$fight" ] || fail "the run ended after $fight fights, not ${#plan}" "$end"
        break ;;
      *) # loads, cards, the stage clear, the boss defeat, fades: wait
        probe $((cursor + 600))
        cursor=$(next_scene "$cursor")
        [ "$cursor" -ge 0 ] || fail "scene $scene does not end by itself" "$(tail -1 "$work/s.txt" | cut -d' ' -f1)" ;;
    esac
  done
  local out=$root/tests/replays/run_ending$ending.input
  {
    echo "# A whole run to ending $ending, ${about[$ending]}."
    echo "# Made by tools/record_runs.sh from the stage and boss replays; run it from"
    echo "# power-on: quellmark-sim --input tests/replays/run_ending$ending.input --frames LENGTH"
    echo "# Length: $((end + 1)) frames (the last is the first frame of the logo after the ending)."
    cat "$work/run.input"
  } >"$out"
  echo "ending $ending: $((end + 1)) frames -> $out"
}

from_run="" from_frame=0
if [ "${1:-}" = --from ]; then
  from_run=$(realpath "$2") from_frame=$3
  shift 3
fi
if [ $# -eq 0 ]; then set -- 0 1 2 3 4; fi
for n in "$@"; do
  case $n in [0-4]) record "$n" ;; *) echo "no ending $n" >&2; exit 2 ;; esac
done
