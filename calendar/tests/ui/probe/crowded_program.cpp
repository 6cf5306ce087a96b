#include "calendar/tests/ui/probe/crowded_program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/database/database.h"
#include "app/frame/ui/program_services.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_hooks.h"
#include "testsupport/ui/start_probe.h"

namespace {

constexpr DWORD kTimeoutMs = 60000;
// Between two commands, as between a user's clicks: the program's timers have their turn.
constexpr DWORD kRestMs = 300;

ClockTime ClockAt(int minutes) {
  const int hour = minutes / 60;
  return ClockTime{static_cast<std::int8_t>(hour % 12), static_cast<std::int8_t>(minutes % 60),
                   static_cast<std::int8_t>(hour >= 12 ? 2 : 1)};
}

// A timed appointment in every 5-minute slot of the day (a slot holds one: the store refuses a
// second as a clash, as it refuses one the sample already holds there), half an hour long, then
// all-day events up to the count.
bool CrowdDay(CalendarDayList& list, int day) {
  if (list.SetDate(2003, 4, day) != 1) return false;
  constexpr int kDayMinutes = 24 * 60;
  for (int k = 0; list.Count() < kCrowdedAppointments; ++k) {
    const int start = 5 * k;
    AppointmentItem item = MakeEmptyItem(0);
    if (start < kDayMinutes) {
      item.start = ClockAt(start);
      item.end = ClockAt(std::min(start + 30, kDayMinutes - 1));
    } else {
      item.allDayKind = kAllDayEvent;
    }
    char text[48];
    std::snprintf(text, sizeof text, "Appointment number %d of the busy day", k);
    std::snprintf(item.text, sizeof item.text, "%s", text);
    if (list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1) < 0) {
      std::printf("cannot store appointment %d of April %d\n", k, day);
      return false;
    }
  }
  return true;
}

// The program's own windows owned by the frame (the sample notice) are closed as a user does.
BOOL CALLBACK CloseOwnedPopup(HWND window, LPARAM frame) {
  if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(frame) && IsWindowVisible(window))
    PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

struct AlarmSearch {
  DWORD processId;
  std::vector<HWND> boxes;
};

BOOL CALLBACK FindAlarmBox(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<AlarmSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char title[16] = {};
  if (owner == search->processId && IsWindowVisible(window) &&
      GetWindowTextA(window, title, sizeof title) > 0 && lstrcmpA(title, "Alarm!") == 0)
    search->boxes.push_back(window);
  return TRUE;
}

HWND FindCalendar(HWND frame) {
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  HWND calendar = client ? FindWindowExA(client, nullptr, "ToRenimdClass", nullptr) : nullptr;
  return calendar && IsWindowVisible(calendar) ? calendar : nullptr;
}

}  // namespace

// The sample's appointments ring while the probe runs, whenever the program's alarm timer finds
// one due: each "Alarm!" box is closed as the user closes it (Done). True when there was one.
bool CloseAlarmBoxes(const RunningProgram& program) {
  AlarmSearch search = {program.process.dwProcessId, {}};
  EnumWindows(FindAlarmBox, reinterpret_cast<LPARAM>(&search));
  for (HWND box : search.boxes) {
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(20);
  }
  return !search.boxes.empty();
}

bool CrowdProgramCalendar(const std::string& programFolder, bool openGl) {
  const std::string folder = programFolder + "\\Example";
  InstallProgramServices();
  AllocResultLists();
  SetFixedToday(15, 4, 2003);
  SetDatabaseFolder(folder);
  SetUserSettingsFile(folder + "\\user.mli");
  if (OpenAllData() != 1) {
    std::printf("cannot open %s\n", folder.c_str());
    return false;
  }
  InstallHooks(
      TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return -1; }});  // declined
  const int flush = SetSafeFlush(0);
  bool crowded = true;
  for (int day = 1; day <= 30 && crowded; ++day) crowded = CrowdDay(CalendarRecordSet(), day);
  SetSafeFlush(flush);
  CloseAllData();
  FreeResultLists();
  const std::string users = programFolder + "\\orgusers.ini";
  const std::string settings = folder + "\\user.mli";
  // A program folder's first start makes the users file with the column drawn with OpenGL; a
  // file made here would lack its list of databases.
  const bool usersFile = GetFileAttributesA(users.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (!usersFile && !openGl) std::printf("no users file in %s yet\n", programFolder.c_str());
  return crowded && (usersFile || openGl) &&
         (!usersFile ||
          WritePrivateProfileStringA("OpenGL", "using", openGl ? "1" : "0", users.c_str())) &&
         WritePrivateProfileStringA("LastSection", "DefaultView", "1", settings.c_str()) &&
         WritePrivateProfileStringA("LastSection", "Section", "150", settings.c_str());
}

