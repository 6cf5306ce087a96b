// A synchronisation of 10,000 contacts with the simulated Pocket PC as a user meets it, under
// Wine: each repetition runs pocket_sync_probe.exe (sync/tests/ui/probe), which starts Orvane95
// on a fresh copy of the sample with the contacts and times Ctrl+P until the sync console ends
// the run. The time is the first run's (every contact sent, goal 10 s); the counter
// "unchanged_ms" the second run's with nothing changed (goal 3 s). scripts/bench-pocket-sync.sh
// sets up Wine and gives the probe's command line in ORVANE_POCKET_SYNC_PROBE; with another
// build to compare with (ORVANE_POCKET_SYNC_REFERENCE, the probe's command line for its
// programs) each repetition runs that one too, right after, in the counters "reference_first_ms"
// and "reference_unchanged_ms", so that both meet the same load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool RunProbe(const char* command, double* first, double* unchanged) {
  FILE* out = popen(command, "r");
  if (!out) return false;
  char line[256];
  int found = 0;
  while (std::fgets(line, sizeof line, out)) {
    found += std::sscanf(line, "first %lf", first);
    found += std::sscanf(line, "unchanged %lf", unchanged);
  }
  return pclose(out) == 0 && found == 2;
}

void BM_PocketSync10000Contacts(benchmark::State& state) {
  const char* command = std::getenv("ORVANE_POCKET_SYNC_PROBE");
  if (!command) {
    state.SkipWithError("run by scripts/bench-pocket-sync.sh (under Wine)");
    return;
  }
  const char* reference = std::getenv("ORVANE_POCKET_SYNC_REFERENCE");
  double unchangedMs = 0, referenceFirstMs = 0, referenceUnchangedMs = 0;
  for (auto _ : state) {
    double first = 0, unchanged = 0;
    if (!RunProbe(command, &first, &unchanged)) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(first / 1000.0);
    unchangedMs = unchanged;
    if (reference && !RunProbe(reference, &referenceFirstMs, &referenceUnchangedMs)) {
      state.SkipWithError("the probe of the reference build failed");
      return;
    }
  }
  state.counters["unchanged_ms"] = unchangedMs;
  if (reference) {
    state.counters["reference_first_ms"] = referenceFirstMs;
    state.counters["reference_unchanged_ms"] = referenceUnchangedMs;
  }
}

// Repetitions that failed leave no time: the statistics may be asked of none.
double Least(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
double Greatest(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

BENCHMARK(BM_PocketSync10000Contacts)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Greatest)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
