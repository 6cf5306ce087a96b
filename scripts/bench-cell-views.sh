#!/bin/bash
# The calendar's week and month views under Wine on a copy of the sample database "Example"
# with 500 appointments on every day of April 2003: switching to the month view, to the week
# view and back to the day view, 20 runs each (least, median, greatest), first each from a
# window at rest as a user switches, then back to back; the targets are 16, 10 and 10 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target cell_views_probe sample_database >/dev/null
source scripts/bench-env.sh cell-views
example="$(find build/win/bin -type d -name Example | head -1)"
echo "== Calendar week and month views, 500 appointments on every day of April 2003"
wine build/win/tests/cell_views_probe.exe "${1:-20}" "Z:$(realpath "$example" | tr / '\\')" | cat
