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
probe() { wine build/win/tests/startup_probe.exe "$@" | sed -n 's/^run  *1: //p'; }
# The reference and the direct start take turns, run by run, so that both see the same minutes of
# a shared machine; each line is "frame shown after T ms, working set W MB".
: >"$work/empty.txt"
: >"$work/direct.txt"
for run in $(seq 1 "$runs"); do
  probe "$folder\\empty_frame.exe" 1 >>"$work/empty.txt"
  probe "$folder\\Orvane95.exe" 1 "sync:Example" >>"$work/direct.txt"
done
# "least/median/greatest" of field $2 of the lines of $1, sorted as numbers.
spread() {
  awk -v f="$2" '{ print $f }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.1f/%.1f/%.1f", v[1], NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR] }'
}
median() { spread "$1" 4 | cut -d/ -f2; }
report() {
  echo "$(wc -l <"$1") runs"
  echo "frame shown after min/median/max: $(spread "$1" 4) ms"
  echo "working set min/median/max: $(spread "$1" 8) MB"
}
echo "== reference: an empty Win32 frame (taking turns with the direct start below)"
report "$work/empty.txt"
echo "== Orvane95 direct start (sync:Example: no start-up window, no chooser)"
report "$work/direct.txt"
awk -v e="$(median "$work/empty.txt")" -v d="$(median "$work/direct.txt")" \
  'BEGIN { printf "direct start median / empty frame median: %.2fx\n", d / e }'
echo "== Orvane95 normal start (with the 1.5 s start-up window)"
wine build/win/tests/startup_probe.exe "$folder\\Orvane95.exe" "$runs"
