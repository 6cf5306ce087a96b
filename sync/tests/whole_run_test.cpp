// Whole runs of a synchronisation on a copy of "Example" with a simulated handheld, both sides
// checked record by record: a handheld that comes back empty, short or damaged never empties
// the desktop, and a run killed at any step, run again, ends where an uninterrupted one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "address/store/address_sync.h"
#include "app/database/database.h"
#include "exchange/section_selection.h"
#include "links/bin_restore.h"
#include "links/recycle_bin.h"
#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "shell/common/result_tables.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/todo_operations.h"
#include "sync/mirror_file.h"
#include "sync/sync_message_ids.h"
#include "sync/sync_times.h"
#include "sync/tests/simulated_handheld.h"
#include "sync/tests/sync_fixture.h"

namespace {

struct Session {
  std::string log;
  std::string info;
  std::vector<std::string> questions;
  bool deleteGone = false;
};
Session g_session;

// The texts as the string table has them, so that the lines read as the user's.
std::string SyncText(int id) {
  switch (id) {
    case IDS_SYNC_DEVICE_DAMAGED:
      return "cannot be used: %s.";
    case IDS_SYNC_REASON_UNREADABLE:
      return "unreadable";
    case IDS_SYNC_REASON_PARTIAL:
      return "ends in a record";
    case IDS_SYNC_REASON_BAD_RECORD:
      return "record %d is damaged";
    case IDS_SYNC_REASON_TOO_MANY:
      return "more than %d";
    case IDS_SYNC_MASS_DELETE:
      return "no longer holds %d of the %d records";
    case IDS_SYNC_KEPT_LINE:
      return "%d kept\r\n";
    case IDS_SYNC_DELETED_LINE:
      return "%d deleted\r\n";
    default:
      return "?";
  }
}

// A to-do as a row of its text, note and whether it is done.
std::string Row(const std::string& text, const std::string& note, bool done) {
  return text + "|" + note + "|" + (done ? "done" : "open");
}

std::vector<std::string> DesktopTodos() {
  SectionSelection selection;
  selection.Load(kSelectTodo, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  std::vector<std::string> rows;
  for (int i = 0; i < selection.Count(kSelectTodo); ++i) {
    TodoRecord record;
    std::string text, note;
    EXPECT_EQ(selection.ReadTodo(i, &record, 1, &text, 1, &note), 1);
    rows.push_back(Row(text, note, record.percentComplete == 100));
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::string> DeviceTodos(SimulatedHandheld& handheld) {
  std::vector<std::string> rows;
  for (auto& bytes : handheld.Records(kHandheldTodo)) {
    const auto* task = reinterpret_cast<const PocketTaskRecord*>(bytes.data());
    rows.push_back(Row(task->text, task->note, task->completed != 0));
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The desktop's to-do of that text, read whole; false when there is none.
bool FindDesktopTodo(const std::string& text, TodoRecord* record) {
  SectionSelection selection;
  selection.Load(kSelectTodo, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  for (int i = 0; i < selection.Count(kSelectTodo); ++i) {
    std::string body, note;
    if (selection.ReadTodo(i, record, 1, &body, 1, &note) == 1 && body == text) return true;
  }
  return false;
}

class WholeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PinTimeZone();
    previousHook_ = SetFatalExitHook(FatalExitThrows);
    AllocResultLists();
    CopyExample();
    Open();
    g_session = Session{};
    SyncSessionHooks hooks;
    hooks.appendLog = [](const std::string& text) { g_session.log += text; };
    hooks.showInfo = [](const char* text) { g_session.info = text; };
    hooks.loadText = SyncText;
    hooks.askDeleteGone = [](const std::string& question) {
      g_session.questions.push_back(question);
      return g_session.deleteGone;
    };
    SetSyncSessionHooks(hooks);
  }
  void TearDown() override {
    DisarmFileFault();
    ForgetSyncRunForTests();
    SetSyncSessionHooks({});
    ResetDataStateForTests();
    FreeResultLists();
    SetFatalExitHook(previousHook_);
    SetProgramFolder("");
  }

  // A new folder, both program and database folder, with a copy of "Example".
  void CopyExample() {
    dir_ = folder_.File("copy" + std::to_string(++copies_));
    ASSERT_TRUE(CreateFolder(dir_));
    SetProgramFolder(dir_);
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(ExampleFolder(), &names)) << ExampleFolder();
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(ExampleFolder(), name), JoinPath(dir_, name)));
  }
  void Open() {
    SetFixedToday(15, 4, 2003);
    SetDatabaseFolder(dir_);
    ASSERT_EQ(OpenAllData(), 1);
  }
  // The program dies: nothing of the run stays in memory; the next start opens the database.
  void Restart() {
    DisarmFileFault();
    ForgetSyncRunForTests();
    ResetDataStateForTests();
    Open();
  }

  // The first run pairs every to-do with the handheld.
  void PairTodos() {
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    ASSERT_FALSE(handheld_.Records(kHandheldTodo).empty());
    ASSERT_EQ(DeviceTodos(handheld_), DesktopTodos());
    g_session.log.clear();
  }

  TestFolder folder_{"wholerun"};
  std::string dir_;
  int copies_ = 0;
  FatalExitHook previousHook_ = nullptr;
  SimulatedHandheld handheld_{kDevicePocketPc, "POCKET_1"};
};

TEST_F(WholeRunTest, AHandheldThatLostItsRecordsAsksAndKeepsTheDesktopByDefault) {
  PairTodos();
  const std::vector<std::string> before = DesktopTodos();
  const std::size_t paired = handheld_.Records(kHandheldTodo).size();
  for (bool deleteGone : {false, true}) {
    SCOPED_TRACE(deleteGone ? "deleted" : "kept");
    g_session.questions.clear();
    g_session.deleteGone = deleteGone;
    // Reset: the handheld holds nothing.
    handheld_.Records(kHandheldTodo).clear();
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    ASSERT_EQ(g_session.questions.size(), 1u);
    EXPECT_NE(g_session.questions[0].find("no longer holds " + std::to_string(paired) + " of the " +
                                          std::to_string(paired) + " records"),
              std::string::npos)
        << g_session.questions[0];
    if (deleteGone) break;
    // Kept: nothing deleted, everything sent again and paired anew.
    EXPECT_EQ(DesktopTodos(), before);
    EXPECT_EQ(DeviceTodos(handheld_), before);
    EXPECT_EQ(GetBinItemCount(), 0);
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo));
    EXPECT_EQ(g_session.questions.size(), 1u) << "a run after the keep has nothing to ask";
    EXPECT_EQ(DeviceTodos(handheld_), before);
  }
  // Deleted as the user said: into the recycle bin, each one.
  EXPECT_TRUE(DesktopTodos().empty());
  EXPECT_EQ(GetBinItemCount(), std::min<int>(static_cast<int>(paired), GetBinCapacity()));
}

