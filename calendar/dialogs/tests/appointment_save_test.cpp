/*
 * Runs SaveAppointment on database files in a test folder and checks the outcome it reports, what
 * the days of April 2003 hold afterwards and, for several refused saves, the bytes of the files.
 * Helpers build a record, store it as new, or turn a stored appointment into an edit; an edit is
 * built from what the database holds at that moment, so it has to come after the store it refers
 * to. Reading goes through the shared list of CalendarRecordSet, whose date the helpers set before
 * they read. Two sweeps make the nth file operation of a save fail, for growing n, until a save
 * ends without the fault having fired.
 */
#include "calendar/dialogs/appointment_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calendar/dialogs/recurrence_edit.h"
#include "calendar/dialogs/tests/dialog_database_fixture.h"
#include "calendar/dialogs/tests/list_time.h"
#include "calendar/dialogs/time_lists.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/item_access.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/item_link_hooks.h"

namespace {

class AppointmentSaveTest : public DialogDatabaseTest {
 public:  // the fault sweep's table of save paths uses the helpers too
  // Hooks installed by a test can hold references to locals of its body, which are gone by the
  // time this runs. Empty hooks therefore go in before the base class tears down the database.
  void TearDown() override {
    InstallHooks(TimeClashHooks{});
    InstallHooks(ItemLinkHooks{});
    DialogDatabaseTest::TearDown();
  }
  // The date is a day of April 2003. The length is added to the minutes and ListTime carries it
  // into the hours: 20:00 with length 60 ends at 21:00. The id of -1 stands for an appointment
  // that has none yet; the save replaces it.
  AppointmentRecord Record(int day, int hour24, int minute, int length) {
    AppointmentRecord record{};
    record.day = day, record.month = 4, record.year = 2003;
    record.start = ListTime(hour24, minute);
    record.end = ListTime(hour24, minute + length);
    record.uniqueId = -1;
    record.alarmKind = kNoAlarm;
    record.alarmLead = kDefaultAlarmLead;
    record.seriesId = kNoSeries;
    record.rule = kNoRecurrence;
    record.linkField = kNoLinks;
    InitSyncStamp(&record.stamp);
    return record;
  }
  // A new appointment stored through the dialog's save.
  AppointmentSave New(const AppointmentRecord& record, const char* text) {
    // The save is returned after the call so that a test can read the id SaveAppointment wrote
    // into its record. A failure is reported with EXPECT because ASSERT cannot be used in a
    // function that returns a value. The calendar date stays the 15th even when the record lies on
    // another day.
    AppointmentSave save;
    save.record = record;
    save.text = text;
    save.calendarDate = {15, 4, 2003};
    EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &save, {}), SaveOutcome::kStored);
    return save;
  }
  // The stored appointments of a day: text and start.
  std::vector<std::string> Day(int day) {
    std::vector<std::string> rows;
    CalendarDayList& list = CalendarRecordSet();
    list.SetDate(2003, 4, day);
    AppointmentItem item;
    // The list is read by index until GetItemAt returns something other than 1, so an empty day
    // gives an empty vector.
    for (int i = 0; list.GetItemAt(&item, i) == 1; ++i) {
      // Shown() cuts a row at its first " id ", so the texts used in these tests must not contain
      // that sequence.
      char row[600];
      std::snprintf(row, sizeof row, "%s %d:%02d/%d id %d", item.text, +item.start.hour,
                    +item.start.minute, +item.start.flag, +item.uniqueId);
      rows.push_back(row);
    }
    return rows;
  }
  AppointmentItem Stored(int day, int index) {
    // The index has to exist on that day, because the result of GetItemAt is not passed on to the
    // caller.
    AppointmentItem item{};
    CalendarRecordSet().SetDate(2003, 4, day);
    CalendarRecordSet().GetItemAt(&item, index);
    return item;
  }
  // An edit of the first appointment of the day.
  AppointmentSave Edit(int day, const AppointmentRecord& changed, const char* text) {
    // Takes the first appointment as it is stored now, with its file position. After a successful
    // save that position and the old record may be out of date, so a further edit needs a new
    // call.
    AppointmentItem old = Stored(day, 0);
    AppointmentSave save;
    save.edit = true;
    PackAppointmentOnDate(old, day, 4, 2003, &save.oldRecord);
    save.oldPosition = old.recordPosition;
    save.record = changed;
    // Identity, sync stamp and links come from the stored appointment; the rest is what the user
    // changed. Without these lines the record would carry the -1 and kNoLinks that Record() fills
    // in.
    save.record.uniqueId = old.uniqueId;
    save.record.stamp = save.oldRecord.stamp;
    save.record.linkField = save.oldRecord.linkField;
    save.text = text;
    save.calendarDate = {static_cast<std::int32_t>(day), 4, 2003};
    return save;
  }
  RecurrenceRule Weekly(int firstDay, int lastDay) {
    RecurrenceRule rule = NewRecurrenceRule(firstDay, 4, 2003);
    // A new rule ends on the day it starts, so the end has to be set here. 15 April 2003 is a
    // Tuesday: Weekly(15, 29) falls on the 15th, 22nd and 29th.
    rule.lastDay = static_cast<std::uint8_t>(lastDay);
    rule.dayMask = 1 << 1;  // Tuesdays
    return rule;
  }
  std::vector<std::string> Files() {
    std::vector<std::string> bytes;
    // A refused save has to leave these three files equal byte for byte, which also catches
    // changes that a day's rows would not show.
    for (const char* name : {"organiz.fl", "organiz.emp", "unique.fl"})
      bytes.push_back(ReadWholeFile(folder_.File(name)));
    return bytes;
  }
};

