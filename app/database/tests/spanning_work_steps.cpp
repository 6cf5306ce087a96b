// The items the sweeps start from, the steps, and the sweep over them.
#include "app/database/tests/spanning_work_steps.h"

#include <gtest/gtest.h>

#include <cstring>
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
#include "testsupport/test_folder.h"

// Holds nothing until ResetTodoRemover or a test assigns it, and calling an empty std::function
// throws, so one of them must run before DeleteTodoIntoBin.
std::function<int(const TodoItem&)> g_removeTodo;

void ResetTodoRemover() {
  g_removeTodo = [](const TodoItem& item) { return TheTodoStore().DeleteTodoRecord(item, false); };
}

namespace {

// The items the work starts from; the same in every folder, as every folder is made alike.
struct Items {
  AddressRecord ann{}, bo{};
  NoteRecord plan{}, memo{}, trip{}, list{};
  AppointmentItem lunch{}, course{}, gym{}, yoga{};
  std::int32_t homeProject = -1, workProject = -1;
  TodoItem rent{};
  AnniversaryRecord birthday{};
  PlannerProjectRecord fair{};
  std::int32_t fairPosition = -1;
  std::int32_t mealsId = -1;
};
// MakeItems fills this and the steps read it when they run, not when Steps builds the list. The
// ids and positions also hold in a copy of the folder's files, so a sweep can make the items once
// and run the steps on copies.
Items g_items;

// A link end is id, section and record position. The position comes from the copy passed in, so
// the record must have been stored before, and a copy taken before a move would name the old
// place.
LinkEnd End(const NoteRecord& note) {
  return {note.id, kSectionNotes, note.recordPosition};
}
LinkEnd End(const AddressRecord& contact) {
  return {contact.uniqueId, kSectionAddressBook, contact.recordNumber};
}
LinkEnd End(const AppointmentItem& appointment) {
  return {appointment.uniqueId, kSectionCalendar, appointment.recordPosition};
}

// The title doubles as the note's text. The 5 passed as length fits four letters and the
// terminating zero, so a title of another length needs another number here.
NoteRecord AddNote(const char* title, int folder) {
  NoteRecord note{};
  CopyFixedText(note.title, title);
  note.linkField = -1;
  note.day = 14, note.month = 4, note.year = 2003;
  InitSyncStamp(&note.stamp);
  EXPECT_EQ(TheNoteStore().InsertNote(&note, title, 5, folder, false), 1);
  // Returned after the insert because End later takes the id and the record position from this
  // copy.
  return note;
}

// EXPECT and not ASSERT, here and in the other Add helpers: a gtest ASSERT returns without a value
// and does not compile in a function that returns one.
AddressRecord AddContact(const char* name) {
  AddressRecord contact{};
  CopyFixedText(contact.fields[1], name);
  EXPECT_EQ(InsertAddressIntoGroup(&contact, 2), 1);
  return contact;
}

// Equal days store a single appointment; a later lastDay stores a daily series that includes both
// ends, so 16 and 18 give the 16th, 17th and 18th. The date is set first because the item goes
// into the list's current day.
AppointmentItem AddAppointment(int day, int hour, const char* text, int lastDay) {
  CalendarDayList& list = CalendarRecordSet();
  EXPECT_EQ(list.SetDate(2003, 4, day), 1);
  // Twelve units to the hour: hour 9 passes 108. The end is then the start with its hour raised by
  // one, which does not carry past midnight, so hour 23 would not work.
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
  // The series run over weekends, and the counts in Steps include those days: 26 April 2003 is a
  // Saturday and the 27th a Sunday.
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
  // Moves the shared calendar list to the given day and leaves it there. The match is by series
  // id, so other appointments of the day are passed over; after a false return the item may hold
  // one of those.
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
  // The dates are the first and last day MakeItems gave the series. The removed count is compared
  // with 1 although the series covers three days: it goes as one deletion, and the step likewise
  // expects one more record in the bin.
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
  // Old and new differ only in the rule's last day, so the three occurrences of 24 to 26 April
  // must become five. The old item is read from the store and not taken from g_items, so it is the
  // occurrence as it now stands.
  AppointmentItem longer = old;
  longer.rule.lastDay = 28;
  const char text[] = "Yoga";
  return ChangeRecurringItem(CalendarRecordSet(), nullptr, &old, &longer, text, sizeof text,
                             {24, 4, 2003}, {28, 4, 2003}, false) == 1;
}

// A series of three days added as the appointment dialog adds it.
bool AddSwim() {
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(2003, 4, 27) != 1) return false;
  AppointmentItem item = MakeEmptyItem(10 * 12);
  item.end = item.start;
  ++item.end.hour;
  CopyFixedText(item.text, "Swim");
  // The same stamp in every run (a new one is random): the runs are compared record by record.
  item.stamp = g_items.lunch.stamp;
  // Gives the copied stamp an id part of its own, still the same in each run, so that it does not
  // simply repeat Lunch's.
  item.stamp.recordIdLow = 0x5357494d;
  item.rule.kind = kRecurDaily;
  item.rule.weekends = 1;
  item.rule.interval = 1;
  item.rule.firstDay = 27;
  item.rule.lastDay = 29;
  item.rule.firstMonth = item.rule.lastMonth = 4;
  item.rule.firstYear = item.rule.lastYear = 2003;
  const char text[] = "Swim";
  return ExpandRecurrence(list, &item, text, sizeof text) == 1;
}

