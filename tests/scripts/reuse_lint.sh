#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree says which licence covers it, and every
# licence named has its text in LICENSES/ (the REUSE rules, as `reuse lint`
# checks them). Built folders are left out through .gitignore, so the check
# needs a git checkout.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v reuse >/dev/null || { echo "skipped: reuse not installed"; exit 77; }
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "skipped: not a git checkout, so the build folders cannot be told apart"; exit 77; }
cd "$root" && reuse lint