// Follows one appointment through creation and a move to the next day: the id given at creation
// and the link field written by hand must both survive, and the old day must end up empty.
TEST_F(AppointmentSaveTest, ANewSingleTakesItsDateAndAnIdAndAnEditKeepsItAndItsLinks) {
  AppointmentSave made = New(Record(15, 9, 0, 30), "Budget review");
  EXPECT_GE(+made.record.uniqueId, 0);
  EXPECT_EQ(Day(15).size(), 1u);

  std::vector<std::int32_t> moved;
  // Installed after the first store, so that moved holds ids from the edit's calls alone. Exactly
  // one call with the kept id is expected.
  InstallHooks(
      ItemLinkHooks{nullptr, [&](int, std::int32_t id, std::int32_t) { moved.push_back(id); }});
  AppointmentItem old = Stored(15, 0);
  AppointmentRecord linked;
  PackAppointmentOnDate(old, 15, 4, 2003, &linked);
  // The link field is written straight into the stored record, at its own position, without going
  // through the dialog's save. Edit() below then reads the 2 back and carries it over.
  linked.linkField = 2;
  ASSERT_EQ(WriteItemRecord(&linked, old.recordPosition, sizeof linked),
            static_cast<std::int32_t>(sizeof linked));

  AppointmentSave edit = Edit(15, Record(16, 20, 0, 60), "Budget review moved");
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &edit, {}), SaveOutcome::kStored);
  EXPECT_TRUE(Day(15).empty());
  AppointmentItem now = Stored(16, 0);
  EXPECT_EQ(+now.uniqueId, +old.uniqueId);
  EXPECT_EQ(now.start, ListTime(20, 0)) << "times outside the working day are kept";
  EXPECT_EQ(+now.linkField, 2);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], +old.uniqueId);
}

TEST_F(AppointmentSaveTest, AnEditThatCannotBeStoredKeepsTheOldOneByteForByte) {
  New(Record(15, 9, 0, 30), "Budget review");
  New(Record(15, 10, 0, 30), "Weekly planning");
  // Answers every clash with 0, so the save gets no other time. It is installed once both
  // appointments are stored.
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 0; }});
  std::vector<std::string> before = Files();
  // Moves the 9:00 appointment onto 10:00, where "Weekly planning" already starts. The save has to
  // give up without having removed the old record.
  AppointmentSave edit = Edit(15, Record(15, 10, 0, 30), "Budget review");
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &edit, {}), SaveOutcome::kNotStored);
  EXPECT_EQ(Files(), before);
}

