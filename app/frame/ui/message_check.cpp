/*
 * Checks the user's own mailbox and shows new messages one at a time in a modeless window.
 * CheckUserMessages reads the mailbox flag and either sends IDM_MAIL_FIRST_NEW to the open window
 * or creates one; from there the user steps through, keeps or deletes the new messages. g_check
 * holds the number on show, the timer state and the other message dialogs, which are cancelled
 * before the window is created. The timer runs at kMessageCheckOpenPeriodMs while the window is
 * open and returns to kMessageCheckPeriodMs when it closes.
 */
#include <string>

#include "app/frame/ui/message_windows.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/user_messages.h"
#include "store/engine/user_settings_file.h"

namespace {

constexpr int kSoundSaved = 1;
constexpr int kStatusSize = 200;

struct CheckState {
  bool timerRunning = false;
  bool fullWarningShown = false;  // once per run
  // Set through SetOpenDialog; an entry is null while its dialog is closed.
  HWND openDialogs[message_windows::kOpenDialogCount] = {};
  int current = -1;  // the message the check window shows
};
CheckState g_check;

// Returns a reference to the shell's slot, so assigning to the result sets or clears it.
HWND& CheckWindow() {
  return Shell().modeless[kMailCheckDialog];
}

void SetStatus(HWND window, int textId) {
  SetDlgItemTextA(window, IDC_MAIL_STATUS, LoadTextString(textId, kStatusSize).c_str());
}

// Close the window through here: DestroyWindow alone would leave the timer at the open-window
// period.
void CloseCheckWindow(HWND window) {
  StartMessageTimer(true, kMessageCheckPeriodMs);
  DestroyWindow(window);
}

// The current number changes only after a successful read, so a failed step keeps the old
// position.
bool ShowCurrent(HWND window, int number) {
  if (!message_windows::ShowMessageFields(window, number)) return false;
  g_check.current = number;
  return true;
}

void ShowFirstNew(HWND window, LPARAM reason) {
  SetFocus(window);
  if (reason == MAIL_JUST_ARRIVED) {
    PlayEventSound(message_windows::kMessageSound);
    SetStatus(window, IDS_MESSAGE_JUST_IN);
  }
  UserMessageBox box = message_windows::OwnBox();
  // Rejected mail or a last number of 0 gives -1, which closes the window below just as a failed
  // read does.
  int first = box.ReadFlag() == kMailRejected || box.ReadLast() == 0 ? -1 : box.FirstNew();
  if (first <= 0 || !ShowCurrent(window, first)) CloseCheckWindow(window);
}

void ShowNext(HWND window) {
  int next = message_windows::OwnBox().NextNew(g_check.current);
  if (next > 0 && ShowCurrent(window, next)) return;
  SetStatus(window, IDS_LAST_MESSAGE);
  MessageBeep(0);
}

void ShowPrevious(HWND window) {
  // Covers -1, when no message is shown, and 1, which has no valid number before it.
  if (g_check.current < 2) return;
  int previous = message_windows::OwnBox().PreviousNew(g_check.current);
  if (previous > 0 && ShowCurrent(window, previous)) return;
  SetStatus(window, IDS_FIRST_MESSAGE);
  MessageBeep(0);
}

void SaveCurrent(HWND window) {
  UserMessageBox box = message_windows::OwnBox();
  if (g_check.current <= 0 || !box.Keep(g_check.current)) {
    MessageBeep(0);
    return;
  }
  SetStatus(window, IDS_MESSAGE_SAVED);
  // Sent, not posted, so ShowFirstNew has finished on return and may have destroyed the window; do
  // not use the handle after this. The zero lParam keeps the "saved" status from being overwritten
  // by the one for new arrivals.
  SendMessageA(window, WM_COMMAND, IDM_MAIL_FIRST_NEW, 0);
  PlayEventSound(kSoundSaved);
}

void OpenCheckWindow(HWND window) {
  g_check.current = -1;
  StartMessageTimer(true, kMessageCheckOpenPeriodMs);
  if (HFONT font = Shell().fonts.sans11) {
    for (int id : {IDC_MAIL_SENDER_LABEL, IDC_MAIL_DATE_LABEL, IDC_MAIL_TEXT_LABEL}) {
      SendDlgItemMessageA(window, id, WM_SETFONT, (WPARAM)font, FALSE);
    }
  }
  // Posted: the first message may already be gone, and the window must exist before it closes.
  PostMessageA(window, WM_COMMAND, IDM_MAIL_FIRST_NEW, 0);
}

INT_PTR CALLBACK CheckWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OpenCheckWindow(window);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_MAIL_FIRST_NEW:
          ShowFirstNew(window, lParam);
          return TRUE;
        case IDC_MAIL_NEXT:
          ShowNext(window);
          return TRUE;
        case IDC_MAIL_PREVIOUS:
          ShowPrevious(window);
          return TRUE;
        case IDOK:
          SaveCurrent(window);
          return TRUE;
        case IDCANCEL:
          message_windows::OwnBox().DeleteAllNew();
          CloseCheckWindow(window);
          return TRUE;
      }
      break;
    // Handled here because the default dialog procedure turns WM_CLOSE into IDCANCEL, which would
    // delete all new messages.
    case WM_CLOSE:
      CloseCheckWindow(window);
      return TRUE;
    case WM_DESTROY:
      if (CheckWindow() == window) CheckWindow() = nullptr;
      g_check.current = -1;
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void StartMessageTimer(bool run, UINT periodMs) {
  HWND frame = Shell().frame;
  StopMessageTimer();
  if (!run || !frame) return;
  // SetTimer returns 0 on failure. Each "yes" tries again; a "no" leaves timerRunning false, as
  // StopMessageTimer set it.
  while (!SetTimer(frame, kMessageTimerId, periodMs, nullptr)) {
    if (!AskYesNoById(frame, IDS_TIMER_FAILED)) return;
  }
  g_check.timerRunning = true;
}

