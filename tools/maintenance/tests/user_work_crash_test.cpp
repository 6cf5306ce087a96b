// Crash sweep over a database at the level a user works: a contact, a note linked to it, an
// entry of the contact's history, an appointment, and the note deleted into the bin with its
// links. After a crash at any file operation the next start finds each step that ended, and
// the step in flight whole or absent where it touches one file; and the repair tool, run then,
// loses nothing that a step had reported stored.
//
// A step over several files (the link pair with both link counts, the delete with the bin copy
// and the links) has no journal: cut short, it can leave part of its work, which the repair
// then sets right. Those steps are held to the repair's promise alone.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/contact_history.h"
#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "app/database/database.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/result_tables.h"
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

Found ReadDatabase() {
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
// As the calendar deletes: the copy goes to the bin while the record is still its own.
bool DeleteNoteIntoBin() {
  if (MoveToRecycleBin(g_work.note.recordPosition, kSectionNotes) != 1) return false;
  if (TheNoteStore().DeleteNote(g_work.note, false) != 1) return false;
  RemoveLinksInTable(kSectionNotes, g_work.note.id, g_work.note.recordPosition);
  return true;
}

struct Step {
  bool (*run)();
  bool oneFile;  // held to whole-or-absent
};
const Step kSteps[] = {{AddContact, true}, {AddNote, true},        {LinkThem, false},
                       {AddHistory, true}, {AddAppointment, true}, {DeleteNoteIntoBin, false}};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];

class UserWorkCrashTest : public DatabaseCrashSweepTest {
 protected:
  void TearDown() override {
    DatabaseCrashSweepTest::TearDown();
    ForgetConversionMarker();
  }
};

TEST_F(UserWorkCrashTest, EachStepIsWholeOrAbsentOrSetRightByTheRepair) {
  // The states of a run without a crash.
  std::vector<Found> states;
  {
    TestFolder folder{"work"};
    SetFatalExitHook(FatalExitThrows);
    SetDatabaseFolder(folder.path());
    ASSERT_EQ(OpenAllData(), 1);
    states.push_back(ReadDatabase());
    for (const Step& step : kSteps) {
      ASSERT_TRUE(step.run());
      states.push_back(ReadDatabase());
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
    for (ended = 0; ended < kStepCount; ++ended) {
      bool ok = kSteps[ended].run();
      if (CrashHappened()) return;
      ASSERT_TRUE(ok) << "step " << ended + 1 << " failed without a crash";
    }
    MarkWorkloadEnd();  // the close at the end is the database sweep's (database_crash_test)
  };
  auto check = [&](const std::string& folder, int) {
    if (ClosedAfterAFatalExit()) return;
    if (ended < 0) return;  // cut short while the database was made: nothing stored yet
    SetDatabaseFolder(folder);
    ASSERT_EQ(OpenAllData(), 1);
    Found found = ReadDatabase();
    CloseAllData();
    const Found& whole = states[static_cast<std::size_t>(ended)];
    if (ended == kStepCount || kSteps[ended].oneFile) {
      bool inFlight = ended < kStepCount && found.Text() == states[ended + 1].Text();
      EXPECT_TRUE(found.Text() == whole.Text() || inFlight) << ended << " steps had ended; found:\n"
                                                            << found.Text() << "\nexpected:\n"
                                                            << whole.Text();
    }
    // The repair keeps every item a step had reported stored (the deleted note aside).
    ForgetConversionMarker();
    CountingProgress progress;
    ASSERT_EQ(RunRepair(folder, &progress), RepairOutcome::kStartMainProgram);
    ASSERT_EQ(OpenAllData(), 1);
    Found repaired = ReadDatabase();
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
    keeps(repaired.contacts, whole.contacts, "contact");
    keeps(repaired.notes, whole.notes, "note");
    keeps(repaired.appointments, whole.appointments, "appointment");
    keeps(repaired.history, whole.history, "history entry");
    EXPECT_GE(repaired.links, whole.links) << "links lost by the repair";
  };
  CrashSweepResult result = SweepCrashes("a user's work and the repair after it", 60, run, check);
  EXPECT_GE(result.crashPoints, 40);
}

}  // namespace
