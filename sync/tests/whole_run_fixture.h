// The fixture of the whole-run tests: a copy of "Example" that is both program and database
// folder, a simulated handheld, the session's hooks gathering what the user would read, and the
// rows of to-dos and contacts of both sides to compare them by.
#pragma once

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
#include "sync/tests/console_texts.h"
#include "sync/tests/simulated_handheld.h"
#include "sync/tests/sync_fixture.h"

namespace whole_run {

struct Session {
  std::string log;
  std::string info;
  std::vector<std::string> questions;
  bool deleteGone = false;
};
inline Session g_session;

// The texts as the string table has them, so that the lines read as the user's.
inline std::string SyncText(int id) {
  switch (id) {
    case IDS_SYNC_DEVICE_DAMAGED:
      return "%s (%s) cannot be used: %s.";
    case IDS_SYNC_PART_TODO:
      return "to-do";
    case IDS_SYNC_PART_ADDRESS:
      return "contacts";
    case IDS_SYNC_BIN_LINE:
      return "%d binned, %d in the bin\r\n";
    case IDS_SYNC_BIN_GREW_LINE:
      return "%d binned, %d in the bin, past %d\r\n";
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
      return ConsoleText(id);
  }
}

// A to-do as a row of its text, note and whether it is done.
inline std::string Row(const std::string& text, const std::string& note, bool done) {
  return text + "|" + note + "|" + (done ? "done" : "open");
}

inline std::vector<std::string> DesktopTodos() {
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

inline std::vector<std::string> DeviceTodos(SimulatedHandheld& handheld) {
  std::vector<std::string> rows;
  for (auto& bytes : handheld.Records(kHandheldTodo)) {
    const auto* task = reinterpret_cast<const PocketTaskRecord*>(bytes.data());
    rows.push_back(Row(task->text, task->note, task->completed != 0));
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The desktop's to-do of that text, read whole; false when there is none.
inline bool FindDesktopTodo(const std::string& text, TodoRecord* record) {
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
    InstallHooks(hooks);
  }
  void TearDown() override {
    DisarmFileFault();
    ForgetSyncRunForTests();
    InstallHooks(SyncSessionHooks{});
    ResetDataStateForTests();
    FreeResultLists();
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
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
  SimulatedHandheld handheld_{kDevicePocketPc, "POCKET_1"};
};

// The contacts of one side as rows: the name as the desktop files it, the home and work phones
// (Pocket PC slots 14 and 5) and the note.
inline std::vector<std::string> DesktopContacts() {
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

inline std::vector<std::string> DeviceContacts(SimulatedHandheld& handheld) {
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

inline PocketContactRecord* DeviceContact(SimulatedHandheld& handheld, const char* last) {
  return handheld.Find<PocketContactRecord>(
      kHandheldAddressBook,
      [&](const PocketContactRecord& r) { return std::strcmp(r.names[0], last) == 0; });
}

}  // namespace whole_run
