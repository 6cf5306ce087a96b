// Times the address search dialog under Wine on 100,000 contacts whose forty fields are all
// filled: "&Find now" pressed with a text that about a tenth of them hold, until the result list
// is filled (target 1 s). Prints the median of the runs in milliseconds
// (scripts/bench-address-search.sh runs it). The database is a copy of the program's sample
// "Example" (the script makes it in the folder given as the first argument), into which the
// contacts are stored once as the program stores a new contact, and kept there for later runs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/address_search.h"
#include "address/ui/address_search_dialog.h"
#include "address/ui/contact_dialog_ids.h"
#include "app/database/database.h"
#include "app/frame/ui/program_services.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/store_changes.h"
#include "store/engine/today.h"

namespace {

constexpr int kContacts = 100000;
constexpr char kText[] = "smith.";

// The contacts stored as the program stores a new one (its unique id taken from the database's
// counter), the list rebuilt once at the end as after an import.
bool FillBook() {
  RecordTable& table = TheAddressBase().table;
  if (table.PeekNextRecordNumber() > kContacts) return true;  // made by an earlier run
  StoreChangeBatch announcements;
  AddressListReloadBatch rebuild;
  unsigned seed = 1;
  for (int i = 0; i < kContacts; ++i) {
    AddressRecord record{};
    for (int field = 0; field < kAddressFieldCount; ++field) {
      std::string text;
      while (text.size() < 40) {
        seed = seed * 1103515245u + 12345u;
        text += static_cast<char>('a' + (seed >> 16) % 20);
        if ((seed >> 8) % 6 == 0) text += ' ';
      }
      CopyFixedText(record.fields[field], text.c_str());
    }
    CopyFixedText(record.fields[1], ("Contact " + std::to_string(i)).c_str());
    if (i % 10 == 0)
      CopyFixedText(record.fields[19], ("SMITH." + std::to_string(i) + "@x.example").c_str());
    if (InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + i % 4)) != 1) return false;
  }
  return true;
}

int g_runs = 10;
std::vector<double> g_times;
std::vector<double>
    g_cpuTimes;  // this process's processor time: what a busy machine does not stretch

double ProcessorMilliseconds() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  auto value = [](const FILETIME& t) {
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                               t.dwLowDateTime) /
           10000.0;
  };
  return value(kernel) + value(user);
}
int g_listed = 0;

void CALLBACK Drive(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowA(nullptr, "Search - [ Address ]");
  if (!dialog) return;
  KillTimer(nullptr, timer);
  SetDlgItemTextA(dialog, IDC_ADDRESS_FIND_TEXT, kText);
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  for (int run = 0; run < g_runs; ++run) {
    const double processorStart = ProcessorMilliseconds();
    QueryPerformanceCounter(&start);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    UpdateWindow(dialog);
    QueryPerformanceCounter(&end);
    g_cpuTimes.push_back(ProcessorMilliseconds() - processorStart);
    g_times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart));
  }
  g_listed =
      static_cast<int>(SendDlgItemMessageA(dialog, IDC_ADDRESS_FIND_LIST, LB_GETCOUNT, 0, 0));
  SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: address_search_probe FOLDER [RUNS]\n");
    return 2;
  }
  const std::string folder = argv[1];
  g_runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  CreateFolder(folder);
  InstallProgramServices();
  AllocResultLists();
  SetFixedToday(15, 4, 2003);
  SetDatabaseFolder(folder);
  SetSafeFlush(0);
  if (OpenAllData() != 1 || !FillBook()) {
    std::printf("cannot prepare the address book\n");
    return 1;
  }
  // The walk alone, without the dialog's lines and list.
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  int walked = SearchAddressesForDialog(kText, [](const AddressRecord&) {});
  QueryPerformanceCounter(&end);
  std::printf("walk alone: %d found in %.1f ms\n", walked,
              1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                  static_cast<double>(frequency.QuadPart));
  Shell().instance = GetModuleHandleA(nullptr);
  SetTimer(nullptr, 0, 50, Drive);
  AddressRecord result{};
  ShowAddressSearchDialog(nullptr, &result);
  CloseAllData();
  if (g_times.empty()) {
    std::printf("the search dialog did not open\n");
    return 1;
  }
  std::sort(g_times.begin(), g_times.end());
  std::sort(g_cpuTimes.begin(), g_cpuTimes.end());
  std::printf(
      "search of %d contacts (all forty fields), %d listed: median %.1f ms, best %.1f ms "
      "(processor time: median %.1f ms)\n",
      kContacts, g_listed, g_times[g_times.size() / 2], g_times.front(),
      g_cpuTimes[g_cpuTimes.size() / 2]);
  return g_listed == kContacts / 10 ? 0 : 1;
}
