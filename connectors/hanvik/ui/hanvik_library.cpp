// "Hanvik.dll": the main program's way to a Pocket PC. Six exports (hanvik.def): the sync of one
// section in two halves, the device's name, the sync manager's own sync of a kind switched on
// or off, the progress window and the stop flag.
#include <cstring>

#include "connectors/hanvik/ui/hanvik_state.h"
#include "standins/pocket_device/remote_api.h"
#include "store/records/handheld_records.h"

namespace {

struct SectionFiles {
  int section;
  const wchar_t* database;
  const char* recordFile;
  const char* returnFile;
  const char* serviceKey;
};

constexpr SectionFiles kSections[] = {
    {kHandheldAddressBook, L"Contacts Database", "address.rec", "adr_pocket_ret.pck",
     "Objects\\Contact"},
    {kHandheldCalendar, L"Appointments Database", "date.rec", "cal_pocket_ret.pck",
     "Objects\\Appointment"},
    {kHandheldTodo, L"Tasks Database", "todo.rec", "todo_pocket_ret.pck", "Objects\\Task"},
};

const SectionFiles* FindSection(short section) {
  for (const SectionFiles& files : kSections)
    if (files.section == section) return &files;
  return nullptr;
}

bool WriteSyncInfo(short section, const std::string& deviceName) {
  SyncInfoRecord info{};
  info.section = static_cast<std::uint16_t>(section);
  info.useMirror = 1;
  std::strncpy(info.deviceName, deviceName.c_str(), sizeof info.deviceName - 1);
  HANDLE file =
      CreateFileA((LibraryFolder() + "sync_info.nfo").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool whole = file != INVALID_HANDLE_VALUE &&
                     WriteFile(file, &info, sizeof info, &written, nullptr) &&
                     written == sizeof info;
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!whole) ShowLibraryMessage("Could not create SyncInfo file - conduit aborting!");
  return whole;
}

constexpr char kNoPocketId[] = "Could not create Pocket info file - provider aborting!";

}  // namespace

extern "C" {

// A failed copy leaves its reason as the thread's last error (0 when the library has shown
// its own message): the caller tells the user in its words, naming the section.
char StartSyncPocket(short section) {
  Hanvik().failure = 0;
  char copied = 0;
  if (const std::int64_t id = ReadPocketId(); id == 0) {
    ShowLibraryMessage(kNoPocketId);
  } else if (WriteSyncInfo(section, MakePocketName(id))) {
    if (const SectionFiles* files = FindSection(section)) {
      std::unique_ptr<PocketTable> table = MakePocketTable(section, DesktopTextCodec());
      copied =
          CopyDeviceDatabaseToFile(files->database, *table, LibraryFolder() + files->recordFile);
    }
  }
  SetLastError(copied ? 0 : Hanvik().failure);
  return copied;
}

char EndSyncPocket(short section) {
  Hanvik().failure = 0;
  char applied = 0;
  if (const SectionFiles* files = FindSection(section)) {
    std::unique_ptr<PocketTable> table = MakePocketTable(section, DesktopTextCodec());
    applied =
        CopyFileToDeviceDatabase(files->database, *table, LibraryFolder() + files->returnFile);
  }
  SetLastError(applied ? 0 : Hanvik().failure);
  return applied;
}

char CheckOutlook(short section, char enable) {
  const SectionFiles* files = FindSection(section);
  if (!files) return 0;
  HANDLE service = nullptr;
  if (CeSvcOpen(kServiceRootSyncKinds, files->serviceKey, FALSE, &service) != 0) return 0;
  CeSvcSetDword(service, "Disabled", enable ? 0 : 1);
  CeSvcClose(service);
  return 1;
}

HWND SetProgressWindow(HWND window) {
  Hanvik().progress = window;
  Hanvik().progressText.clear();
  return window;
}

void StopSync() {
  Hanvik().stop = 1;
}

int GetPocketName(char* buffer) {
  const std::int64_t id = ReadPocketId();
  if (id == 0) {
    ShowLibraryMessage(kNoPocketId);
    return 0;
  }
  const std::string name = MakePocketName(id);
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return 1;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) Hanvik().module = instance;
  return TRUE;
}

}  // extern "C"