bool StartProgramCalendar(const std::string& programFolder, RunningProgram* program) {
  if (!StartProbedProgram(programFolder + "\\Orvane95.exe", "sync:Example", programFolder,
                          &program->process)) {
    return false;
  }
  const DWORD started = GetTickCount();
  while (GetTickCount() - started < kTimeoutMs) {
    if (!program->frame)
      program->frame = FindShownWindow(program->process.dwProcessId, "_Orvane_FrameClass_");
    if (program->frame && (program->calendar = FindCalendar(program->frame)) != nullptr) break;
    Sleep(20);
  }
  if (!program->calendar) return false;
  // The start's posted work and the sample notice (shown 300 ms after the frame) come first.
  Sleep(1500);
  EnumWindows(CloseOwnedPopup, reinterpret_cast<LPARAM>(program->frame));
  CloseAlarmBoxes(*program);
  Rest(*program);
  return true;
}

bool StartCrowdedCalendar(const std::string& programFolder, bool openGl, RunningProgram* program) {
  if (!CrowdProgramCalendar(programFolder, openGl)) {
    std::printf("cannot crowd April in %s\n", programFolder.c_str());
    return false;
  }
  if (!StartProgramCalendar(programFolder, program)) {
    std::printf("the program showed no calendar\n");
    StopProgram(program);
    return false;
  }
  return true;
}

void StopProgram(RunningProgram* program) {
  EndProbedProgram(&program->process, program->frame, kTimeoutMs);
  *program = RunningProgram{};
}

double TimeCalendarCommand(const RunningProgram& program, WPARAM command, bool repaintAll) {
  for (;;) {
    const Stopwatch clock;
    SendMessageA(program.calendar, WM_COMMAND, command, 0);
    if (repaintAll)
      RedrawWindow(program.calendar, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    // Every window of the frame left with something to paint is sent its WM_PAINT (the side
    // bar and the tool bar too), and the program is done only once it answers again:
    // RedrawWindow returns at once when the program's own loop took the WM_PAINT first and is
    // still painting. Twice, for what the program posted itself meanwhile (the side bar's date).
    for (int round = 0; round < 2; ++round) {
      RedrawWindow(program.frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      SendMessageA(program.calendar, WM_NULL, 0, 0);
    }
    const double ms = clock.Milliseconds();
    // An "Alarm!" box that came up meanwhile was part of the paint: the run is taken again.
    if (CloseAlarmBoxes(program)) {
      Rest(program);
      continue;
    }
    return ms;
  }
}

void Rest(const RunningProgram& program) {
  CloseAlarmBoxes(program);
  RedrawWindow(program.frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  SendMessageA(program.calendar, WM_NULL, 0, 0);
  Sleep(kRestMs);
  SendMessageA(program.calendar, WM_NULL, 0, 0);
}

Spread SpreadOf(std::vector<double> times) {
  if (times.empty()) return {0, 0, 0};
  const auto [least, greatest] = std::minmax_element(times.begin(), times.end());
  return {*least, Median(times), *greatest};
}

bool ReadProbeArguments(int argc, char** argv, const char* probe, ProbeFolders* folders,
                        int* runs) {
  if (argc < 2) {
    std::printf("usage: %s PROGRAM_FOLDER [RUNS] [REFERENCE_FOLDER]\n", probe);
    return false;
  }
  folders->measured = argv[1];
  *runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  folders->reference = argc > 3 ? argv[3] : "";
  return true;
}

void PrintSpreads(const char* name, const std::vector<double>& measured,
                  const std::vector<double>& reference, double target) {
  const Spread m = SpreadOf(measured);
  std::printf("  %-22s min/median/max %7.2f/%7.2f/%7.2f ms over %zu runs", name, m.min, m.median,
              m.max, measured.size());
  if (!reference.empty()) {
    const Spread r = SpreadOf(reference);
    std::printf("; reference %7.2f/%7.2f/%7.2f ms, medians' ratio %.2f", r.min, r.median, r.max,
                r.median > 0 ? m.median / r.median : 0.0);
  }
  if (target > 0) std::printf(" (target %.0f ms): %s", target, m.median < target ? "ok" : "SLOW");
  std::printf("\n");
}