TEST_F(WholeRunTest, ADamagedHandheldFileStopsTheSectionBeforeAnyChange) {
  PairTodos();
  const std::vector<std::string> before = DesktopTodos();
  const std::string mirror = ReadWholeFile(HandheldFilePath(HandheldFile::kMirror, kHandheldTodo));
  const int size = DeviceRecordSize(kHandheldTodo);
  const struct {
    const char* name;
    std::function<void(const std::string&)> damage;
    const char* reason;
  } cases[] = {
      {"cut in a record",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         WriteWholeFile(path, bytes.substr(0, bytes.size() - size / 2));
       },
       "ends in a record"},
      {"missing", [](const std::string& path) { DeleteFileByName(path); }, "unreadable"},
      {"a record without id",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         std::memset(&bytes[size], 0, 4);
         WriteWholeFile(path, bytes);
       },
       "record 2 is damaged"},
      {"an id twice",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         std::memcpy(&bytes[size * 2], &bytes[0], 4);
         WriteWholeFile(path, bytes);
       },
       "record 3 is damaged"},
      {"a text that does not end",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         std::memset(&bytes[offsetof(PocketTaskRecord, text)], 'x', kDeviceTextSize);
         WriteWholeFile(path, bytes);
       },
       "record 1 is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_session = Session{};
    handheld_.damageRecordFile = c.damage;
    const auto device = handheld_.Records(kHandheldTodo);
    EXPECT_FALSE(handheld_.Sync(kHandheldTodo));
    EXPECT_NE(g_session.log.find(std::string("cannot be used: ") + c.reason), std::string::npos)
        << g_session.log;
    EXPECT_EQ(g_session.info, std::string("cannot be used: ") + c.reason + ".");
    EXPECT_EQ(g_session.log.find("Analyzing"), std::string::npos) << "nothing read past it";
    EXPECT_EQ(DesktopTodos(), before);
    EXPECT_EQ(handheld_.Records(kHandheldTodo), device) << "nothing returned to the handheld";
    EXPECT_EQ(ReadWholeFile(HandheldFilePath(HandheldFile::kMirror, kHandheldTodo)), mirror);
    EXPECT_NE(FileExists(HandheldFilePath(HandheldFile::kReturn, kHandheldTodo)), 1);
  }
  // Mended, the next run goes through.
  handheld_.damageRecordFile = nullptr;
  EXPECT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
  EXPECT_EQ(DesktopTodos(), before);
}

