#!/bin/bash
# The repair as the user runs it, under Wine: Tavrin95 started after a crash on a database of
# 20,000 appointments and 5,000 contacts, dump and rebuild, from its start until it has ended
# (goal under 10 s), least/median/greatest over the runs (3 by default). Given a second
# Tavrin95.exe (the tool as it was), the two take turns run by run and the ratio is printed.
#   scripts/bench-repair.sh [RUNS] [REFERENCE_TAVRIN95]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target Tavrin95 fake_tool sample_database repair_probe >/dev/null
source scripts/bench-env.sh repair
work="$(mktemp -d)"
# The tool starts the main program again as its last step; that one may still be writing in
# the last run's folder for a moment after the probe has ended.
trap 'for try in 1 2 3 4 5; do rm -rf "$work" 2>/dev/null && break; sleep 1; done' EXIT
reference=()
if [ -n "${2:-}" ]; then
  cp "$2" "$work/reference.exe"
  reference=("$(winepath -w "$work/reference.exe")")
fi
cp build/win/bin/Tavrin95.exe "$work/program.exe"
echo "== Tavrin95 repairing 20,000 appointments and 5,000 contacts"
wine build/win/tests/repair_probe.exe "$(winepath -w "$work")" \
  "$(winepath -w build/win/bin/Example)" "$(winepath -w build/win/tests/fake_tool.exe)" \
  "${1:-3}" "$(winepath -w "$work/program.exe")" "${reference[@]}"
