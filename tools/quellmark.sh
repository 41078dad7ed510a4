#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Quellmark and builds it, then plays or tests.
#   tools/quellmark.sh play [GAME OPTION]...  install what is missing, build only the game and its
#                                             data, start the game (options go to it: --help lists them)
#   tools/quellmark.sh test   install what is missing, build everything, run every test, each fuzz
#                             target for a few seconds, and every test again under ASan/UBSan
#   tools/quellmark.sh build  install what is missing and build everything
#   tools/quellmark.sh deb    install what is missing, build everything, write the Debian package
#                             into build/ and print its path
#   tools/quellmark.sh source write build/quellmark-VERSION.tar.gz, the committed sources, and print its path
#   tools/quellmark.sh web [PORT]   build the game as a web page (build-web/page) and serve it
#   tools/quellmark.sh web-test     build the page and check it plays as the headless runner does
#   tools/quellmark.sh web-trace INPUT FRAMES OUT [--stage S | --boss S]
#                             the trace of the page playing that input script, in the runner's format
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-play}
[ $# -gt 0 ] && shift
jobs=$(nproc)

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev zlib1g-dev libjpeg-dev libvorbis-dev libogg-dev
  libfontconfig-dev libfreetype-dev libcairo2-dev fonts-ipafont-gothic fonts-lato fonts-urw-base35 fonts-dejavu-core
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool imagemagick sox libebur128-dev appstream desktop-file-utils scdoc groff-base reuse
  lintian man-db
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

# Rough first-build time of the game and its data: about 10 core-minutes
# of compiling and drawing (a rough figure from a 2-core machine).
estimate() { # estimate DIR TARGET...
  local dir=$1
  shift
  if [ -f "$dir/build.ninja" ] && ninja -C "$dir" -n "$@" 2>/dev/null | grep -q 'no work to do'; then return; fi
  local minutes=$(( (10 + jobs - 1) / jobs ))
  [ -x "$dir/quellmark" ] && minutes=1
  echo "Building (about ${minutes} min with ${jobs} cores; longer on a busy machine)..."
}

build() { # build DIR TARGETS [cmake options...]; TARGETS is "all" or a comma-separated list
  local dir=$1 targets=$2
  shift 2
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  if [ "$targets" = all ]; then
    estimate "$dir"
    cmake --build "$dir" -j"$jobs"
  else
    estimate "$dir" ${targets//,/ }
    cmake --build "$dir" -j"$jobs" --target ${targets//,/ }
  fi
}

# ---------------------------------------------------------------- the web page
# Emscripten and Chromium are Debian's; the C libraries are built for the
# web from Debian's source packages (tools/web/build_libs.sh, cached under
# ~/.cache/quellmark-web); the browser is driven through playwright-core.
web_packages=(emscripten chromium dpkg-dev)
web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quellmark-web
playwright_version=1.66.0

web_setup() {
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  if ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    echo "Adding Debian's source packages (deb-src, bookworm) to apt's sources"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
      $sudo tee /etc/apt/sources.list.d/quellmark-src.sources > /dev/null
    $sudo apt-get update -qq
  fi
  packages+=("${web_packages[@]}")
  # Node.js and npm from Debian unless the machine already has them (another
  # Node.js install would conflict with Debian's npm package).
  command -v npm > /dev/null || packages+=(nodejs npm)
  install_missing
  if [ ! -d "$web_cache/node/node_modules/playwright-core" ]; then
    mkdir -p "$web_cache/node"
    npm install --prefix "$web_cache/node" --no-audit --no-fund --silent "playwright-core@$playwright_version"
  fi
}

# Builds the native data folder, the web libraries and the page.
web_build() {
  build "$root/build" dat,quellmark-sim -DCMAKE_BUILD_TYPE=Release
  local prefix
  prefix=$("$root/tools/web/build_libs.sh" "$jobs")
  export NODE_PATH=/usr/share/nodejs  # emcc's passes use Debian's node-acorn
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig" emcmake cmake -S "$root" -B "$root/build-web" \
    -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DQM_BENCH=OFF -DQM_DATA=OFF \
    -DQM_WEB_PREFIX="$prefix" -DQM_WEB_DAT="$root/build/dat" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" > /dev/null
  cmake --build "$root/build-web" -j"$jobs" --target quellmark-web
}

web_page() { # the page driver (tools/web/page.mjs) on the built page
  NODE_PATH="$web_cache/node/node_modules" node "$root/tools/web/page.mjs" "$root/build-web/page" "$@"
}

case "$mode" in
  web | web-test | web-trace)
    web_setup
    web_build
    case "$mode" in
      web) web_page serve "${1:-8000}" ;;
      web-test) NODE_PATH="$web_cache/node/node_modules" "$root/tools/web/test.sh" "$root/build" "$root/build-web/page" ;;
      web-trace) web_page trace "$@" ;;
    esac
    exit 0
    ;;
esac

install_missing
case "$mode" in
  play)
    build "$root/build" quellmark,dat -DCMAKE_BUILD_TYPE=Release
    exec "$root/build/quellmark" "$@"
    ;;
  build)
    build "$root/build" all -DCMAKE_BUILD_TYPE=Release
    ;;
  test)
    build "$root/build" all -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
    # The web page against the runner, when the web libraries are already
    # cached: building them from cold takes longer than the whole test run.
    if "$root/tools/web/build_libs.sh" --cached > /dev/null 2>&1; then
      "$root/tools/quellmark.sh" web-test
    else
      echo "web-test skipped: the web libraries are not cached (tools/quellmark.sh web builds them)" >&2
    fi
    "$root/tools/fuzz.sh" -t 5
    # Tools run during the sanitized build (the runner making screenshots) must
    # not stop it on the libraries' own leaks.
    ASAN_OPTIONS=detect_leaks=0 build "$root/build-asan" all -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
    ;;
  deb)
    # The package is made from the whole build (see docs/packaging.md).
    build "$root/build" all -DCMAKE_BUILD_TYPE=Release -DQM_DATA=ON
    log=$(cd "$root/build" && cpack -G DEB)
    echo "$log" >&2
    sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$log"
    ;;
  source)
    # What is committed at HEAD: no build folders, no .git, nothing untracked.
    version=$(sed -n 's/^project(quellmark VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    [ -z "$(git -C "$root" status --porcelain)" ] || echo "note: uncommitted changes are not in the tarball" >&2
    mkdir -p "$root/build"
    git -C "$root" archive --format=tar.gz --prefix="quellmark-$version/" -o "$root/build/quellmark-$version.tar.gz" HEAD
    echo "$root/build/quellmark-$version.tar.gz"
    ;;
  *)
    echo "usage: $0 play|test|build|deb|source|web|web-test|web-trace" >&2
    exit 2
    ;;
esac