// Killed at any step, the run done again ends where a run that was never stopped ends.
class KilledRunTest : public WholeRunTest {
 protected:
  // Both sides add, change and delete a to-do.
  void ChangeBothSides() {
    const std::vector<std::string> rows = DesktopTodos();
    ASSERT_GE(rows.size(), 4u);
    TodoRecord added{};
    added.priority = 2;
    added.startYear = added.endYear = 2003;
    added.startMonth = added.endMonth = 4;
    added.startDay = added.endDay = 22;
    added.completionYear = 2003, added.completionMonth = 4, added.completionDay = 22;
    InitSyncStamp(&added.stamp);
    ASSERT_EQ(AddTodoFromSync(added, "Added on the desktop", nullptr, 0), 1);

    auto textOf = [&](std::size_t i) { return rows[i].substr(0, rows[i].find('|')); };
    TodoRecord changed;
    ASSERT_TRUE(FindDesktopTodo(textOf(0), &changed));
    SetSyncStampState(&changed.stamp, kStampEdited);
    ASSERT_EQ(
        UpdateTodoFromSync(changed, "Changed on the desktop", nullptr, changed.stamp.handheldId),
        1);
    TodoRecord deleted;
    ASSERT_TRUE(FindDesktopTodo(textOf(1), &deleted));
    ASSERT_EQ(DeleteTodoFromSync(deleted.stamp.handheldId), 1);
    LogDeletedSyncRecord(kSectionTodo, deleted.stamp);

    auto& task = handheld_.Add<PocketTaskRecord>(kHandheldTodo);
    std::snprintf(task.text, sizeof task.text, "Added on the handheld");
    task.priority = 1;
    const std::string third = textOf(2), fourth = textOf(3);
    auto* edited = handheld_.Find<PocketTaskRecord>(
        kHandheldTodo, [&](const PocketTaskRecord& r) { return third == r.text; });
    ASSERT_NE(edited, nullptr);
    std::snprintf(edited->text, sizeof edited->text, "Changed on the handheld");
    ASSERT_TRUE(handheld_.Remove<PocketTaskRecord>(
        kHandheldTodo, [&](const PocketTaskRecord& r) { return fourth == r.text; }));
  }

