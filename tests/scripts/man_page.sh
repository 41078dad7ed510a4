#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page quellmark(6) against the game itself: its OPTIONS are exactly
# the options quellmark --help prints, its header carries the version
# quellmark --version prints, and groff formats it without a warning.
set -uo pipefail
build=$(cd "$1" && pwd)
game=$build/quellmark
page=$build/man/quellmark.6
[ -f "$page" ] || { echo "skipped: the man page was not built (scdoc not installed)"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# --help's option lines: two spaces, then the option (the rest of the help
# mentions other programs' options, which are not the game's).
help=$("$game" --help) || fail "--help exit code"
help_options=$(grep -oE '^  -[-a-z]+' <<<"$help" | tr -d ' ' | sort -u)
[ -n "$help_options" ] || fail "no options found in --help"

# The man page's options: the terms of its OPTIONS section, each a line of
# bold options followed by the indented description (.RS). Options named in
# the descriptions' text are not terms.
page_options=$(awk '
  /^\.SH / { in_options = ($2 == "OPTIONS") }
  in_options && /^\.RS/ {
    line = previous
    while (match(line, /\\fB-[-a-z]+\\fR/)) {
      print substr(line, RSTART + 3, RLENGTH - 6)
      line = substr(line, RSTART + RLENGTH)
    }
  }
  { previous = $0 }' "$page" | sort -u)
[ -n "$page_options" ] || fail "no options found in the man page's OPTIONS"

missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
[ -z "$missing" ] || fail "--help prints options the man page lacks:" $missing
extra=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ -z "$extra" ] || fail "the man page lists options --help does not print:" $extra

# .TH "quellmark" "6" "DATE" "Quellmark VERSION" ...
version=$("$game" --version | awk '{ print $2 }')
grep -q "^\.TH \"quellmark\" \"6\" \"[^\"]*\" \"Quellmark $version\"" "$page" ||
  fail "the man page's header does not name version $version: $(grep '^\.TH' "$page")"
! grep -q '@[A-Za-z_]*@' "$page" || fail "an unconfigured @VARIABLE@ is left in the man page"

if command -v groff >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns: $warnings"
elif command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns: $warnings"
else
  echo "note: neither groff nor man installed; the page's formatting is not checked"
fi
echo ok
