// The size of a benchmark's data: the one it measures at, or a small one for the host build's
// smoke run (scripts/bench-smoke.sh sets ORVANE_BENCH_SMOKE), which only shows that every
// benchmark still runs, under the sanitizers.
#pragma once

#include <cstdlib>

inline bool IsBenchSmokeRun() {
  static const bool smoke = std::getenv("ORVANE_BENCH_SMOKE") != nullptr;
  return smoke;
}

inline int BenchSize(int measured, int smoke) {
  return IsBenchSmokeRun() ? smoke : measured;
}