// Tries the same impossible rule twice, first as a new appointment and then as an edit of a stored
// single. The second half matters because turning a single into a series replaces it: the rule
// must be found empty before the single is touched.
TEST_F(AppointmentSaveTest, ARuleWithoutADayStoresNothingAndKeepsTheSingle) {
  std::vector<std::string> before = Files();
  AppointmentRecord series = Record(15, 9, 0, 30);
  series.rule = Weekly(16, 19);
  series.rule.dayMask = 1 << 6;  // Sundays: none from Wednesday the 16th to Saturday the 19th
  AppointmentSave save;
  save.record = series;
  save.text = "Never";
  save.calendarDate = {15, 4, 2003};
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &save, {}), SaveOutcome::kNoOccurrence);
  EXPECT_EQ(Files(), before);

  New(Record(15, 9, 0, 30), "Budget review");
  before = Files();
  AppointmentSave edit = Edit(15, series, "Budget review");
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &edit, {}), SaveOutcome::kNoOccurrence);
  EXPECT_EQ(Files(), before);
}

// Goes both ways through the same appointment. The single on the 15th becomes three Tuesdays, then
// an edit made on the 22nd turns the whole series into one appointment on the 23rd.
TEST_F(AppointmentSaveTest, ASingleBecomesASeriesAndASeriesASingle) {
  New(Record(15, 9, 0, 30), "Planning");
  AppointmentRecord series = Record(15, 9, 0, 30);
  series.rule = Weekly(15, 29);
  AppointmentSave edit = Edit(15, series, "Planning");
  ASSERT_EQ(SaveAppointment(CalendarRecordSet(), &edit, {}), SaveOutcome::kStored);
  EXPECT_EQ(Day(15).size(), 1u);
  EXPECT_EQ(Day(22).size(), 1u);
  EXPECT_EQ(Day(29).size(), 1u);

  bool asked = false;
  AppointmentSaveQuestions questions;
  questions.confirmSeriesReplaced = [&] {
    asked = true;
    return true;
  };
  // The new record has no recurrence rule, which is what makes this a replacement of the series.
  // The occurrence on the 15th disappears too, although it lies before the day being edited.
  AppointmentSave back = Edit(22, Record(23, 11, 0, 30), "Planning once");
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &back, questions), SaveOutcome::kStored);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Day(15).empty());
  EXPECT_TRUE(Day(22).empty());
  EXPECT_TRUE(Day(29).empty());
  ASSERT_EQ(Day(23).size(), 1u);
}

// The replacement for the series lands on 23 April at 11:00, where "Dentist" starts, and the hook
// refuses another time. Each Tuesday must show its occurrence again, and the 23rd must hold one
// appointment, not two.
TEST_F(AppointmentSaveTest, ASeriesWhoseSingleCannotBeStoredComesBack) {
  AppointmentRecord series = Record(15, 9, 0, 30);
  series.rule = Weekly(15, 29);
  New(series, "Planning");
  New(Record(23, 11, 0, 30), "Dentist");
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 0; }});
  AppointmentSave back = Edit(22, Record(23, 11, 0, 30), "Planning once");
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &back, {}), SaveOutcome::kNotStored);
  EXPECT_EQ(Day(15).size(), 1u);
  EXPECT_EQ(Day(22).size(), 1u);
  EXPECT_EQ(Day(29).size(), 1u);
  EXPECT_EQ(Day(23).size(), 1u);
}

TEST_F(AppointmentSaveTest, CancellingTheChangeQuestionStoresNothingAndSaysSo) {
  AppointmentRecord series = Record(15, 9, 0, 30);
  series.rule = Weekly(15, 29);
  New(series, "Planning");
  std::vector<std::string> before = Files();
  AppointmentSaveQuestions questions;
  // An answer of -1 cancels, 0 changes the one occurrence, and AllOccurrences() further down
  // answers 1.
  questions.askRecurrenceChange = [] { return -1; };
  AppointmentSave edit = Edit(22, series, "Planning, room 2");
  // Uses the rule as the database holds it, so that the edit leaves the recurrence alone and
  // differs in its text.
  edit.record.rule = Stored(22, 0).rule;
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &edit, questions), SaveOutcome::kDeclined);
  EXPECT_EQ(Files(), before);

  questions.askRecurrenceChange = [] { return 0; };  // just this one
  // The same edit can be saved again because the declined attempt left the files unchanged, so its
  // old record and position still hold.
  EXPECT_EQ(SaveAppointment(CalendarRecordSet(), &edit, questions), SaveOutcome::kStored);
  EXPECT_NE(Day(22)[0].find("room 2"), std::string::npos);
  EXPECT_EQ(Day(29)[0].find("room 2"), std::string::npos);
}

