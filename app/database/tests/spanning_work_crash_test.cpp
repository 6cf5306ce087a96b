// Crash sweeps over the work that spans files, as a user does it on a whole database: link
// pairs stored, broken, moved and deleted with their project, a recurring series and a folder's
// notes deleted, and an item of every section deleted into the bin with its links (a row per
// step in kSteps). After a crash at any file operation (or a power loss, which also loses the
// writes not yet flushed), and a second crash while the next start settles it, the next start
// finds each step whole or absent: every record of every store, the link records and the bin
// compared whole. Each step must also do what it is for, so that a step that does nothing (a
// remover that removes nothing) fails the sweep, and a step that is not journaled is caught.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "app/database/database.h"
#include "links/bin_delete.h"
#include "links/folder_notes_delete.h"
#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "links/series_delete.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/intent_journal.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/expense_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_global.h"
#include "store/sections/planner_store.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/tests/crash_database.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

// A whole record as a short text: its bytes' hash.
template <typename Record>
std::string Whole(const Record& record) {
  char text[16];
  std::snprintf(text, sizeof text, " %08x", IntentHash(&record, sizeof record));
  return text;
}

// What a start reads, every record whole: the contacts, the notes of the first two folders,
// the link records and projects, the appointments of the second half of April 2003, the
// to-dos, anniversaries, planner projects and expenses, and the bin. Each line starts with
// its kind and the item's name, so that a step can ask for an item.
std::string ReadDatabase() {
  std::string text;
  SetAddressGroupFilter(kAllAddressGroups);
  AddressRecord contact{};
  TheAddressBase().table.SelectIndex(kAddressNameIndex);
  for (int f = FirstInGroup(&contact); f == 1; f = NextInGroup(&contact))
    text += std::string("contact ") + contact.fields[1] + Whole(contact) + "\n";
  TheAddressBase().table.DeselectIndex();
  for (int folder : {0, 1}) {
    TheNoteStore().SelectNoteFolder(folder);
    NoteRecord note{};
    for (int i = 0; TheNoteStore().GetNoteAt(&note, i) == 1; ++i)
      text += std::string("note ") + note.title + Whole(note) + "\n";
  }
  TheNoteStore().SelectNoteFolder(0);
  RecordTable& links = TheLinkTable();
  LinkRecord link{};
  if (links.SelectIndex(kLinkIndexRecordNumber) == 0) {
    if (links.First(&link) == 0) do
        if (links.ReadCurrent(&link) == 0)
          text += "link " + std::to_string(link.a.id) + ">" + std::to_string(link.b.id) + " " +
                  std::to_string(link.project) + Whole(link) + "\n";
      while (links.Next() != -1);
    links.DeselectIndex();
  }
  LinkProjectStore projects;
  projects.OpenLinkProjectStore();
  for (const LinkProjectEntry& entry : projects.ListLinkProjects())
    text += std::string("project ") + entry.project.name + Whole(entry.project) + "\n";
  CalendarDayList& day = CalendarRecordSet();
  for (int date = 14; date <= 30; ++date) {
    AppointmentItem appointment{};
    day.SetDate(2003, 4, date);
    for (int i = 0; day.GetItemAt(&appointment, i) == 1; ++i) {
      // A series finished after a crash may store an occurrence in another free place of the
      // item file: the record is whole, its place is not part of it.
      appointment.recordPosition = 0;
      text += std::string("appointment ") + appointment.text + Whole(appointment) + "\n";
    }
  }
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  TodoItem todo = MakeEmptyTodoItem();
  for (int i = 0; TheTodoStore().GetTodoItemAt(&todo, i) == 1; ++i)
    text += std::string("todo ") + todo.text + Whole(todo) + "\n";
  for (const std::string& entry : AnniversaryMonthEntries(6, 2003))
    text += "anniversary " + entry + "\n";
  static PlannerProjectBar bars[1095];
  for (int i = 0, count = ReadPlannerProjectsOfYear(2003, bars); i < count; ++i)
    text += std::string("planner ") + bars[i].text + Whole(bars[i].record) + "\n";
  if (ExpenseStore* expenses = TheExpenseStore())
    for (int i = 0; i < expenses->GetExpenseCount(); ++i)
      text += std::string("expense ") + expenses->GetExpenseRecords()[i].typeName +
              Whole(expenses->GetExpenseRecords()[i]) + "\n";
  std::vector<BinRecord> bin;
  ReadBinRecords(&bin);
  for (const BinRecord& record : bin)
    text += "bin " + std::to_string(IntentHash(record.bytes.data(), record.bytes.size())) + "\n";
  return text;
}

