/*
 * Builds the test data for rebuild and repair tests and wraps the two passes under test.
 * FillRichDatabase puts records, chains and links into a DatabaseBuilder, writes them, then adds
 * the history, expenses and recycle bin as raw files beside them. The positions it returns let a
 * test find the linked items again. Dump and Rebuild work on the fixture's folder and share
 * summary_, which the dump fills and the rebuild takes, so Dump has to run first. Snapshot reads a
 * folder back for comparison by name and content.
 */
#include "tools/maintenance/tests/rebuild_fixture.h"

#include <cstring>

#include "address/contact_history.h"
#include "links/bin_format.h"
#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/sections/expense_store.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/history_remap.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/rebuild_pass.h"

FolderSnapshot Snapshot(const std::string& folder) {
  FolderSnapshot files;
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  for (const std::string& name : names) files[name] = ReadWholeFile(JoinPath(folder, name));
  return files;
}

// The two records are joined by hand, which relies on each writer replacing what record held; a
// writer that appended would put the to-do in twice. EXPECT_TRUE is used because ASSERT_TRUE
// cannot return from a function with a result.
std::string MakeRichBin() {
  std::string bin, record;
  EXPECT_TRUE(WriteBinTodo(MakeTodo(), "Book the summer holiday", "Ask for a week off", &record));
  bin += record;
  EXPECT_TRUE(WriteBinNote(MakeNote(1, "Ideas"), "Business", "A garden for the office", &record));
  return bin + record;
}