  struct Outcome {
    std::vector<std::string> desktop;
    std::vector<std::string> device;
  };
  // From a fresh copy of "Example": pairing, changes on both sides, the run stopped by kill,
  // the program started again, and a whole run.
  Outcome Run(const std::function<void()>& kill) {
    DisarmFileFault();
    ForgetSyncRunForTests();
    ResetDataStateForTests();
    CopyExample();
    Open();
    handheld_ = SimulatedHandheld(kDevicePocketPc, "POCKET_1");
    PairTodos();
    ChangeBothSides();
    kill();
    Restart();
    EXPECT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    return {DesktopTodos(), DeviceTodos(handheld_)};
  }
  // The run of the step, its desktop file operations stopped at the nth (none for 0). The
  // operations the step made.
  int KillInStep(SimulatedHandheld::StopAfter before, int nth) {
    handheld_.Sync(kHandheldTodo, before);
    const std::uintptr_t target = kDevicePocketPc | (kHandheldTodo << 16);
    ArmFileFault(nth > 0 ? nth : 1 << 30, FaultMode::Crash);
    try {
      if (before == SimulatedHandheld::StopAfter::kRecordFile)
        HandleSyncMessage(target, kSyncStepDataReady);
      else
        HandleSyncMessage(target, 0x10002);
    } catch (...) {
      // A fatal error of a dying program: nothing more runs.
    }
    const int count = FileFaultOperationCount();
    DisarmFileFault();
    return count;
  }
};

TEST_F(KilledRunTest, AKillAtAnyStepNeverDoublesOrLosesARecord) {
  const Outcome whole = Run([] {});
  // The changes of both sides are in, once.
  for (const char* text : {"Added on the desktop", "Changed on the desktop",
                           "Added on the handheld", "Changed on the handheld"}) {
    EXPECT_EQ(std::count_if(whole.desktop.begin(), whole.desktop.end(),
                            [&](const std::string& row) { return row.rfind(text, 0) == 0; }),
              1)
        << text;
  }
  EXPECT_EQ(whole.device, whole.desktop);

  using Stop = SimulatedHandheld::StopAfter;
  for (Stop stop : {Stop::kStart, Stop::kRecordFile, Stop::kDataReady, Stop::kDeviceWrite}) {
    SCOPED_TRACE("killed after step " + std::to_string(static_cast<int>(stop)));
    const Outcome outcome = Run([&] { handheld_.Sync(kHandheldTodo, stop); });
    EXPECT_EQ(outcome.desktop, whole.desktop);
    EXPECT_EQ(outcome.device, whole.device);
  }
  // Inside the desktop's two steps, at file operations spread over each (every one of them
  // would take minutes).
  for (Stop before : {Stop::kRecordFile, Stop::kDeviceWrite}) {
    int operations = 0;
    Run([&] { operations = KillInStep(before, 0); });
    ASSERT_GT(operations, 0);
    constexpr int kKills = 12;
    for (int k = 0; k < kKills; ++k) {
      const int nth = 1 + k * operations / kKills;
      SCOPED_TRACE("killed at operation " + std::to_string(nth) + " of " +
                   std::to_string(operations) + " of the step after " +
                   std::to_string(static_cast<int>(before)));
      const Outcome outcome = Run([&] { KillInStep(before, nth); });
      EXPECT_EQ(outcome.desktop, whole.desktop);
      EXPECT_EQ(outcome.device, whole.device);
    }
  }
}

