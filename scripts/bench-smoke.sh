#!/bin/bash
# Runs a benchmark program once as a smoke test: every benchmark at its smallest size (the
# smallest first argument of its family), one iteration where it does not fix its own count.
# The largest benchmarks make their data at a smoke size (ORVANE_BENCH_SMOKE, bench/bench_size.h):
# seconds under the sanitizers instead of minutes. Nothing is timed; the run fails when the
# program fails.  scripts/bench-smoke.sh PROGRAM
set -euo pipefail
program="$1"
names="$("$program" --benchmark_list_tests)"
# A name is its family's words, then its numeric arguments, then options ("iterations:1").
filter="$(awk -F/ '
  {
    family = ""; first = ""
    for (i = 1; i <= NF; i++) {
      if ($i ~ /^[0-9]+$/) { if (first == "") first = $i + 0 }
      else if ($i !~ /:/ && $i != "manual_time" && $i != "real_time") family = family "/" $i
    }
    name[NR] = $0; fam[NR] = family; arg[NR] = first
    if (first != "" && (!(family in least) || first < least[family])) least[family] = first
  }
  END {
    for (n = 1; n <= NR; n++)
      if (arg[n] == "" || arg[n] == least[fam[n]]) printf "%s%s", (out++ ? "|" : ""), name[n]
  }' <<<"$names")"
ORVANE_BENCH_SMOKE=1 exec "$program" "--benchmark_filter=^($filter)\$" --benchmark_min_time=0
