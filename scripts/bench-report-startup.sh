#!/bin/bash
# Start-up benchmark of the report program under Wine: time from process start until its frame
# shows the first page of a year's calendar (2003, four entries a day), over 10 runs (median;
# the aim is under 1 s). Runs on a copy of the program folder, so the build's "Folimo.ini"
# stays untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target Folimo report_start_probe >/dev/null
source scripts/bench-env.sh report-startup
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp build/win/bin/folimo.exe "$work/"
program="Z:$(echo "$work" | tr / '\\')\\folimo.exe"
echo "== folimo.exe on a year's calendar"
wine build/win/tests/report_start_probe.exe "$program" "${1:-10}"
