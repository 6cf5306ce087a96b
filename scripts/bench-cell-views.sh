#!/bin/bash
# The calendar's week and month views in Orvane95 under Wine, as a user meets them: the program
# on a copy of "Example" with 500 appointments on every day of April 2003 (288 timed, one in each 5-minute slot), in its own
# window sizes, the time-slot column drawn with OpenGL (the program's default): switching to the
# month view, to the week view and back to the day view from a window at rest, 20 runs each
# (least, median, greatest); the targets are 16, 10 and 16 ms. The same with the column drawn
# with GDI follows, to tell the column's part. A reference program folder ($2, say an older
# build's build/win/bin) is copied too and timed by turns with this build, its figures beside ours.
#   $0 [RUNS] [REFERENCE_PROGRAM_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target cell_views_probe Orvane95 sample_database >/dev/null
source scripts/bench-env.sh cell-views
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy_program_folders "$work" "${2:-}"
echo "== Calendar week and month views in Orvane95, 500 appointments on every day of April 2003"
wine build/win/tests/cell_views_probe.exe "${measured[0]}" "${1:-20}" "${reference[@]}" | cat
