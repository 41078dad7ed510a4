#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Seeded random play on every stage and every boss arena, looking for places
# where the heroine is stuck. A run fails when she stays alive more than 600
# frames below the screen, or stays within 2 px of one point for more than 600
# frames in which Left or Right is held while she is not hooked.
#
# In the boss arenas it also measures how much of the fight a player sees:
# the share of play frames (from the frame the arena's opening lets her go,
# while she is alive) on which the heroine's centre lies inside the visible
# play area, camera to camera + 820 x 680. Each arena's random runs together,
# and each boss's win replay, must keep her in view on at least 98 % of them.
# The crane race's screen climbs on its own and takes her life only 120 px
# below the play area's bottom edge; the frames in that band, while the screen
# catches up with her, are counted apart (shown, not held against the figure).
#
# Stage runs start from a seeded cut of the stage's committed replay, so the
# random part begins anywhere along the route; arena runs are random from the
# start. Everything is seeded: the same build gives the same runs.
#
#   tests/scripts/stuck_finder.sh BUILD            # CI: 3 runs a stage, 20 an arena
#   QM_STUCK_RUNS=40 QM_STUCK_FRAMES=6000 tests/scripts/stuck_finder.sh BUILD
#                                                  # longer local search
#   QM_ARENA_RUNS=N                                # random runs an arena (20)
#
# A failing run's input is kept as BUILD/stuck-<kind><n>-<seed>.input; replay
# it with the quellmark-sim command the failure prints.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sim=$build/quellmark-sim
runs=${QM_STUCK_RUNS:-3}
arena_runs=${QM_ARENA_RUNS:-20}
frames=${QM_STUCK_FRAMES:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/trace_fields.inc"
stage_play=$(scene_number stage_play)
boss_play=$(scene_number boss_play)

replay_for() {
  case $1 in
    0) echo "$here/stage0_climb.input" ;;
    *) echo "$here/../replays/stage$1_clear.input" ;;
  esac
}