bool Has(const std::string& state, const std::string& start) {
  return state.rfind(start, 0) == 0 || state.find("\n" + start) != std::string::npos;
}
int BinCount(const std::string& state) {
  int count = 0;
  for (std::size_t at = state.find("bin "); at != std::string::npos;
       at = state.find("\nbin ", at + 1))
    ++count;
  return count;
}

// The items the work starts from; the same in every folder, as every folder is made alike.
struct Items {
  AddressRecord ann{}, bo{};
  NoteRecord plan{}, memo{}, trip{}, list{};
  AppointmentItem lunch{}, course{}, gym{}, yoga{};
  std::int32_t workProject = -1;
  TodoItem rent{};
  AnniversaryRecord birthday{};
  PlannerProjectRecord fair{};
  std::int32_t fairPosition = -1;
  std::int32_t mealsId = -1;
};
Items g_items;

LinkEnd End(const NoteRecord& note) {
  return {note.id, kSectionNotes, note.recordPosition};
}
LinkEnd End(const AddressRecord& contact) {
  return {contact.uniqueId, kSectionAddressBook, contact.recordNumber};
}
LinkEnd End(const AppointmentItem& appointment) {
  return {appointment.uniqueId, kSectionCalendar, appointment.recordPosition};
}

NoteRecord AddNote(const char* title, int folder) {
  NoteRecord note{};
  CopyFixedText(note.title, title);
  note.linkField = -1;
  note.day = 14, note.month = 4, note.year = 2003;
  InitSyncStamp(&note.stamp);
  EXPECT_EQ(TheNoteStore().InsertNote(&note, title, 5, folder, false), 1);
  return note;
}

AddressRecord AddContact(const char* name) {
  AddressRecord contact{};
  CopyFixedText(contact.fields[1], name);
  EXPECT_EQ(InsertAddressIntoGroup(&contact, 2), 1);
  return contact;
}

AppointmentItem AddAppointment(int day, int hour, const char* text, int lastDay) {
  CalendarDayList& list = CalendarRecordSet();
  EXPECT_EQ(list.SetDate(2003, 4, day), 1);
  AppointmentItem item = MakeEmptyItem(hour * 12);
  item.end = item.start;
  ++item.end.hour;
  CopyFixedText(item.text, text);
  InitSyncStamp(&item.stamp);
  if (lastDay == day) {
    EXPECT_EQ(list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1), 1);
    return item;
  }
  item.rule.kind = kRecurDaily;
  item.rule.weekends = 1;
  item.rule.interval = 1;
  item.rule.firstDay = static_cast<std::uint8_t>(day);
  item.rule.firstMonth = item.rule.lastMonth = 4;
  item.rule.firstYear = item.rule.lastYear = 2003;
  item.rule.lastDay = static_cast<std::uint8_t>(lastDay);
  EXPECT_EQ(ExpandRecurrence(list, &item, text, static_cast<std::int32_t>(std::strlen(text)) + 1),
            1);
  return item;  // with the series id
}

// The occurrence of a series on a day, as stored; false when there is none.
bool FindOccurrence(int day, AppointmentItem* item, const AppointmentItem& series) {
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(2003, 4, day) != 1) return false;
  for (int i = 0; list.GetItemAt(item, i) == 1; ++i)
    if (item->seriesId == series.seriesId) return true;
  return false;
}
bool FindOccurrence(int day, AppointmentItem* item) {
  return FindOccurrence(day, item, g_items.course);
}

// The series as the handheld's delete finds it, by its first occurrence.
bool DeleteGymAsTheHandheld() {
  AppointmentItem first{};
  return FindOccurrence(21, &first, g_items.gym) &&
         DeleteSeries(CalendarRecordSet(), first, {21, 4, 2003}, {23, 4, 2003},
                      kRemoveAllOccurrences, true, SeriesDeleter::kHandheld)
                 .removed == 1;
}

