// "Hanvik.dll" loaded by its path in the test process over the simulated Pocket PC (the
// remote access stand-ins beside it): the device id file, the section's two copies with their
// files, the refused section, write errors and accents on their way to the device and back.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"
#include "store/records/handheld_records.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr char kDeviceKey[] = "Software\\Orvane Stand-ins\\Pocket PC";
constexpr char kNoPocketId[] = "Could not create Pocket info file - provider aborting!";

// The message boxes answered with OK while the timer runs, each as its title and text.
std::vector<std::string> g_boxes;
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND box = FindEnabledThreadDialog()) {
    g_boxes.push_back(DescribeDialog(box));
    PressDialogButton(box, IDOK);
  }
}

int Count(const std::string& text, const std::string& words) {
  int count = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1))
    ++count;
  return count;
}

class HanvikLibrary : public ::testing::Test {
 protected:
  using SectionEntry = char (*)(short);
  using CheckOutlookEntry = char (*)(short, char);
  using PocketNameEntry = int (*)(char*);

  void SetUp() override {
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Hanvik.dll"), Path("Hanvik.dll")));
    const std::string standins = JoinPath(GetProgramFolder(), "..\\standins");
    for (const char* name : {"rapi.dll", "ceutil.dll"})
      ASSERT_TRUE(CopyFileByName(JoinPath(standins, name), Path(name)));
    ASSERT_TRUE(CreateFolder(device_));
    RegDeleteTreeA(HKEY_CURRENT_USER, kDeviceKey);
    RegSetKeyValueA(HKEY_CURRENT_USER, kDeviceKey, "DeviceFolder", REG_SZ, device_.c_str(),
                    static_cast<DWORD>(device_.size() + 1));
    DeleteFileByName(NewIdPath());
    g_boxes.clear();
    timer_ = SetTimer(nullptr, 0, 50, AnswerBox);
    Load();
  }
  void TearDown() override {
    KillTimer(nullptr, timer_);
    if (library_) FreeLibrary(library_);
    DeleteFileByName(NewIdPath());
    RegDeleteTreeA(HKEY_CURRENT_USER, kDeviceKey);
  }

