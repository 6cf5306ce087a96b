#!/bin/bash
# Runs the whole ctest of both builds N times (default 5) and names every test that failed at
# least once, with how often. Builds both presets first (configuring a new folder). Exit
# status 1 when any test failed. Run it before ending work that adds gui or program tests.
# Every failing program's output of every run is kept in build/<preset>/flake-logs/runK/NAME.log
# (the next run overwrites build/<preset>/logs); build/flake-failures.txt names them.
#   scripts/flake-check.sh [N] [PRESET...]   (presets: host win; default both; FLAKE_JOBS=2
#   runs ctest with 2 jobs instead of 4)
set -uo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
shift || true
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(host win)
jobs="$(nproc)"
failures="build/flake-failures.txt"  # one line per failed run of a test, with its kept log
mkdir -p build
: >"$failures"

keep_log() {  # keep_log PRESET RUN TEST CTEST_LOG: prints where the failing test's output is kept
  local dir="build/$1/flake-logs/run$2" name="$3" program
  mkdir -p "$dir"
  # A part NAME_partK writes logs/NAME.partK.log (scripts/wine-run.sh); a whole program NAME.log.
  program="$(sed 's/_part\([0-9]*\)$/.part\1/' <<<"$name")"
  if [ -f "build/$1/logs/$program.log" ]; then
    cp "build/$1/logs/$program.log" "$dir/$name.log"
  else
    cp "$4" "$dir/$name.log"  # native programs: ctest printed their output on failure
  fi
  echo "$dir/$name.log"
}
for preset in "${presets[@]}"; do
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null || exit 1
  rm -rf "build/$preset/flake-logs"
  cmake --build --preset "$preset" -j "$jobs" >/dev/null || { echo "build $preset failed"; exit 1; }
  for run in $(seq 1 "$runs"); do
    log="build/flake-$preset-$run.log"
    start=$SECONDS
    ctest --preset "$preset" -j "${FLAKE_JOBS:-4}" >"$log" 2>&1
    summary="$(grep -E 'tests passed|tests failed' "$log" | tail -1)"
    printf '[%s] run %d/%d: %s (%ds)\n' "$preset" "$run" "$runs" "$summary" $((SECONDS - start))
    # ctest lists the failures as "  NN - name (Failed)  LABELS" at the end of its output.
    for name in $(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$log"); do
      echo "[$preset] $name $(keep_log "$preset" "$run" "$name" "$log")" >>"$failures"
    done
  done
done
[ "$(printf '%s\n' "${presets[@]}" | grep -c win)" -gt 0 ] && scripts/stop-wine.sh build/win
echo
if [ ! -s "$failures" ]; then
  echo "No test failed in $runs runs of ${presets[*]}."
  exit 0
fi
echo "Tests that failed at least once in $runs runs:"
cut -d' ' -f1,2 "$failures" | sort | uniq -c | while read -r count preset name; do
  echo "  $preset $name: $count of $runs"
done
echo "Their logs: $failures"
exit 1
