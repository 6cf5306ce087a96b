// A progress sink for tests: counts what the passes show.
#pragma once

#include <vector>

#include "tools/maintenance/pass_progress.h"

class CountingProgress : public PassProgress {
 public:
  void ShowPassTitle(double total, PassTitle title) override {
    titles.push_back(title);
    totals.push_back(total);
  }
  void StepProgress() override { ++steps; }
  void ShowText(PassTitle text) override { texts.push_back(text); }

  std::vector<PassTitle> titles, texts;
  std::vector<double> totals;
  int steps = 0;
};
