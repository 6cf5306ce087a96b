// Orvane95 on a copy of the sample database "Example", synchronised by the Palm conduit
// simulator (palm_conduit_simulator.exe) as a conduit would: the console shows each section's
// steps, the handheld's contact and appointment reach the stores, the desktop's records reach
// the handheld, a second run changes nothing; refusals and failures touch only their own files.
// None of the sample's alarms rings over a run (sample_alarms.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "address/address_records.h"
#include "address/store/address_sync.h"
#include "app/database/database.h"
#include "exchange/section_selection.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/records/handheld_records.h"
#include "store/sections/todo_operations.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/record_compare.h"
#include "sync/record_conversion.h"
#include "sync/tests/ui/sample_alarms.h"
#include "sync/ui/sync_ui_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr DWORD kWaitMs = 30000;
constexpr char kFrameClass[] = "_Orvane_FrameClass_";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::int32_t DeviceIdOf(const std::string& record) {
  return reinterpret_cast<const DeviceRecordHead*>(record.data())->deviceId;
}

// The text a user knows a record by: a contact's first and last name, an appointment's, a
// memo's or a task's text.
std::string TextOf(int section, const char* record) {
  switch (section) {
    case kHandheldAddressBook: {
      const auto* contact = reinterpret_cast<const PocketContactRecord*>(record);
      return std::string(contact->names[1]) + " " + contact->names[0];
    }
    case kHandheldCalendar:
      return reinterpret_cast<const PocketAppointmentRecord*>(record)->text;
    case kHandheldNotes:
      return reinterpret_cast<const PocketMemoRecord*>(record)->text;
    default:
      return reinterpret_cast<const PocketTaskRecord*>(record)->text;
  }
}

std::int32_t LocalSeconds(int year, int month, int day, int hour) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_isdst = -1;
  return static_cast<std::int32_t>(std::mktime(&when));
}

template <std::size_t N>
void SetText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

int CountContaining(const std::vector<std::string>& lines, const std::string& words) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(words) != std::string::npos;
  }));
}

class PalmSyncProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string sample = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> files;
    ASSERT_TRUE(ListFolderFiles(sample, &files));
    ASSERT_TRUE(CreateFolder(database_));
    for (const std::string& name : files)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), JoinPath(database_, name))) << name;
    ASSERT_TRUE(WriteWholeFile(
        JoinPath(program_, "orgusers.ini"),
        "[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\nDIR=Example\r\ndefault=1\r\n"));
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Orvane95.exe"),
                               JoinPath(program_, "Orvane95.exe")));
    ASSERT_TRUE(QuietSampleAlarms(program_, database_));
  }
  void TearDown() override { Close(); }

  HWND Start() {
    orvane_ = std::make_unique<TestProcess>();
    if (!orvane_->Start(JoinPath(program_, "Orvane95.exe"), {"sync:Example"}, program_))
      return nullptr;
    frame_ = WaitForWindow(kFrameClass, orvane_->id(), kWaitMs);
    return frame_;
  }
  int Close() {
    if (!orvane_) return 0;
    if (frame_) PostMessageA(frame_, WM_CLOSE, 0, 0);
    int code = orvane_->WaitForExit(kWaitMs);
    orvane_.reset();
    frame_ = nullptr;
    return code;
  }

  // Runs the simulator to its end; its exit code.
  int Simulate(const std::vector<std::string>& options, TestProcess* process = nullptr) {
    TestProcess own;
    TestProcess& simulator = process ? *process : own;
    std::vector<std::string> args{program_, "Example", device_};
    args.insert(args.end(), options.begin(), options.end());
    if (!simulator.Start(JoinPath(GetProgramFolder(), "palm_conduit_simulator.exe"), args,
                         program_))
      return -3;
    return process ? 0 : simulator.WaitForExit(180000);
  }

  // Changes the contact of handheld id 1001 in the closed database and marks it edited.
  void EditHandheldContact(const char* name) {
    SetProgramFolder(program_);
    SetDatabaseFolder(database_);
    ASSERT_EQ(OpenAllData(), 1);
    AddressRecord record{};
    ASSERT_EQ(FindAddressForSync(1001, -1, -1, &record), 1);
    std::snprintf(record.fields[1], sizeof record.fields[1], "%s", name);
    EXPECT_EQ(UpdateAddressFromSync(&record, "", 1001), 1);
    SectionSelection selection;
    selection.Load(kSelectAddresses, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                   0);
    int edited = 0;
    for (int i = 0; i < selection.Count(kSelectAddresses); ++i) {
      SyncStamp stamp = *selection.GetStamp(kSelectAddresses, i);
      if (stamp.handheldId != 1001) continue;
      SetSyncStampState(&stamp, kStampEdited);
      edited += selection.SetStamp(kSelectAddresses, i, stamp, 1);
    }
    EXPECT_EQ(edited, 1);
    CloseAllData();
    SetProgramFolder("");
  }

  // The closed database opened here, as the program opens it, for changes or a look.
  void OpenDesktop() {
    SetProgramFolder(program_);
    SetDatabaseFolder(database_);
    ASSERT_EQ(OpenAllData(), 1);
    SetFixedToday(15, 4, 2003);
  }
  void CloseDesktop() {
    CloseAllData();
    SetProgramFolder("");
  }
  // The stamp of the stored record paired with that handheld id marked as a user's edit does.
  void MarkEdited(int kind, std::int32_t handheldId) {
    SectionSelection selection;
    selection.Load(kind, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    int edited = 0;
    for (int i = 0; i < selection.Count(kind); ++i) {
      SyncStamp stamp = *selection.GetStamp(kind, i);
      if (stamp.handheldId != handheldId) continue;
      SetSyncStampState(&stamp, kStampEdited);
      edited += selection.SetStamp(kind, i, stamp, 1);
    }
    EXPECT_EQ(edited, 1) << handheldId;
  }

  // The handheld's records of a section ("<section>.dev"), one string each.
  std::vector<std::string> DeviceRecords(int section) {
    const std::string bytes = ReadWholeFile(JoinPath(device_, std::to_string(section) + ".dev"));
    const auto size = static_cast<std::size_t>(DeviceRecordSize(section));
    std::vector<std::string> records;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size)
      records.push_back(bytes.substr(at, size));
    return records;
  }
  void WriteDeviceRecords(int section, const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& record : records) bytes += record;
    ASSERT_TRUE(WriteWholeFile(JoinPath(device_, std::to_string(section) + ".dev"), bytes));
  }
  // A record made on the handheld, with the next id the handheld gives.
  template <typename Record>
  std::string NewDeviceRecord(Record record) {
    const std::string next = JoinPath(device_, "next_id");
    record.head.deviceId = std::atoi(ReadWholeFile(next).c_str()) + 1;
    EXPECT_TRUE(WriteWholeFile(next, std::to_string(record.head.deviceId)));
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
  }
  std::vector<std::string> DeviceTexts(int section) {
    std::vector<std::string> texts;
    for (const std::string& record : DeviceRecords(section))
      texts.push_back(TextOf(section, record.data()));
    return texts;
  }

  // Both sides hold the same records, in the open database: every desktop record paired with
  // the handheld has its handheld copy, alike as a synchronisation compares the two; every
  // handheld record has its desktop one, once; every desktop record the filter sends is paired.
  // The desktop's records in device form, by handheld id.
  std::map<std::int32_t, std::string> ExpectSidesAlike(int section) {
    SCOPED_TRACE("section " + std::to_string(section));
    std::map<std::int32_t, std::string> device, desktop;
    for (const std::string& record : DeviceRecords(section))
      EXPECT_TRUE(device.emplace(DeviceIdOf(record), record).second) << DeviceIdOf(record);
    EXPECT_EQ(ConvertDesktopToDevice(kDevicePalm, section), ExchangeRecordSize(section));
    SyncInfoRecord info{};
    info.useMirror = 1;
    auto set = std::make_unique<HandheldRecordSet>(kDesktopSet, section,
                                                   ExchangeRecordSize(section), info);
    set->SetPeerKind(kDevicePalm);
    EXPECT_EQ(set->Load(), 0);
    set->ApplyFilter();
    std::vector<char> exchange(static_cast<std::size_t>(set->RecordSize()));
    for (int i = 0; i < set->LoadedCount(); ++i) {
      HandheldIndexEntry entry;
      set->GetEntry(i, &entry);
      EXPECT_EQ(set->ReadRecord(i, exchange.data()), 0);
      const std::string text = TextOf(section, DevicePart(exchange.data()));
      const std::int32_t id = entry.stamp.handheldId;
      if (id == 0) {
        EXPECT_NE(+entry.status, +kEntrySelected) << "not on the handheld: " << text;
        continue;
      }
      auto found = device.find(id);
      if (found == device.end()) {
        ADD_FAILURE() << "gone from the handheld: " << text;
        continue;
      }
      EXPECT_EQ(RecordsDiffer(kDevicePalm, section, exchange.data(), found->second.data()), 0)
          << "desktop: " << text << ", handheld: " << TextOf(section, found->second.data());
      EXPECT_TRUE(
          desktop.emplace(id, std::string(DevicePart(exchange.data()), found->second.size()))
              .second)
          << "twice on the desktop: " << text;
    }
    for (const auto& [id, record] : device)
      EXPECT_TRUE(desktop.count(id)) << "not on the desktop: " << TextOf(section, record.data());
    set.reset();  // the file is closed before it goes
    DeleteFileByName(HandheldFilePath(HandheldFile::kExchange, section));
    return desktop;
  }

  std::vector<std::string> Results() {
    return Lines(ReadWholeFile(JoinPath(device_, "results.txt")));
  }
  std::vector<std::string> Received() {
    return Lines(ReadWholeFile(JoinPath(device_, "received.txt")));
  }
  HWND Console() { return FindProcessWindow(orvane_->id(), "Sync Console"); }
  std::string ProgramFile(const char* name) { return JoinPath(program_, name); }
  std::string DatabaseFile(const char* name) { return JoinPath(database_, name); }

  TestFolder folder_{"palm-sync"};
  std::string program_ = folder_.path();
  std::string database_ = JoinPath(program_, "Example");
  std::string device_ = JoinPath(program_, "device");
  std::unique_ptr<TestProcess> orvane_;
  HWND frame_ = nullptr;
};

