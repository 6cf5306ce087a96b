/*
 * Checks what happens when an appointment starts at the same time as another. Pure functions list
 * the free starts, propose one, keep the duration and choose the buttons; a test with a database
 * then runs them together inside a clash hook, in the order the hook needs. Times are counted in
 * slots of five minutes.
 */
#include "calendar/dialogs/time_clash.h"

#include <gtest/gtest.h>

#include <cstring>

#include "calendar/dialogs/tests/dialog_database_fixture.h"
#include "calendar/dialogs/tests/list_time.h"
#include "calendar/dialogs/time_lists.h"
#include "store/engine/time_slots.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_hooks.h"

namespace {

int Slot(const ClockTime& time) {
  return GetTimeSlot(time.hour, time.minute, time.flag);
}

// From 8:00 to 18:00 with both ends there are 10 * 12 + 1 = 121 slots. Without the day's own start
// and the two taken ones, 118 are left.
TEST(FreeClashStarts, LeaveOutTheStartAndTakenSlotsAndKeepTheEnd) {
  std::vector<ClockTime> free =
      FreeClashStarts(kEightToSix, {Slot(ListTime(9, 0)), Slot(ListTime(12, 0))});
  ASSERT_EQ(free.size(), 118u);
  EXPECT_EQ(free.front(), ListTime(8, 5));
  EXPECT_EQ(free.back(), ListTime(18, 0));
  EXPECT_EQ(FindClashStart(free, ListTime(8, 0)), -1);
  EXPECT_EQ(FindClashStart(free, ListTime(9, 0)), -1);
  EXPECT_EQ(FindClashStart(free, ClockTime{12, 0, kAm}), -1) << "noon in either spelling";
  // 8:05 to 8:55 fill indexes 0 to 10 and 9:00 is missing, so 9:05 comes at 11.
  EXPECT_EQ(FindClashStart(free, ListTime(9, 5)), 11);
  // A working day that ends before or at its start has no free starts.
  EXPECT_TRUE(FreeClashStarts({6, kPm, 8, kAm}, {}).empty());
  EXPECT_TRUE(FreeClashStarts({8, kAm, 8, kAm}, {}).empty());
}

// The proposal is the next slot after the stored start. Durations are in slots too, so 30 minutes
// are 6 and an end is the new start plus that many slots.
TEST(FreeClashStarts, ProposalAndEndKeepTheDuration) {
  struct Case {
    ClockTime stored;
    ClockTime proposed;
  } cases[] = {
      {ListTime(9, 0), ListTime(9, 5)},
      {ListTime(11, 55), ClockTime{0, 0, kPm}},  // noon in the PM form
      {ListTime(23, 55), ListTime(8, 0)},        // the day is over: the working-day start
  };
  for (const Case& c : cases) EXPECT_EQ(ProposeClashStart(c.stored, kEightToSix), c.proposed);

  EXPECT_EQ(ClashDuration(ListTime(9, 0), ListTime(9, 30)), 6);
  EXPECT_EQ(ClashEnd(ListTime(9, 5), 6), ListTime(9, 35));
  EXPECT_EQ(ClashEnd(ListTime(11, 50), 2), (ClockTime{0, 0, kPm}));
  // 40 slots are 200 minutes, which would run to 1:20 of the next day; the end is held at
  // midnight, written as 12 PM.
  EXPECT_EQ(ClashEnd(ListTime(22, 0), 40), (ClockTime{12, 0, kPm})) << "never past the day's end";
  // An end before the start gives a duration of zero, not a negative one.
  EXPECT_EQ(ClashDuration(ListTime(10, 0), ListTime(9, 0)), 0);
}

// OK needs a free start. Skip belongs to an occurrence of a series, and Cancel to a single as long
// as noCancel is not set. A single with noCancel and no free start has no button left, so it is
// refused without a dialog.
TEST(ClashButtons, AlwaysLeaveAWayOutThatStoresNothing) {
  struct Case {
    int mode;
    bool noCancel, haveFree;
    ClashButtons buttons;
  } cases[] = {
      {kClashSingle, false, true, {true, false, true, false}},
      {kClashSingle, true, true, {true, false, false, false}},
      {kClashOccurrence, false, true, {true, true, false, false}},
      {kClashOccurrence, true, true, {true, true, false, false}},
      {kClashSingle, false, false, {false, false, true, false}},
      {kClashOccurrence, true, false, {false, true, false, false}},
      {kClashSingle, true, false, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    ClashButtons b = ChooseClashButtons(c.mode, c.noCancel, c.haveFree);
    EXPECT_EQ(b.ok, c.buttons.ok);
    EXPECT_EQ(b.skip, c.buttons.skip);
    EXPECT_EQ(b.cancel, c.buttons.cancel);
    EXPECT_EQ(b.refuseWithoutDialog, c.buttons.refuseWithoutDialog);
  }
  EXPECT_EQ(GetClashNoCancel(), 0);
  {
    ClashNoCancelScope scope;
    EXPECT_EQ(GetClashNoCancel(), 1);
  }
  EXPECT_EQ(GetClashNoCancel(), 0);
}

class TimeClashStoreTest : public DialogDatabaseTest {
 protected:
  // Sets the date on every call, so it does not depend on the day the shared list was left at. It
  // returns void because ASSERT needs that.
  void Add(int hour24, int minute, int length) {
    CalendarDayList& list = CalendarRecordSet();
    ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = ListTime(hour24, minute);
    item.end = ListTime(hour24, minute + length);
    std::strcpy(item.text, "Review");
    ASSERT_EQ(list.AddItem(&item, "Review", 7), 1);
  }
};

// Two appointments take 9:00 and 10:00, and then a third is added at 9:00. Only starts count as
// taken: 9:05 is free although the first appointment lasts until 9:30.
TEST_F(TimeClashStoreTest, TheDaysStartsAreTakenAndAClashMovesToTheProposal) {
  Add(9, 0, 30);
  Add(10, 0, 30);
  std::vector<int> taken = OccupiedStartSlots(2003, 4, 15);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], Slot(ListTime(9, 0)));
  EXPECT_TRUE(OccupiedStartSlots(2003, 4, 16).empty());

  // What the dialog answers when OK takes its proposal.
  {
    // The hooks stay installed to the end of this block, which covers the clashing add.
    ScopedHooks proposal(
        TimeClashHooks{[](const TimeClash& clash, ClockTime* start, ClockTime* end) {
          std::vector<ClockTime> free =
              FreeClashStarts(kEightToSix, OccupiedStartSlots(clash.year, clash.month, clash.day));
          // Must be taken before the start is overwritten. Measured afterwards, 9:05 to 9:30 would
          // be 5 slots and the appointment would lose five minutes.
          int duration = ClashDuration(*start, *end);
          *start = free[FindClashStart(free, ProposeClashStart(*start, kEightToSix))];
          *end = ClashEnd(*start, duration);
          return kTimeClashAccepted;
        }});
    Add(9, 0, 30);
  }
  AppointmentItem item;
  // Index 1, because the moved appointment sorts between 9:00 and 10:00.
  ASSERT_EQ(CalendarRecordSet().GetItemAt(&item, 1), 1);
  EXPECT_EQ(item.start, ListTime(9, 5));
  EXPECT_EQ(item.end, ListTime(9, 35));
}

}  // namespace
