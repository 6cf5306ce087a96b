// Times a synchronisation of 10,000 contacts with the simulated Pocket PC as a user meets it:
// Orvane95 on a copy of the sample database with 10,000 contacts added to its 40, the
// address book the one section in use, "Hanvik.dll" over the remote access stand-ins and a
// device whose contacts database is empty. Ctrl+P is posted to the frame and the time runs until
// the sync console shows "End of synchronization." (the console's progress and the store
// updates included): the first run, which sends every contact, then a second run with nothing
// changed. Prints "first <ms>" and "unchanged <ms>"; bench/wine/pocket_sync_bench.cpp runs it
// (scripts/bench-pocket-sync.sh).
//   pocket_sync_probe.exe WORK-FOLDER [PROGRAM-FOLDER]
// Each run works in a new folder under WORK-FOLDER; the sample and the device stand-ins come from
// the probe's build, Orvane95.exe and Hanvik.dll from PROGRAM-FOLDER when given (another build
// to compare with), else from the probe's build too.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "app/database/database.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "sync/tests/ui/sample_alarms.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr int kContacts = 10000;
constexpr DWORD kWaitMs = 600000;
constexpr int kStartPocketSync = 1202;
constexpr char kDeviceKey[] = "Software\\Orvane Stand-ins\\Pocket PC";

// 10,000 contacts added to the sample's 40, in the closed database.
bool FillBook(const std::string& program, const std::string& database) {
  SetProgramFolder(program);
  SetDatabaseFolder(database);
  if (OpenAllData() != 1) return false;
  bool ok = true;
  {
    AddressListReloadBatch batch;
    for (int i = 0; ok && i < kContacts; ++i) {
      AddressRecord record{};
      InitSyncStamp(&record.stamp);
      CopyFixedText(record.fields[1], ("Person " + std::to_string(i) + ", Example").c_str());
      CopyFixedText(record.fields[13], ("Company " + std::to_string(i % 300)).c_str());
      CopyFixedText(record.fields[14], (std::to_string(i) + " Main Street").c_str());
      CopyFixedText(record.fields[19], ("person" + std::to_string(i) + "@example.com").c_str());
      CopyFixedText(record.fields[20], ("555-" + std::to_string(i % 10000)).c_str());
      record.linkField = -1;
      ok = InsertAddressIntoGroup(&record, 1) == 1;
    }
  }
  CloseAllData();
  SetProgramFolder("");
  return ok;
}

int Count(const std::string& text, const std::string& words) {
  int count = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1))
    ++count;
  return count;
}

