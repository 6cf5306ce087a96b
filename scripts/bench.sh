#!/bin/bash
# Builds the native optimised benchmarks and runs every one of them (never part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
for program in build/bench/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  (cd build/bench && "./bench/$(basename "$program")" "$@")
done
scripts/bench-startup.sh
scripts/bench-day-view.sh
scripts/bench-cell-views.sh
scripts/bench-address-view.sh
scripts/bench-address-search.sh
scripts/bench-report-startup.sh
scripts/bench-pocket-sync.sh
scripts/bench-repair.sh
