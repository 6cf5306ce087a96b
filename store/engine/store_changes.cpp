/*
 * Keeps one process-wide list of subscribers together with the changes that open batches hold
 * back. With no batch open an announcement goes straight to the subscribers; otherwise it joins
 * the held entry of its section, and the destructor of the outermost batch delivers those entries.
 * A subscription object owns only an id into the list, 0 meaning that it is not listening.
 */
#include "store/engine/store_changes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Subscriber {
  int id;
  StoreChangeListener listener;
};

struct Announcer {
  std::vector<Subscriber> subscribers;
  int lastId = 0;
  int batchDepth = 0;
  std::vector<StoreChange> held;  // one per section, in the order first announced
};

Announcer& The() {
  static Announcer announcer;
  return announcer;
}

void Deliver(const StoreChange& change) {
  // Listeners may subscribe or cancel while they are told: walk a copy of the ids and skip one
  // that is gone by the time its turn comes.
  std::vector<int> ids;
  // A subscriber added during this delivery is not among the ids, so it hears only later changes.
  for (const Subscriber& subscriber : The().subscribers) ids.push_back(subscriber.id);
  for (int id : ids) {
    // Searched anew for each id, since a listener that subscribes or cancels can move the
    // elements.
    auto& list = The().subscribers;
    auto found = std::find_if(list.begin(), list.end(),
                              [id](const Subscriber& subscriber) { return subscriber.id == id; });
    if (found == list.end()) continue;
    StoreChangeListener listener = found->listener;  // a copy: the listener may cancel itself
    listener(change);
  }
}

}  // namespace

void MergeStoreChange(StoreChange& into, const StoreChange& change) {
  if (into.item != change.item) into.item = kManyItems;
  if (change.firstDay == kNoDay) return;
  into.firstDay =
      into.firstDay == kNoDay ? change.firstDay : std::min(into.firstDay, change.firstDay);
  // Needs no test for kNoDay: it is -1, below any day index, while min above would pick it. Days
  // 10 to 12 merged with day 5 give 5 to 12.
  into.lastDay = std::max(into.lastDay, change.lastDay);
}

StoreChange ItemChange(int section, std::int32_t item, std::int32_t day) {
  return StoreChange{section, item, day, day};
}

StoreChangeSubscription::StoreChangeSubscription(StoreChangeListener listener) {
  Listen(std::move(listener));
}

StoreChangeSubscription::~StoreChangeSubscription() {
  Cancel();
}

void StoreChangeSubscription::Listen(StoreChangeListener listener) {
  Cancel();
  // Counting up before use makes the first id 1, which leaves 0 free to mean inactive.
  id_ = ++The().lastId;
  The().subscribers.push_back(Subscriber{id_, std::move(listener)});
}

void StoreChangeSubscription::Cancel() {
  if (id_ == 0) return;
  auto& list = The().subscribers;
  const int id = id_;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [id](const Subscriber& subscriber) { return subscriber.id == id; }),
             list.end());
  id_ = 0;
}

void AnnounceStoreChange(const StoreChange& change) {
  if (The().batchDepth == 0) {
    Deliver(change);
    return;
  }
  auto& held = The().held;
  auto found = std::find_if(held.begin(), held.end(), [&](const StoreChange& earlier) {
    return earlier.section == change.section;
  });
  if (found == held.end()) {
    held.push_back(change);
  } else {
    MergeStoreChange(*found, change);
  }
}

StoreChangeBatch::StoreChangeBatch() {
  ++The().batchDepth;
}

StoreChangeBatch::~StoreChangeBatch() {
  if (--The().batchDepth != 0) return;
  // Taken out before delivery, with the depth already 0: a listener's own announcement goes out at
  // once, and a batch it opens starts with nothing held.
  std::vector<StoreChange> held = std::move(The().held);
  The().held.clear();
  for (const StoreChange& change : held) Deliver(change);
}
