// A simulated handheld takes every record of a copy of "Example", section by section: it gets
// them as new, gives them ids, hands each back unchanged as a device change, and a further pass
// finds nothing to send. The stores must hold what they held before, record for record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "exchange/section_selection.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "store/engine/item_file.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_walk.h"
#include "sync/desktop_apply.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "sync/tests/sync_fixture.h"

namespace {

std::string Bytes(const void* data, std::size_t size) {
  return std::string(static_cast<const char*>(data), size);
}

std::string Identity(const SyncStamp& stamp) {
  return std::to_string(GetRecordId(stamp)) + "|";
}

// Every stored record of the section with its text and note, in a stable order; the stamps
// only by their record id (a handheld id and the state change with a synchronisation).
std::vector<std::string> Snapshot(int section) {
  std::vector<std::string> rows;
  SectionSelection selection;
  switch (section) {
    case kHandheldAddressBook: {
      selection.Load(kSelectAddresses, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
                     0, 0);
      for (int i = 0; i < selection.Count(kSelectAddresses); ++i) {
        AddressRecord record;
        std::string note;
        EXPECT_EQ(selection.ReadAddress(i, &record, 1, &note), 1);
        rows.push_back(Identity(record.stamp) + Bytes(&record, offsetof(AddressRecord, stamp)) +
                       "|" + note);
      }
      break;
    }
    case kHandheldCalendar: {
      // Every occurrence of every day, so that a series is seen whole.
      AppointmentReader reader;
      std::vector<char> text(64000);
      for (int day = 0; day < kDayIndexCount; ++day) {
        if (CalendarHeadOf(day) == -1) continue;
        reader.WalkDay(day, text.data(), static_cast<std::int32_t>(text.size()),
                       [&](const AppointmentRecord& record, std::int32_t, const char* read) {
                         AppointmentRecord copy = record;
                         copy.uniqueId = 0;  // a rewritten occurrence may take a new one
                         rows.push_back(std::to_string(day) + "|" + Identity(record.stamp) +
                                        Bytes(&copy, offsetof(AppointmentRecord, stamp)) + "|" +
                                        read);
                         return true;
                       });
      }
      selection.Load(kSelectCalendar, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 1,
                     0);
      for (int i = 0; i < selection.Count(kSelectCalendar); ++i) {
        AppointmentRecord record;
        std::string body, note;
        EXPECT_EQ(selection.ReadAppointment(i, &record, 0, &body, 1, &note), 1);
        rows.push_back("note " + Identity(record.stamp) + note);
      }
      break;
    }
    case kHandheldTodo: {
      selection.Load(kSelectTodo, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
      for (int i = 0; i < selection.Count(kSelectTodo); ++i) {
        TodoRecord record;
        std::string body, note;
        EXPECT_EQ(selection.ReadTodo(i, &record, 1, &body, 1, &note), 1);
        rows.push_back(Identity(record.stamp) + Bytes(&record, offsetof(TodoRecord, stamp)) + "|" +
                       body + "|" + note);
      }
      break;
    }
    default: {
      selection.Load(kSelectNotes, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                     0);
      for (int i = 0; i < selection.Count(kSelectNotes); ++i) {
        NoteRecord record;
        std::string body;
        EXPECT_EQ(selection.ReadNote(i, &record, 1, &body), 1);
        record.recordPosition = 0;
        rows.push_back(Identity(record.stamp) + Bytes(&record, offsetof(NoteRecord, stamp)) + "|" +
                       body);
      }
      break;
    }
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The rows must be equal; a difference is named by its row and byte (the rows hold binary).
void ExpectSameRows(const std::vector<std::string>& now, const std::vector<std::string>& before,
                    const char* when) {
  ASSERT_EQ(now.size(), before.size()) << when;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] == before[i]) continue;
    std::size_t at = 0;
    while (at < now[i].size() && at < before[i].size() && now[i][at] == before[i][at]) ++at;
    ADD_FAILURE() << when << ": row " << i << " differs from byte " << at << " on ("
                  << before[i].substr(before[i].rfind('|') + 1) << ")";
    return;
  }
}

class ExampleRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PinTimeZone();
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(ExampleFolder(), &names)) << ExampleFolder();
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(ExampleFolder(), name), folder_.File(name)));
    AllocResultLists();
    SetFixedToday(15, 4, 2003);
    SetProgramFolder(folder_.path());
    SetDatabaseFolder(folder_.path());
    ASSERT_EQ(OpenAllData(), 1);
  }
  void TearDown() override {
    ResetDataStateForTests();
    FreeResultLists();
    SetProgramFolder("");
  }

  // The desktop set of a fresh exchange file, every record read.
  static std::vector<std::vector<char>> ExchangeRecords(int kind, int section) {
    EXPECT_EQ(ConvertDesktopToDevice(kind, section), ExchangeRecordSize(section));
    SyncInfoRecord info{};
    HandheldRecordSet set(kDesktopSet, section, ExchangeRecordSize(section), info);
    EXPECT_EQ(set.Load(), 0);
    std::vector<std::vector<char>> records;
    for (int i = 0; i < set.RecordCount(); ++i) {
      std::vector<char> record(static_cast<std::size_t>(set.RecordSize()));
      EXPECT_EQ(set.ReadRecord(i, record.data()), 0);
      records.push_back(record);
    }
    return records;
  }

  TestFolder folder_{"syncexample"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

}  // namespace

