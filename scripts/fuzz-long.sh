#!/bin/bash
# The long run before a release of what CI runs briefly through ./test.sh: every fuzz target for
# a while, and every crash sweep with more sampled points.
#   scripts/fuzz-long.sh [SECONDS_PER_TARGET] [CRASH_POINTS_SCALE] [TARGET...]
# The fuzz targets are built with clang and libFuzzer (build/fuzz) when clang's fuzzer runtime
# is installed, each run over a copy of its seeds (build/fuzz/corpus/NAME, kept between runs);
# otherwise the host build's targets run with the project's own driver. Both under ASan and
# UBSan. The crash sweeps run in the host build with ORVANE_CRASH_POINTS_SCALE set.
# Defaults: 300 seconds a target, 10 times the points.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
scale="${2:-10}"
shift $(( $# > 2 ? 2 : $# ))
source /work/ccache-env.sh 2>/dev/null || true
status=0

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  cmake --preset host >/dev/null || exit 1
  mapfile -t targets < <(ctest --preset host -N -L fuzz | sed -n 's/^ *Test *#[0-9]*: *//p')
fi

runtime="$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null)"
if [ -n "$runtime" ] && [ -f "$runtime" ]; then
  echo "== libFuzzer build (clang) of: ${targets[*]}"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_LIBFUZZER=ON >/dev/null || exit 1
  cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]}" 2>&1 | grep -v '^\[' || true
  for target in "${targets[@]}"; do
    corpus="build/fuzz/corpus/$target"
    mkdir -p "$corpus"
    while read -r seed; do
      [ -z "$seed" ] && continue
      if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus"/ 2>/dev/null; else cp -n "$seed" "$corpus"/ 2>/dev/null; fi
    done <"build/fuzz/tests/$target.seeds"
    echo "== $target: ${seconds}s"
    (cd build/fuzz && "tests/$target" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$target-" "corpus/$target") 2>&1 | tail -n 12 || status=1
  done
else
  echo "== no libFuzzer runtime: the project's driver in the host build"
  cmake --build --preset host -j "$(nproc)" --target "${targets[@]}" >/dev/null || exit 1
  for target in "${targets[@]}"; do
    args=$(ctest --preset host -N -V -R "^$target\$" | sed -n 's/.*Test command: //p' | head -1)
    echo "== $target: ${seconds}s"
    # The driver's own command line with the time raised and the run count unbounded.
    eval "$(echo "$args" | sed -e "s/--seconds=[0-9]*/--seconds=$seconds/" \
                               -e 's/--runs=[0-9]*/--runs=2000000000/')" || status=1
  done
fi

echo "== crash sweeps, $scale times the points"
cmake --build --preset host -j "$(nproc)" >/dev/null || exit 1
log=build/crash-sweeps-long.log
ORVANE_CRASH_POINTS_SCALE="$scale" ctest --preset host -L core -LE fuzz -j 4 -V >"$log" 2>&1 || status=1
grep -o "\[crash sweep\].*" "$log"
grep -E "tests passed|tests failed" "$log" | tail -n 1
exit $status