// Looks the note up again by id, because earlier steps may have changed the stored record since
// MakeItems kept its copy. Only folder 0 is searched, which is where Plan and Memo are; a note of
// folder 1 would give false.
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

// Only the id is set before FindItemById, which completes the item from the day's list; the day
// must therefore be the 14th, where MakeItems put it. The bin is handed the packed
// AppointmentRecord, not the AppointmentItem used in memory.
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

// Takes the first entry of the freshly loaded list, which is the rent because MakeItems stores no
// other to-do. The removal itself is passed in as a callback, which lets a test replace it through
// g_removeTodo.
bool DeleteTodoIntoBin() {
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  TodoItem item = MakeEmptyTodoItem();
  if (TheTodoStore().GetTodoItemAt(&item, 0) != 1) return false;
  const BinDeleteItem binned{kSectionTodo, item.id, item.recordPosition, &item, sizeof item};
  return DeleteIntoBin(binned, [&] { return g_removeTodo(item); }) == 1;
}

// The record is rebuilt from the text of the first entry of month 6, the month MakeItems stores
// the birthday under. The place of the id is filled with -1, so the position is what tells the
// record apart.
bool DeleteAnniversaryIntoBin() {
  std::vector<std::string> entries = AnniversaryMonthEntries(6, 2003);
  if (entries.empty()) return false;
  AnniversaryRecord record{};
  ParseAnniversaryListText(entries[0].c_str(), &record);
  const BinDeleteItem binned{kSectionAnniversary, -1, record.position, &record, sizeof record};
  return DeleteIntoBin(binned) == 1;
}

// Uses the copy and position kept by MakeItems without reading again; that holds as long as no
// earlier step changes the planner project.
bool DeletePlannerIntoBin() {
  const BinDeleteItem binned{kSectionPlanner, g_items.fair.id, g_items.fairPosition, &g_items.fair,
                             sizeof g_items.fair};
  return DeleteIntoBin(binned) == 1;
}

bool DeleteExpenseIntoBin() {
  ExpenseStore* expenses = TheExpenseStore();
  // Exactly one expense is required, so that index 0 can only be Meals; running the step again
  // after the delete gives false.
  if (!expenses || expenses->GetExpenseCount() != 1) return false;
  const ExpenseRecord record = expenses->GetExpenseRecords()[0];
  const BinDeleteItem binned{kSectionExpenses, record.id, record.position, &record, sizeof record};
  return DeleteIntoBin(binned) == 1;
}

