/*
 * Checks that announced store changes reach a follower's callback later, from the message loop,
 * and not during the announcement. The tests announce changes, pump messages until idle and then
 * look at g_shown, where the callbacks record what they were given. Changes waiting for the same
 * section arrive merged into one.
 */
#include "shell/common/ui/store_change_follower.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/engine/section_codes.h"
#include "testsupport/ui/window_driver.h"

namespace {

std::vector<StoreChange> g_shown;

void Note(const StoreChange& change) {
  g_shown.push_back(change);
}

// Writes once more while it is shown its first change, as a view's own redraw might.
void NoteAndWriteOnce(const StoreChange& change) {
  // This is taken before the push. Without the check every showing would announce another change
  // and the pump would not become idle.
  const bool first = g_shown.empty();
  g_shown.push_back(change);
  if (first) AnnounceStoreChange(ItemChange(kSectionTodo, 99));
}

class StoreChangeFollowerTest : public ::testing::Test {
 protected:
  // The list is global and outlives each test, so it is emptied first.
  void SetUp() override { g_shown.clear(); }
};

TEST_F(StoreChangeFollowerTest, ShowsEachFollowedSectionOnceMergedAfterTheWriterReturns) {
  StoreChangeFollower follower;
  follower.Follow({kSectionTodo, kSectionNotes}, Note);
  AnnounceStoreChange(ItemChange(kSectionTodo, 12, 300));
  AnnounceStoreChange(ItemChange(kSectionCalendar, 5, 301));  // not followed
  AnnounceStoreChange(ItemChange(kSectionNotes, 40));
  AnnounceStoreChange(ItemChange(kSectionTodo, 14, 305));
  EXPECT_TRUE(g_shown.empty()) << "nothing in the middle of the writer's work";
  PumpMessagesUntilIdle();
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].section, kSectionTodo);
  // Items 12 and 14 differ, so the merged change names kManyItems, and its days 300 and 305 become
  // the range 300 to 305. The lone Notes change keeps its item 40.
  EXPECT_EQ(g_shown[0].item, kManyItems);
  EXPECT_EQ(g_shown[0].firstDay, 300);
  EXPECT_EQ(g_shown[0].lastDay, 305);
  EXPECT_EQ(g_shown[1].section, kSectionNotes);
  EXPECT_EQ(g_shown[1].item, 40);
  PumpMessagesUntilIdle();
  EXPECT_EQ(g_shown.size(), 2u) << "each change shown once";
}

TEST_F(StoreChangeFollowerTest, AStoppedFollowerForgetsWhatItHeldAndHearsNoMore) {
  StoreChangeFollower stopped, kept;
  stopped.Follow({kSectionAddressBook}, Note);
  kept.Follow({kSectionPlanner}, Note);
  AnnounceStoreChange(ItemChange(kSectionAddressBook, 3));
  AnnounceStoreChange(ItemChange(kSectionPlanner, 7));
  // Item 3 is already announced but not yet shown, so stopping has to drop it as well as ignore
  // item 4.
  stopped.Stop();  // its window went before the loop came round
  AnnounceStoreChange(ItemChange(kSectionAddressBook, 4));
  PumpMessagesUntilIdle();
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].section, kSectionPlanner);
  EXPECT_FALSE(stopped.Following());
}

TEST_F(StoreChangeFollowerTest, AWriteWhileAChangeIsShownIsShownAfterIt) {
  StoreChangeFollower follower;
  follower.Follow({kSectionTodo}, NoteAndWriteOnce);
  AnnounceStoreChange(ItemChange(kSectionTodo, 1));
  PumpMessagesUntilIdle();
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].item, 1);
  EXPECT_EQ(g_shown[1].item, 99);
}

}  // namespace
