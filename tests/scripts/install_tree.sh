#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix and checks the tree (binary, data folder,
# desktop entry, icons 16..512, AppStream metainfo under one id, the man page
# when the build made it, one version in all, the README and licence texts,
# the font's licence beside it). Then runs the installed game under Xvfb from
# another folder with the data read-only: a replay turns the music down a
# step and saves; a second start must find the setting kept.
set -uo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

desktop=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null)
[ "$(wc -l <<<"$desktop")" -eq 1 ] && [ -n "$desktop" ] || fail "one desktop entry expected: $desktop"
id=$(basename "$desktop" .desktop)
grep -Eq '^[a-z][a-z0-9]*(\.[A-Za-z0-9]+){2,}$' <<<"$id" || fail "'$id' is not a reverse-DNS id"
grep -qx "Exec=quellmark" "$desktop" || fail "Exec"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not the id"
grep -qx "StartupWMClass=$id" "$desktop" || fail "StartupWMClass is not the id"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "content rating"
[ "$(grep -c '<screenshot' "$metainfo")" -ge 3 ] || fail "screenshots"
[ "$(grep -c '<caption>' "$metainfo")" -eq "$(grep -c '<screenshot[ >]' "$metainfo")" ] || fail "a screenshot without a caption"
version=$(sed -n 's/^project(quellmark VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
for want in '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>' \
    '<metadata_license>CC0-1.0</metadata_license>' '<developer id="[^"@]+">' \
    '<url type="homepage">https?://[^<@]+</url>' '<url type="bugtracker">https?://[^<@]+</url>' \
    '<content_attribute id="violence-fantasy">mild</content_attribute>' '<lang>ja</lang>' \
    '<binary>quellmark</binary>' "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>"; do
  grep -Eq "$want" "$metainfo" || fail "metainfo lacks $want"
done
! grep -q @ "$metainfo" || fail "an unconfigured placeholder in the metainfo"
if command -v appstreamcli >/dev/null; then
  # Pedantic, offline: warnings and errors fail; infos and pedantic notes
  # (the id's capitals, tags newer than this appstreamcli) are only shown.
  appstreamcli validate --pedantic --no-net "$metainfo" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "appstreamcli"; }
  ! grep -E '^[WE]:' "$work/as.log" || fail "appstreamcli warnings"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no $icon"
  # PNG width and height, big-endian at bytes 16..23
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$dims" = "${size}x${size}" ] || fail "$icon is $dims"
done
if [ -f "$build/man/quellmark.6" ]; then
  cmp -s "$build/man/quellmark.6" "$prefix/share/man/man6/quellmark.6" || fail "the man page is not installed in share/man/man6"
fi
game=$prefix/bin/quellmark
[ -x "$game" ] || fail "no $game"
data=$prefix/share/quellmark/dat
for f in config/config.cfg img/title/t01.dat img/option/ob00.jpg blockmat/stage0-0.map; do
  [ -f "$data/$f" ] || fail "no $data/$f"
done
version=$("$game" --version | sed -n 's/^quellmark //p')
[ -n "$version" ] || fail "installed --version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not version $version"
for f in README.md LICENSES/GPL-3.0-or-later.txt LICENSES/CC-BY-SA-4.0.txt LICENSES/IPA.txt; do
  cmp -s "$prefix/share/doc/quellmark/$f" "$(dirname "$0")/../../$f" || fail "share/doc/quellmark/$f is not the source's"
done
for f in font/IPA.txt font/ipagp.ttf.license; do [ -f "$data/$f" ] || fail "no $data/$f beside the font"; done

command -v xvfb-run >/dev/null || { echo "skipped the installed runs: xvfb-run not installed"; exit 77; }
chmod -R a-w "$prefix"
mkdir -p "$work/elsewhere" "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export SDL_AUDIODRIVER=dummy
replay=$(cd "$(dirname "$0")/../replays" && pwd)/options_music_down.input
# The music step (the tenth value of the configuration's data line) a
# configuration file holds.
music_step() { sed -n 2p "$1" | cut -d, -f10 | tr -d '\r'; }
shipped=$(music_step "$data/config/config.cfg")

# File modes do not stop root: there the data folder is bind-mounted
# read-only in a mount namespace of the run's own.
readonly_data=()
if [ "$(id -u)" -eq 0 ]; then
  if unshare -m true 2>/dev/null; then
    readonly_data=(unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && shift && exec "$@"'
                   "$data" placeholder)
  else
    echo "note: running as root without mount namespaces; the data folder is not really read-only"
  fi
fi
run() {
  (cd "$work/elsewhere" && timeout 120 "${readonly_data[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$game" --replay "$replay" >"$work/out" 2>&1)
  local status=$?
  [ $status -eq 0 ] || { cat "$work/out"; fail "the installed game exited $status"; }
  ! grep -q readError "$work/out" || fail "the installed game did not find its data"
}
run
[ "$(music_step "$data/config/config.cfg")" = "$shipped" ] || fail "the game wrote into its data folder ($shipped, now $(music_step "$data/config/config.cfg"))"
if ! grep -q XDG_CONFIG_HOME "$game"; then
  echo "note: this build keeps the configuration in its data folder; the kept-setting check needs it under XDG_CONFIG_HOME"
  echo ok
  exit 0
fi
config=$XDG_CONFIG_HOME/quellmark/config.cfg
[ -f "$config" ] || fail "no $config after saving"
[ "$(music_step "$config")" = $((shipped - 1)) ] || fail "saved music step $(music_step "$config"), not $((shipped - 1))"
run
[ "$(music_step "$config")" = $((shipped - 2)) ] || fail "the second start did not begin from the kept step"
echo ok