class Program {
 public:
  explicit Program(const std::string& folder) : folder_(folder) {}
  bool Start() {
    if (!process_.Start(JoinPath(folder_, "Orvane95.exe"), {"sync:Example"}, folder_)) return false;
    frame_ = WaitForWindow("_Orvane_FrameClass_", process_.id(), kWaitMs);
    return frame_ != nullptr;
  }
  std::string ConsoleLog() {
    HWND console = FindProcessWindow(process_.id(), "Sync Console");
    return console ? ReadControlText(console, 100) : std::string();
  }
  // One run: Ctrl+P (posted again while the last run's worker still ends and ignores it) until
  // the console shows the run's end; milliseconds from the post that started it, or -1.
  double Sync(int runs) {
    LARGE_INTEGER frequency, posted{}, end;
    QueryPerformanceFrequency(&frequency);
    bool started = false;
    DWORD lastPost = 0;
    bool ended = WaitForProcessState(
        process_.id(),
        [&] {
          const std::string log = ConsoleLog();
          if (Count(log, "End of synchronization.") >= runs) return true;
          started = started || Count(log, "Start of synchronization.") >= runs;
          if (!started && GetTickCount() - lastPost >= 200) {
            QueryPerformanceCounter(&posted);
            PostCommand(frame_, kStartPocketSync);
            lastPost = GetTickCount();
          }
          return false;
        },
        kWaitMs);
    QueryPerformanceCounter(&end);
    if (!ended || Count(ConsoleLog(), "Synchronization failed") > 0) return -1;
    return 1000.0 * static_cast<double>(end.QuadPart - posted.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  }
  // File > Exit, answering the busy box while the worker still ends.
  void Close() {
    bool post = true;
    for (DWORD start = GetTickCount(); GetTickCount() - start < kWaitMs;) {
      if (post) PostMessageA(frame_, WM_CLOSE, 0, 0);
      post = false;
      if (process_.WaitForExit(100) != -2) return;
      if (HWND busy = WaitForDialogContaining(process_.id(), "PocketPC sync in progress.", 0)) {
        PressDialogButton(busy, IDOK);
        post = true;
      }
    }
    process_.Kill();
  }

 private:
  std::string folder_;
  TestProcess process_;
  HWND frame_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: pocket_sync_probe WORK-FOLDER [PROGRAM-FOLDER]\n");
    return 2;
  }
  // A folder of its own for each run under the one given (which the caller removes).
  CreateFolder(argv[1]);
  const std::string work = JoinPath(argv[1], "run" + std::to_string(GetTickCount()));
  const std::string built = JoinPath(GetProgramFolder(), "..\\bin");
  const std::string programs = argc == 3 ? std::string(argv[2]) : built;
  const std::string standins = JoinPath(GetProgramFolder(), "..\\standins");
  const std::string device = JoinPath(work, "device");
  const std::int32_t sections[4] = {0, 0, 1, 0};  // calendar, to-do, address book
  const std::int64_t id = 2003041500;
  bool ready =
      CreateFolder(work) && CreateFolder(JoinPath(work, "Example")) &&
      CopyFolderFiles(JoinPath(built, "Example"), JoinPath(work, "Example")) &&
      CopyFileByName(JoinPath(programs, "Orvane95.exe"), JoinPath(work, "Orvane95.exe")) &&
      CopyFileByName(JoinPath(programs, "Hanvik.dll"), JoinPath(work, "Hanvik.dll")) &&
      CopyFileByName(JoinPath(standins, "rapi.dll"), JoinPath(work, "rapi.dll")) &&
      CopyFileByName(JoinPath(standins, "ceutil.dll"), JoinPath(work, "ceutil.dll")) &&
      WriteWholeFile(JoinPath(work, "orgusers.ini"),
                     "[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\nDIR=Example\r\n"
                     "default=1\r\nPDA_DEVICE_TYPE=2\r\nPDA_DEVICE_NAME=POCKET_2003041500\r\n") &&
      WriteWholeFile(JoinPath(work, "provider.nfo"),
                     std::string(reinterpret_cast<const char*>(sections), sizeof sections)) &&
      CreateFolder(device) &&
      WriteWholeFile(JoinPath(device, "orvane201270.nfo"),
                     std::string(reinterpret_cast<const char*>(&id), sizeof id)) &&
      WriteWholeFile(JoinPath(device, "Contacts Database.db"), "") &&
      FillBook(work, JoinPath(work, "Example")) &&
      QuietSampleAlarms(work, JoinPath(work, "Example"));
  if (!ready) {
    std::fprintf(stderr, "could not make %s\n", work.c_str());
    return 1;
  }
  RegDeleteTreeA(HKEY_CURRENT_USER, kDeviceKey);
  RegSetKeyValueA(HKEY_CURRENT_USER, kDeviceKey, "DeviceFolder", REG_SZ, device.c_str(),
                  static_cast<DWORD>(device.size() + 1));

  Program program(work);
  if (!program.Start()) {
    std::fprintf(stderr, "Orvane95 did not start\n");
    return 1;
  }
  const double first = program.Sync(1);
  const double unchanged = first < 0 ? -1 : program.Sync(2);
  const int sent = Count(ReadWholeFile(JoinPath(device, "Contacts Database.db")), "record ");
  program.Close();
  RegDeleteTreeA(HKEY_CURRENT_USER, kDeviceKey);
  if (first < 0 || unchanged < 0 || sent < kContacts) {
    std::fprintf(stderr, "the runs failed (%d contacts on the device)\n", sent);
    return 1;
  }
  std::printf("first %.1f\nunchanged %.1f\n", first, unchanged);
  return 0;
}
