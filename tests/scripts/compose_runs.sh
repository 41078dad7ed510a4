#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole-run composer: composing ending 4 from the stage and boss replays
# gives the committed run byte for byte, and so does starting from the
# committed run's keys up to the story after its second lost fight. A run
# that reaches another ending than the one asked for stops the composer with
# status 1, a message and the run so far. Everything goes to a scratch folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
run4=$root/tests/replays/run_ending4.input
compose=$build/quellmark-compose
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$work/all" "$work/from" "$work/wrong"
"$compose" --root "$root" --out "$work/all" --failed "$work/all" 4 >"$work/all.log"
cmp "$work/all/run_ending4.input" "$run4" || fail "the composed run to ending 4 differs from the committed one"
grep -qx "ending 4: 29792 frames -> $work/all/run_ending4.input" "$work/all.log" || fail "no closing line: $(tail -1 "$work/all.log")"

# Frame 21732 is the first frame of the story after the second lost fight.
"$compose" --root "$root" --out "$work/from" --failed "$work/from" --from "$run4" 21732 4 >/dev/null
cmp "$work/from/run_ending4.input" "$run4" || fail "the run from the story after the second lost fight differs"

# The same start asked for ending 0: the run ends at ending 4 instead.
set +e
"$compose" --root "$root" --out "$work/wrong" --failed "$work/wrong" --from "$run4" 21732 0 >/dev/null 2>"$work/wrong.err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "a run to the wrong ending: status $status, not 1"
grep -qx "ending 0: the run reached ending 4" "$work/wrong.err" || fail "said: $(cat "$work/wrong.err")"
[ -s "$work/wrong/run_ending0.failed.input" ] || fail "the run so far was not left"
[ ! -e "$work/wrong/run_ending0.input" ] || fail "a failed run was written as finished"
echo "ok"
