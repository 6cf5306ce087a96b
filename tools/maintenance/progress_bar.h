// The progress bar of the maintenance tools' dialog: a bar that fills from the left by one
// step's share of its width per step, or, after a conversion (whose record count is not known
// in advance), a counter of the records handled.
#pragma once

class ProgressBarModel {
 public:
  void SetWidth(int pixels) { width_ = pixels; }
  // A new pass: with a conversion the total is 50, whatever is given.
  void Start(double total, bool conversion);
  // One step; true when what the bar shows changed.
  bool Step();
  // Pixels from the left edge painted as filled (never beyond the width).
  int FilledPixels() const;
  long Counter() const { return counter_; }
  bool ShowsCounter() const { return conversion_; }

 private:
  int width_ = 0;
  double total_ = 0;
  double position_ = 0;
  long counter_ = 0;
  bool conversion_ = false;
};
