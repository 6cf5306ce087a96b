// Crash sweep over the work that spans files, as a user does it on a whole database: a note
// linked to a contact (both link records, both link fields) and then deleted into the bin
// (the bin copy, the note, its links and the link field of the contact), and a second note
// deleted with its link too; then an item of each other section deleted into the bin the same
// way, with its links (a row per section in kSteps). After a crash at any file operation, and a
// second one while the next start settles it, the next start finds each step whole or absent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "app/database/database.h"
#include "links/bin_delete.h"
#include "links/intent_journal.h"
#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_global.h"
#include "store/sections/tests/crash_database.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

// What a start reads: every contact and note with its link field, every link record, the bin.
std::string ReadDatabase() {
  std::string text;
  SetAddressGroupFilter(kAllAddressGroups);
  AddressRecord contact{};
  TheAddressBase().table.SelectIndex(kAddressNameIndex);
  for (int f = FirstInGroup(&contact); f == 1; f = NextInGroup(&contact))
    text += std::string("contact ") + contact.fields[1] + " " + std::to_string(contact.linkField) +
            "\n";
  TheAddressBase().table.DeselectIndex();
  TheNoteStore().SelectNoteFolder(0);
  NoteRecord note{};
  for (int i = 0; TheNoteStore().GetNoteAt(&note, i) == 1; ++i)
    text += std::string("note ") + note.title + " " + std::to_string(note.linkField) + "\n";
  RecordTable& links = TheLinkTable();
  LinkRecord link{};
  if (links.SelectIndex(kLinkIndexRecordNumber) == 0) {
    if (links.First(&link) == 0) do
        if (links.ReadCurrent(&link) == 0)
          text += "link " + std::to_string(link.a.id) + ">" + std::to_string(link.b.id) + "\n";
      while (links.Next() != -1);
    links.DeselectIndex();
  }
  CalendarDayList& day = CalendarRecordSet();
  AppointmentItem appointment{};
  day.SetDate(2003, 4, 14);
  for (int i = 0; day.GetItemAt(&appointment, i) == 1; ++i)
    text += std::string("appointment ") + std::to_string(appointment.uniqueId) + " " +
            std::to_string(appointment.linkField) + "\n";
  std::vector<BinRecord> bin;
  ReadBinRecords(&bin);
  for (const BinRecord& record : bin) text += "bin " + record.bytes.substr(0, 40) + "\n";
  return text;
}

NoteRecord AddNote(const char* title) {
  NoteRecord note{};
  CopyFixedText(note.title, title);
  note.linkField = -1;
  note.day = 14, note.month = 4, note.year = 2003;
  EXPECT_EQ(TheNoteStore().InsertNote(&note, "text", 5, 0, false), 1);
  return note;
}

// The items the work starts from; the same in every folder, as every folder is made alike.
struct Items {
  AddressRecord contact{}, colleague{};
  NoteRecord plan{}, memo{};
  AppointmentItem lunch{};
  LinkEnd End(const NoteRecord& note) const {
    return {note.id, kSectionNotes, note.recordPosition};
  }
  LinkEnd Contact() const { return {contact.uniqueId, kSectionAddressBook, contact.recordNumber}; }
};
Items g_items;

void MakeItems(const std::string& folder) {
  SetDatabaseFolder(folder);
  ASSERT_EQ(OpenAllData(), 1);
  g_items = Items{};
  CopyFixedText(g_items.contact.fields[1], "Ann Lee");
  ASSERT_EQ(InsertAddressIntoGroup(&g_items.contact, 2), 1);
  g_items.plan = AddNote("Plan");
  g_items.memo = AddNote("Memo");
  ASSERT_EQ(StoreLinkPair(g_items.End(g_items.memo), g_items.Contact(), 0), 1);
  CalendarDayList& day = CalendarRecordSet();
  ASSERT_EQ(day.SetDate(2003, 4, 14), 1);
  g_items.lunch = MakeEmptyItem(144);
  ASSERT_EQ(day.AddItem(&g_items.lunch, "Lunch", 6), 1);
  const LinkEnd lunch{g_items.lunch.uniqueId, kSectionCalendar, g_items.lunch.recordPosition};
  ASSERT_EQ(StoreLinkPair(lunch, g_items.Contact(), 0), 1);
  CopyFixedText(g_items.colleague.fields[1], "Bo Ng");
  ASSERT_EQ(InsertAddressIntoGroup(&g_items.colleague, 2), 1);
  const LinkEnd colleague{g_items.colleague.uniqueId, kSectionAddressBook,
                          g_items.colleague.recordNumber};
  ASSERT_EQ(StoreLinkPair(lunch, colleague, 0), 1);
  CloseAllData();
}

