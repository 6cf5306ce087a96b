// Stores tell what they changed; views listen. A store that writes announces the section, the
// item and the days it touched; every open view that subscribed then redraws itself, so that a
// dialog, an import, a sync, a repair or the bin's restore updates every window without one view
// calling another's refresh. No windows here: a listener is a plain function.
//
// Announcements are delivered at once, in subscription order, unless a batch is open: then they
// are merged per section (one announcement each, item kManyItems when several differ, the union
// of their days) and delivered when the outermost batch closes, so that an import of thousands
// of records repaints each view once.
#pragma once

#include <cstdint>
#include <functional>

constexpr std::int32_t kManyItems = -1;  // item of a merged or a whole-section change
constexpr std::int32_t kNoDay = -1;      // a change that touches no day (or an unknown one)

struct StoreChange {
  int section = 0;                 // the section code (store/engine/section_codes.h)
  std::int32_t item = kManyItems;  // the item's record position in its store, or kManyItems
  std::int32_t firstDay = kNoDay;  // the days touched, as day indexes (store/engine/dates.h)
  std::int32_t lastDay = kNoDay;
};

// A change of one item on one day (kNoDay for none).
StoreChange ItemChange(int section, std::int32_t item, std::int32_t day = kNoDay);

using StoreChangeListener = std::function<void(const StoreChange&)>;

// Listens from construction to destruction (or Cancel). A listener may subscribe or cancel
// subscriptions, its own too, while it is told.
class StoreChangeSubscription {
 public:
  StoreChangeSubscription() = default;
  explicit StoreChangeSubscription(StoreChangeListener listener);
  StoreChangeSubscription(const StoreChangeSubscription&) = delete;
  StoreChangeSubscription& operator=(const StoreChangeSubscription&) = delete;
  ~StoreChangeSubscription();
  void Listen(StoreChangeListener listener);  // replaces any earlier listener
  void Cancel();
  bool Active() const { return id_ != 0; }

 private:
  int id_ = 0;
};

// Widens `into` to cover `change` too (the same section): its item becomes kManyItems when the
// two differ, its days the union of both.
void MergeStoreChange(StoreChange& into, const StoreChange& change);

// Tells every subscriber now, or records the change for the open batch.
void AnnounceStoreChange(const StoreChange& change);

// Holds announcements from construction to destruction; batches nest.
class StoreChangeBatch {
 public:
  StoreChangeBatch();
  StoreChangeBatch(const StoreChangeBatch&) = delete;
  StoreChangeBatch& operator=(const StoreChangeBatch&) = delete;
  ~StoreChangeBatch();
};
