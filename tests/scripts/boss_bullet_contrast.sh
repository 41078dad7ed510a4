#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quellmark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every boss's bullets stand out from their arena: the core or the rim of
# each bullet picture reaches a contrast ratio of 3:1 against the arena's
# mean background (tools/bullet_contrast.sh measures it).
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v convert > /dev/null || { echo "ImageMagick's convert is missing"; exit 77; }
[ -d "$build/dat" ] || { echo "no data folder in $build"; exit 77; }
"$here/../../tools/bullet_contrast.sh" "$build" 3
