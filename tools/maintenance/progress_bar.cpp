#include "tools/maintenance/progress_bar.h"

namespace {
constexpr double kConversionTotal = 50;
constexpr double kUnknownTotal = 10;  // a pass without a count fills the bar in ten steps
}  // namespace

void ProgressBarModel::Start(double total, bool conversion) {
  conversion_ = conversion;
  total_ = conversion ? kConversionTotal : total;
  position_ = 0;
  counter_ = 0;
}

bool ProgressBarModel::Step() {
  int before = FilledPixels();
  ++counter_;
  if (total_ == 0) total_ = kUnknownTotal;
  position_ = counter_ * (width_ / total_);  // not summed, so the last step fills it exactly
  return conversion_ || FilledPixels() != before;
}

int ProgressBarModel::FilledPixels() const {
  if (position_ >= width_) return width_;
  return position_ < 0 ? 0 : static_cast<int>(position_);
}
