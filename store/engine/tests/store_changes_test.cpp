/*
 * Listeners collect the changes they are told of, and the tests compare these lists with what was
 * announced. An announcement goes at once to the subscriptions still alive. Inside a batch it is
 * held back and merged by section until the outermost batch closes.
 */
#include "store/engine/store_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "store/engine/section_codes.h"

// Found by the comparisons of std::vector, which look where StoreChange lives.
static bool operator==(const StoreChange& a, const StoreChange& b) {
  return a.section == b.section && a.item == b.item && a.firstDay == b.firstDay &&
         a.lastDay == b.lastDay;
}

namespace {

// The callback holds this object's address, so a Heard must stay where it was built. The list is
// declared before the subscription and so is destroyed after it: the callback never has a dead
// list to push to.
struct Heard {
  std::vector<StoreChange> changes;
  StoreChangeSubscription subscription{[this](const StoreChange& c) { changes.push_back(c); }};
};

TEST(StoreChanges, AnnouncementReachesEverySubscriberWithSectionItemAndDays) {
  Heard first, second;
  AnnounceStoreChange(StoreChange{kSectionCalendar, 4096, 300, 302});
  const std::vector<StoreChange> expected = {StoreChange{kSectionCalendar, 4096, 300, 302}};
  EXPECT_EQ(first.changes, expected);
  EXPECT_EQ(second.changes, expected);
  EXPECT_EQ(ItemChange(kSectionTodo, 12), (StoreChange{kSectionTodo, 12, kNoDay, kNoDay}));
}

TEST(StoreChanges, DestroyedOrCancelledSubscriptionHearsNothing) {
  Heard kept;
  auto gone = std::make_unique<Heard>();
  Heard cancelled;
  // The cancelled listener stays alive so that its list can still be checked; the other one ends
  // its subscription by being destroyed.
  cancelled.subscription.Cancel();
  gone.reset();
  AnnounceStoreChange(ItemChange(kSectionNotes, 8));
  EXPECT_EQ(kept.changes.size(), 1u);
  EXPECT_TRUE(cancelled.changes.empty());
  EXPECT_FALSE(cancelled.subscription.Active());
}

TEST(StoreChanges, ListenerMayCancelAnotherWhileBeingTold) {
  auto later = std::make_unique<Heard>();
  int told = 0;
  StoreChangeSubscription first([&](const StoreChange&) {
    ++told;
    // Destroys another subscription in the middle of an announcement. The second announcement then
    // shows that the first listener is still told.
    later.reset();
  });
  AnnounceStoreChange(ItemChange(kSectionTodo, 1));
  AnnounceStoreChange(ItemChange(kSectionTodo, 2));
  EXPECT_EQ(told, 2);
}

TEST(StoreChanges, BatchDeliversOneMergedAnnouncementPerSectionWhenOutermostCloses) {
  Heard heard;
  {
    StoreChangeBatch batch;
    // A thousand different items merge into kManyItems, and i % 7 runs from 0 to 6, so the merged
    // days are 500 to 506.
    for (int i = 0; i < 1000; ++i)
      AnnounceStoreChange(ItemChange(kSectionCalendar, 100 + i, 500 + i % 7));
    {
      StoreChangeBatch inner;
      AnnounceStoreChange(ItemChange(kSectionTodo, 77));
      AnnounceStoreChange(ItemChange(kSectionTodo, 77));
      // A change without a day joins the calendar's announcement but leaves its range of days at
      // 500 to 506.
      AnnounceStoreChange(ItemChange(kSectionCalendar, 9, kNoDay));
    }
    // Closing the inner batch delivers nothing while the outer one is open.
    EXPECT_TRUE(heard.changes.empty());
  }
  const std::vector<StoreChange> expected = {StoreChange{kSectionCalendar, kManyItems, 500, 506},
                                             StoreChange{kSectionTodo, 77, kNoDay, kNoDay}};
  EXPECT_EQ(heard.changes, expected);
  AnnounceStoreChange(ItemChange(kSectionPlanner, 5));
  EXPECT_EQ(heard.changes.size(), 3u);  // after the batch, at once again
}

}  // namespace