// The series of 24 to 26 April edited to run to the 28th, as the appointment editor saves it.
bool LengthenYoga() {
  AppointmentItem old{};
  if (!FindOccurrence(24, &old, g_items.yoga)) return false;
  AppointmentItem longer = old;
  longer.rule.lastDay = 28;
  const char text[] = "Yoga";
  return ChangeRecurringItem(CalendarRecordSet(), nullptr, &old, &longer, text, sizeof text,
                             {24, 4, 2003}, {28, 4, 2003}, false) == 1;
}

int Count(const std::string& state, const std::string& start) {
  int count = 0;
  for (std::size_t at = state.find(start); at != std::string::npos; at = state.find(start, at + 1))
    count += at == 0 || state[at - 1] == '\n';
  return count;
}

void MakeItems(const std::string& folder) {
  SetDatabaseFolder(folder);
  ASSERT_EQ(OpenAllData(), 1);
  Items& it = g_items;
  it = Items{};
  it.ann = AddContact("Ann Lee");
  it.bo = AddContact("Bo Ng");
  it.plan = AddNote("Plan", 0);
  it.memo = AddNote("Memo", 0);
  it.trip = AddNote("Trip", 1);
  it.list = AddNote("List", 1);
  it.lunch = AddAppointment(14, 12, "Lunch", 14);
  it.course = AddAppointment(16, 9, "Course", 18);
  it.gym = AddAppointment(21, 7, "Gym", 23);
  it.yoga = AddAppointment(24, 18, "Yoga", 26);
  ASSERT_EQ(StoreLinkPair(End(it.memo), End(it.ann), 0), 1);
  ASSERT_EQ(StoreLinkPair(End(it.lunch), End(it.ann), 0), 1);
  ASSERT_EQ(StoreLinkPair(End(it.lunch), End(it.bo), 0), 1);
  ASSERT_EQ(StoreLinkPair(End(it.trip), End(it.ann), 0), 1);
  AppointmentItem second{};
  ASSERT_TRUE(FindOccurrence(17, &second));
  ASSERT_EQ(StoreLinkPair(End(second), End(it.bo), 0), 1);
  AppointmentItem yoga{};
  ASSERT_TRUE(FindOccurrence(25, &yoga, it.yoga));
  ASSERT_EQ(StoreLinkPair(End(yoga), End(it.ann), 0), 1);
  LinkProjectStore projects;
  ASSERT_EQ(projects.OpenLinkProjectStore(), 1);
  LinkProjectRecord work{};
  CopyFixedText(work.name, "Work");
  ASSERT_EQ(projects.InsertLinkProject(&work, "", 1, -1), 1);
  it.workProject = work.id;
  ASSERT_EQ(StoreLinkPair(End(it.list), End(it.bo), it.workProject), 1);
  ASSERT_EQ(StoreLinkPair(End(it.memo), End(it.bo), it.workProject), 1);

  it.rent = MakeEmptyTodoItem();
  it.rent.startDay = it.rent.endDay = 15;
  it.rent.startMonth = it.rent.endMonth = 4;
  it.rent.startYear = it.rent.endYear = 2003;
  CopyFixedText(it.rent.text, "Pay the rent");
  ASSERT_EQ(TheTodoStore().InsertTodoRecord(&it.rent, "Pay the rent", 13, false), 1);
  it.birthday = AnniversaryRecord{0, 6, 21, 1007};
  ASSERT_EQ(InsertAnniversary(&it.birthday, "Anna's birthday", 16), 1);
  it.fair.startYear = it.fair.endYear = 2003;
  it.fair.startMonth = it.fair.endMonth = 5;
  it.fair.startDay = 1, it.fair.endDay = 20;
  it.fair.key = 3, it.fair.row = 1, it.fair.linkField = -1;
  ASSERT_EQ(InsertPlannerProject(&it.fair, "Harbour fair", 13, &it.fairPosition), 1);
  ExpenseRecord meals{};
  meals.used = 1;
  meals.day = 9, meals.month = 4, meals.year = 2003;
  CopyFixedText(meals.amount, "12.50");
  CopyFixedText(meals.typeName, "Meals");
  ASSERT_EQ(TheExpenseStore()->AddExpense(meals), 1);
  ExpenseRecord stored{};
  ASSERT_EQ(TheExpenseStore()->GetCurrentExpense(&stored), 1);
  it.mealsId = stored.id;
  CloseAllData();
}

