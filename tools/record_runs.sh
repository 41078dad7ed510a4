#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the whole-run replays tests/replays/run_endingN.input: from power-on
# to the ending N, with the headless runner's default seed. The work is done
# by quellmark-compose (tools/compose/), which plays the game in one process;
# a run that cannot be finished is left in BUILD/run_endingN.failed.input.
#
#   tools/record_runs.sh BUILD [N...]     (all five endings when none is named)
#   tools/record_runs.sh BUILD --from RUN FRAME N
#                                         (ending N, starting with RUN's keys up
#                                         to FRAME, the first frame of a scene in
#                                         it: for runs that share a start)
set -euo pipefail
build=${1:?usage: tools/record_runs.sh BUILD [N...]}
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exec "$build/quellmark-compose" --root "$root" --out "$root/tests/replays" --failed "$build" "$@"
