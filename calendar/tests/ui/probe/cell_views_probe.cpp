// Times the calendar's week and month views on a crowded April 2003: 500 appointments on every
// day, added to a copy of the database folder given (the sample "Example") or to an empty one.
// Switching from the day view to the month view (cells loaded, laid out and painted), then to
// the week view, then back to the day view, each from a window at rest and then back to back;
// prints least, median and greatest of the runs of each in milliseconds
// (scripts/bench-cell-views.sh runs it under Wine; targets 16, 10 and 10 ms).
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
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/cell_views.h"
#include "shell/common/result_tables.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr int kAppointments = 500;

bool FillApril() {
  CalendarDayList& list = CalendarRecordSet();
  SetSafeFlush(0);
  for (int day = 1; day <= 30; ++day) {
    if (list.SetDate(2003, 4, day) != 1) return false;
    for (int i = list.Count(); i < kAppointments; ++i) {
      AppointmentItem item = MakeEmptyItem(0);
      item.allDayKind = kAllDayEvent;  // all-day events may share the day without clashing
      char text[48];
      std::snprintf(text, sizeof text, "Appointment number %d of the busy day", i);
      std::snprintf(item.text, sizeof item.text, "%s", text);
      if (list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1) != 1)
        return false;
    }
  }
  SetSafeFlush(1);
  return true;
}

void ForEachFile(const std::string& folder,
                 void (*act)(const std::string& path, const std::string& name, void* context),
                 void* context) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      act(folder + "\\" + found.cFileName, found.cFileName, context);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

void CopyInto(const std::string& path, const std::string& name, void* target) {
  CopyFileA(path.c_str(), (*static_cast<std::string*>(target) + "\\" + name).c_str(), FALSE);
}

void Remove(const std::string& path, const std::string&, void*) {
  DeleteFileA(path.c_str());
}

double Milliseconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end,
                    const LARGE_INTEGER& frequency) {
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// Least, median and greatest of the runs.
struct Spread {
  double min, median, max;
};
Spread SpreadOf(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder =
      std::string(temp) + "orvane_cell_views_probe_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  if (argc > 2) ForEachFile(argv[2], CopyInto, &folder);
  InstallProgramServices();
  AllocResultLists();
  SetFixedToday(15, 4, 2003);
  SetDatabaseFolder(folder);
  SetUserSettingsFile(folder + "\\user.mli");
  if (OpenAllData() != 1 || !FillApril()) {
    std::printf("cannot prepare April\n");
    return 1;
  }
  SetViewDatesTo(2003, 4, 15);
  HWND frame = CreateCalendarHost();
  HWND calendar = OpenCalendarWindow();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);

  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  struct Switches {
    std::vector<double> month, week, day;
  };
  // A user switches views from a window at rest. Back to back, each switch also waits for the
  // display to take the last one's whole-window picture (under Xvfb the next 10-15 ms of
  // window changes run slower), which is shown apart.
  auto rest = [&] {
    MSG pending;
    while (PeekMessageA(&pending, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&pending);
    Sleep(50);
    while (PeekMessageA(&pending, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&pending);
  };
  auto timeSwitch = [&](int command, bool atRest, std::vector<double>* times) {
    if (atRest) rest();
    QueryPerformanceCounter(&start);
    SendMessageA(calendar, WM_COMMAND, command, 0);
    RedrawWindow(calendar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&end);
    times->push_back(Milliseconds(start, end, frequency));
  };
  Switches atRest, backToBack;
  for (bool calm : {true, false}) {
    Switches& s = calm ? atRest : backToBack;
    for (int i = 0; i < runs; ++i) {
      timeSwitch(IDM_CAL_MONTH_VIEW, calm, &s.month);
      timeSwitch(IDM_CAL_WEEK_VIEW, calm, &s.week);
      timeSwitch(IDM_CAL_DAY_VIEW, calm, &s.day);
    }
  }
  std::printf("April 2003 with %d appointments a day, %d cells of 30 lines shown\n", kAppointments,
              MonthViewCells().CellCount());
  for (bool calm : {true, false}) {
    const Switches& s = calm ? atRest : backToBack;
    std::printf("%s\n", calm ? "from a window at rest:" : "back to back:");
    struct {
      const char* name;
      const std::vector<double>& times;
      double target;
    } results[] = {{"to the month view", s.month, 16.0},
                   {"to the week view", s.week, 10.0},
                   {"back to the day view", s.day, 10.0}};
    for (const auto& r : results) {
      Spread spread = SpreadOf(r.times);
      std::printf("  %-22s min/median/max %7.2f/%7.2f/%7.2f ms over %d runs (target %.0f ms): %s\n",
                  r.name, spread.min, spread.median, spread.max, runs, r.target,
                  spread.median < r.target ? "ok" : "SLOW");
    }
  }
  DestroyWindow(frame);
  CloseAllData();
  FreeResultLists();
  ForEachFile(folder, Remove, nullptr);
  RemoveDirectoryA(folder.c_str());
  return 0;
}