bool DeleteNoteIntoBin(const NoteRecord& wanted) {
  TheNoteStore().SelectNoteFolder(0);
  NoteRecord stored{};
  for (int i = 0; TheNoteStore().GetNoteAt(&stored, i) == 1; ++i) {
    if (stored.id != wanted.id) continue;
    const BinDeleteItem item{kSectionNotes, stored.id, stored.recordPosition, &stored,
                             sizeof stored};
    return DeleteIntoBin(item) == 1;
  }
  return false;
}

bool DeleteLunchIntoBin() {
  CalendarDayList& day = CalendarRecordSet();
  AppointmentItem stored{};
  stored.uniqueId = g_items.lunch.uniqueId;
  if (day.SetDate(2003, 4, 14) != 1 || day.FindItemById(&stored) != 1) return false;
  AppointmentRecord record{};
  day.PackItem(&record, stored);
  const BinDeleteItem item{kSectionCalendar, stored.uniqueId, stored.recordPosition, &record,
                           sizeof record};
  return DeleteIntoBin(item) == 1;
}

// The remover a section's window passes; a test may put one in that does nothing.
std::function<int(const TodoItem&)> g_removeTodo = [](const TodoItem& item) {
  return TheTodoStore().DeleteTodoRecord(item, false);
};

bool DeleteTodoIntoBin() {
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  TodoItem item = MakeEmptyTodoItem();
  if (TheTodoStore().GetTodoItemAt(&item, 0) != 1) return false;
  const BinDeleteItem binned{kSectionTodo, item.id, item.recordPosition, &item, sizeof item};
  return DeleteIntoBin(binned, [&] { return g_removeTodo(item); }) == 1;
}

bool DeleteAnniversaryIntoBin() {
  std::vector<std::string> entries = AnniversaryMonthEntries(6, 2003);
  if (entries.empty()) return false;
  AnniversaryRecord record{};
  ParseAnniversaryListText(entries[0].c_str(), &record);
  const BinDeleteItem binned{kSectionAnniversary, -1, record.position, &record, sizeof record};
  return DeleteIntoBin(binned) == 1;
}

bool DeletePlannerIntoBin() {
  const BinDeleteItem binned{kSectionPlanner, g_items.fair.id, g_items.fairPosition, &g_items.fair,
                             sizeof g_items.fair};
  return DeleteIntoBin(binned) == 1;
}

bool DeleteExpenseIntoBin() {
  ExpenseStore* expenses = TheExpenseStore();
  if (!expenses || expenses->GetExpenseCount() != 1) return false;
  const ExpenseRecord record = expenses->GetExpenseRecords()[0];
  const BinDeleteItem binned{kSectionExpenses, record.id, record.position, &record, sizeof record};
  return DeleteIntoBin(binned) == 1;
}

// A step's work and what must be true once it is done.
struct Step {
  const char* name;
  std::function<bool()> work;
  std::function<bool(const std::string& before, const std::string& after)> done;
};

std::string LinkLine(const NoteRecord& from, const AddressRecord& to) {
  return "link " + std::to_string(from.id) + ">" + std::to_string(to.uniqueId) + " ";
}
std::string LinkLine(const AddressRecord& from, const NoteRecord& to) {
  return "link " + std::to_string(from.uniqueId) + ">" + std::to_string(to.id) + " ";
}

// Deleted: the item's line is gone and the bin holds one more record.
auto IntoBin(std::string line) {
  return [line](const std::string& before, const std::string& after) {
    return Has(before, line) && !Has(after, line) && BinCount(after) == BinCount(before) + 1;
  };
}