RichItems FillRichDatabase(DatabaseBuilder* db, const std::string& folder) {
  RichItems items{};
  const int april15 = GetDayIndex(2003, 4, 15), april16 = april15 + 1;
  AppointmentRecord weekly = MakeAppointment(15, 4, 2003, 9, 0);
  weekly.rule = {2, 1, 1, 1, 4, 2003, 30, 4, 2003, 4, 0};
  weekly.seriesId = 77;
  weekly.linkField = 0;
  weekly.end = {10, 0, 1};
  items.seriesFirst = db->Add(weekly, "Weekly");
  AppointmentRecord lonely = MakeAppointment(15, 4, 2003, 11, 0);
  // The lonely appointment repeats by the same rule but has series id 88, which no other
  // appointment shares, so a rebuild that grouped by rule alone would join it to series 77.
  lonely.rule = weekly.rule;
  lonely.seriesId = 88;
  lonely.end = {0, 0, 2};
  items.lonelyRepeat = db->Add(lonely, "Alone");
  // Only the day changes between the two additions, so both members carry rule and series id 77
  // but hang in the chains of different days.
  weekly.day = 16;
  items.seriesSecond = db->Add(weekly, "Weekly");
  db->Chain(april15, DayField::Calendar, {items.seriesFirst, items.lonelyRepeat});
  db->Chain(april16, DayField::Calendar, {items.seriesSecond});
  TodoRecord todo = MakeTodo();
  todo.linkField = 0;
  todo.completionDay = 19, todo.completionMonth = 4, todo.completionYear = 2003;
  // Quotes and a comma inside the text are the characters that delimit fields in the dump, so they
  // must survive being written and split again.
  items.todo = db->Add(todo, "Call \"Ann\", soon");
  // "Second" is a copy of the first to-do, link field 0 included, but no link below names it.
  db->Chain(GetDayIndex(2002, 1, 1), DayField::Todo, {items.todo, db->Add(todo, "Second")});
  PlannerProjectRecord project{1, 2, 1, 3, 2003, 30, 6, 2003, -1, 2, 40};
  db->Chain(GetDayIndex(2003, 1, 1), DayField::Planner, {db->Add(project, "House")});
  AnniversaryRecord birthday{0, 2, 29, 1003};
  db->Chain(GetDayIndex(1996, 2, 1), DayField::Special, {db->Add(birthday, "Ann")});
  db->SetNoteFolder(0, "General", 1);
  // Slot 1 is left out between the two folders. A rebuild closes the gap, so "Work" moves from
  // slot 2 to slot 1 and its note must follow.
  db->SetNoteFolder(2, "Work", 4);
  NoteRecord note = MakeNote(2, "Plan");
  note.linkField = 0;
  // The line break in the text contains the carriage return that also ends a dump record.
  items.note = db->Add(note, "Plan\r\nmore");
  db->Chain(GetDayIndex(1997, 1, 3), DayField::Special, {items.note});
  LinkProjectRecord move{5, "Move"};
  db->Chain(GetDayIndex(1998, 1, 1), DayField::Special, {db->Add(move, "about")});
  AttachedNoteRecord attached{0x123456, 0, 150};
  db->Chain(GetDayIndex(2004, 1, 1), DayField::Special, {db->Add(attached, "attached")});
  LinkItemRecord site{};
  std::strcpy(site.description, "Site");
  std::strcpy(site.path, "C:\\x.txt");
  items.linkItem = db->Add(site, "");
  db->Chain(GetDayIndex(2005, 1, 1), DayField::Special, {items.linkItem});
  db->SetGroup(0, "Friends", 4);
  db->SetGroup(3, "Business", 5);
  AddressRecord ann = MakeAddress(1, {"Ann", "Lee"});
  ann.uniqueId = 40;
  ann.linkField = 0;
  db->AddAddress(ann);
  AddressRecord gone = MakeAddress(1, {"Gone"});
  gone.uniqueId = 41;
  db->AddAddress(gone);
  // Contacts are numbered from 1 in the order they are added: Ann is 1, this one 2, Bob 3. The
  // link to Ann below uses that number, so a contact added before her would break it.
  db->FreeAddress(2);
  AddressRecord bob = MakeAddress(4, {"Bob", "", "", "", "Works"});
  bob.uniqueId = 42;
  db->AddAddress(bob);
  // Links (both directions, as the link table holds them): the to-do with Ann, the two
  // members of the series with each other, the note with the link item, each in project 5.
  auto link = [&](int sa, std::int32_t a, int sb, std::int32_t b) {
    LinkRecord ab = MakeLink(sa, a, sb, b), ba = MakeLink(sb, b, sa, a);
    ab.project = ba.project = 5;
    db->AddLink(ab);
    db->AddLink(ba);
  };
  link(151, items.todo, 154, 1);
  link(150, items.seriesFirst, 150, items.seriesSecond);
  link(130, items.note, 134, items.linkItem);
  // Callers that add more to the builder afterwards must call Write again.
  db->Write();

  // Contact history: two entries of Ann (40), one of Bob (42), one free.
  std::string history(kHistoryHeaderSize, 'h');
  for (auto [live, address] :
       {std::pair{1, 40}, std::pair{0, 40}, std::pair{1, 42}, std::pair{1, 40}}) {
    HistoryRecord entry{};
    entry.live = static_cast<std::uint8_t>(live);
    entry.uniqueId = 900;
    // These are the unique ids given to the contacts above, not their numbers; the rebuild has to
    // translate them to the contacts' new ids.
    entry.addressId = address;
    history.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  WriteWholeFile(JoinPath(folder, "adrhistory.ah"), history);
  std::string expenses;
  // The unused record lies between two used ones, so compacting has to move the last record and
  // not merely cut the end.
  for (int used : {1, 0, 1}) {
    ExpenseRecord expense{};
    expense.used = static_cast<std::uint8_t>(used);
    expenses.append(reinterpret_cast<const char*>(&expense), sizeof expense);
  }
  WriteWholeFile(JoinPath(folder, "expenses.fl"), expenses);
  WriteWholeFile(JoinPath(folder, "undo2.fl"), MakeRichBin());
  return items;
}

void RebuildTest::SetUp() {
  // The marker is remembered outside the fixture, so one read by an earlier test would otherwise
  // still count here.
  ForgetConversionMarker();
}

void RebuildTest::TearDown() {
  ForgetConversionMarker();
}

int RebuildTest::Dump() {
  return DumpDatabase(folder_.path(), &progress_, &summary_);
}

int RebuildTest::Rebuild() {
  // Works from the summary of the last Dump. It can be called again without a new dump, which the
  // tests of interrupted rebuilds rely on.
  return RebuildDatabase(folder_.path(), &progress_, summary_);
}

// No SetUp is needed beside this: the helpers that start a whole run forget the marker themselves
// first.
void WholeRepairTest::TearDown() {
  ForgetConversionMarker();
}