void StopMessageTimer() {
  if (g_check.timerRunning && Shell().frame) KillTimer(Shell().frame, kMessageTimerId);
  g_check.timerRunning = false;
}

void CheckUserMessages() {
  UserMessageBox box = message_windows::OwnBox();
  int flag = box.ReadFlag();
  if (flag == kMailRejected) return;
  if (!g_check.fullWarningShown && box.IsFull()) {
    // Set before the notice opens, so that a check arriving while it is up does not show a second
    // one. The return leaves the mailbox flag untouched, and a waiting message is picked up by the
    // next check.
    g_check.fullWarningShown = true;
    ShowInfoById(Shell().frame, IDS_MAILBOX_FULL);
    return;
  }
  if (flag != kMailNewWaiting) return;
  // Cleared before the message is shown, so that a flag set again in the meantime is seen by the
  // next check.
  box.WriteFlag(kMailNothingNew);
  if (HWND window = CheckWindow()) {
    SendMessageA(window, WM_COMMAND, IDM_MAIL_FIRST_NEW, MAIL_JUST_ARRIVED);
    return;
  }
  for (HWND dialog : g_check.openDialogs) {
    if (dialog) SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  }
  CheckWindow() = CreateDialogA(Shell().instance, "DLG_MAILCHECK", Shell().frame, CheckWindowProc);
  if (CheckWindow()) ShowWindow(CheckWindow(), SW_SHOW);
}

void CloseMessageCheck() {
  // Closing restarts the timer, so a caller that wants no more checks must call StopMessageTimer
  // afterwards.
  if (HWND window = CheckWindow()) CloseCheckWindow(window);
}

namespace message_windows {

UserMessageBox OwnBox() {
  return UserMessageBox(GetUserSettingsFile());
}

bool ShowMessageFields(HWND dialog, int number) {
  UserMessage message;
  if (!OwnBox().ReadMessage(number, &message)) return false;
  SetDlgItemTextA(dialog, IDC_MAIL_SENDER, message.name.c_str());
  SetDlgItemTextA(dialog, IDC_MAIL_DATE, message.date.c_str());
  SetDlgItemTextA(dialog, IDC_MAIL_TEXT, message.text.c_str());
  return true;
}

void SetOpenDialog(OpenDialog which, HWND dialog) {
  g_check.openDialogs[which] = dialog;
}

}  // namespace message_windows