  void Load() {
    if (library_) FreeLibrary(library_);
    library_ = LoadLibraryExA(Path("Hanvik.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    ASSERT_NE(library_, nullptr);
    start_ = Entry<SectionEntry>("StartSyncPocket");
    end_ = Entry<SectionEntry>("EndSyncPocket");
    checkOutlook_ = Entry<CheckOutlookEntry>("CheckOutlook");
    pocketName_ = Entry<PocketNameEntry>("GetPocketName");
  }
  template <typename T>
  T Entry(const char* name) {
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
  }
  void SetSwitch(const char* name, DWORD value) {
    RegSetKeyValueA(HKEY_CURRENT_USER, kDeviceKey, name, REG_DWORD, &value, sizeof value);
  }
  std::string Path(const char* name) { return JoinPath(folder_.path(), name); }
  std::string DeviceFile(const char* name) { return JoinPath(device_, name); }
  // "new_id.id" lies in the folder of the program that loaded the library.
  std::string NewIdPath() { return JoinPath(GetProgramFolder(), "new_id.id"); }
  std::string PocketName() {
    char name[32] = {};
    return pocketName_(name) ? name : "";
  }

  TestFolder folder_{"hanvik"};
  std::string device_ = JoinPath(folder_.path(), "device");
  HMODULE library_ = nullptr;
  UINT_PTR timer_ = 0;
  SectionEntry start_ = nullptr;
  SectionEntry end_ = nullptr;
  CheckOutlookEntry checkOutlook_ = nullptr;
  PocketNameEntry pocketName_ = nullptr;
};

TEST_F(HanvikLibrary, DeviceIdIsMadeOnceAndABrokenIdFileIsNeverRepaired) {
  ASSERT_NE(pocketName_, nullptr);
  const std::string name = PocketName();
  ASSERT_EQ(name.rfind("POCKET_", 0), 0u) << name;
  const std::string id = ReadWholeFile(DeviceFile("orvane201270.nfo"));
  ASSERT_EQ(id.size(), 8u);
  std::int64_t value = 0;
  std::memcpy(&value, id.data(), 8);
  EXPECT_EQ(name, "POCKET_" + std::to_string(value));
  Load();  // a new load of the library: the same device, the same name
  EXPECT_EQ(PocketName(), name);
  EXPECT_EQ(ReadWholeFile(DeviceFile("orvane201270.nfo")), id);

  for (const std::string& broken : {std::string("\1\2\3\4"), std::string(8, '\0')}) {
    ASSERT_TRUE(WriteWholeFile(DeviceFile("orvane201270.nfo"), broken));
    g_boxes.clear();
    EXPECT_EQ(PocketName(), "");
    EXPECT_EQ(start_(kHandheldTodo), 0);
    EXPECT_EQ(ReadWholeFile(DeviceFile("orvane201270.nfo")), broken) << "left as it is";
    ASSERT_EQ(g_boxes.size(), 2u);
    for (const std::string& box : g_boxes) EXPECT_NE(box.find(kNoPocketId), std::string::npos);
  }

  // Without a connection there is no name either.
  SetSwitch("NoConnection", 1);
  g_boxes.clear();
  EXPECT_EQ(PocketName(), "");
  ASSERT_EQ(g_boxes.size(), 2u);
  EXPECT_NE(g_boxes[0].find("Connecting to device failed: CeRapiInitEx()"), std::string::npos);
}

TEST_F(HanvikLibrary, SectionsCopyTheirFilesAndNotesAreRefused) {
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"), ""));
  // An empty database: an empty record file, the run's info, success.
  EXPECT_EQ(start_(kHandheldTodo), 1);
  EXPECT_EQ(ReadWholeFile(Path("todo.rec")), "");
  const std::string info = ReadWholeFile(Path("sync_info.nfo"));
  ASSERT_EQ(info.size(), sizeof(SyncInfoRecord));
  SyncInfoRecord record{};
  std::memcpy(&record, info.data(), sizeof record);
  EXPECT_EQ(record.section, kHandheldTodo);
  EXPECT_EQ(record.useMirror, 1);
  EXPECT_EQ(std::string(record.deviceName), PocketName());

  // No return file: nothing applied, an empty "new_id.id", success.
  EXPECT_EQ(end_(kHandheldTodo), 1);
  EXPECT_TRUE(NameExists(NewIdPath()));
  EXPECT_EQ(ReadWholeFile(NewIdPath()), "");

  // Notes: the info file says so, nothing else happens.
  EXPECT_EQ(start_(kHandheldNotes), 0);
  std::memcpy(&record, ReadWholeFile(Path("sync_info.nfo")).data(), sizeof record);
  EXPECT_EQ(record.section, kHandheldNotes);
  EXPECT_EQ(end_(kHandheldNotes), 0);
  EXPECT_EQ(checkOutlook_(kHandheldNotes, 1), 0);
  EXPECT_EQ(checkOutlook_(kHandheldTodo, 0), 1);
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(HanvikLibrary, WriteErrorsOnTheDeviceStopOnlyForAFullDisk) {
  // Three tasks back from the desktop: two new, one the device has.
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"),
                             "record 70000\r\n0037 31 On the device\r\nend\r\n"));
  std::string returned;
  for (const std::int32_t deviceId : {0, 70000, 0}) {
    PocketTaskRecord task{};
    task.head.deviceId = deviceId;
    task.head.desktopKeyLow = 100 + deviceId;
    task.head.attributes = kAttrChanged;
    std::snprintf(task.text, sizeof task.text, "Task %d", static_cast<int>(deviceId));
    returned.append(reinterpret_cast<const char*>(&task), sizeof task);
  }
  struct Case {
    DWORD error;
    char result;
    std::size_t newIds;
    std::size_t boxes;
  } cases[] = {
      {112, 0, 0, 1},  // a full disk: the first write ends the copy, with its name
      {5, 0, 2, 0},    // any other error: every record is tried, the new ones noted with id 0
      {0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SetSwitch("WriteError", c.error);
    ASSERT_TRUE(WriteWholeFile(Path("todo_pocket_ret.pck"), returned));
    g_boxes.clear();
    EXPECT_EQ(end_(kHandheldTodo), c.result) << c.error;
    const std::string ids = ReadWholeFile(NewIdPath());
    ASSERT_EQ(ids.size(), c.newIds * sizeof(NewIdEntry)) << c.error;
    EXPECT_EQ(g_boxes.size(), c.boxes) << c.error;
    if (c.error == 112 && !g_boxes.empty()) {
      EXPECT_NE(g_boxes[0].find("ERROR_DISK_FULL"), std::string::npos);
    }
    for (std::size_t i = 0; i < c.newIds; ++i) {
      NewIdEntry entry{};
      std::memcpy(&entry, ids.data() + i * sizeof entry, sizeof entry);
      EXPECT_EQ(entry.desktopKeyLow, 100u);
      EXPECT_EQ(entry.newDeviceId != 0, c.error == 0) << c.error;
    }
  }
  const std::string device = ReadWholeFile(DeviceFile("Tasks Database.db"));
  EXPECT_EQ(Count(device, "record "), 3) << device;
  EXPECT_EQ(Count(device, "Task 70000"), 1) << device;
}

TEST_F(HanvikLibrary, AccentsReachTheDesktopInItsCodePageAndGoBackWhole) {
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Contacts Database.db"),
                             "record 12289\r\n3A11 31 \xC3\x85kesson\r\n3A06 31 Zo\xC3\xAB\r\n"
                             "0017 65 4e6f746520c3a9\r\nend\r\n"));
  ASSERT_EQ(start_(kHandheldAddressBook), 1);
  const std::string bytes = ReadWholeFile(Path("address.rec"));
  ASSERT_EQ(bytes.size(), sizeof(PocketContactRecord));
  PocketContactRecord contact{};
  std::memcpy(&contact, bytes.data(), sizeof contact);
  EXPECT_EQ(contact.head.deviceId, 12289);
  EXPECT_EQ(contact.head.deviceReserved, -1);
  EXPECT_STREQ(contact.names[0], "\xC5kesson");
  EXPECT_STREQ(contact.names[1], "Zo\xEB");
  EXPECT_STREQ(contact.note, "Note \xC3\xA9") << "note bytes as the device holds them";