// A step's work and what must be true once it is done.
std::string LinkLine(const NoteRecord& from, const AddressRecord& to) {
  // The closing space ends the second id: without it a search for 12>3 would also accept a line
  // for 12>34.
  return "link " + std::to_string(from.id) + ">" + std::to_string(to.uniqueId) + " ";
}
std::string LinkLine(const AddressRecord& from, const NoteRecord& to) {
  return "link " + std::to_string(from.uniqueId) + ">" + std::to_string(to.id) + " ";
}

// The link lines of a state.
std::vector<std::string> LinkLines(const std::string& state) {
  // A last line without a newline still counts: its end becomes the size of the text, and the next
  // start lies past it, which ends the loop.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < state.size();) {
    std::size_t end = state.find('\n', at);
    if (end == std::string::npos) end = state.size();
    if (state.compare(at, 5, "link ") == 0) lines.push_back(state.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Deleted: the item's line is gone and the bin holds one more record.
auto IntoBin(std::string line) {
  // The line is captured by value because the check outlives this call. Asking for the line in the
  // state before keeps a misspelt name from passing as a deletion.
  return [line](const std::string& before, const std::string& after) {
    return Has(before, line) && !Has(after, line) && BinCount(after) == BinCount(before) + 1;
  };
}

}  // namespace

void MakeItems(const std::string& folder) {
  SetDatabaseFolder(folder);
  ASSERT_EQ(OpenAllData(), 1);
  Items& it = g_items;
  // Clears what an earlier call left, since ids and positions of another folder mean nothing in
  // this one. The records come next and the links after them, because End needs stored ids and
  // positions.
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
  // Two projects, each with its own id: deleting one's links must leave the other's.
  LinkProjectStore projects;
  ASSERT_EQ(projects.OpenLinkProjectStore(), 1);
  LinkProjectRecord home{}, work{};
  CopyFixedText(home.name, "Home");
  ASSERT_EQ(projects.InsertLinkProject(&home, "", 1, -1), 1);
  CopyFixedText(work.name, "Work");
  ASSERT_EQ(projects.InsertLinkProject(&work, "", 1, -1), 1);
  ASSERT_NE(home.id, work.id);
  it.homeProject = home.id;
  it.workProject = work.id;
  ASSERT_EQ(StoreLinkPair(End(it.memo), End(it.ann), it.homeProject), 1);
  ASSERT_EQ(StoreLinkPair(End(it.lunch), End(it.ann), it.homeProject), 1);
  ASSERT_EQ(StoreLinkPair(End(it.lunch), End(it.bo), it.homeProject), 1);
  ASSERT_EQ(StoreLinkPair(End(it.trip), End(it.ann), it.homeProject), 1);
  AppointmentItem second{};
  // The link hangs on the middle day of the series, not on its first, so deleting the series from
  // its first occurrence also meets a link further along.
  ASSERT_TRUE(FindOccurrence(17, &second));
  ASSERT_EQ(StoreLinkPair(End(second), End(it.bo), it.homeProject), 1);
  AppointmentItem yoga{};
  ASSERT_TRUE(FindOccurrence(25, &yoga, it.yoga));
  ASSERT_EQ(StoreLinkPair(End(yoga), End(it.ann), it.homeProject), 1);
  // Work gets two pairs and Home the six above. A pair is stored in both directions, so Work
  // accounts for four link records, the 4 in the check of the project's step; a pair added here
  // changes that number.
  ASSERT_EQ(StoreLinkPair(End(it.list), End(it.bo), it.workProject), 1);
  ASSERT_EQ(StoreLinkPair(End(it.memo), End(it.bo), it.workProject), 1);

  it.rent = MakeEmptyTodoItem();
  it.rent.priority = 3;  // as the to-do dialog stores it (the repair keeps 1 to 10)
  it.rent.startDay = it.rent.endDay = 15;
  it.rent.startMonth = it.rent.endMonth = 4;
  it.rent.startYear = it.rent.endYear = 2003;
  CopyFixedText(it.rent.text, "Pay the rent");
  // The length counts the terminating zero: twelve characters and one make 13. The birthday's 16
  // and the fair's 13 are formed the same way and must change with their texts.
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
  // Closed before returning because the sweep copies the folder's files, which must be complete by
  // then.
  CloseAllData();
}

// The order is part of the test: the steps run one after the other on the same database, and each
// starts from what the ones before it left. A step put in or moved can change what later checks
// find.
std::vector<Step> Steps() {
  // The checks refer to the global through this reference, so they stay valid after the function
  // returns and see the values of the latest MakeItems.
  const Items& it = g_items;
  return {
      {"link pair", [] { return StoreLinkPair(End(g_items.plan), End(g_items.ann), 0) == 1; },
       [&it](const std::string&, const std::string& after) {
         // Both directions are asked for, since a pair with only one of its two records is half
         // done.
         return Has(after, LinkLine(it.plan, it.ann)) && Has(after, LinkLine(it.ann, it.plan));
       }},
      {"broken link", [] { return BreakLink(End(g_items.memo), End(g_items.ann), 0) == 1; },
       [&it](const std::string&, const std::string& after) {
         return !Has(after, LinkLine(it.memo, it.ann)) && !Has(after, LinkLine(it.ann, it.memo));
       }},
      {"links moved away",
       [] {
         // Changes only the position the links give for Trip; the note stays where it is. The next
         // step must restore it before the folder's notes are deleted.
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
       [&it](const std::string& before, const std::string& after) {
         // The project's links go, every other link stays as it was.
         const std::string work = " " + std::to_string(it.workProject) + " ";
         // Run in list order, eight pairs plus the one linked less the one broken give 16 lines
         // before. Four belong to Work, so others is 12, each of which must still be there, with
         // no further line beside them.
         std::size_t others = 0;
         bool kept = Has(after, "project Home");
         for (const std::string& link : LinkLines(before)) {
           if (link.find(work) != std::string::npos) continue;
           ++others;
           kept = kept && Has(after, link);
         }
         return !Has(after, "project Work") && kept && LinkLines(after).size() == others &&
                others + 4 == LinkLines(before).size();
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
         // One more record in the bin, not three: the series goes in as a whole.
         return Has(before, "appointment Course") && !Has(after, "appointment Course") &&
                BinCount(after) == BinCount(before) + 1;
       }},
      {"series deleted by the handheld", DeleteGymAsTheHandheld,
       [](const std::string& before, const std::string& after) {
         return Has(before, "appointment Gym") && !Has(after, "appointment Gym") &&
                BinCount(after) == BinCount(before) + 1;
       }},
      {"series added", AddSwim,
       [](const std::string& before, const std::string& after) {
         return Count(before, "appointment Swim") == 0 && Count(after, "appointment Swim") == 3;
       }},
      {"series' rule changed", LengthenYoga,
       [](const std::string& before, const std::string& after) {
         return Count(before, "appointment Yoga") == 3 && Count(after, "appointment Yoga") == 5;
       }},
      {"folder's notes deleted",
       [] {
         // DeleteFolderNotes works on the selected folder, here the one with Trip and List. Folder
         // 0 is selected again whether or not the delete succeeded, so the selection does not leak
         // into later steps.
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
         // In list order Bo still has the Home link with Lunch at this point, so the delete has a
         // link to deal with as well as the contact.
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

// An unknown name records a failure without stopping the test and hands back the first step, so
// the caller still gets one it can run. The step is returned as a copy, as the list ends with this
// call.
Step StepNamed(const char* name) {
  const std::vector<Step> all = Steps();
  for (const Step& step : all)
    if (std::strcmp(step.name, name) == 0) return step;
  ADD_FAILURE() << name;
  return all.front();
}
