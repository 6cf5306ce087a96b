#!/bin/bash
# Builds both presets and runs every test: the portable core natively (sanitizers) and
# everything under Wine. Ends with ctest's summary of each build; non-zero when a test fails.
set -uo pipefail
cd "$(dirname "$0")"
mkdir -p build  # the slowest programs are read from the logs of ctest
rm -f build/ctest-host.log build/ctest-host.status build/ctest-win.log
jobs="$(nproc)"              # the cores this run may use (taskset narrows it)
test_jobs=$((jobs < 4 ? jobs : 4))
status=0
summary=()
host_tests=""
host_cpu_counted=""

# Sets cpu_seconds to the CPU seconds (user + system) of this shell's finished children so far.
# `times` runs in this shell: in a pipe or $(...) it would read a subshell, which has no children.
cpu_seconds=0
read_children_cpu() {
  local file="build/.times.$BASHPID" user system  # build/: TMPDIR goes before the last call
  times >"$file"
  { read -r _; read -r user system; } <"$file"
  rm -f "$file"
  cpu_seconds=0
  for t in "$user" "$system"; do  # "1m2.345s"
    local seconds="${t#*m}"
    cpu_seconds=$((cpu_seconds + ${t%%m*} * 60 + 10#${seconds%%.*}))
  done
}

stage() {  # stage NAME COMMAND...: its wall and CPU time, and whether it failed
  local name="$1"; shift
  local start=$SECONDS cpu
  read_children_cpu
  cpu=$cpu_seconds
  "$@"
  local rc=$?
  read_children_cpu
  cpu=$((cpu_seconds - cpu))
  # The host tests run in the background: when they ended during this stage, their CPU was
  # counted here on their end, and is theirs (their own line gives it).
  if [ -n "$host_tests" ] && [ -f build/ctest-host.status ] && [ -z "$host_cpu_counted" ]; then
    host_cpu_counted=1
    cpu=$((cpu - $(cut -d' ' -f3 build/ctest-host.status)))
  fi
  printf '== %-24s %4ds  %5d CPU s%s\n' "$name" $((SECONDS - start)) "$cpu" \
    "$([ $rc -ne 0 ] && echo "  FAILED ($rc)")"
  return $rc
}

run_ctest() {  # run_ctest PRESET
  local log="build/ctest-$1.log"
  ctest --preset "$1" -j "$test_jobs" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  summary+=("[$1] $(grep -E 'tests passed|tests failed' "$log" | tail -1)")
  return $rc
}

build() {  # build PRESET: ninja's progress lines are dropped, warnings and errors kept
  cmake --build --preset "$1" -j "$jobs" 2>&1 | grep -v '^\[[0-9]*/[0-9]*\] '
  return ${PIPESTATUS[0]}
}

configure() {  # configure PRESET: when the build folder is new or the presets changed since
  local stamp="build/$1/.presets.sha256" presets
  presets="$(sha256sum CMakePresets.json | cut -d' ' -f1)"
  if [ -f "build/$1/CMakeCache.txt" ]; then
    [ "$(cat "$stamp" 2>/dev/null)" = "$presets" ] && return 0
    # Changed presets may change the compiler or the cache: configured afresh.
    cmake --preset "$1" --fresh >/dev/null || return 1
  else
    cmake --preset "$1" >/dev/null || return 1
  fi
  echo "$presets" >"$stamp"
}

stage "install packages" scripts/install-deps.sh || exit 1
if stage "layering check" scripts/check-layers.sh; then
  summary+=("[layers] every include points downward")
else
  status=1
  summary+=("[layers] FAILED: includes against scripts/check-layers.sh")
fi
if stage "string block check" scripts/check-string-blocks.sh; then
  summary+=("[strings] every string block comes from one resource script")
else
  status=1
  summary+=("[strings] FAILED: shared blocks against scripts/check-string-blocks.sh")
fi
# The tests' own files go to a folder in memory when there is room: the crash sweeps flush after
# every write, and a disk's sync costs them a hundred times what memory's does. Natively through
# TMPDIR, under Wine through the prefix's Temp folder (scripts/wine-run.sh).
test_temp=""
if [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $((4 * 1024 * 1024)) ]; then
  test_temp="$(mktemp -d /dev/shm/orvane-tests.XXXXXX)"
  export TMPDIR="$test_temp/host" ORVANE_WINE_TEMP="$test_temp/win"
  mkdir -p "$TMPDIR" "$ORVANE_WINE_TEMP"
fi
# On 6 cores or more the host tests run beside the win build, whose links leave cores idle:
# the loop is shorter by their time. Their output is shown when both are done.
if stage "configure host" configure host && stage "build host" build host; then
  (
    start=$SECONDS
    # The benchmarks' smoke runs (label bench) are left to `ctest --preset host -L bench`: the
    # loop builds every benchmark, so none stops compiling, and spends no sanitizer time on them.
    ctest --preset host -j "$test_jobs" -LE bench >build/ctest-host.log 2>&1
    rc=$?
    read_children_cpu
    echo "$rc $((SECONDS - start)) $cpu_seconds" >build/ctest-host.status
  ) &
  host_tests=$!
  # With few cores there are none to spare: the tests would only slow the build, and theirs.
  [ "$jobs" -ge 6 ] || wait "$host_tests"
else
  status=1
  summary+=("[host] configure or build failed")
fi
win_built=0
if stage "configure win" configure win; then
  stage "build win" build win && win_built=1
fi
[ $win_built -eq 1 ] || { status=1; summary+=("[win] configure or build failed"); }
if [ -n "$host_tests" ]; then
  wait "$host_tests"
  host_cpu_counted=1
  cat build/ctest-host.log
  read -r rc seconds cpu <build/ctest-host.status
  printf '== %-24s %4ds  %5d CPU s%s\n' "test host" "$seconds" "$cpu" \
    "$([ "$rc" -ne 0 ] && echo "  FAILED ($rc)")"
  summary+=("[host] $(grep -E 'tests passed|tests failed' build/ctest-host.log | tail -1)")
  [ "$rc" -eq 0 ] || status=1
fi
if [ $win_built -eq 1 ]; then
  stage "test win" run_ctest win || status=1
fi
scripts/stop-wine.sh build/win >/dev/null 2>&1 || true
[ -n "$test_temp" ] && rm -rf "$test_temp"

read_children_cpu
printf '== %-24s %4ds  %5d CPU s\n' "whole run" "$SECONDS" "$cpu_seconds"

echo
for line in "${summary[@]}"; do echo "$line"; done
# ctest's line per test: "  3/41 Test  #7: name ....   Passed   12.34 sec".
echo "Slowest test programs:"
for preset in host win; do
  sed -n "s/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec\$/\2 [$preset] \1/p" \
    "build/ctest-$preset.log" 2>/dev/null
done | sort -rn | head -5 | awk '{ printf "  %7.1f s  %s %s\n", $1, $2, $3 }'
exit $status
