// Crash sweep over a database at the level a user works: a contact, a note linked to it, an
// entry of the contact's history, an appointment, and the note deleted into the bin with its
// links. After a crash at any file operation the next start finds each step that ended, and
// the step in flight whole or absent (the steps over several files, the link pair with both
// link counts and the delete with the bin copy and the links, through the intent journal that
// the next start settles); and the repair tool, run then, loses nothing that a step had
// reported stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/contact_history.h"
#include "app/database/database.h"
#include "links/bin_delete.h"
#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/appointment_store.h"
#include "store/sections/note_global.h"
#include "store/sections/tests/crash_database.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/tests/counting_progress.h"

namespace {

// What a start reads of the database, one line per kind of item.
struct Found {
  std::set<std::string> contacts, notes, appointments, history;
  int links = 0, bin = 0;
  std::string Text() const {
    std::string text;
    for (const auto* set : {&contacts, &notes, &appointments, &history}) {
      for (const std::string& item : *set) text += item + ";";
      text += "\n";
    }
    return text + "links " + std::to_string(links) + ", bin " + std::to_string(bin);
  }
};

Found ReadItemsByKind() {
  Found found;
  std::vector<std::int32_t> contactIds;
  SetAddressGroupFilter(kAllAddressGroups);
  AddressRecord contact{};
  TheAddressBase().table.SelectIndex(kAddressNameIndex);
  for (int f = FirstInGroup(&contact); f == 1; f = NextInGroup(&contact)) {
    found.contacts.insert(std::string(contact.fields[1]) + " links " +
                          std::to_string(contact.linkField));
    contactIds.push_back(contact.uniqueId);
  }
  TheAddressBase().table.DeselectIndex();
  TheNoteStore().SelectNoteFolder(0);
  NoteRecord note{};
  for (int i = 0; TheNoteStore().GetNoteAt(&note, i) == 1; ++i)
    found.notes.insert(std::string(note.title) + " links " + std::to_string(note.linkField));
  AppointmentReader reader;
  std::vector<char> text(200);
  reader.WalkDay(GetDayIndex(2003, 4, 16), text.data(), 199,
                 [&](const AppointmentRecord&, std::int32_t, const char* stored) {
                   found.appointments.insert(stored);
                   return true;
                 });
  if (InitHistory() == 1) {
    for (std::int32_t id : contactIds) {
      LoadAddressHistory(id);
      int count = 0;
      HistoryRecord* loaded = GetLoadedHistory(&count);
      for (int i = 0; i < count; ++i) found.history.insert(loaded[i].details);
    }
    CloseHistory();
  }
  RecordTable& links = TheLinkTable();
  LinkRecord link{};
  if (links.SelectIndex(kLinkIndexRecordNumber) == 0) {
    if (links.First(&link) == 0) do
        ++found.links;
      while (links.Next() != -1);
    links.DeselectIndex();
  }
  found.bin = CountBinRecords();
  return found;
}

// The work, step by step, with what each step reports stored.
struct Work {
  AddressRecord contact{};
  NoteRecord note{};
};
Work g_work;

bool AddContact() {
  g_work.contact = AddressRecord{};
  CopyFixedText(g_work.contact.fields[1], "Ann Lee");
  return InsertAddressIntoGroup(&g_work.contact, 2) == 1;
}
bool AddNote() {
  g_work.note = NoteRecord{};
  CopyFixedText(g_work.note.title, "Plan");
  g_work.note.linkField = -1;
  g_work.note.day = 14, g_work.note.month = 4, g_work.note.year = 2003;
  return TheNoteStore().InsertNote(&g_work.note, "the plan", 9, 0, false) == 1;
}
bool LinkThem() {
  const LinkEnd note{g_work.note.id, kSectionNotes, g_work.note.recordPosition};
  const LinkEnd contact{g_work.contact.uniqueId, kSectionAddressBook, g_work.contact.recordNumber};
  return StoreLinkPair(note, contact, 0) == 1;
}
bool AddHistory() {
  HistoryRecord entry{};
  std::strcpy(entry.type, "Call completed");
  entry.month = 4, entry.day = 15, entry.year = 2003, entry.hour = 9, entry.halfOfDay = 1;
  std::strcpy(entry.details, "Asked about the plan");
  return InsertHistoryRecord(&entry, g_work.contact.uniqueId) == 1;
}
bool AddAppointment() {
  AppointmentRecord record{};
  record.start = {9, 0, 1};
  record.end = {10, 0, 1};
  record.alarmKind = kNoAlarm;
  record.day = 16, record.month = 4, record.year = 2003;
  record.seriesId = kNoSeries;
  record.rule = kNoRecurrence;
  record.linkField = kNoLinks;
  CalendarDayList list;
  if (list.Init(2003, 4, 16) < 0) return false;
  bool stored = CalendarStore::AddStored(list, record, "Dentist", 8) == 1;
  list.FreeBuffer();
  return stored;
}
// As the notes window deletes: the copy, the note and its links as one piece of work.
bool DeleteNoteIntoBin() {
  const BinDeleteItem item{kSectionNotes, g_work.note.id, g_work.note.recordPosition, &g_work.note,
                           sizeof g_work.note};
  return DeleteIntoBin(item) == 1;
}

bool (*const kSteps[])() = {AddContact, AddNote,        LinkThem,
                            AddHistory, AddAppointment, DeleteNoteIntoBin};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];