# Writes an input script: the replay's lines up to frame `cut` (clipped), then
# random held keys from cut + 1 to `last`, from a Park-Miller generator.
make_input() { # seed cut last replay
  awk -v seed="$1" -v cut="$2" -v last="$3" '
    function rnd(n) { seed = (seed * 48271) % 2147483647; return seed % n }
    FNR == NR {
      sub(/#.*/, "")
      if (NF < 2) next
      split($1, r, "-"); from = r[1] + 0; to = (2 in r) ? r[2] + 0 : from
      if (from > cut) next
      if (to > cut) to = cut
      keys = $2; for (i = 3; i <= NF; i++) keys = keys " " $i
      print from "-" to " " keys
      next
    }
    END {
      for (i = 0; i < 5; i++) rnd(2)
      f = cut + 1
      while (f <= last) {
        len = 8 + rnd(80); to = f + len - 1; if (to > last) to = last
        h = rnd(20)
        dir = h < 9 ? "right" : h < 15 ? "left" : ""
        v = rnd(10)
        if (v == 0) dir = dir " up"; else if (v == 1) dir = dir " down"
        if (dir != "") print f "-" to " " dir
        if (rnd(5) < 2) print f "-" (f + rnd(20)) " space"
        if (rnd(7) == 0) print f + rnd(len) " x"
        if (rnd(5) == 0) { a = f + rnd(len); print a " z"; print a + 12 " z"; print a + 24 " z" }
        f = to + 1
      }
    }' "$4" /dev/null
}

# Reads the input script (held directions per frame), then the trace; prints
# the first fault found, or nothing.
check_trace() { # input trace
  awk -v stage_play="$stage_play" -v boss_play="$boss_play" '
    function num(key,   s) {
      if (!match($0, "\"" key "\":-?[0-9.e+-]+")) return 0
      s = substr($0, RSTART, RLENGTH); sub(/.*:/, "", s); return s + 0
    }
    FNR == NR {
      if ($0 ~ /(left|right)/) {
        split($1, r, "-"); to = (2 in r) ? r[2] : r[1]
        for (f = r[1]; f <= to; f++) held[f] = 1
      }
      next
    }
    {
      frame = num("frame"); scene = num("scene")
      if (scene != stage_play && scene != boss_play) { below = 0; still = 0; px = ""; next }
      h = $0; sub(/.*"heroine":\{/, "", h)
      split(h, hv, /[,:]/); x = hv[2] + 0; y = hv[4] + 0
      state = hv[10] + 0
      c = $0; sub(/.*"camera":\{"x":[-0-9.e+]+,"y":/, "", c); cy = c + 0
      a = $0; sub(/.*"anchor":\{"active":/, "", a); hooked = (a + 0) == 2
      if (state == 2) { below = 0; still = 0; px = ""; next }
      if (y - cy > 750) { if (++below > 600) { print "alive below the screen from frame " frame - 600 " at (" x ", " y ")"; exit } }
      else below = 0
      if (hooked || px == "" || x - px > 2 || px - x > 2 || y - py > 2 || py - y > 2) { px = x; py = y; still = 0 }
      else if (frame in held && ++still > 600) { print "stuck near (" px ", " py ") with a direction held up to frame " frame; exit }
    }' "$1" "$2"
}

# The scene frame on which each arena's opening lets the heroine go (the
# arena hooks hold her and move the camera before it), and the share of play
# frames she must be seen on, in tenths of a per cent.
RELEASE_FRAMES=(1 280 280 270 1)
MIN_SEEN=980
CLIMBING_ARENA=1
CAUGHT_BAND=120  # the climb's death line lies this far below the play area

# Counts the frames of boss play from `release` on while she is alive, and
# of those the ones with her inside the play area, and, in the climbing
# arena, the ones in the band between the play area's bottom edge and the
# death line. Prints "PLAY SEEN CAUGHT".
count_seen() { # trace release climbing
  awk -v boss_play="$boss_play" -v release="$2" -v climbing="$3" -v band="$CAUGHT_BAND" '
    function num(key,   s) {
      if (!match($0, "\"" key "\":-?[0-9.e+-]+")) return 0
      s = substr($0, RSTART, RLENGTH); sub(/.*:/, "", s); return s + 0
    }
    num("scene") == boss_play && num("scene_frame") >= release {
      h = $0; sub(/.*"heroine":\{/, "", h)
      split(h, hv, /[,:]/); x = hv[2] + 0; y = hv[4] + 0; state = hv[10] + 0
      if (state == 2) next
      c = $0; sub(/.*"camera":\{"x":/, "", c); split(c, cv, /[,:}]/); cx = cv[1] + 0; cy = cv[3] + 0
      play++
      if (x >= cx && x <= cx + 820 && y >= cy && y <= cy + 680) seen++
      else if (climbing && y > cy + 680 && y <= cy + 680 + band) caught++
    }
    END { printf "%d %d %d\n", play, seen + 0, caught + 0 }' "$1"
}

# Tenths of a per cent of `seen` in `play` frames, leaving out `caught`.
seen_share() { # play seen caught
  local counted=$(($1 - $3))
  echo $((counted > 0 ? $2 * 1000 / counted : 1000))
}

failures=0
declare -A arena_play arena_seen arena_caught
run_one() { # kind n seed cut
  local kind=$1 n=$2 seed=$3 cut=$4 replay=/dev/null opt=--boss
  [ "$kind" = stage ] && { replay=$(replay_for "$n"); opt=--stage; }
  local input=$work/in.txt trace=$work/t.jsonl
  local last=$((cut + frames))
  make_input "$seed" "$cut" "$last" "$replay" >"$input"
  "$sim" "$opt" "$n" --frames $((last + 1)) --no-draw --seed "$seed" --input "$input" --trace "$trace"
  local fault
  fault=$(check_trace "$input" "$trace")
  if [ -n "$fault" ]; then
    local kept=$build/stuck-$kind$n-$seed.input
    cp "$input" "$kept"
    echo "$kind $n, seed $seed: $fault"
    echo "  replay: $sim $opt $n --frames $((last + 1)) --seed $seed --input $kept"
    failures=$((failures + 1))
  fi
  if [ "$kind" = boss ]; then
    local play seen caught
    read -r play seen caught < <(count_seen "$trace" "${RELEASE_FRAMES[$n]}" $((n == CLIMBING_ARENA)))
    arena_play[$n]=$((${arena_play[$n]:-0} + play))
    arena_seen[$n]=$((${arena_seen[$n]:-0} + seen))
    arena_caught[$n]=$((${arena_caught[$n]:-0} + caught))
  fi
}

# Prints one arena's figure; fails when it is below the bar.
judge_seen() { # label play seen caught
  local share raw
  share=$(seen_share "$2" "$3" "$4")
  printf '%s: in view on %d.%d %% of %d play frames' "$1" $((share / 10)) $((share % 10)) $(($2 - $4))
  if [ "$4" -gt 0 ]; then
    raw=$(seen_share "$2" "$3" 0)
    printf '; %d more in the climbing screen'"'"'s band (%d.%d %% counting them)' "$4" $((raw / 10)) $((raw % 10))
  fi
  echo
  if [ "$share" -lt "$MIN_SEEN" ]; then
    echo "  $1 keeps her in view on less than $((MIN_SEEN / 10)) % of the play frames"
    failures=$((failures + 1))
  fi
}

for stage in 0 1 2 3; do
  length=$(awk '{ sub(/#.*/, "") } NF >= 2 { split($1, r, "-"); t = (2 in r) ? r[2] : r[1]; if (t + 0 > m) m = t + 0 } END { print m }' "$(replay_for $stage)")
  for ((k = 0; k < runs; k++)); do
    seed=$((stage * 1000 + k + 1))
    # Seeded cut point along the replay: the first run starts at the respawn.
    cut=$(( k == 0 ? 0 : (seed * 7919) % (length + 1) ))
    run_one stage "$stage" "$seed" "$cut"
  done
done
for boss in 0 1 2 3 4; do
  for ((k = 0; k < arena_runs; k++)); do
    run_one boss "$boss" $((50000 + boss * 1000 + k + 1)) 0
  done
  judge_seen "arena $boss, $arena_runs random runs" "${arena_play[$boss]}" "${arena_seen[$boss]}" "${arena_caught[$boss]}"
done
# The win replays: a good fight is one the player can watch.
for boss in 0 1 2 3 4; do
  "$sim" --boss "$boss" --frames 9000 --no-draw --input "$here/../replays/boss${boss}_win.input" --trace "$work/w.jsonl"
  read -r play seen caught < <(count_seen "$work/w.jsonl" "${RELEASE_FRAMES[$boss]}" $((boss == CLIMBING_ARENA)))
  judge_seen "boss $boss win replay" "$play" "$seen" "$caught"
done
total=$((4 * runs + 5 * arena_runs))
echo "stuck finder: $total runs of $frames random frames and 5 win replays, $failures checks failed"
[ "$failures" -eq 0 ]
