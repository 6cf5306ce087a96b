// What the passes of the maintenance tools show while they run: the pass on the progress bar,
// one step per record or day slot. The program's dialog paints it; tests count the calls.
#pragma once

// kStarting: the main program is about to start; kStartingRepair: the repair tool is.
enum class PassTitle { kDump, kRebuild, kStarting, kStartingRepair };

class PassProgress {
 public:
  virtual ~PassProgress() = default;
  // Starts a pass on the bar with the number of steps that fill it.
  virtual void ShowPassTitle(double total, PassTitle title) = 0;
  virtual void StepProgress() = 0;
  // Shows a text in the pass's place without touching the bar.
  virtual void ShowText(PassTitle text) = 0;
};