  // The same record back: the device gets the names as they were, and "file as".
  contact.head.attributes = kAttrChanged;
  ASSERT_TRUE(WriteWholeFile(Path("adr_pocket_ret.pck"),
                             std::string(reinterpret_cast<const char*>(&contact), sizeof contact)));
  ASSERT_EQ(end_(kHandheldAddressBook), 1);
  const std::string device = ReadWholeFile(DeviceFile("Contacts Database.db"));
  EXPECT_NE(device.find("3A11 31 \xC3\x85kesson\r\n"), std::string::npos) << device;
  EXPECT_NE(device.find("3A06 31 Zo\xC3\xAB\r\n"), std::string::npos) << device;
  EXPECT_NE(device.find("4013 31 \xC3\x85kesson, Zo\xC3\xAB\r\n"), std::string::npos) << device;
  EXPECT_TRUE(g_boxes.empty());
}

// A device database that does not read whole, or is missing, stops the copy before the record
// file is made, with no box of the library's: the thread's last error tells the caller why. A
// record of an impossible id goes through to the desktop, whose check names it.
TEST_F(HanvikLibrary, ADamagedOrMissingDatabaseIsPassedOnToTheCaller) {
  const std::string whole =
      "record 4097\r\n0037 31 Confirm the new paper prices with Brightline\r\n"
      "0017 65 44617665204d696c6c6572206174204272696768746c696e65205061706572\r\n"
      "0026 3 2\r\n4105 64 126949608000000000\r\n410F 2 0\r\nend\r\n"
      "record 4098\r\n0037 31 Second\r\nend\r\n";
  const struct {
    const char* name;
    std::string bytes;
  } cuts[] = {
      {"in a note", whole.substr(0, whole.find("4d696c") + 3)},
      {"in a text", whole.substr(0, whole.find("paper prices"))},
      {"in a number", whole.substr(0, whole.find("0026 3 2") + 6)},
      {"before an end", whole.substr(0, whole.find("end\r\nrecord"))},
      {"in an end", whole.substr(0, whole.rfind("end") + 2)},
      {"in a record line", whole.substr(0, whole.find("record 4098") + 9)},
      {"a line no device writes", whole + "record 4099\r\nnonsense\r\nend\r\n"},
      {"an end without a record", "end\r\n" + whole},
  };
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.name);
    ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"), cut.bytes));
    DeleteFileByName(Path("todo.rec"));
    g_boxes.clear();
    SetLastError(0);
    EXPECT_EQ(start_(kHandheldTodo), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_CORRUPT));
    EXPECT_FALSE(NameExists(Path("todo.rec")));
    EXPECT_TRUE(g_boxes.empty()) << g_boxes.front();
    EXPECT_EQ(ReadWholeFile(DeviceFile("Tasks Database.db")), cut.bytes) << "left as it was";
  }

  // Whole, and cut where a record ends: a database that reads whole.
  for (const std::string& bytes : {whole, whole.substr(0, whole.find("record 4098"))}) {
    ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"), bytes));
    EXPECT_EQ(start_(kHandheldTodo), 1);
    EXPECT_EQ(ReadWholeFile(Path("todo.rec")).size() % sizeof(PocketTaskRecord), 0u);
  }

  ASSERT_TRUE(DeleteFileByName(DeviceFile("Tasks Database.db")));
  g_boxes.clear();
  EXPECT_EQ(start_(kHandheldTodo), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(g_boxes.empty());

  // A read that fails part way.
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"), whole));
  SetSwitch("ReadError", ERROR_GEN_FAILURE);
  SetSwitch("ReadErrorAt", 1);
  EXPECT_EQ(start_(kHandheldTodo), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_READ_FAULT));
  EXPECT_TRUE(g_boxes.empty());
  SetSwitch("ReadError", 0);

  // An impossible id reaches the record file as it is.
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"),
                             "record 0\r\n0037 31 No id\r\nend\r\n" + whole));
  EXPECT_EQ(start_(kHandheldTodo), 1);
  const std::string records = ReadWholeFile(Path("todo.rec"));
  ASSERT_EQ(records.size(), 3 * sizeof(PocketTaskRecord));
  PocketTaskRecord first{};
  std::memcpy(&first, records.data(), sizeof first);
  EXPECT_EQ(first.head.deviceId, 0);
  EXPECT_STREQ(first.text, "No id");
  EXPECT_TRUE(g_boxes.empty());
}