bool DeleteNote(const NoteRecord& note) {
  NoteRecord stored{};
  for (int i = 0; TheNoteStore().GetNoteAt(&stored, i) == 1; ++i) {
    if (stored.id != note.id) continue;
    const BinDeleteItem item{kSectionNotes, stored.id, stored.recordPosition, &stored,
                             sizeof stored};
    return DeleteIntoBin(item) == 1;
  }
  return false;
}

// A delete into the bin of one item of each section, as its window does it (the section's own
// remover), found by id in the store.
bool DeleteAppointment(const AppointmentItem& wanted) {
  CalendarDayList& day = CalendarRecordSet();
  AppointmentItem stored{};
  stored.uniqueId = wanted.uniqueId;
  if (day.SetDate(2003, 4, 14) != 1 || day.FindItemById(&stored) != 1) return false;
  AppointmentRecord record{};
  day.PackItem(&record, stored);
  const BinDeleteItem item{kSectionCalendar, stored.uniqueId, stored.recordPosition, &record,
                           sizeof record};
  return DeleteIntoBin(item) == 1;
}

bool DeleteContact(const AddressRecord& contact) {
  const BinDeleteItem item{kSectionAddressBook, contact.uniqueId, contact.recordNumber, &contact,
                           sizeof contact};
  return DeleteIntoBin(item) == 1;
}

bool (*const kSteps[])() = {
    [] { return StoreLinkPair(g_items.End(g_items.plan), g_items.Contact(), 0) == 1; },
    [] { return DeleteNote(g_items.plan); },
    [] { return DeleteNote(g_items.memo); },
    [] { return DeleteContact(g_items.colleague); },
    [] { return DeleteAppointment(g_items.lunch); },
};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];

class SpanningWorkCrashTest : public DatabaseCrashSweepTest {};

// Lays down a copy of the database the work starts from.
void CopyFolder(const std::string& from, const std::string& to) {
  std::vector<std::string> names;
  ASSERT_TRUE(ListFolderFiles(from, &names));
  for (const std::string& name : names)
    ASSERT_TRUE(CopyFileByName(JoinPath(from, name), JoinPath(to, name)));
}

TEST_F(SpanningWorkCrashTest, ALinkPairAndADeleteIntoTheBinAreWholeOrAbsent) {
  TestFolder start{"start"};
  MakeItems(start.path());
  std::vector<std::string> states;
  {
    TestFolder folder{"work"};
    CopyFolder(start.path(), folder.path());
    SetDatabaseFolder(folder.path());
    ASSERT_EQ(OpenAllData(), 1);
    TheNoteStore().SelectNoteFolder(0);
    states.push_back(ReadDatabase());
    for (auto step : kSteps) {
      TheNoteStore().SelectNoteFolder(0);
      ASSERT_TRUE(step());
      states.push_back(ReadDatabase());
    }
    CloseAllData();
    EXPECT_FALSE(NameExists(JoinPath(folder.path(), kIntentJournalName)));
  }
  // Each step changes what a start reads, so that a half-done one cannot pass for another.
  for (int i = 0; i < kStepCount; ++i) ASSERT_NE(states[i], states[i + 1]) << "step " << i + 1;

  int ended = -1;
  auto run = [&](const std::string& folder) {
    ended = -1;
    CloseDatabaseAtEnd drop;
    SetDatabaseFolder(folder);
    OpenAllData();
    if (CrashHappened()) return;
    TheNoteStore().SelectNoteFolder(0);
    MarkWorkloadStart();
    for (ended = 0; ended < kStepCount; ++ended) {
      bool ok = kSteps[ended]();
      if (CrashHappened()) return;
      ASSERT_TRUE(ok) << "step " << ended + 1 << " failed without a crash";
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
    const bool inFlight = ended < kStepCount && found == states[ended + 1];
    EXPECT_TRUE(found == whole || inFlight)
        << ended << " steps had ended; found:\n"
        << found << "expected:\n"
        << whole << (ended < kStepCount ? "or:\n" + states[ended + 1] : std::string());
    EXPECT_FALSE(NameExists(JoinPath(folder, kIntentJournalName)));
  };
  CrashSweepResult result = SweepCrashes(
      "a link pair and deletes into the bin", 60, run, check, CrashModel::kProcessTornWrites,
      [&](const std::string& folder) { CopyFolder(start.path(), folder); });
  EXPECT_GE(result.crashPoints, 40);
}

}  // namespace
