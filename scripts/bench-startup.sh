#!/bin/bash
# Start-up benchmark of Orvane95 under Wine: time from process start to the frame shown on the
# sample database "Example" and the working set after start-up, over 10 runs (median). Runs on
# a copy of the program folder, so the build's own databases stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j4 --target Orvane95 startup_probe sample_database >/dev/null
scripts/wine-prefix.sh build/win
source scripts/wine-env.sh build/win
export DISPLAY="$(scripts/xvfb-ensure.sh build/win)"
scripts/wine-server.sh build/win >/dev/null 2>&1 || true
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r build/win/bin/. "$work/"
program="Z:$(echo "$work" | tr / '\\')\\Orvane95.exe"
runs="${1:-10}"
echo "== Orvane95 normal start (with the 1.5 s start-up window)"
wine build/win/tests/startup_probe.exe "$program" "$runs"
echo "== Orvane95 direct start (sync:Example: no start-up window, no chooser)"
wine build/win/tests/startup_probe.exe "$program" "$runs" "sync:Example"
