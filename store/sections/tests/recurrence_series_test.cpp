/*
 * Tests a recurring series as stored appointments: expanding a rule into occurrences, handling
 * clashes, removing part of a series, and changing it with the same or a new rule. Expand writes
 * the series, and September reads the whole month back from the store, so results are judged by
 * what is stored and not by return values alone. The occurrences of a series are tied together by
 * seriesId, which Expand sets in the item. The last two tests sweep file faults through a rewrite
 * and an expansion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "store/engine/dates.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/recurrence_dates.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

// One stored appointment as the day walk reported it. The date is the day it was found under, kept
// apart from the day in the record so that the two can be compared.
struct Stored {
  DateRecord date;
  AppointmentRecord record;
  std::string text;
};

void SetSpan(RecurrenceRule* rule, DateRecord first, DateRecord last) {
  rule->firstDay = static_cast<std::uint8_t>(first.day);
  rule->firstMonth = static_cast<std::uint8_t>(first.month);
  rule->firstYear = static_cast<std::int16_t>(first.year);
  rule->lastDay = static_cast<std::uint8_t>(last.day);
  rule->lastMonth = static_cast<std::uint8_t>(last.month);
  rule->lastYear = static_cast<std::int16_t>(last.year);
}

// A daily series at 9:00 from day `first` to day `last` of September 2003.
AppointmentItem DailySeries(int first, int last, const char* text) {
  AppointmentItem item = Timed(9, 0, 10, 0, text);
  item.rule.kind = kRecurDaily;
  item.rule.weekends = 1;
  item.rule.interval = 1;
  SetSpan(&item.rule, {first, 9, 2003}, {last, 9, 2003});
  // The stamp is set up before expansion because the occurrences take it over: they share its
  // record id.
  InitSyncStamp(&item.stamp);
  return item;
}

class RecurrenceSeriesTest : public CalendarTest {
 protected:
  int Expand(AppointmentItem* item) {
    // ExpandRecurrence writes to the item, so it gets a separate copy of the text. The length
    // counts the terminating zero.
    std::string text = item->text;
    return ExpandRecurrence(list_, item, text.c_str(), static_cast<std::int32_t>(text.size()) + 1);
  }
  // Every stored appointment of September 2003, by day and chain order.
  std::vector<Stored> September() {
    std::vector<Stored> all;
    AppointmentReader reader;
    // The walk reuses this buffer for each appointment, which is why the text is copied into a
    // string in the callback. Texts in these tests have to fit in 64 bytes.
    char text[64];
    for (int day = 1; day <= 30; ++day) {
      reader.WalkDay(GetDayIndex(2003, 9, day), text, sizeof text,
                     [&](const AppointmentRecord& record, std::int32_t, const char* t) {
                       all.push_back({{day, 9, 2003}, record, t});
                       // Returning true keeps the walk going to the next appointment of the day.
                       return true;
                     });
    }
    return all;
  }
  // Days come out in ascending order, and a day with two occurrences appears twice, so a
  // comparison with Range finds gaps as well as duplicates.
  std::vector<int> DaysOf(std::int32_t seriesId) {
    std::vector<int> days;
    for (const Stored& s : September())
      if (s.record.seriesId == seriesId) days.push_back(s.date.day);
    return days;
  }
  std::vector<int> Range(int first, int last) {
    std::vector<int> days;
    for (int d = first; d <= last; ++d) days.push_back(d);
    return days;
  }
};

TEST_F(RecurrenceSeriesTest, ExpansionStoresOneAppointmentPerOccurrence) {
  AppointmentItem item = DailySeries(1, 20, "Stand-up");
  ASSERT_EQ(Expand(&item), 1);
  ASSERT_NE(+item.seriesId, +kNoSeries);
  std::vector<Stored> stored = September();
  ASSERT_EQ(stored.size(), 20u);
  std::vector<std::int32_t> ids;
  for (const Stored& s : stored) {
    EXPECT_EQ(+s.record.seriesId, +item.seriesId);
    EXPECT_EQ(+s.record.day, +s.date.day);
    EXPECT_EQ(s.text, "Stand-up");
    EXPECT_EQ(GetRecordId(s.record.stamp), GetRecordId(item.stamp)) << "one stamp per series";
    // Compares with the ids collected so far, so each pair is checked once. The stamp is shared
    // within a series, but uniqueId must differ.
    for (std::int32_t id : ids) EXPECT_NE(+id, +s.record.uniqueId);
    ids.push_back(+s.record.uniqueId);
  }

  AppointmentItem empty = DailySeries(5, 5, "No span");
  EXPECT_EQ(Expand(&empty), 0);
  // A failed expansion must leave the item without a series, or it would refer to occurrences that
  // do not exist.
  EXPECT_EQ(+empty.seriesId, +kNoSeries);
}

TEST_F(RecurrenceSeriesTest, OccurrenceClashes) {
  list_.SetDate(2003, 9, 3);
  Added(Timed(9, 0, 9, 30, "Dentist"));
  list_.SetDate(2003, 9, 4);
  Added(Timed(9, 0, 9, 30, "Bank"));
  std::vector<TimeClash> asked;
  // Stands in for the question put to the user: 2 skips the occurrence, while kTimeClashAccepted
  // stores it with the times written through the two pointers. It holds asked by reference, so it
  // may be called only while this test runs.
  InstallHooks(TimeClashHooks{[&](const TimeClash& clash, ClockTime* start, ClockTime* end) {
    asked.push_back(clash);
    if (clash.day == 3) return 2;  // skip this one
    *start = At(11, 0);
    *end = At(12, 0);
    return kTimeClashAccepted;
  }});
  AppointmentItem item = DailySeries(1, 5, "Run");
  ASSERT_EQ(Expand(&item), 1);
  // The series collides with Dentist on the 3rd and Bank on the 4th. The new time on the 4th is
  // free, so no third question follows.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(+asked[0].mode, +1);
  EXPECT_EQ(DaysOf(item.seriesId), (std::vector<int>{1, 2, 4, 5}));
  for (const Stored& s : September())
    if (s.date.day == 4 && s.record.seriesId == item.seriesId) {
      EXPECT_EQ(s.record.start, At(11, 0));
    }

  // Expanding the same series again meets itself in every slot: skipped without a question.
  asked.clear();
  AppointmentRecord again;
  list_.PackItem(&again, item);
  // The series id marks the record as belonging to the stored series. With it, the occupied slot
  // on the 2nd counts as the series meeting itself and not as a clash to ask about.
  again.seriesId = item.seriesId;
  again.day = 2;
  EXPECT_EQ(AddOccurrence(list_, &again, "Run", 4, GetDayIndex(2003, 9, 2)), 0);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(DaysOf(item.seriesId), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(RecurrenceSeriesTest, RemovingPartsOfASeries) {
  AppointmentItem item = DailySeries(1, 20, "Daily");
  ASSERT_EQ(Expand(&item), 1);
  // "Future Occurrences" seen from the 10th: the range starts the day after.
  ASSERT_EQ(RemoveOccurrences(list_, item, {11, 9, 2003}, {20, 9, 2003}, kRemoveFutureOccurrences),
            1);
  EXPECT_EQ(DaysOf(item.seriesId), Range(1, 10));
  for (const Stored& s : September()) {
    // The rule is stored with each occurrence, so cutting the series has to rewrite those that
    // remain: they now end on the 10th and still start on the 1st.
    EXPECT_EQ(s.record.rule.lastDay, 10);
    EXPECT_EQ(s.record.rule.firstDay, 1);
  }
  // "Past Occurrences" seen from the 4th: the range ends the day before.
  AppointmentItem shortened = item;
  // The removal changes the stored rules, while item still ends on the 20th. The copy is brought
  // into line by hand before it describes the series in the next call.
  shortened.rule.lastDay = 10;
  ASSERT_EQ(RemoveOccurrences(list_, shortened, {1, 9, 2003}, {3, 9, 2003}, kRemovePastOccurrences),
            1);
  EXPECT_EQ(DaysOf(item.seriesId), Range(4, 10));
  for (const Stored& s : September()) EXPECT_EQ(s.record.rule.firstDay, 4);

  // Again the copy follows the stored rule, which has started on the 4th since the past
  // occurrences were removed.
  shortened.rule.firstDay = 4;
  ASSERT_EQ(RemoveOccurrences(list_, shortened, {4, 9, 2003}, {10, 9, 2003}, kRemoveAllOccurrences),
            1);
  EXPECT_TRUE(September().empty());

  AppointmentItem bad = item;
  bad.rule.lastDay = 31;  // 31 September
  EXPECT_EQ(RemoveOccurrences(list_, bad, {1, 9, 2003}, {30, 9, 2003}, kRemoveAllOccurrences), 0);
}

TEST_F(RecurrenceSeriesTest, ChangingASeriesWithItsRuleKept) {
  AppointmentItem item = DailySeries(1, 5, "Yoga");
  ASSERT_EQ(Expand(&item), 1);
  list_.SetDate(2003, 9, 3);
  Added(Timed(10, 0, 10, 30, "Dentist"));
  // Installed after the series and Dentist are stored, so it answers only for the change below,
  // and declines each clash.
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 2; }});

  // Everything moves to 10:00 with a new text; the 3rd cannot (declined) and stays as it was.
  AppointmentItem changed = item;
  changed.start = At(10, 0);
  changed.end = At(11, 0);
  const char text[] = "Yoga, later";
  // The call takes both items by pointer and may write to them, so item stays untouched as the
  // reference for the series id.
  AppointmentItem old = item;
  ASSERT_EQ(ChangeRecurringItem(list_, nullptr, &old, &changed, text, sizeof text, {1, 9, 2003},
                                {5, 9, 2003}, false),
            1);
  // Slots are five minutes long: 10:00 is 600 / 5 = 120 and 9:00 is 540 / 5 = 108. The 3rd keeps
  // its old time and its old text together, not a mixture of both.
  std::vector<std::string> seen;
  for (const Stored& s : September())
    if (s.record.seriesId == item.seriesId)
      seen.push_back(std::to_string(s.date.day) + " " + std::to_string(StartSlot(s.record.start)) +
                     " " + s.text);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 120 Yoga, later", "2 120 Yoga, later", "3 108 Yoga",
                                            "4 120 Yoga, later", "5 120 Yoga, later"}));

  // "Just this one" without a text keeps the occurrence's own text.
  AppointmentItem oneEdit = changed;
  // A range of a single day limits the change to one occurrence. The null text with length 0 means
  // that the stored text stays, unlike an empty string passed as text.
  oneEdit.alarmKind = 3;
  ASSERT_EQ(ChangeRecurringItem(list_, nullptr, &old, &oneEdit, nullptr, 0, {2, 9, 2003},
                                {2, 9, 2003}, false),
            1);
  for (const Stored& s : September()) {
    // Dentist is stored on the 3rd as well and does not belong to the series.
    if (s.record.seriesId != item.seriesId) continue;
    EXPECT_EQ(s.record.alarmKind, s.date.day == 2 ? 3 : 255) << s.date.day;
    if (s.date.day == 2) {
      EXPECT_EQ(s.text, "Yoga, later");
    }
  }
}

TEST_F(RecurrenceSeriesTest, ChangingTheRuleRebuildsTheSeries) {
  AppointmentItem item = DailySeries(1, 10, "Swim");
  ASSERT_EQ(Expand(&item), 1);
  AppointmentItem weekly = item;
  weekly.rule.kind = kRecurWeekly;
  std::int32_t mondays = 0;
  SetMonthDayBit(&mondays, 1);  // 1, 8 and 15 September 2003
  // In a weekly rule the mask holds weekdays, so bit 1 is Monday and not the first of the month.
  weekly.rule.dayMask = mondays;
  SetSpan(&weekly.rule, {1, 9, 2003}, {15, 9, 2003});

  AppointmentItem old = item;
  // Because the rule differs, the callback is asked before anything is removed, and false ends the
  // call with the daily series intact.
  EXPECT_EQ(ChangeRecurringItem(
                list_, [] { return false; }, &old, &weekly, nullptr, 0, {1, 9, 2003}, {10, 9, 2003},
                false),
            0);
  EXPECT_EQ(DaysOf(item.seriesId), Range(1, 10)) << "declined: nothing changes";

  AppointmentItem nothing = weekly;
  // First and last day are the same, which yields no dates. This has to be noticed before the old
  // occurrences are deleted, or the series would be lost with nothing in its place.
  SetSpan(&nothing.rule, {2, 9, 2003}, {2, 9, 2003});
  EXPECT_EQ(ChangeRecurringItem(list_, nullptr, &old, &nothing, nullptr, 0, {1, 9, 2003},
                                {10, 9, 2003}, false),
            0);
  EXPECT_EQ(DaysOf(item.seriesId), Range(1, 10)) << "a rule without occurrences removes nothing";

  // No text given: the series is rebuilt with the text it had.
  ASSERT_EQ(ChangeRecurringItem(
                list_, [] { return true; }, &old, &weekly, nullptr, 0, {1, 9, 2003}, {10, 9, 2003},
                false),
            1);
  // The rebuilt series gets a new id, written to both items passed in, so the caller's old item
  // stays usable. item still has the former id, under which nothing may be left.
  EXPECT_NE(+old.seriesId, +item.seriesId);
  EXPECT_EQ(+old.seriesId, +weekly.seriesId);
  EXPECT_TRUE(DaysOf(item.seriesId).empty());
  // The new rule also applies beyond the range given: the 15th is stored although the range and
  // the old series end on the 10th.
  EXPECT_EQ(DaysOf(weekly.seriesId), (std::vector<int>{1, 8, 15}));
  for (const Stored& s : September()) EXPECT_EQ(s.text, "Swim");
}

TEST_F(RecurrenceSeriesTest, AFileFaultDuringARewriteLosesNoOccurrence) {
  AppointmentItem item = DailySeries(1, 3, "v0");
  ASSERT_EQ(Expand(&item), 1);
  // The text accepted as the old one for each day. It is kept per day because a fault may stop a
  // rewrite after some of the three.
  std::vector<std::string> previous(3, "v0");
  bool fired = true;
  for (int nth = 1; fired && nth < 400; ++nth) {
    // A new text for each round tells an occurrence written in this round from one left over from
    // an earlier round.
    std::string text = "v" + std::to_string(nth);
    AppointmentItem old = item, changed = item;
    ArmFileFault(nth, FaultMode::FailOperation);
    // The result is left aside: a fault may end the call early, and what counts is the state of
    // each day afterwards.
    ChangeRecurringItem(list_, nullptr, &old, &changed, text.c_str(),
                        static_cast<std::int32_t>(text.size()) + 1, {1, 9, 2003}, {3, 9, 2003},
                        false);
    fired = FileFaultFired();
    DisarmFileFault();
    std::vector<std::string> now(3);
    for (const Stored& s : September()) {
      // An empty string means that the day has not been seen yet. This works because none of the
      // texts is empty, and a second occurrence would otherwise overwrite the first unnoticed.
      ASSERT_TRUE(now[s.date.day - 1].empty()) << "two occurrences on day " << s.date.day;
      now[s.date.day - 1] = s.text;
    }
    // A lost occurrence leaves its entry empty, which matches neither text. If the fault in round
    // 5 stops after the 1st, "v5" on that day and older texts on the others are accepted.
    for (int day = 0; day < 3; ++day)
      EXPECT_TRUE(now[day] == previous[day] || now[day] == text)
          << "fault at operation " << nth << ", day " << day + 1 << ": " << now[day];
    // The mixed state is the starting point of the next round, since the series is not expanded
    // anew.
    previous = now;
  }
  // If fired were still true here, the loop would have run out of rounds before getting past the
  // last file operation of the rewrite.
  EXPECT_FALSE(fired) << "the sweep reached a run without a fault";
}

TEST_F(RecurrenceSeriesTest, AFileFaultDuringExpansionLeavesTheWholeSeriesOrNone) {
  bool fired = true;
  for (int nth = 1; fired && nth < 400; ++nth) {
    // Expand writes to the item, so each round builds a new one. This sweep is stricter than the
    // one for rewrites: a part of the series is never accepted.
    AppointmentItem item = DailySeries(1, 4, "Course");
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = Expand(&item);
    fired = FileFaultFired();
    DisarmFileFault();
    std::vector<int> days;
    for (const Stored& s : September()) days.push_back(s.date.day);
    // Decided by the result and not by whether the fault fired: whenever the call reports success,
    // the four days must be complete.
    if (result == 1) {
      EXPECT_EQ(days, Range(1, 4)) << "fault at operation " << nth;
      // Runs with the fault disarmed and empties the month, so the next round starts from nothing
      // again.
      ASSERT_EQ(RemoveOccurrences(list_, item, {1, 9, 2003}, {4, 9, 2003}, kRemoveAllOccurrences),
                1);
    } else {
      EXPECT_EQ(result, kSeriesNotWritten) << "fault at operation " << nth;
      EXPECT_EQ(+item.seriesId, +kNoSeries) << "fault at operation " << nth;
      EXPECT_TRUE(days.empty()) << "fault at operation " << nth << ": a part of the series stayed";
    }
    // Holds after both branches. Left-over appointments would falsify the days counted in the next
    // round, so the test stops here.
    ASSERT_TRUE(September().empty()) << "fault at operation " << nth;
  }
  EXPECT_FALSE(fired) << "the sweep reached a run without a fault";
}

}  // namespace