TEST_F(PalmSyncProgram, TwoRunsBringTheHandheldsRecordsInAndChangeNothingTheSecondTime) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Simulate({"--sections", "1,0"}), 0) << ReadWholeFile(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 data 0", "1 end 0", "0 start 0",
                                                 "0 data 0", "0 end 0"}));

  // One console for both sections, its Ok enabled at the end.
  HWND console = Console();
  ASSERT_NE(console, nullptr);
  const std::string log = ReadControlText(console, 100);
  const std::string calendarSteps =
      "[ Calendar ]\r\nStart of synchronization.\r\nRetrieving data from PDA devices...\r\n"
      "Analyzing PDA mirror file...\r\nReading PDA data...\r\n"
      "Retrieving data from DESKTOP database...\r\nConverting DESKTOP data to PDA data...\r\n"
      "Reading converted DESKTOP data...\r\nFiltering DESKTOP data...\r\n"
      "Synchronizing DESKTOP and PDA data...\r\nReturning data to PDA device...\r\n"
      "Retrieving new PDA IDs...\r\nUpdating DESKTOP data...\r\nCreating PDA mirror file...\r\n"
      "Refreshing DESKTOP sections...\r\nCleaning temporary files...\r\n"
      "End of synchronization.\r\n\r\n[ Address Book ]\r\n";
  EXPECT_EQ(log.substr(0, calendarSteps.size()), calendarSteps) << log;
  EXPECT_EQ(log.size() - log.rfind("End of synchronization.\r\n\r\n"),
            std::string("End of synchronization.\r\n\r\n").size());
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(console, IDOK)));
  SaveWindowShot(console, "sync_console_palm");

  // The desktop's records went to the handheld as new ones; the run's files are gone.
  const std::vector<std::string> first = Received();
  EXPECT_GT(CountContaining(first, "1 new "), 0);
  EXPECT_GT(CountContaining(first, "0 new "), 0);
  for (const char* name : {"date.rec", "address.rec", "sync_info.nfo", "new_id.id",
                           "_temp_calendar.sync", "_temp_address.sync"})
    EXPECT_FALSE(NameExists(ProgramFile(name))) << name;
  EXPECT_FALSE(NameExists(DatabaseFile("start_sync.palm")));
  EXPECT_TRUE(NameExists(DatabaseFile("pda_info.mirror")));
  EXPECT_EQ(Close(), 0);

  // The handheld's contact and appointment are stored in their sections.
  EXPECT_NE(ReadWholeFile(DatabaseFile("organiz.fl")).find("Dentist (from the handheld)"),
            std::string::npos);
  EXPECT_NE(ReadWholeFile(DatabaseFile("adress.fl")).find("Harriet"), std::string::npos);

  // An edit here between the runs, as the address editor stores one: the handheld's contact
  // (device id 1001) gets a longer name.
  EditHandheldContact("Handheld-Smith, Harriet");

  // The second run sends that edit and nothing else; the conduit starts the program this time.
  const std::string deviceCalendar = ReadWholeFile(JoinPath(device_, "1.dev"));
  ASSERT_EQ(Simulate({"--sections", "1,0"}), 0);
  std::vector<std::string> expected = first;
  expected.push_back("0 changed 1001 Harriet Handheld-Smith");
  EXPECT_EQ(Received(), expected);
  EXPECT_EQ(ReadWholeFile(JoinPath(device_, "1.dev")), deviceCalendar);
  HWND frame = FindWindowA(kFrameClass, nullptr);
  ASSERT_NE(frame, nullptr);
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(frame); }, kWaitMs));
}