std::vector<Step> Steps() {
  const Items& it = g_items;
  return {
      {"link pair", [] { return StoreLinkPair(End(g_items.plan), End(g_items.ann), 0) == 1; },
       [&it](const std::string&, const std::string& after) {
         return Has(after, LinkLine(it.plan, it.ann)) && Has(after, LinkLine(it.ann, it.plan));
       }},
      {"broken link", [] { return BreakLink(End(g_items.memo), End(g_items.ann), 0) == 1; },
       [&it](const std::string&, const std::string& after) {
         return !Has(after, LinkLine(it.memo, it.ann)) && !Has(after, LinkLine(it.ann, it.memo));
       }},
      {"links moved away",
       [] {
         return MoveLinksInTable(kSectionNotes, g_items.trip.id,
                                 g_items.trip.recordPosition + 4096) == 1;
       },
       [](const std::string& before, const std::string& after) { return before != after; }},
      {"links moved back",
       [] {
         return MoveLinksInTable(kSectionNotes, g_items.trip.id, g_items.trip.recordPosition) == 1;
       },
       [](const std::string& before, const std::string& after) { return before != after; }},
      {"project's links deleted",
       [] {
         LinkProjectStore projects;
         return projects.OpenLinkProjectStore() == 1 &&
                DeleteProjectLinks(&projects, g_items.workProject) == 1;
       },
       [&it](const std::string&, const std::string& after) {
         return !Has(after, "project Work") &&
                after.find(" " + std::to_string(it.workProject) + " ") == std::string::npos;
       }},
      {"series deleted",
       [] {
         AppointmentItem first{};
         return FindOccurrence(16, &first) &&
                DeleteSeries(CalendarRecordSet(), first, {16, 4, 2003}, {18, 4, 2003},
                             kRemoveAllOccurrences, true)
                        .removed == 1;
       },
       [](const std::string& before, const std::string& after) {
         return Has(before, "appointment Course") && !Has(after, "appointment Course") &&
                BinCount(after) == BinCount(before) + 1;
       }},
      {"series deleted by the handheld", DeleteGymAsTheHandheld,
       [](const std::string& before, const std::string& after) {
         return Has(before, "appointment Gym") && !Has(after, "appointment Gym") &&
                BinCount(after) == BinCount(before) + 1;
       }},
      {"series' rule changed", LengthenYoga,
       [](const std::string& before, const std::string& after) {
         return Count(before, "appointment Yoga") == 3 && Count(after, "appointment Yoga") == 5;
       }},
      {"folder's notes deleted",
       [] {
         TheNoteStore().SelectNoteFolder(1);
         const bool deleted = DeleteFolderNotes(TheNoteStore()) == 1;
         TheNoteStore().SelectNoteFolder(0);
         return deleted;
       },
       [](const std::string& before, const std::string& after) {
         return Has(before, "note Trip") && !Has(after, "note Trip") && !Has(after, "note List");
       }},
      {"note into the bin", [] { return DeleteNoteIntoBin(g_items.plan); }, IntoBin("note Plan")},
      {"note with a link into the bin", [] { return DeleteNoteIntoBin(g_items.memo); },
       IntoBin("note Memo")},
      {"contact into the bin",
       [] {
         const BinDeleteItem item{kSectionAddressBook, g_items.bo.uniqueId, g_items.bo.recordNumber,
                                  &g_items.bo, sizeof g_items.bo};
         return DeleteIntoBin(item) == 1;
       },
       IntoBin("contact Bo Ng")},
      {"appointment into the bin", DeleteLunchIntoBin, IntoBin("appointment Lunch")},
      {"to-do into the bin", DeleteTodoIntoBin, IntoBin("todo Pay the rent")},
      {"anniversary into the bin", DeleteAnniversaryIntoBin, IntoBin("anniversary ")},
      {"planner project into the bin", DeletePlannerIntoBin, IntoBin("planner Harbour fair")},
      {"expense into the bin", DeleteExpenseIntoBin, IntoBin("expense Meals")},
  };
}

class SpanningWorkCrashTest : public DatabaseCrashSweepTest {
 protected:
  void TearDown() override {
    g_removeTodo = [](const TodoItem& item) {
      return TheTodoStore().DeleteTodoRecord(item, false);
    };
    DatabaseCrashSweepTest::TearDown();
  }

