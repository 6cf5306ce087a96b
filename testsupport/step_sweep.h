// Crash sweeps over a workload of steps, each of which must be whole or absent after a crash:
// the steps run once without a crash, taking the state a restart reads after each of them; then
// SweepCrashes runs them with a crash at each sampled file operation, and the state the next
// start reads must be the one after the last step that ended, or the one after the step in
// flight.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "testsupport/crash_sweep.h"

struct StepSweep {
  std::string name;
  int maxPoints = 100;
  CrashModel model = CrashModel::kProcessTornWrites;
  // Makes the folder ready before the fault injector is armed (optional).
  std::function<void(const std::string& folder)> prepare;
  // Starts the work (before the first step; crashes may happen here too).
  std::function<void(const std::string& folder)> start;
  // The steps; each answers whether it ended well (a step that fails without a crash fails
  // the test).
  std::vector<std::function<bool(const std::string& folder)>> steps;
  // What the next start of the program reads, as text for comparing; runs without faults, after
  // the objects of the crashed run were dropped.
  std::function<std::string(const std::string& folder)> state;
  // Optional: after the state was checked, the store must still take work.
  std::function<void(const std::string& folder)> goesOn;
  // Optional: drops what a run left open; after a crash it runs while the crash still holds
  // (nothing more reaches the files), and again after the state was read.
  std::function<void()> drop;
};

CrashSweepResult SweepSteps(const StepSweep& sweep);
