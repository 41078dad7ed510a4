#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz and runs them.
#   tools/fuzz.sh [-t SECONDS | -n RUNS] [-j JOBS] [-T SECONDS] [TARGET...]
# Targets: map placement image config sound story records storyconv
# (default: all). Each runs for
# SECONDS (default 5, the short run of the test command) or RUNS inputs,
# seeded from the shipped content and the test files, keeping what it finds
# in build-fuzz/corpus/TARGET; a finding stops it with a non-zero status and
# leaves the input in build-fuzz/artifacts/. -T sets the time one input may
# take (default 10 s, wall time: at the lowest priority beside busy work an
# input can wait longer than that for the CPU). The long run:
#   nice tools/fuzz.sh -n 10000000 -T 60
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/build-fuzz
limit=(-max_total_time=5)
jobs=1
unit_timeout=10
while getopts "t:n:j:T:" opt; do
  case $opt in
    t) limit=(-max_total_time="$OPTARG") ;;
    n) limit=(-runs="$OPTARG") ;;
    j) jobs=$OPTARG ;;
    T) unit_timeout=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(map placement image config sound story records storyconv)

CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQM_FUZZ=ON -DQM_DATA=OFF -DQM_TESTS=OFF -DQM_BENCH=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target "${targets[@]/#/fuzz-}"

# A built data folder that has the given subfolder: $QM_FUZZ_DAT, else that
# of build or build-asan. Fails when there is none.
built_dat() {
  local dat
  for dat in ${QM_FUZZ_DAT:-} "$root/build/dat" "$root/build-asan/dat"; do
    if [ -d "$dat/$1" ]; then echo "$dat"; return 0; fi
  done
  return 1
}

# Fills the corpus folder of a target with its seeds.
seed() {
  local corpus=$1 target=$2
  case $target in
    map) cp "$root"/content/maps/*.map "$corpus/" ;;
    placement) cp "$root"/content/placements/*.pat "$corpus/" ;;
    image)
      local testdata=${QM_TESTDATA:-$root/../shared/testdata} dat f
      if [ -d "$testdata" ]; then
        find "$testdata/png" "$testdata/jpeg" -type f \( -name '*.png' -o -name '*.jpg' \) -size -64k \
          -exec cp {} "$corpus/" \;
      fi
      # The game's own pictures under 64 KB: its JPEGs and a PNG of each folder.
      if dat=$(built_dat img); then
        for f in $(find "$dat/img" -type f -size -64k \( -name '*.jpg' -o -name '*00.dat' -o -name '*01.dat' \)); do
          cp "$f" "$corpus/$(tr / _ <<< "${f#"$dat"/img/}")"
        done
      fi
      ;;
    config)
      printf '/header\r\n0,1,2,3,6,4,5,11,7,3,3\r\n' > "$corpus/shipped.cfg"
      printf 'h\n12,5,6\n' > "$corpus/short.cfg"
      ;;
    sound)
      cp "$root"/tests/data/*.ogg "$corpus/"
      sox -n -r 8000 -c 1 -b 16 "$corpus/mono16.wav" synth 0.02 sine 440
      sox -n -r 22050 -c 2 -b 8 "$corpus/stereo8.wav" synth 0.01 square 300
      sox -n -r 11025 -c 1 -e ima-adpcm "$corpus/adpcm.wav" synth 0.02 sine 600
      ;;
    story)
      local dat
      if dat=$(built_dat adv); then cp "$dat"/adv/*.str "$corpus/"; fi
      local nobody=0,0,0,0,0,0,0,0,0,0,0,0
      printf '/ comment\nx.txt:3,1,0,1,1,0,230,310,3,1,0,1,770,310,\x82\xa0\x82\xa2C\n' > "$corpus/page.str"
      printf 'a,0,%s,\x82\xa0\nb,1,%s,\x82' "$nobody" "$nobody" > "$corpus/cut.str"
      printf 'L,0,0,1,1,0,12345,310,9,1,0,9,99999,310,TEXT\r\n' > "$corpus/long-number.str"
      printf '%060d,0,%s,\x82\xa0C\nX\n' 7 "$nobody" > "$corpus/long-label.str"
      ;;
    records)
      cp "$root"/content/records/l0.lst "$corpus/"
      printf '/A,B,C,D,S\r\n1,1,1,1,1\r\n' > "$corpus/all.lst"
      printf '/A,B,C,D,S\nx,100,-9,1' > "$corpus/damaged.lst"
      printf '/A,B' > "$corpus/cut.lst"
      ;;
    storyconv)
      cp "$root"/content/story/*_*.txt "$corpus/"
      printf 'left hesk\nright bolm 700 300\n\nbolm:\n\xe3\x81\x82\n\n-:\n\xe3\x81\x84' > "$corpus/two-pages.txt"
      printf '\xef\xbb\xbfbackground curtain\r\nhesk hurt:\r\n\xe3\x81' > "$corpus/cut.txt"
      ;;
  esac
}

# Longest input per target: past it a file only repeats what the reader has
# already shown it drops (the map grid holds 133 rows of 300 cells; the
# record file is one line after its header).
max_len() {
  case $1 in
    map) echo 49152 ;;
    records) echo 4096 ;;
    *) echo 65536 ;;
  esac
}

mkdir -p "$out/artifacts"
for target in "${targets[@]}"; do
  corpus=$out/corpus/$target
  mkdir -p "$corpus"
  [ -n "$(ls -A "$corpus")" ] || seed "$corpus" "$target"
  echo "fuzz-$target: ${limit[*]}"
  parallel=()
  [ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
  log=$out/fuzz-$target.log
  set +e
  "$out/fuzz-$target" "$corpus" "${limit[@]}" "${parallel[@]}" -rss_limit_mb=2048 \
    -malloc_limit_mb=320 -timeout="$unit_timeout" -max_len="$(max_len "$target")" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target-" > "$log" 2>&1
  status=$?
  set -e
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|Done|SUMMARY)|ERROR' "$log" || true
  [ $status -eq 0 ] || { echo "fuzz-$target stopped with status $status (log: $log)"; exit 1; }
done
