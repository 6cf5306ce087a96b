/*
 * Keeps the placed records in order with a position in that order. A run that repeats itself only
 * moves the position on; one that differs cuts off what lay ahead and writes its own order.
 */
#include "report/shell/placement_log.h"

#include <algorithm>

void PlacementLog::Placed(std::size_t index) {
  if (moving_) return;
  const auto record = static_cast<std::uint32_t>(index);
  if (at_ < order_.size() && order_[at_] == record) {
    ++at_;  // as the run went before
    return;
  }
  CutAt(at_);
  order_.push_back(record);
  ++at_;
}

void PlacementLog::Unplaced(std::size_t index) {
  if (moving_) return;
  const auto record = static_cast<std::uint32_t>(index);
  // A layout that finds a record does not fit after all takes back the one it placed last.
  if (at_ > 0 && order_[at_ - 1] == record) {
    // The entry stays in the log ahead of the position, so placing the same record next just steps
    // over it again.
    --at_;
    return;
  }
  auto end = order_.begin() + static_cast<std::ptrdiff_t>(at_);
  auto found = std::find(order_.begin(), end, record);
  if (found == end) return;
  std::size_t position = static_cast<std::size_t>(found - order_.begin());
  // The entries ahead followed an order that still held this record, so they go too. With 4, 7, 9
  // logged and all reached, unplacing 4 leaves 7, 9, position 2 and an unchanged length of 0.
  CutAt(at_);
  order_.erase(found);
  --at_;
  unchanged_ = std::min(unchanged_, position);
}

// While the flag is set, Placed and Unplaced ignore the changes the setter reports back, which
// would otherwise shift the position a second time.
void PlacementLog::MoveTo(std::size_t mark) {
  moving_ = true;
  while (at_ > mark) setter_(order_[--at_], false);
  while (at_ < mark && at_ < order_.size()) setter_(order_[at_++], true);
  moving_ = false;
}

std::size_t PlacementLog::TakeUnchangedLength() {
  std::size_t unchanged = std::min(unchanged_, order_.size());
  unchanged_ = std::numeric_limits<std::size_t>::max();
  return unchanged;
}

void PlacementLog::CutAt(std::size_t length) {
  if (order_.size() <= length) return;
  order_.resize(length);
  unchanged_ = std::min(unchanged_, length);
}