  // Runs the steps once without a crash, each of which must do what it is for, then sweeps
  // crashes of the model over them.
  void Sweep(const std::vector<Step>& steps, CrashModel model, int maxPoints) {
    TestFolder start{"start"};
    MakeItems(start.path());
    std::vector<std::string> states;
    {
      TestFolder folder{"work"};
      ASSERT_TRUE(CopyFolderFiles(start.path(), folder.path()));
      SetDatabaseFolder(folder.path());
      ASSERT_EQ(OpenAllData(), 1);
      states.push_back(ReadDatabase());
      for (const Step& step : steps) {
        EXPECT_TRUE(step.work()) << step.name;
        states.push_back(ReadDatabase());
        EXPECT_TRUE(step.done(states[states.size() - 2], states.back()))
            << step.name << " did not do its work; found:\n"
            << states.back();
      }
      CloseAllData();
      EXPECT_FALSE(NameExists(JoinPath(folder.path(), kIntentJournalName)));
    }
    const int stepCount = static_cast<int>(steps.size());
    int ended = -1;
    auto run = [&](const std::string& folder) {
      ended = -1;
      CloseDatabaseAtEnd drop;
      SetDatabaseFolder(folder);
      OpenAllData();
      if (CrashHappened()) return;
      MarkWorkloadStart();
      for (ended = 0; ended < stepCount; ++ended) {
        bool ok = steps[static_cast<std::size_t>(ended)].work();
        if (CrashHappened()) return;
        EXPECT_TRUE(ok) << steps[static_cast<std::size_t>(ended)].name << " failed without a crash";
      }
      MarkWorkloadEnd();
    };
    auto check = [&](const std::string& folder, int nth) {
      if (ended < 0) return;  // cut short while the database was opened: nothing done yet
      SetDatabaseFolder(folder);
      RunWithCrashAt(1 + nth * 13 % 300, [&] {
        CloseDatabaseAtEnd drop;
        OpenAllData();
      });
      ASSERT_EQ(OpenAllData(), 1);
      const std::string found = ReadDatabase();
      CloseAllData();
      const std::string& whole = states[static_cast<std::size_t>(ended)];
      const bool inFlight = ended < stepCount && found == states[ended + 1];
      EXPECT_TRUE(found == whole || inFlight)
          << ended << " steps had ended; found:\n"
          << found << "expected:\n"
          << whole << (ended < stepCount ? "or:\n" + states[ended + 1] : std::string());
      EXPECT_FALSE(NameExists(JoinPath(folder, kIntentJournalName)));
    };
    CrashSweepResult result = SweepCrashes(
        "work over several files", maxPoints, run, check, model,
        [&](const std::string& folder) { ASSERT_TRUE(CopyFolderFiles(start.path(), folder)); });
    EXPECT_GE(result.crashPoints, 40);
  }
};

TEST_F(SpanningWorkCrashTest, EveryStepIsWholeOrAbsentAfterACrash) {
  Sweep(Steps(), CrashModel::kProcessTornWrites, 80);
}

#ifndef _WIN32
// The Windows backend has no power-loss model (a power loss is a process crash there).
TEST_F(SpanningWorkCrashTest, EveryStepIsWholeOrAbsentAfterAPowerLoss) {
  Sweep(Steps(), CrashModel::kPowerLoss, 60);
}
#endif

// The sweep can fail: a to-do "deleted" by a remover that removes nothing, a to-do delete whose
// bin copy and removal are not journaled (a crash between them leaves the to-do both in its
// store and in the bin), and a series' rule change that is not journaled (a crash between the
// old series' removal and the new one's leaves neither whole).
TEST_F(SpanningWorkCrashTest, AStepThatDoesNothingOrIsNotJournaledFailsTheSweep) {
  const std::vector<Step> all = Steps();
  auto step = [&all](const char* name) {
    for (const Step& s : all)
      if (std::strcmp(s.name, name) == 0) return s;
    ADD_FAILURE() << name;
    return all.front();
  };
  const Step todo = step("to-do into the bin");
  struct Broken {
    const char* what;
    std::function<void()> breakIt;
    Step step;
    int points = 60;  // the rule change is long: the Windows build's quarter must reach its middle
  } broken[] = {
      {"a remover that removes nothing", [] { g_removeTodo = [](const TodoItem&) { return 1; }; },
       todo},
      {"a delete without its journal",
       [] {},
       {todo.name,
        [] {
          TheTodoStore().SetTodoFilterAll(false);
          TheTodoStore().ReloadTodoList();
          TodoItem item = MakeEmptyTodoItem();
          return TheTodoStore().GetTodoItemAt(&item, 0) == 1 &&
                 MoveToRecycleBin(item.recordPosition, kSectionTodo) == 1 &&
                 TheTodoStore().DeleteTodoRecord(item, false) == 1;
        },
        todo.done}},
      {"a rule change without its journal",
       [] {},
       {"series' rule changed",
        [] {
          SetSeriesReplaceHook(nullptr);
          return LengthenYoga();
        },
        step("series' rule changed").done},
       320},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.what);
    b.breakIt();
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      Sweep({b.step}, CrashModel::kProcess, b.points);
    }
    EXPECT_GT(failures.size(), 0) << "the sweep passed " << b.what;
    ResetDataStateForTests();
  }
}

}  // namespace