TEST_F(PalmSyncProgram, AHandheldThatComesBackEmptyAsksAndKeepsTheDesktop) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Simulate({"--sections", "1"}), 0);
  const std::string calendar = JoinPath(device_, "1.dev");
  const std::size_t paired = ReadWholeFile(calendar).size() / sizeof(PocketAppointmentRecord);
  ASSERT_GT(paired, 5u);

  // Reset: the handheld's calendar is empty. The user is asked and keeps the desktop's.
  ASSERT_TRUE(WriteWholeFile(calendar, ""));
  TestProcess simulator;
  ASSERT_EQ(Simulate({"--sections", "1"}, &simulator), 0);
  const std::string asked = "The handheld no longer holds " + std::to_string(paired) + " of the " +
                            std::to_string(paired) + " records";
  HWND question = WaitForDialogContaining(orvane_->id(), asked.c_str(), kWaitMs);
  ASSERT_NE(question, nullptr);
  PressDialogButton(question, IDNO);
  EXPECT_EQ(simulator.WaitForExit(kWaitMs), 0);
  EXPECT_EQ(ReadWholeFile(calendar).size() / sizeof(PocketAppointmentRecord), paired)
      << "every appointment went to the handheld again";
  EXPECT_EQ(Close(), 0);
  EXPECT_FALSE(NameExists(DatabaseFile("undo2.fl"))) << "nothing was deleted";
  EXPECT_NE(ReadWholeFile(DatabaseFile("organiz.fl")).find("Dentist (from the handheld)"),
            std::string::npos);
}

