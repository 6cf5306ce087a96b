#!/bin/bash
# Start-up benchmark of Orvane95 under Wine: time from process start to the frame shown on the
# sample database "Example" and the working set after start-up, over 10 runs (least, median,
# greatest), beside an empty Win32 frame started the same way in the same run as the reference.
# Runs on a copy of the program folder, so the build's own databases stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target Orvane95 startup_probe empty_frame sample_database >/dev/null
source scripts/bench-env.sh startup
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r build/win/bin/. "$work/"
cp build/win/tests/empty_frame.exe "$work/"
folder="Z:$(echo "$work" | tr / '\\')"
runs="${1:-10}"
# One start not counted: the first on a fresh copy makes the files a first start makes.
wine build/win/tests/startup_probe.exe "$folder\\Orvane95.exe" 1 "sync:Example" >/dev/null
# The empty frame and the direct start take turns, run by run, in one probe, so that both meet the
# same minutes of a shared machine.
echo "== reference: an empty Win32 frame, beside Orvane95's direct start (sync:Example: no start-up window, no chooser)"
wine build/win/tests/startup_probe.exe --beside "$folder\\empty_frame.exe" "$folder\\Orvane95.exe" \
  "$runs" "sync:Example"
echo "== Orvane95 normal start (with the 1.5 s start-up window)"
wine build/win/tests/startup_probe.exe "$folder\\Orvane95.exe" "$runs"