// The contacts of one side as rows: the name as the desktop files it, the home and work phones
// (Pocket PC slots 14 and 5) and the note.
std::vector<std::string> DesktopContacts() {
  SectionSelection selection;
  selection.Load(kSelectAddresses, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                 0);
  std::vector<std::string> rows;
  for (int i = 0; i < selection.Count(kSelectAddresses); ++i) {
    AddressRecord record;
    std::string note;
    EXPECT_EQ(selection.ReadAddress(i, &record, 1, &note), 1);
    rows.push_back(std::string(record.fields[1]) + "|" + record.fields[8] + "|" +
                   record.fields[20] + "|" + note);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::string> DeviceContacts(SimulatedHandheld& handheld) {
  std::vector<std::string> rows;
  for (auto& bytes : handheld.Records(kHandheldAddressBook)) {
    const auto* contact = reinterpret_cast<const PocketContactRecord*>(bytes.data());
    std::string name = contact->names[0];
    if (contact->names[1][0]) name += std::string(", ") + contact->names[1];
    rows.push_back(name + "|" + contact->custom[0] + "|" + contact->labelled[1].text + "|" +
                   contact->note);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

PocketContactRecord* DeviceContact(SimulatedHandheld& handheld, const char* last) {
  return handheld.Find<PocketContactRecord>(
      kHandheldAddressBook,
      [&](const PocketContactRecord& r) { return std::strcmp(r.names[0], last) == 0; });
}

TEST_F(WholeRunTest, NamesReachTheHandheldLastFirstAndComeBackAsTheyWere) {
  const std::vector<std::string> before = DesktopContacts();
  ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
  const struct {
    const char* name;
    const char* last;
    const char* first;
  } names[] = {
      {"Bennett, Claire", "Bennett", "Claire"},
      {"Henderson, Jim and Liz", "Henderson", "Jim and Liz"},
      {"City Cabs", "City Cabs", ""},
      {"Luigi's", "Luigi's", ""},
  };
  for (const auto& n : names) {
    PocketContactRecord* contact = DeviceContact(handheld_, n.last);
    ASSERT_NE(contact, nullptr) << n.name;
    EXPECT_STREQ(contact->names[1], n.first) << n.name;
  }
  // Every contact changed on the handheld comes back over its desktop record: the names stay.
  for (auto& bytes : handheld_.Records(kHandheldAddressBook))
    std::strcat(reinterpret_cast<PocketContactRecord*>(bytes.data())->address[1], " ");
  auto& added = handheld_.Add<PocketContactRecord>(kHandheldAddressBook);
  std::strcpy(added.names[0], "Akesson");
  std::strcpy(added.names[1], "Zoe");
  ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
  std::vector<std::string> after = DesktopContacts();
  std::vector<std::string> expected = before;
  expected.push_back("Akesson, Zoe|||");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(after, expected);
  EXPECT_EQ(DeviceContacts(handheld_), after);
}

// A to-do deleted here and put back from the bin before the next run, while the handheld
// changed it: the two are paired again and the handheld's change comes here; nothing doubles.
TEST_F(WholeRunTest, ARecordPutBackFromTheBinIsPairedAgainWithTheHandheldsCopy) {
  ASSERT_NO_FATAL_FAILURE(PairTodos());
  const std::vector<std::string> paired = DesktopTodos();
  auto& task = handheld_.Records(kHandheldTodo).front();
  auto* device = reinterpret_cast<PocketTaskRecord*>(task.data());
  const std::string text = device->text;
  TodoRecord record;
  std::int32_t position = -1;
  ASSERT_EQ(FindTodoForSync(device->head.deviceId, -1, -1, &record, &position), 1);
  // The user's delete: into the bin, out of the store, logged for the handheld.
  ASSERT_EQ(MoveToRecycleBin(position, kSectionTodo), 1);
  ASSERT_EQ(DeleteTodoFromSync(device->head.deviceId), 1);
  LogDeletedSyncRecord(kSectionTodo, record.stamp);
  std::snprintf(device->text, sizeof device->text, "%s", (text + " (there)").c_str());
  std::vector<BinRecord> bin;
  ASSERT_TRUE(ReadBinRecords(&bin));
  ASSERT_EQ(RestoreBinRecord(bin.back().bytes), 1);

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    EXPECT_EQ(DeviceTodos(handheld_), DesktopTodos());
    EXPECT_EQ(DesktopTodos().size(), paired.size());
    EXPECT_TRUE(FindDesktopTodo(text + " (there)", &record));
    EXPECT_FALSE(FindDesktopTodo(text, &record));
  }
}

TEST_F(WholeRunTest, AFieldClearedOnOneSideIsClearedOnTheOther) {
  ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
  ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
  // The desktop clears Claire Bennett's home phone and her note...
  PocketContactRecord* bennett = DeviceContact(handheld_, "Bennett");
  ASSERT_NE(bennett, nullptr);
  ASSERT_STREQ(bennett->custom[0], "01632 960 231");
  AddressRecord record;
  ASSERT_EQ(FindAddressForSync(bennett->head.deviceId, -1, -1, &record), 1);
  record.fields[8][0] = '\0';
  SetSyncStampState(&record.stamp, kStampEdited);
  ASSERT_EQ(UpdateAddressFromSync(&record, nullptr, bennett->head.deviceId), 1);
  // ...the handheld clears another contact's work phone, and a to-do's note.
  PocketContactRecord* walsh = DeviceContact(handheld_, "Walsh");
  ASSERT_NE(walsh, nullptr);
  ASSERT_NE(walsh->labelled[1].text[0], '\0');
  walsh->labelled[1].text[0] = '\0';
  auto* task = handheld_.Find<PocketTaskRecord>(
      kHandheldTodo, [](const PocketTaskRecord& r) { return r.note[0] != '\0'; });
  ASSERT_NE(task, nullptr) << "Example has a to-do with a note";
  const std::string taskText = task->text;
  task->note[0] = '\0';

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    EXPECT_STREQ(DeviceContact(handheld_, "Bennett")->custom[0], "");
    EXPECT_STREQ(DeviceContact(handheld_, "Walsh")->labelled[1].text, "");
    EXPECT_EQ(DeviceContacts(handheld_), DesktopContacts());
    EXPECT_EQ(DeviceTodos(handheld_), DesktopTodos());
    TodoRecord todo;
    ASSERT_TRUE(FindDesktopTodo(taskText, &todo));
  }
  for (const std::string& row : DesktopTodos()) {
    if (row.rfind(taskText + "|", 0) == 0) {
      EXPECT_EQ(row, Row(taskText, "", false));
    }
  }
}

TEST_F(WholeRunTest, AHandheldAppointmentAtATakenTimeIsStoredAtItsOwnTime) {
  int asked = 0;
  SetTimeClashHook([&](const TimeClash&, ClockTime*, ClockTime*) {
    ++asked;
    return 0;  // as Cancel would
  });
  ASSERT_TRUE(handheld_.Sync(kHandheldCalendar)) << g_session.log;
  auto* taken = handheld_.Find<PocketAppointmentRecord>(
      kHandheldCalendar, [](const PocketAppointmentRecord& r) { return r.allDay == 0; });
  ASSERT_NE(taken, nullptr);
  const std::string takenText = taken->text;
  auto& clash = handheld_.Add<PocketAppointmentRecord>(kHandheldCalendar);
  clash.start = taken->start;
  clash.end = taken->end;
  clash.alarmLead = -1;
  std::strcpy(clash.text, "Made on the handheld at the same time");
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(handheld_.Sync(kHandheldCalendar)) << g_session.log;
  EXPECT_EQ(asked, 0);
  SetTimeClashHook(nullptr);

  DateRecord date;
  ClockTime start;
  TimeToDateTime(clash.start, &date, &start);
  int found = 0;
  SectionSelection selection;
  selection.Load(kSelectCalendar, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 0);
  for (int i = 0; i < selection.Count(kSelectCalendar); ++i) {
    AppointmentRecord record;
    std::string text, note;
    ASSERT_EQ(selection.ReadAppointment(i, &record, 1, &text, 0, &note), 1);
    if (text != takenText && text != "Made on the handheld at the same time") continue;
    ++found;
    EXPECT_EQ(+record.day, date.day) << text;
    EXPECT_EQ(+record.start.hour, start.hour) << text;
    EXPECT_EQ(+record.start.minute, start.minute) << text;
  }
  EXPECT_EQ(found, 2);
  EXPECT_EQ(
      std::count_if(
          handheld_.Records(kHandheldCalendar).begin(), handheld_.Records(kHandheldCalendar).end(),
          [](const std::vector<char>& bytes) {
            return std::strcmp(reinterpret_cast<const PocketAppointmentRecord*>(bytes.data())->text,
                               "Made on the handheld at the same time") == 0;
          }),
      1);
}

}  // namespace