TEST_F(ExampleRoundTripTest, AHandheldTakesEverySectionAndGivesItBackWhole) {
  SyncFilterRecord filter{};
  // A Palm, then a Pocket PC, which has no notes.
  const std::pair<int, int> runs[] = {
      {kDevicePalm, 0},     {kDevicePalm, 1},     {kDevicePalm, 2},    {kDevicePalm, 3},
      {kDevicePocketPc, 0}, {kDevicePocketPc, 1}, {kDevicePocketPc, 3}};
  for (auto [kind, section] : runs) {
    SCOPED_TRACE("kind " + std::to_string(kind) + " section " + std::to_string(section));
    std::vector<std::string> before = Snapshot(section);
    ASSERT_FALSE(before.empty()) << "Example has records of every section";
    LoadSyncFilterSettings(section, &filter);

    // First pass: every record goes to the handheld as new and gets its id there.
    std::vector<std::vector<char>> sent = ExchangeRecords(kind, section);
    ASSERT_EQ(sent.size(), section == kHandheldCalendar ? sent.size() : before.size());
    std::vector<std::vector<char>> handheld;
    for (std::size_t i = 0; i < sent.size(); ++i) {
      std::vector<char> device(static_cast<std::size_t>(DeviceRecordSize(section)));
      ConvertToDevice(kind, section, device.data(), sent[i].data(), 1);
      auto id = static_cast<std::int32_t>(1000 + i);
      std::memcpy(device.data(), &id, sizeof id);
      handheld.push_back(device);
      HandheldIndexEntry entry{kEntrySelected, id, 0, ExchangeStamp(sent[i].data())};
      entry.stamp.handheldId = id;
      ASSERT_EQ(ApplyToDesktop(kind, section, entry, sent[i].data(), kApplyStoreHandheldId, filter),
                1);
    }
    ExpectSameRows(Snapshot(section), before, "pairing changes nothing but the stamps");

    // Every record comes back from the handheld as changed, with the same content.
    std::vector<std::vector<char>> paired = ExchangeRecords(kind, section);
    ASSERT_EQ(paired.size(), handheld.size());
    for (std::size_t i = 0; i < paired.size(); ++i) {
      SyncStamp stamp = ExchangeStamp(paired[i].data());
      std::int32_t id = 0;
      std::memcpy(&id, handheld[i].data(), sizeof id);
      ASSERT_EQ(+stamp.handheldId, id);
      EXPECT_EQ(+stamp.state, kSyncSynchronised);
      std::vector<char> back = paired[i];
      ConvertToDesktop(kind, section, handheld[i].data(), back.data(), 0);
      HandheldIndexEntry entry{kEntrySelected, id, 0, ExchangeStamp(back.data())};
      ASSERT_EQ(ApplyToDesktop(kind, section, entry, back.data(), kApplyReplace, filter), 1) << i;
    }
    ExpectSameRows(Snapshot(section), before, "a record back from the handheld loses nothing");

    // A further pass, written over the handheld's records as an update, changes none of them.
    std::vector<std::vector<char>> again = ExchangeRecords(kind, section);
    ASSERT_EQ(again.size(), handheld.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
      std::vector<char> updated = handheld[i];
      ConvertToDevice(kind, section, updated.data(), again[i].data(), 0);
      std::size_t at = 0;
      while (at < updated.size() && updated[at] == handheld[i][at]) ++at;
      EXPECT_EQ(at, updated.size()) << "record " << i << " differs from byte " << at;
    }
  }
}
