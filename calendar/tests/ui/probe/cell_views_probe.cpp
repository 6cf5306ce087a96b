// Times the calendar's week and month views in Orvane95 itself as a user meets them: the
// program run from the copy of its program folder given, on "Example" with 500 appointments on
// every day of April 2003, most of them timed, in the program's own window sizes, with the
// time-slot column drawn with OpenGL as the program's default has it (crowded_program.h).
// Switching from the day view to the month view (cells loaded, laid out and painted), then to
// the week view, then back to the day view, each from a window at rest; then back to the day
// view once more after the appointment editor was opened for a new appointment in the week view
// and cancelled; prints least, median and greatest of the runs of each in milliseconds. The same
// follows with the column drawn with GDI, to tell the column's part (scripts/bench-cell-views.sh
// runs it under Wine; targets 16, 10 and 16 ms with OpenGL). A reference program folder, when
// given, is timed by turns with the first, each figure beside the other.
//   cell_views_probe PROGRAM_FOLDER [RUNS] [REFERENCE_FOLDER]
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "calendar/tests/ui/probe/crowded_program.h"
#include "calendar/ui/calendar_ids.h"
#include "shell/common/command_ids.h"

namespace {

struct Switches {
  std::vector<double> month, week, day, dayAfterEditor;
};

struct DialogSearch {
  DWORD processId;
  HWND dialog;
};

BOOL CALLBACK FindEditor(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<DialogSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner == search->processId && IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0 &&
      GetDlgItem(window, IDC_APPT_TEXT) && GetDlgItem(window, IDC_APPT_DATE)) {
    search->dialog = window;
    return FALSE;
  }
  return TRUE;
}

// In the week view, the appointment editor opened as the user opens it for a new appointment,
// then closed with Cancel: the day view's windows saw nothing of it. False when no editor came.
bool OpenAndCancelEditor(const RunningProgram& program) {
  PostMessageA(program.calendar, WM_COMMAND, IDM_EDIT_NEW, 0);
  DialogSearch search = {program.process.dwProcessId, nullptr};
  for (int i = 0; i < 1500 && !search.dialog; ++i) {
    Sleep(10);
    CloseAlarmBoxes(program);
    EnumWindows(FindEditor, reinterpret_cast<LPARAM>(&search));
  }
  if (!search.dialog) {
    const bool running = WaitForSingleObject(program.process.hProcess, 0) == WAIT_TIMEOUT;
    std::printf("the appointment editor did not open in the week view (program %s)\n",
                running ? "running" : "gone");
    return false;
  }
  Sleep(200);  // it stands a moment, as before the user's Cancel
  PostMessageA(search.dialog, WM_COMMAND, IDCANCEL, 0);
  for (int i = 0; i < 1500 && IsWindow(search.dialog); ++i) Sleep(10);
  if (!IsWindow(search.dialog)) return true;
  char title[64] = {};
  GetWindowTextA(search.dialog, title, sizeof title);
  std::printf("the week view's dialog \"%s\" did not close on Cancel\n", title);
  return false;
}

bool TimeSwitches(const std::string& folder, bool openGl, int runs, Switches* s) {
  RunningProgram program;
  if (!StartCrowdedCalendar(folder, openGl, &program)) return false;
  bool edited = true;
  for (int i = 0; i < runs && edited; ++i) {
    for (auto [command, times] :
         {std::pair{IDM_CAL_MONTH_VIEW, &s->month}, std::pair{IDM_CAL_WEEK_VIEW, &s->week},
          std::pair{IDM_CAL_DAY_VIEW, &s->day}}) {
      Rest(program);
      times->push_back(TimeCalendarCommand(program, command, false));
    }
    Rest(program);
    TimeCalendarCommand(program, IDM_CAL_WEEK_VIEW, false);
    Rest(program);
    edited = OpenAndCancelEditor(program);
    Rest(program);
    s->dayAfterEditor.push_back(TimeCalendarCommand(program, IDM_CAL_DAY_VIEW, false));
  }
  StopProgram(&program);
  return edited;
}

void Print(const char* title, const Switches (&s)[2], bool targets) {
  std::printf("%s\n", title);
  PrintSpreads("to the month view", s[0].month, s[1].month, targets ? 16.0 : 0);
  PrintSpreads("to the week view", s[0].week, s[1].week, targets ? 10.0 : 0);
  PrintSpreads("back to the day view", s[0].day, s[1].day, targets ? 16.0 : 0);
  PrintSpreads("back after the editor", s[0].dayAfterEditor, s[1].dayAfterEditor,
               targets ? 16.0 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  ProbeFolders folders;
  int runs = 0;
  if (!ReadProbeArguments(argc, argv, "cell_views_probe", &folders, &runs)) return 2;
  Switches openGl[2], gdi[2];
  for (auto [gl, results] : {std::pair{true, openGl}, std::pair{false, gdi}}) {
    if (!TakeTurns(folders, runs, results, [gl](const std::string& folder, int count, Switches* s) {
          return TimeSwitches(folder, gl, count, s);
        }))
      return 1;
  }
  std::printf(
      "Orvane95 on April 2003 with %d appointments a day (288 timed, one in each 5-minute slot), "
      "from a window at rest:\n",
      kCrowdedAppointments);
  Print("the time-slot column drawn with OpenGL (the program's default):", openGl, true);
  Print("the time-slot column drawn with GDI:", gdi, false);
  return 0;
}
