// Stand-ins for the services of the parts of the program that are not built yet. Each keeps
// its caller's contract in the plainest form: nothing to show, nothing pending, no data.
#include "shell/frame/ui/pending_services.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "platform/file_io.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/big_icon_bar.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/alarm_catchup.h"
#include "store/sections/note_result_list.h"
#include "store/sections/todo_result_list.h"

namespace {

constexpr UINT kAlarmPeriodMs = 5000;

}  // namespace

void StartAlarmTimer() {
  SetAlarmTimer();
}
void StopAlarmTimer() {
  // The check point of the alarms: the next run catches up from here.
  if (!GetDatabaseName().empty()) WriteLastAlarmCheck(GetUsersIniPath(), GetDatabaseName());
  if (Shell().frame) KillTimer(Shell().frame, kAlarmTimerId);
}
void SetAlarmTimer() {
  if (!Shell().frame) return;
  // Without the timer no alarm rings: the user may try again for as long as they like.
  while (!SetTimer(Shell().frame, kAlarmTimerId, kAlarmPeriodMs, nullptr)) {
    if (!AskYesNoById(Shell().frame, IDS_TIMER_FAILED)) break;
  }
}

void StartGlobeAnimation() {
  if (HWND globe = GetSectionWindowSlot(kSectionGlobe)) {
    SendMessageA(globe, WM_COMMAND, IDM_GLOBE_ANIMATION, 1);
  }
}
void StopGlobeAnimation() {
  if (HWND globe = GetSectionWindowSlot(kSectionGlobe)) {
    SendMessageA(globe, WM_COMMAND, IDM_GLOBE_ANIMATION, 0);
  }
}
void UpdateCityClocks() {}

// The big icon bar lives in shell/common/ui; the frame gives it what it asks of the frame.
void CreateBigIconBar(HWND frame) {
  SetActiveSectionQuery(GetActiveSection);
  SetMapiSessionQuery(IsMapiSessionOpen);
  CreateBigIconBar(frame, Shell().instance);
}
void DrawBigIconBarFrame(HDC dc) {
  DrawBigIconBarFrame(Shell().frame, dc);
}

int IsSyncStartPending() {
  return FileExists(MakeDatabasePath("start_sync.palm")) == 1 ? 1 : 0;
}
LRESULT HandleSyncMessage(WPARAM, LPARAM) {
  return 0;
}
int IsPocketPcSyncRunning() {
  return 0;
}
void ShowPocketPcSyncBusy() {}
int CheckDeviceBinding(int) {
  return 1;
}
void ShowPalmConduitDialog() {}
void ShowPalmSyncSettings() {}
void ShowPocketPcSetup() {}
void ShowPocketPcSyncSettings() {}
void ShowUserDatabasesDialog(HWND, int) {}
void StartPocketPcSync() {}
HWND GetSyncConsoleWindow() {
  return nullptr;
}

void ShowNumberOfUsersDialog() {}

void SetTodoAndNoteRowHeights(int todoRow, int noteRow) {
  SetTodoRowHeight(todoRow);
  SetNoteRowHeight(noteRow);
}
