#!/bin/bash
# Runs the whole ctest of both builds N times (default 5) and names every test that failed at
# least once, with how often. Builds both presets first (configuring a new folder). Exit
# status 1 when any test failed. Run it before ending work that adds gui or program tests.
#   scripts/flake-check.sh [N] [PRESET...]   (presets: host win; default both; FLAKE_JOBS=2
#   runs ctest with 2 jobs instead of 4)
set -uo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
shift || true
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(host win)
jobs="$(nproc)"
failures="build/flake-failures.txt"  # one line per failed run of a test
mkdir -p build
: >"$failures"
for preset in "${presets[@]}"; do
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null || exit 1
  cmake --build --preset "$preset" -j "$jobs" >/dev/null || { echo "build $preset failed"; exit 1; }
  for run in $(seq 1 "$runs"); do
    log="build/flake-$preset-$run.log"
    start=$SECONDS
    ctest --preset "$preset" -j "${FLAKE_JOBS:-4}" >"$log" 2>&1
    summary="$(grep -E 'tests passed|tests failed' "$log" | tail -1)"
    printf '[%s] run %d/%d: %s (%ds)\n' "$preset" "$run" "$runs" "$summary" $((SECONDS - start))
    # ctest lists the failures as "  NN - name (Failed)" at the end of its output.
    sed -n "s/^[[:space:]]*[0-9]* - \([^ ]*\) (.*)\$/[$preset] \1/p" "$log" >>"$failures"
  done
done
[ "$(printf '%s\n' "${presets[@]}" | grep -c win)" -gt 0 ] && scripts/stop-wine.sh build/win
echo
if [ ! -s "$failures" ]; then
  echo "No test failed in $runs runs of ${presets[*]}."
  exit 0
fi
echo "Tests that failed at least once in $runs runs:"
sort "$failures" | uniq -c | while read -r count name; do echo "  $name: $count of $runs"; done
exit 1
