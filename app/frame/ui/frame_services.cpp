#include "app/frame/ui/frame_services.h"

#include "exchange/ui/mapi.h"
#include "sections/note_result_list.h"
#include "sections/todo_result_list.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/big_icon_bar.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/sections/alarm_catchup.h"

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

// The big icon bar lives in shell/common/ui; what it asks of the frame the program installs.
void CreateBigIconBar(HWND frame) {
  CreateBigIconBar(frame, Shell().instance);
}
void DrawBigIconBarFrame(HDC dc) {
  DrawBigIconBarFrame(Shell().frame, dc);
}

void SetTodoAndNoteRowHeights(int todoRow, int noteRow) {
  SetTodoRowHeight(todoRow);
  SetNoteRowHeight(noteRow);
}