// A task whose dates the desktop cleared loses them on the device: due, start and completion
// date go, the rest stays.
TEST_F(HanvikLibrary, DatesClearedOnTheDesktopAreClearedOnTheDevice) {
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database.db"),
                             "record 70001\r\n0037 31 Pay the rent\r\n0026 3 2\r\n"
                             "4105 64 126949608000000000\r\n410F 2 1\r\n"
                             "410F 64 126949608000000000\r\n4104 64 126949608000000000\r\n"
                             "end\r\n"));
  ASSERT_EQ(start_(kHandheldTodo), 1);
  PocketTaskRecord task{};
  std::memcpy(&task, ReadWholeFile(Path("todo.rec")).data(), sizeof task);
  ASSERT_NE(task.due, 0);
  ASSERT_NE(task.completion, 0);
  ASSERT_NE(task.startDate, 0);
  task.due = task.completion = task.startDate = 0;
  task.completed = 0;
  task.head.attributes = kAttrChanged;
  ASSERT_TRUE(WriteWholeFile(Path("todo_pocket_ret.pck"),
                             std::string(reinterpret_cast<const char*>(&task), sizeof task)));
  ASSERT_EQ(end_(kHandheldTodo), 1);
  const std::string device = ReadWholeFile(DeviceFile("Tasks Database.db"));
  for (const char* gone : {"4105 64", "410F 64", "4104 64"})
    EXPECT_EQ(device.find(gone), std::string::npos) << gone << "\n" << device;
  EXPECT_NE(device.find("0037 31 Pay the rent\r\n"), std::string::npos) << device;
  EXPECT_NE(device.find("410F 2 0\r\n"), std::string::npos) << device;

  // Read back, the task has no dates; a run after sends nothing new.
  ASSERT_EQ(start_(kHandheldTodo), 1);
  std::memcpy(&task, ReadWholeFile(Path("todo.rec")).data(), sizeof task);
  EXPECT_EQ(task.due, 0);
  EXPECT_EQ(task.completion, 0);
  EXPECT_EQ(task.startDate, 0);
  EXPECT_TRUE(g_boxes.empty());
}

}  // namespace
