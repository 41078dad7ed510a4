#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the C libraries the web build links (zlib, libpng, libjpeg, libogg,
# libvorbis, FreeType, SDL2, SDL2_ttf) for WebAssembly from Debian's source
# packages, with emscripten's CMake wrapper, and installs them into a prefix
# cached outside the clone and keyed by the packages' and emscripten's
# versions: a second build finds them there. Prints the prefix.
#   tools/web/build_libs.sh [JOBS]
#   tools/web/build_libs.sh --cached   only print the prefix; fail when it is not built
set -euo pipefail
cached_only=false
[ "${1:-}" = --cached ] && cached_only=true && shift
jobs=${1:-2}
cache=${QM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quellmark-web}

# Source package, then the CMake options of its build (no tests, no tools,
# no examples, shared libraries off: the game links everything statically).
libraries=(
  "zlib|"
  "libpng1.6|-DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF"
  "libjpeg-turbo|-DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF"
  "libogg|-DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF"
  "libvorbis|"
  "freetype|-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON"
  "libsdl2|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_THREADS=OFF -DSDL_RENDER=ON -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF"
  "libsdl2-ttf|-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_INSTALL=ON"
)

# Configure-time checks (type sizes) run their test programs under Node.
# emcmake's own Node flag is refused by newer Node releases, and these
# emscripten programs load their WebAssembly through Node's fetch when it
# has one, which cannot read a file: either way every check would read
# Node's error status as its answer.
# emcc's JavaScript passes need Debian's Node modules (node-acorn), which a
# Node from elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
node="$(command -v node || command -v nodejs);--no-experimental-fetch"
emver=$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
key="emscripten-$emver"
for entry in "${libraries[@]}"; do
  package=${entry%%|*}
  version=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$version" ] || { echo "build_libs: no source package $package (is the deb-src line for bookworm in the apt sources?)" >&2; exit 1; }
  key="$key $package-$version"
done
prefix=$cache/$(printf '%s' "$key" | sha256sum | cut -c1-16)
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
$cached_only && exit 1
mkdir -p "$prefix" "$cache/src"
printf '%s\n' "$key" > "$prefix/versions.txt"

for entry in "${libraries[@]}"; do
  package=${entry%%|*}
  options=${entry#*|}
  stamp=$prefix/.done-$package
  [ -f "$stamp" ] && continue
  src=$cache/src/$package
  if [ ! -d "$src" ]; then
    rm -rf "$src.tmp" && mkdir -p "$src.tmp"
    (cd "$src.tmp" && apt-get source -qq "$package" >&2)
    mv "$(find "$src.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$src"
    rm -rf "$src.tmp"
  fi
  # Debian's zlib source drops the Windows resource file its CMake build lists.
  [ "$package" = zlib ] && mkdir -p "$src/win32" && touch "$src/win32/zlib1.rc"
  echo "build_libs: building $package for the web" >&2
  rm -rf "$src/build-web"
  # zlib's shared and static targets both become libz.a here, which Ninja
  # refuses to load; Make builds the one asked for.
  generator=Ninja
  [ "$package" = zlib ] && generator="Unix Makefiles"
  # shellcheck disable=SC2086
  emcmake cmake -S "$src" -B "$src/build-web" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "-DCMAKE_CROSSCOMPILING_EMULATOR=$node" \
    $options >&2
  if [ "$package" = zlib ]; then
    # Only the static library, copied by hand: installing would build both.
    cmake --build "$src/build-web" -j"$jobs" --target zlibstatic >&2
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$src/build-web/libz.a" "$prefix/lib/"
    cp "$src/zlib.h" "$src/build-web/zconf.h" "$prefix/include/"
    mkdir -p "$prefix/lib/pkgconfig" && cp "$src/build-web/zlib.pc" "$prefix/lib/pkgconfig/"
  else
    cmake --build "$src/build-web" -j"$jobs" >&2
    cmake --install "$src/build-web" >&2
  fi
  if [ "$package" = libsdl2-ttf ] && [ ! -f "$prefix/lib/pkgconfig/SDL2_ttf.pc" ]; then
    # Its build writes a pkg-config file only for the shared library.
    printf 'prefix=%s\nName: SDL2_ttf\nDescription: TrueType fonts for SDL2\nVersion: %s\nRequires: sdl2\nLibs: -L${prefix}/lib -lSDL2_ttf\nCflags: -I${prefix}/include/SDL2\n' \
      "$prefix" "$(apt-cache showsrc "$package" | sed -n 's/^Version: \([0-9.]*\).*/\1/p' | sort -V | tail -1)" \
      > "$prefix/lib/pkgconfig/SDL2_ttf.pc"
  fi
  touch "$stamp"
done
touch "$prefix/.complete"
echo "$prefix"