TEST_F(AppointmentSaveTest, AnEditUnderFileFaultsLeavesTheDayAsBeforeOrAsAfter) {
  New(Record(15, 9, 0, 30), "Budget review");
  std::vector<std::string> before15 = Day(15);
  // Round n lets n - 1 file operations through and fails the next. Once a save ends without the
  // fault firing, every operation of that save has had its turn and the loop stops.
  for (int nth = 1; nth < 60; ++nth) {
    // Built before the fault is armed, so that reading the old appointment does not use up the
    // count.
    AppointmentSave edit = Edit(15, Record(15, 11, 0, 30), "Budget review later");
    ArmFileFault(nth, FaultMode::FailOperation);
    SaveOutcome outcome = SaveAppointment(CalendarRecordSet(), &edit, {});
    bool fired = FileFaultFired();
    DisarmFileFault();
    // Read after disarming; otherwise a fault that had not fired yet could hit this reading
    // instead of the save.
    std::vector<std::string> now = Day(15);
    // Two rows would mean that old and new are both stored, none that the appointment was lost.
    ASSERT_EQ(now.size(), 1u) << "fault at " << nth;
    if (outcome == SaveOutcome::kStored) {
      EXPECT_NE(now[0].find("later"), std::string::npos);
    } else {
      EXPECT_EQ(now, before15) << "fault at " << nth;
    }
    if (outcome == SaveOutcome::kStored) {
      // Put it back for the next round.
      AppointmentSave undo = Edit(15, Record(15, 9, 0, 30), "Budget review");
      ASSERT_EQ(SaveAppointment(CalendarRecordSet(), &undo, {}), SaveOutcome::kStored);
      // The undo is a save of its own, so the rows to compare with are read again.
      before15 = Day(15);
    }
    if (!fired) break;
  }
}

// The other five ways of a save under a failing file operation at every step: every day then
// holds what it held before the save or what it holds after one without faults.
struct SavePath {
  const char* name;
  std::function<void(AppointmentSaveTest&)> before;  // the appointments the save starts from
  std::function<AppointmentSave(AppointmentSaveTest&)> save;
};

class AppointmentSaveFaultTest : public AppointmentSaveTest {
 protected:
  using FolderBytes = std::map<std::string, std::string>;
  using Days = std::vector<std::vector<std::string>>;

  // Takes every file of the folder, not just the three that Files() compares, so that Restart()
  // can rebuild the folder from it.
  FolderBytes Folder() {
    FolderBytes files;
    std::vector<std::string> names;
    ListFolderFiles(folder_.path(), &names);
    for (const std::string& name : names) files[name] = ReadWholeFile(folder_.File(name));
    return files;
  }
  // Reopens the database, with the given files if there are any and otherwise with those on disk,
  // so that what is read next comes from the files. It returns void because ASSERT needs that.
  void Restart(const FolderBytes* files) {
    // Closed before the files are exchanged, so that no open data refers to the old ones.
    CloseAllData();
    if (files) {
      std::vector<std::string> names;
      ListFolderFiles(folder_.path(), &names);
      // Everything goes first, because a failed save may have left a file that the set does not
      // contain and writing alone would not remove it.
      for (const std::string& name : names) DeleteFileByName(folder_.File(name));
      for (const auto& [name, bytes] : *files)
        ASSERT_TRUE(WriteWholeFile(folder_.File(name), bytes));
    }
    ASSERT_EQ(OpenAllData(), 1);
  }
  // The texts and starts of the days the paths touch (ids may be handed out anew).
  Days Shown() {
    // Entry 0 is 14 April, so a failure message adds 14 to the index. The range has one day of
    // margin on either side of the series from the 15th to the 29th.
    Days days;
    for (int day = 14; day <= 30; ++day) {
      std::vector<std::string> rows;
      for (std::string row : Day(day)) rows.push_back(row.substr(0, row.find(" id ")));
      days.push_back(rows);
    }
    return days;
  }
  static std::string Join(const std::vector<std::string>& rows) {
    std::string joined;
    for (const std::string& row : rows) joined += "[" + row + "]";
    return joined;
  }
  AppointmentSaveQuestions AllOccurrences() {
    AppointmentSaveQuestions questions;
    // Answers the question for a changed series. confirmSeriesReplaced stays unset, and the path
    // from series to single is still expected to be stored.
    questions.askRecurrenceChange = [] { return 1; };
    return questions;
  }
};

