#!/bin/bash
# The calendar's day view under Wine: a day of 500 appointments loaded (result list built) and
# its first page painted, median of 20 runs; the target is 20 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j4 --target day_view_probe >/dev/null
scripts/wine-prefix.sh build/win
source scripts/wine-env.sh build/win
export DISPLAY="$(scripts/xvfb-ensure.sh build/win)"
scripts/wine-server.sh build/win >/dev/null 2>&1 || true
echo "== Calendar day view, 500 appointments"
wine build/win/tests/day_view_probe.exe "${1:-20}" | cat