TEST_F(PalmSyncProgram, RefusedAndFailedStepsTouchOnlyTheirOwnFiles) {
  ASSERT_NE(Start(), nullptr);
  // Another section's files of the program folder, which no step of the calendar may remove.
  ASSERT_TRUE(WriteWholeFile(ProgramFile("address.rec"), "other section"));

  // Without the start marker the frame answers -1 and touches nothing.
  EXPECT_EQ(Simulate({"--sections", "1", "--no-marker"}), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start -1", "1 end -1"}));
  EXPECT_TRUE(NameExists(ProgramFile("date.rec")));
  EXPECT_TRUE(NameExists(ProgramFile("sync_info.nfo")));
  EXPECT_EQ(Console(), nullptr);

  // An info file of another section: the user is told, the calendar's files go, -1.
  DeleteFileByName(JoinPath(device_, "results.txt"));
  TestProcess simulator;
  ASSERT_EQ(Simulate({"--sections", "1", "--info-section", "3"}, &simulator), 0);
  HWND box = WaitForDialogContaining(orvane_->id(), "Could not read SyncInfo file.", kWaitMs);
  ASSERT_NE(box, nullptr);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(simulator.WaitForExit(kWaitMs), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 data -1", "1 end -1"}));
  EXPECT_FALSE(NameExists(ProgramFile("date.rec")));
  EXPECT_FALSE(NameExists(DatabaseFile("start_sync.palm")));
  EXPECT_EQ(ReadWholeFile(ProgramFile("address.rec")), "other section");

  // An end without a data-ready step answers 0; the console says that the run failed.
  DeleteFileByName(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Simulate({"--sections", "1", "--no-data-ready"}), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 end 0"}));
  HWND console = Console();
  ASSERT_NE(console, nullptr);
  std::string log = ReadControlText(console, 100);
  EXPECT_NE(log.find("Synchronization failed !\r\n"), std::string::npos) << log;

  // The handheld side fails after the data were returned: no desktop update, no mirror.
  DeleteFileByName(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Simulate({"--sections", "1", "--fail-end"}), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 data 0", "1 end 0"}));
  log = ReadControlText(console, 100);
  EXPECT_EQ(log.substr(log.size() - 28), "Synchronization failed !\r\n\r\n");
  EXPECT_EQ(ReadWholeFile(DatabaseFile("pda_calendar.mirror")), "") << "no mirror written";
  EXPECT_EQ(ReadWholeFile(DatabaseFile("organiz.fl")).find("Dentist (from the handheld)"),
            std::string::npos);
  EXPECT_EQ(ReadWholeFile(ProgramFile("address.rec")), "other section");
  EXPECT_EQ(Close(), 0);
}

// Adds, edits and deletes on both sides of every section, a record changed on both (the
// handheld's version taken in the conflict dialog), then a run that changes nothing: after each
// run both sides hold the same records, compared record by record.
TEST_F(PalmSyncProgram, ChangesOnBothSidesMeetAndAThirdRunChangesNothing) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Simulate({}), 0) << ReadWholeFile(JoinPath(device_, "results.txt"));
  ASSERT_EQ(Close(), 0);

  // On the handheld: tasks 0 (also changed on the desktop) and 1 changed, 2 deleted, one new;
  // the seeded contact changed, another flagged deleted as a Palm flags it, one new; a memo
  // changed, one new; the seeded appointment changed, another deleted.
  std::vector<std::string> tasks = DeviceRecords(kHandheldTodo);
  ASSERT_GE(tasks.size(), 5u);
  auto task = [&](int i) { return reinterpret_cast<PocketTaskRecord*>(tasks[i].data()); };
  const std::string conflictText = task(0)->text, deviceEditText = task(1)->text,
                    desktopEditText = task(3)->text;
  const std::int32_t conflictId = task(0)->head.deviceId, deviceDeleted = task(2)->head.deviceId,
                     desktopEdited = task(3)->head.deviceId,
                     desktopDeleted = task(4)->head.deviceId;
  SetText(task(0)->text, conflictText + " (handheld)");
  SetText(task(1)->text, deviceEditText + " (handheld)");
  task(0)->head.attributes = task(1)->head.attributes = kAttrChanged;
  tasks.erase(tasks.begin() + 2);
  PocketTaskRecord newTask{};
  SetText(newTask.text, "Book the venue (new on the handheld)");
  newTask.due = LocalSeconds(2003, 4, 24, 10);
  newTask.priority = 2;
  tasks.push_back(NewDeviceRecord(newTask));
  ASSERT_NO_FATAL_FAILURE(WriteDeviceRecords(kHandheldTodo, tasks));

  std::vector<std::string> contacts = DeviceRecords(kHandheldAddressBook);
  ASSERT_GE(contacts.size(), 5u);
  auto contact = [&](int i) { return reinterpret_cast<PocketContactRecord*>(contacts[i].data()); };
  ASSERT_EQ(contact(0)->head.deviceId, 1001);
  SetText(contact(0)->names[3], "Pocket Works Ltd");
  contact(0)->head.attributes = kAttrChanged;
  const std::int32_t contactDeleted = contact(1)->head.deviceId,
                     contactEdited = contact(2)->head.deviceId,
                     contactRemoved = contact(3)->head.deviceId;
  contact(1)->head.attributes = kAttrDeleted;
  PocketContactRecord newContact{};
  SetText(newContact.names[0], "Newman");
  SetText(newContact.names[1], "Nora");
  newContact.addressKind = 1;
  contacts.push_back(NewDeviceRecord(newContact));
  ASSERT_NO_FATAL_FAILURE(WriteDeviceRecords(kHandheldAddressBook, contacts));

  std::vector<std::string> memos = DeviceRecords(kHandheldNotes);
  ASSERT_FALSE(memos.empty());
  auto* memo = reinterpret_cast<PocketMemoRecord*>(memos[0].data());
  SetText(memo->text, std::string(memo->text) + "\r\nAdded on the handheld");
  memo->head.attributes = kAttrChanged;
  PocketMemoRecord newMemo{};
  SetText(newMemo.text, "Packing list\r\nTent, stove");
  memos.push_back(NewDeviceRecord(newMemo));
  ASSERT_NO_FATAL_FAILURE(WriteDeviceRecords(kHandheldNotes, memos));

  std::vector<std::string> appointments = DeviceRecords(kHandheldCalendar);
  ASSERT_GE(appointments.size(), 3u);
  auto* seeded = reinterpret_cast<PocketAppointmentRecord*>(appointments[0].data());
  ASSERT_EQ(seeded->head.deviceId, 1002);
  SetText(seeded->text, "Dentist at half past one (from the handheld)");
  seeded->head.attributes = kAttrChanged;
  const std::int32_t appointmentDeleted = DeviceIdOf(appointments[1]);
  appointments.erase(appointments.begin() + 1);
  ASSERT_NO_FATAL_FAILURE(WriteDeviceRecords(kHandheldCalendar, appointments));

  // On the desktop, as the stores keep a user's changes: task 0 and 3 changed, 4 deleted, one
  // new; contact 2 changed, 3 deleted, one new.
  ASSERT_NO_FATAL_FAILURE(OpenDesktop());
  TodoRecord todo;
  std::int32_t position = -1;
  for (auto [id, text] : {std::pair{conflictId, conflictText + " (desktop)"},
                          std::pair{desktopEdited, desktopEditText + " (desktop)"}}) {
    ASSERT_EQ(FindTodoForSync(id, -1, -1, &todo, &position), 1) << id;
    ASSERT_EQ(UpdateTodoFromSync(todo, text.c_str(), "", id), 1);
    MarkEdited(kSelectTodo, id);
  }
  ASSERT_EQ(FindTodoForSync(desktopDeleted, -1, -1, &todo, &position), 1);
  ASSERT_EQ(DeleteTodoFromSync(desktopDeleted), 1);
  LogDeletedSyncRecord(kSectionTodo, todo.stamp);
  TodoRecord added{};
  InitSyncStamp(&added.stamp);
  added.priority = 3;
  added.startYear = added.endYear = 2003;
  added.startMonth = added.endMonth = 4;
  added.startDay = added.endDay = 23;
  added.linkField = -1;
  ASSERT_EQ(AddTodoFromSync(added, "Order the badges (new on the desktop)", nullptr, 0), 1);

  AddressRecord address{};
  ASSERT_EQ(FindAddressForSync(contactEdited, -1, -1, &address), 1);
  SetText(address.fields[20], "01632 960 999");
  ASSERT_EQ(UpdateAddressFromSync(&address, "", contactEdited), 1);
  MarkEdited(kSelectAddresses, contactEdited);
  ASSERT_EQ(FindAddressForSync(contactRemoved, -1, -1, &address), 1);
  ASSERT_EQ(DeleteAddressFromSync(contactRemoved), 1);
  LogDeletedSyncRecord(kSectionAddressBook, address.stamp);
  AddressRecord person{};
  InitSyncStamp(&person.stamp);
  SetText(person.fields[1], "Quinn, Olive");
  person.linkField = -1;
  ASSERT_EQ(InsertAddressIntoGroup(&person, 1), 1);
  CloseDesktop();

  // The second run asks about the task changed on both sides; the handheld's version is taken.
  ASSERT_NE(Start(), nullptr);
  TestProcess simulator;
  ASSERT_EQ(Simulate({}, &simulator), 0);
  HWND conflict =
      WaitForDialogContaining(orvane_->id(), "Replace Desktop record with PDA record", kWaitMs);
  ASSERT_NE(conflict, nullptr) << ReadWholeFile(JoinPath(device_, "results.txt"));
  SendMessageA(GetDlgItem(conflict, IDC_CONFLICT_TAKE_DESKTOP), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(GetDlgItem(conflict, IDC_CONFLICT_TAKE_DEVICE), BM_SETCHECK, BST_CHECKED, 0);
  PressDialogButton(conflict, IDOK);
  EXPECT_EQ(simulator.WaitForExit(180000), 0) << ReadWholeFile(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Close(), 0);

  ASSERT_NO_FATAL_FAILURE(OpenDesktop());
  std::map<std::int32_t, std::string> desktop[kHandheldSectionCount];
  for (int section = 0; section < kHandheldSectionCount; ++section)
    desktop[section] = ExpectSidesAlike(section);
  auto has = [&](int section, const std::string& text) {
    for (const auto& [id, record] : desktop[section])
      if (TextOf(section, record.data()) == text) return true;
    return false;
  };
  EXPECT_TRUE(has(kHandheldTodo, conflictText + " (handheld)"));
  EXPECT_TRUE(has(kHandheldTodo, deviceEditText + " (handheld)"));
  EXPECT_TRUE(has(kHandheldTodo, desktopEditText + " (desktop)"));
  EXPECT_TRUE(has(kHandheldTodo, "Book the venue (new on the handheld)"));
  EXPECT_TRUE(has(kHandheldTodo, "Order the badges (new on the desktop)"));
  for (std::int32_t gone : {deviceDeleted, desktopDeleted})
    EXPECT_EQ(desktop[kHandheldTodo].count(gone), 0u) << gone;
  EXPECT_TRUE(has(kHandheldAddressBook, "Nora Newman"));
  EXPECT_TRUE(has(kHandheldAddressBook, "Olive Quinn"));
  EXPECT_STREQ(
      reinterpret_cast<const PocketContactRecord*>(desktop[kHandheldAddressBook][1001].data())
          ->names[3],
      "Pocket Works Ltd");
  EXPECT_STREQ(reinterpret_cast<const PocketContactRecord*>(
                   desktop[kHandheldAddressBook][contactEdited].data())
                   ->labelled[0]
                   .text,
               "01632 960 999");
  for (std::int32_t gone : {contactDeleted, contactRemoved})
    EXPECT_EQ(desktop[kHandheldAddressBook].count(gone), 0u) << gone;
  EXPECT_TRUE(has(kHandheldNotes, "Packing list\r\nTent, stove"));
  EXPECT_TRUE(has(kHandheldCalendar, "Dentist at half past one (from the handheld)"));
  EXPECT_EQ(desktop[kHandheldCalendar].count(appointmentDeleted), 0u);
  CloseDesktop();

  // A third run finds nothing to do: no dialog, the handheld's records and the desktop's as they
  // were.
  std::vector<std::string> before[kHandheldSectionCount];
  for (int section = 0; section < kHandheldSectionCount; ++section)
    before[section] = DeviceRecords(section);
  const std::vector<std::string> received = Received();
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Simulate({}), 0) << ReadWholeFile(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Close(), 0);
  EXPECT_EQ(Received(), received);
  ASSERT_NO_FATAL_FAILURE(OpenDesktop());
  for (int section = 0; section < kHandheldSectionCount; ++section) {
    EXPECT_EQ(DeviceRecords(section), before[section]) << section;
    EXPECT_EQ(ExpectSidesAlike(section), desktop[section]) << section;
  }
  CloseDesktop();
}

}  // namespace
