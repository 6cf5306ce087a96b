/*
 * Moves appointments away from 15 April 2003 and checks what the list, the item and the link hook
 * show afterwards. A test adds items with the CalendarTest helpers, calls Move and reads the days
 * back through TextsOn. Hook calls end up in the file-level linkMoves, so SetUp must empty it
 * before the hook goes in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "calendar/appointment_move.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

struct LinkMove {
  int section;
  std::int32_t id;
  std::int32_t position;
  bool operator==(const LinkMove&) const = default;
};
std::vector<LinkMove> linkMoves;
void RecordLinkMove(int section, std::int32_t id, std::int32_t position) {
  linkMoves.push_back({section, id, position});
}

class AppointmentMoveTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    linkMoves.clear();
    mover_.emplace(AppointmentLinkMoveHooks{RecordLinkMove});
  }
  // Undoes SetUp in reverse: the link hook goes before the base fixture does.
  void TearDown() override {
    mover_.reset();
    CalendarTest::TearDown();
  }
  // Starts from kFrom, whatever day the list is on. An empty text stands for the item's own. The
  // answer to the question is fixed by yes, and asked_ adds up over all calls in a test.
  MoveOutcome Move(AppointmentItem* item, DateRecord to, bool yes = true, std::string text = "") {
    MoveQuestions questions{[&] {
      ++asked_;
      return yes;
    }};
    if (text.empty()) text = item->text;
    // The size passed counts the ending null: 200 letters give 201.
    return MoveAppointment(list_, kFrom, to, item, text.c_str(),
                           static_cast<std::int32_t>(text.size()) + 1, questions);
  }
  // Leaves the list on the day it read, and a later Added puts its item there.
  std::vector<std::string> TextsOn(int day) {
    EXPECT_EQ(list_.SetDate(2003, 4, day), 1);
    return Texts();
  }

  static constexpr DateRecord kFrom{15, 4, 2003};
  int asked_ = 0;
  std::optional<ScopedHooks<AppointmentLinkMoveHooks>> mover_;
};

TEST_F(AppointmentMoveTest, AMoveKeepsTheIdAndRepointsLinks) {
  AppointmentItem linked = Timed(9, 0, 10, 0, "Linked");
  linked.linkField = 3;
  linked = Added(linked);
  AppointmentItem item = linked;
  // A longer text than the stored one cannot take the old record's place.
  ASSERT_EQ(Move(&item, {17, 4, 2003}, true, std::string(200, 'L')), MoveOutcome::kMoved);
  // The unary plus makes a copy of the field, since a packed field cannot be bound to the
  // reference the macros take.
  EXPECT_NE(+item.recordPosition, +linked.recordPosition);
  EXPECT_EQ(+item.uniqueId, +linked.uniqueId);
  EXPECT_EQ(list_.Day(), 17);
  EXPECT_EQ(TextsOn(17), std::vector<std::string>{std::string(200, 'L')}) << "the text given";
  EXPECT_TRUE(TextsOn(15).empty());
  ASSERT_EQ(linkMoves.size(), 1u);
  EXPECT_EQ(linkMoves[0], (LinkMove{150, linked.uniqueId, item.recordPosition}));

  // TextsOn(15) above left the list on the 15th, so this item is added on the day that Move starts
  // from.
  AppointmentItem plain = Added(Timed(11, 0, 11, 30, "Plain"));
  ASSERT_EQ(Move(&plain, {16, 4, 2003}), MoveOutcome::kMoved);
  EXPECT_EQ(linkMoves.size(), 1u) << "no links, nothing to re-point";
}

TEST_F(AppointmentMoveTest, HolidaysAskAndBecomeAllDayEvents) {
  AppointmentItem holiday = Added(AllDay(2, "Good Friday"));
  AppointmentItem kept = holiday;
  EXPECT_EQ(Move(&kept, {18, 4, 2003}, false), MoveOutcome::kHolidayKept);
  EXPECT_EQ(TextsOn(15), std::vector<std::string>{"Good Friday"});
  AppointmentItem moved = holiday;
  ASSERT_EQ(Move(&moved, {18, 4, 2003}, true), MoveOutcome::kMoved);
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(+moved.allDayKind, kAllDayEvent);
  ASSERT_EQ(list_.SetDate(2003, 4, 18), 1);
  AppointmentItem stored = moved;
  ASSERT_EQ(list_.FindItemById(&stored), 1);
  EXPECT_EQ(+stored.allDayKind, kAllDayEvent);
}

TEST_F(AppointmentMoveTest, RefusedMovesChangeNothing) {
  AppointmentItem recurring = Added(Timed(9, 0, 9, 30, "Series"));
  // Only the copy in hand gets the rule, after the item was stored without one, so the refusal
  // rests on the item passed in.
  recurring.rule.kind = kRecurWeekly;
  EXPECT_EQ(Move(&recurring, {16, 4, 2003}), MoveOutcome::kRecurring);

  AppointmentItem item = Added(Timed(10, 0, 10, 30, "Dentist"));
  AppointmentItem attempt = item;
  EXPECT_EQ(Move(&attempt, {31, 4, 2003}), MoveOutcome::kBadDate) << "April has 30 days";
  EXPECT_EQ(TextsOn(15), (std::vector<std::string>{"Series", "Dentist"}));

  // A clash on the target day that the user declines: the add fails, the old one stays.
  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);
  Added(Timed(10, 0, 11, 0, "Busy"));
  // Stands in for the question to the user. Dentist, 10:00 to 10:30, falls within Busy, 10:00 to
  // 11:00, so the add asks and is told 2, which declines it.
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 2; }});
  attempt = item;
  EXPECT_EQ(Move(&attempt, {16, 4, 2003}), MoveOutcome::kNotStored);
  EXPECT_EQ(+attempt.recordPosition, +item.recordPosition);
  EXPECT_EQ(TextsOn(15), (std::vector<std::string>{"Series", "Dentist"}));
  EXPECT_EQ(TextsOn(16), std::vector<std::string>{"Busy"});
  EXPECT_TRUE(linkMoves.empty());
}

}  // namespace