// For each path, one save without faults gives the expected result; then the save is repeated from
// the same starting files with a fault at operation 1, 2, 3 and so on.
TEST_F(AppointmentSaveFaultTest, EveryOtherSavePathLeavesEachDayAsBeforeOrAsAfter) {
  auto weekly = [](AppointmentSaveTest& t) {
    AppointmentRecord series = t.Record(15, 9, 0, 30);
    series.rule = t.Weekly(15, 29);
    return series;
  };
  // "Gym" gives the paths for new appointments something that must survive: at 8:00 on the 15th
  // beside the new single, and on the 22nd in the middle of the new series.
  const SavePath paths[] = {
      {"new single", [](AppointmentSaveTest& t) { t.New(t.Record(15, 8, 0, 30), "Gym"); },
       [](AppointmentSaveTest& t) {
         AppointmentSave save;
         save.record = t.Record(15, 9, 0, 30);
         save.text = "Budget review";
         save.calendarDate = {15, 4, 2003};
         return save;
       }},
      {"new series", [](AppointmentSaveTest& t) { t.New(t.Record(22, 8, 0, 30), "Gym"); },
       [weekly](AppointmentSaveTest& t) {
         AppointmentSave save;
         save.record = weekly(t);
         save.text = "Planning";
         save.calendarDate = {15, 4, 2003};
         return save;
       }},
      {"single to series",
       [](AppointmentSaveTest& t) { t.New(t.Record(15, 9, 0, 30), "Planning"); },
       [weekly](AppointmentSaveTest& t) { return t.Edit(15, weekly(t), "Planning"); }},
      {"series to single", [weekly](AppointmentSaveTest& t) { t.New(weekly(t), "Planning"); },
       [](AppointmentSaveTest& t) { return t.Edit(22, t.Record(23, 11, 0, 30), "Planning once"); }},
      {"series changed", [weekly](AppointmentSaveTest& t) { t.New(weekly(t), "Planning"); },
       [weekly](AppointmentSaveTest& t) {
         AppointmentSave save = t.Edit(22, weekly(t), "Planning, room 2");
         save.record.rule = t.Stored(22, 0).rule;
         return save;
       }},
  };
  for (const SavePath& path : paths) {
    SCOPED_TRACE(path.name);
    Restart(nullptr);
    // Kept to clear the folder after the path, so that the next one does not start with its
    // appointments.
    const FolderBytes empty = Folder();
    path.before(*this);
    // Closing and opening again before the copy is made means that start holds what the
    // preparation left on disk.
    Restart(nullptr);
    const FolderBytes start = Folder();
    const Days before = Shown();
    AppointmentSave clean = path.save(*this);
    ASSERT_EQ(SaveAppointment(CalendarRecordSet(), &clean, AllOccurrences()), SaveOutcome::kStored);
    Restart(nullptr);
    const Days after = Shown();
    // If the save changed nothing, before and after would be equal and the sweep could not tell a
    // finished save from one that never happened.
    ASSERT_NE(before, after);
    for (int nth = 1; nth < 400; ++nth) {
      // Each round starts from the same bytes, so operation n is reached from the same state
      // whatever the previous round left behind.
      Restart(&start);
      AppointmentSave save = path.save(*this);
      ArmFileFault(nth, FaultMode::FailOperation);
      try {
        // The outcome is not looked at, since the days themselves are checked below.
        SaveAppointment(CalendarRecordSet(), &save, AllOccurrences());
      } catch (const std::exception&) {
        Restart(nullptr);  // a fatal store error ends the program: what did it leave?
      }
      const bool fired = FileFaultFired();
      DisarmFileFault();
      const Days now = Shown();
      // Days are judged one by one. A series cut short may therefore show the new state on the
      // 15th and the old one on the 22nd, but no single day may hold a mixture or lose its other
      // appointments.
      for (std::size_t day = 0; day < now.size(); ++day)
        EXPECT_TRUE(now[day] == before[day] || now[day] == after[day])
            << "fault at " << nth << ", " << 14 + day << " April: " << Join(now[day]) << " / "
            << Join(before[day]) << " / " << Join(after[day]);
      if (!fired) break;
    }
    Restart(&empty);
  }
}

}  // namespace
