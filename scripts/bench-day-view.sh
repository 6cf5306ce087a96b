#!/bin/bash
# The calendar's day view in Orvane95 under Wine, as a user meets it: the program on a copy of
# "Example" with 500 appointments on each day of April 2003 (288 timed, one in each 5-minute slot), in its own window sizes,
# the time-slot column drawn with OpenGL (the program's default): a day reloaded and painted, 20
# runs (least, median, greatest); the target is 10 ms. The same with the column drawn with GDI
# follows, to tell the column's part. A reference program folder ($2, say an older build's
# build/win/bin) is copied too and timed by turns with this build, its figures beside ours.
#   $0 [RUNS] [REFERENCE_PROGRAM_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target day_view_probe Orvane95 sample_database >/dev/null
source scripts/bench-env.sh day-view
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy_program_folders "$work" "${2:-}"
echo "== Calendar day view in Orvane95, 500 appointments a day"
wine build/win/tests/day_view_probe.exe "${measured[0]}" "${1:-20}" "${reference[@]}" | cat
