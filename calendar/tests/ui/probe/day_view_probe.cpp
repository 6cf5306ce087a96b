// Times the calendar's day view on a day of 500 appointments: the day loaded with its result
// list built, and the first page painted. Prints the median of the runs in milliseconds
// (scripts/bench-day-view.sh runs it under Wine; the target is 10 ms).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "app/frame/ui/program_services.h"
#include "calendar/tests/ui/calendar_host.h"
#include "shell/common/result_tables.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr double kTargetMs = 10.0;
constexpr int kAppointments = 500;

bool FillDay() {
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(2003, 4, 15) != 1) return false;
  SetSafeFlush(0);
  for (int i = 0; i < kAppointments; ++i) {
    AppointmentItem item = MakeEmptyItem(0);
    item.allDayKind = kAllDayEvent;  // all-day events may share the day without clashing
    char text[48];
    std::snprintf(text, sizeof text, "Appointment number %d of the busy day", i);
    std::snprintf(item.text, sizeof item.text, "%s", text);
    if (list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1) != 1)
      return false;
  }
  SetSafeFlush(1);
  return true;
}

void RemoveFolder(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      DeleteFileA((folder + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder =
      std::string(temp) + "orvane_day_view_probe_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  InstallProgramServices();
  AllocResultLists();
  SetFixedToday(15, 4, 2003);
  SetDatabaseFolder(folder);
  if (OpenAllData() != 1 || !FillDay()) {
    std::printf("cannot prepare the day\n");
    return 1;
  }
  SetViewDatesTo(2003, 4, 15);
  HWND frame = CreateCalendarHost();
  HWND calendar = OpenCalendarWindow();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);

  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  auto ms = [&](const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  };
  std::vector<double> times, loads, paints;
  for (int i = 0; i < runs; ++i) {
    LARGE_INTEGER loaded;
    QueryPerformanceCounter(&start);
    SendMessageA(calendar, WM_COMMAND, 400, 0);  // reload: the day and its result list
    QueryPerformanceCounter(&loaded);
    RedrawWindow(calendar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    QueryPerformanceCounter(&end);
    times.push_back(ms(start, end));
    loads.push_back(ms(start, loaded));
    paints.push_back(ms(loaded, end));
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  double load = median(loads), paint = median(paints), whole = median(times);
  std::printf(
      "day of %d appointments shown: min/median/max %.2f/%.2f/%.2f ms over %d runs (target "
      "%.0f ms): %s\n  of which loading %.2f ms, painting %.2f ms (medians)\n",
      CalendarRecordSet().Count(), times.front(), whole, times.back(), runs, kTargetMs,
      whole < kTargetMs ? "ok" : "SLOW", load, paint);
  DestroyWindow(frame);
  CloseAllData();
  FreeResultLists();
  RemoveFolder(folder);
  return 0;
}
