#!/bin/bash
# A synchronisation of 10,000 contacts with the simulated Pocket PC in Orvane95 under Wine: the
# first run and an unchanged second run (goals 10 s and 3 s), least/median/greatest of the
# repetitions (5 by default; any Google Benchmark flag can be given). With
# ORVANE_POCKET_SYNC_REFERENCE_BIN naming a folder that holds the Orvane95.exe and Hanvik.dll of
# another build, each repetition runs that build right after this one, under the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target pocket_sync_probe >/dev/null
[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target pocket_sync_bench >/dev/null
source scripts/bench-env.sh pocket-sync
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ORVANE_POCKET_SYNC_PROBE="wine build/win/tests/pocket_sync_probe.exe '$(winepath -w "$work")'"
if [ -n "${ORVANE_POCKET_SYNC_REFERENCE_BIN:-}" ]; then
  reference="$(winepath -w "$(cd "$ORVANE_POCKET_SYNC_REFERENCE_BIN" && pwd)")"
  export ORVANE_POCKET_SYNC_REFERENCE="$ORVANE_POCKET_SYNC_PROBE '$reference'"
fi
echo "== 10,000 contacts synchronised with the simulated Pocket PC (Orvane95 under Wine)"
build/bench/wine-bench/pocket_sync_bench --benchmark_display_aggregates_only=true "$@"
