#!/bin/bash
# Sets up a Debian 12 machine for Quellmark and builds it, then plays or tests.
#   tools/quellmark.sh play   install what is missing, build, generate dat, start the game
#   tools/quellmark.sh test   install what is missing, build, run every test (also under ASan/UBSan)
#   tools/quellmark.sh build  install what is missing and build only
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-play}
jobs=$(nproc)

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev libjpeg-dev libvorbis-dev libogg-dev
  libfontconfig-dev libfreetype-dev libcairo2-dev fonts-ipafont-gothic fonts-urw-base35 fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick sox
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

install_missing
case "$mode" in
  play)
    build "$root/build" -DCMAKE_BUILD_TYPE=Release
    exec "$root/build/quellmark"
    ;;
  build)
    build "$root/build" -DCMAKE_BUILD_TYPE=Release
    ;;
  test)
    build "$root/build" -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
    build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
    ;;
  *)
    echo "usage: $0 play|test|build" >&2
    exit 2
    ;;
esac
