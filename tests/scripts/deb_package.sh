#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player gets it: cpack makes it from this build,
# lintian finds no error in it, apt-get installs it with what it depends on,
# the installed game prints its version, plays a short replay under Xvfb
# from /usr/games with the data folder it finds itself (every file of the
# data's manifest present and unchanged), and man finds its page. Then the
# package and every package its install pulled in are removed again, also
# when a check fails. Skipped (77) without root or apt-get, in a build
# without data or a sanitized one, or where a quellmark package is
# installed already (it is not ours to remove).
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
command -v apt-get >/dev/null || { echo "skipped: apt-get not available"; exit 77; }
[ -d "$build/dat" ] || { echo "skipped: this build has no data folder (QM_DATA=OFF)"; exit 77; }
# Packages are made from release builds; the sanitized one runs every other test.
! grep -q '^QM_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" || { echo "skipped: a sanitized build is not packaged"; exit 77; }
if dpkg-query -W -f='${Status}' quellmark 2>/dev/null | grep -q 'install ok installed'; then
  echo "skipped: a quellmark package is installed already"
  exit 77
fi
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
# Other developers' apt runs may hold the lock: wait for it, not fail.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)
# The packages the install adds, from apt's own plan (not a before-and-after
# list of the machine, which another apt run at the same time would change).
pulled_in=()
cleanup() {
  local status=$?
  if dpkg-query -W -f='${Status}' quellmark 2>/dev/null | grep -qv not-installed || [ ${#pulled_in[@]} -gt 0 ]; then
    "${apt[@]}" purge quellmark "${pulled_in[@]}" >"$work/purge.log" 2>&1 ||
      { cat "$work/purge.log"; echo "FAIL: could not remove quellmark ${pulled_in[*]}"; status=1; }
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
version=$(sed -n 's/^project(quellmark VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
deb=$(ls "$work"/package/quellmark_"$version"-*_*.deb 2>/dev/null)
[ -f "$deb" ] || fail "no quellmark_${version}-*.deb among: $(ls "$work/package")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "control Version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section $(dpkg-deb -f "$deb" Section)"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "Depends lacks the SDL library: $(dpkg-deb -f "$deb" Depends)"

if command -v lintian >/dev/null; then
  # Errors fail; the warnings left are explained in docs/packaging.md.
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian"; }
  cat "$work/lintian.log"
else
  echo "note: lintian not installed; the package was not linted"
fi

mapfile -t pulled_in < <("${apt[@]}" -s install "$deb" 2>/dev/null | awk '$1 == "Inst" && $2 != "quellmark" && $3 !~ /^\[/ { print $2 }')
"${apt[@]}" install "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }
game=/usr/games/quellmark
[ -x "$game" ] || fail "no $game"
[ "$("$game" --version)" = "quellmark $version" ] || fail "installed --version: $("$game" --version)"
[ -f /usr/share/doc/quellmark/copyright ] || fail "no copyright file"

if command -v man >/dev/null && dpkg-query -W -f='${Status}' man-db 2>/dev/null | grep -q 'ok installed'; then
  [ "$(man -w quellmark)" = /usr/share/man/man6/quellmark.6.gz ] || fail "man -w quellmark: $(man -w quellmark 2>&1)"
else
  echo "note: man-db not installed; the man page lookup was not checked"
fi

if command -v xvfb-run >/dev/null; then
  mkdir -p "$work/home" && cd "$work/home" || fail "scratch folder"
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share SDL_AUDIODRIVER=dummy \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --replay "$here/../replays/title_quit.input" \
    >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed game's run"; }
  # The game names each data file missing or unlike the build's on standard error.
  ! grep -E '^dat/|readError' "$work/run.log" || fail "the installed data folder is incomplete"
else
  echo "note: xvfb-run not installed; the installed game was not run"
fi

"${apt[@]}" remove quellmark >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove"; }
[ ! -e "$game" ] && [ ! -e /usr/share/quellmark ] || fail "files left after the package's removal"
echo ok