class UserWorkCrashTest : public DatabaseCrashSweepTest {
 protected:
  void TearDown() override {
    DatabaseCrashSweepTest::TearDown();
    ForgetConversionMarker();
  }
};

// Copies the files of one folder into another.
void CopyFolder(const std::string& from, const std::string& to) {
  std::vector<std::string> names;
  ASSERT_TRUE(ListFolderFiles(from, &names));
  for (const std::string& name : names)
    ASSERT_TRUE(CopyFileByName(JoinPath(from, name), JoinPath(to, name)));
}

TEST_F(UserWorkCrashTest, EachStepIsWholeOrAbsentAndTheRepairLosesNothing) {
  // A new database, made once: the work starts from a copy of it.
  TestFolder made{"made"};
  ScopedHooks fatal(kFatalExitThrows);
  SetDatabaseFolder(made.path());
  ASSERT_EQ(OpenAllData(), 1);
  CloseAllData();
  // The states of a run without a crash.
  std::vector<Found> states;
  {
    TestFolder folder{"work"};
    CopyFolder(made.path(), folder.path());
    SetDatabaseFolder(folder.path());
    ASSERT_EQ(OpenAllData(), 1);
    states.push_back(ReadItemsByKind());
    for (auto step : kSteps) {
      ASSERT_TRUE(step());
      states.push_back(ReadItemsByKind());
    }
    CloseAllData();
  }
  int ended = -1;
  auto run = [&](const std::string& folder) {
    ended = -1;
    CloseDatabaseAtEnd drop;
    SetDatabaseFolder(folder);
    OpenAllData();
    if (CrashHappened()) return;
    MarkWorkloadStart();  // opening the database is the database sweep's (database_crash_test)
    for (ended = 0; ended < kStepCount; ++ended) {
      bool ok = kSteps[ended]();
      if (CrashHappened()) return;
      ASSERT_TRUE(ok) << "step " << ended + 1 << " failed without a crash";
    }
    MarkWorkloadEnd();  // the close at the end is the database sweep's (database_crash_test)
  };
  int checked = 0;
  auto check = [&](const std::string& folder, int) {
    if (ClosedAfterAFatalExit()) return;
    if (ended < 0) return;  // cut short while the database was made: nothing stored yet
    // A repair takes seconds: it runs after every fifth crash, the next start after each.
    const bool repair = checked++ % 5 == 0;
    // The repair runs on the files as the crash left them ("bck.fl" still unclean), as the next
    // start runs it; the main program's own next start is checked on the folder itself.
    TestFolder crashed{"crashed"};
    CopyFolder(folder, crashed.path());
    WriteWholeFile(JoinPath(crashed.path(), kPassStateFileName), std::string(1, '\0'));
    SetDatabaseFolder(folder);
    ASSERT_EQ(OpenAllData(), 1);
    Found found = ReadItemsByKind();
    CloseAllData();
    const Found& whole = states[static_cast<std::size_t>(ended)];
    bool inFlight = ended < kStepCount && found.Text() == states[ended + 1].Text();
    EXPECT_TRUE(found.Text() == whole.Text() || inFlight) << ended << " steps had ended; found:\n"
                                                          << found.Text() << "\nexpected:\n"
                                                          << whole.Text();
    if (!repair) return;
    // The repair keeps every item a step had reported stored, and the step in flight takes
    // away no more than it would have (the delete takes the note and its links).
    const Found& next = ended < kStepCount ? states[ended + 1] : whole;
    ForgetConversionMarker();
    CountingProgress progress;
    ASSERT_EQ(RunRepair(crashed.path(), &progress), RepairOutcome::kStartMainProgram);
    SetDatabaseFolder(crashed.path());
    ASSERT_EQ(OpenAllData(), 1);
    Found repaired = ReadItemsByKind();
    CloseAllData();
    auto keeps = [](const std::set<std::string>& after, const std::set<std::string>& before,
                    const char* what) {
      for (const std::string& item : before) {
        bool kept = false;
        for (const std::string& had : after)
          kept = kept || had.rfind(item.substr(0, item.find(" links")), 0) == 0;
        EXPECT_TRUE(kept) << what << " " << item << " lost by the repair";
      }
    };
    auto both = [](const std::set<std::string>& a, const std::set<std::string>& b) {
      std::set<std::string> common;
      for (const std::string& item : a)
        if (b.count(item)) common.insert(item);
      return common;
    };
    keeps(repaired.contacts, both(whole.contacts, next.contacts), "contact");
    keeps(repaired.notes, both(whole.notes, next.notes), "note");
    keeps(repaired.appointments, both(whole.appointments, next.appointments), "appointment");
    keeps(repaired.history, both(whole.history, next.history), "history entry");
    EXPECT_GE(repaired.links, std::min(whole.links, next.links)) << "links lost by the repair";
  };
  CrashSweepResult result =
      SweepCrashes("a user's work and the repair after it", 60, run, check, CrashModel::kProcess,
                   [&](const std::string& folder) { CopyFolder(made.path(), folder); });
  EXPECT_GE(result.crashPoints, 40);
}

}  // namespace
