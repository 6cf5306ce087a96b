#!/bin/bash
# The calendar's day view under Wine: a day of 500 appointments loaded (result list built) and
# its first page painted, 20 runs (least, median, greatest); the target is 10 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target day_view_probe >/dev/null
source scripts/bench-env.sh day-view
echo "== Calendar day view, 500 appointments"
wine build/win/tests/day_view_probe.exe "${1:-20}" | cat
