/*
 * Asks what to do with an appointment that clashes with a stored one, and turns the answer into a
 * result code and new times. ShowConflictDialog first gathers the stored record, its text, the
 * duration, the free starts and the buttons in a ClashCall on its stack. The pointer to it travels
 * through the creation parameter into DWLP_USER, where the handlers find it. TakeSelection is the
 * one place that records a start, and OK counts only after it has run. The caller's times are
 * written after the dialog has closed, and only for a newly taken start.
 */
#include "calendar/dialogs/ui/conflict_dialog.h"

#include <string>
#include <vector>

#include "calendar/dialogs/time_clash.h"
#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/item_access.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/appointment_record.h"

namespace {

// Private: the selection change the dialog posts to itself once it is set up.
constexpr UINT kTakeFirstSelection = WM_APP + 1;
// Longer stored texts are cut to this many bytes before they are shown; the stored text itself is
// not touched.
constexpr std::int32_t kMaxShownText = 2024;

// Everything of one call; nothing survives it.
struct ClashCall {
  int mode;
  int day, month, year;
  AppointmentRecord stored;
  std::string storedText;
  // In the order of the list box entries: TakeSelection uses the list index directly as an index
  // here.
  std::vector<ClockTime> freeStarts;
  ClashButtons buttons;
  // Derived from the stored appointment's start; it is only shown and preselected, and becomes the
  // answer only through TakeSelection.
  ClockTime proposed;
  // Taken from the caller's start and end before the dialog opens, so that each start picked in
  // the list yields an end of the same length.
  int duration;
  ClockTime chosen;
  bool haveChosen = false;  // set once a start was taken from the list in this call
};

// Valid only once OnInit has stored the pointer; messages that arrive before WM_INITDIALOG must
// not use it.
ClashCall* ClashCallOf(HWND dialog) {
  return reinterpret_cast<ClashCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// A time in the user's 12- or 24-hour form.
std::string UserTime(const ClockTime& time) {
  char text[32];
  FormatClockTime(text, sizeof text, time.hour, time.minute, time.flag);
  return text;
}

void ShowEnd(HWND dialog, const ClashCall& call, const ClockTime& start) {
  SetDlgItemTextA(dialog, IDC_CLASH_END, UserTime(ClashEnd(start, call.duration)).c_str());
}

// Records the selected start and refreshes the end shown beside it. With no selection, as in an
// empty list, it returns early and haveChosen keeps its value, so OK would then give up.
void TakeSelection(HWND dialog) {
  ClashCall* call = ClashCallOf(dialog);
  LRESULT index = SendDlgItemMessageA(dialog, IDC_CLASH_START_LIST, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR || index >= static_cast<LRESULT>(call->freeStarts.size())) return;
  call->chosen = call->freeStarts[static_cast<std::size_t>(index)];
  call->haveChosen = true;
  ShowEnd(dialog, *call, call->chosen);
}

void OnInit(HWND dialog, ClashCall* call) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  char date[32];
  FormatShortDate(date, sizeof date, call->day, call->month, call->year);
  SetDlgItemTextA(dialog, IDC_CLASH_DATE, date);
  HWND list = GetDlgItem(dialog, IDC_CLASH_START_LIST);
  // The entries hold the 24-hour form; DrawStart converts them to the user's form when painting.
  for (const ClockTime& start : call->freeStarts) {
    char text[8];
    FormatTime24(start.hour, start.minute, start.flag, text, sizeof text);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  EnableWindow(GetDlgItem(dialog, IDOK), call->buttons.ok);
  EnableWindow(GetDlgItem(dialog, IDC_CLASH_SKIP), call->buttons.skip);
  EnableWindow(GetDlgItem(dialog, IDCANCEL), call->buttons.cancel);
  ShowEnd(dialog, *call, call->proposed);
  SetDlgItemTextA(dialog, IDC_CLASH_STORED_TEXT, call->storedText.c_str());
  char storedStart[32];
  FormatClockTime(storedStart, sizeof storedStart, call->stored.start.hour,
                  call->stored.start.minute, call->stored.start.flag);
  SetDlgItemTextA(dialog, IDC_CLASH_STORED_START, storedStart);
  int proposed = FindClashStart(call->freeStarts, call->proposed);
  // A proposed start that is not among the free ones falls back to the first entry.
  SendMessageA(list, CB_SETCURSEL, proposed >= 0 ? static_cast<WPARAM>(proposed) : 0, 0);
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // CB_SETCURSEL sends no CBN_SELCHANGE, so without this message the preselected start would not
  // count as chosen and an immediate OK would give up. It also replaces the proposed start's end
  // with that of the entry really selected.
  PostMessageA(dialog, kTakeFirstSelection, 0, 0);
}

// Each start centred on the window colour in the user's time form; the selected one inverted.
void DrawStart(const DRAWITEMSTRUCT& item) {
  // Windows passes item -1 when there is no entry to draw, such as for the focus of an empty list.
  if (item.itemID == static_cast<UINT>(-1)) return;
  char text[16] = {};
  SendMessageA(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  char shown[32];
  FormatTimeText(text, shown, sizeof shown);
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  COLORREF back = GetSysColor(selected ? COLOR_WINDOWTEXT : COLOR_WINDOW);
  COLORREF fore = GetSysColor(selected ? COLOR_WINDOW : COLOR_WINDOWTEXT);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item.hDC, &item.rcItem, brush);
  DeleteObject(brush);
  SetBkColor(item.hDC, back);
  SetTextColor(item.hDC, fore);
  RECT rect = item.rcItem;
  DrawTextA(item.hDC, shown, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

INT_PTR CALLBACK ConflictProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<ClashCall*>(lParam));
      SetFocus(GetDlgItem(dialog, IDC_CLASH_START_LIST));
      return FALSE;  // the list of free starts has the focus
    case kTakeFirstSelection:
      TakeSelection(dialog);
      return TRUE;
    case WM_DRAWITEM:
      if (wParam == IDC_CLASH_START_LIST) {
        DrawStart(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CLASH_START_LIST:
          if (HIWORD(wParam) == CBN_SELCHANGE) TakeSelection(dialog);
          return TRUE;
        case IDOK:
          // IDOK can also come from the Enter key, so the button's state is checked here as well.
          if (IsWindowEnabled(GetDlgItem(dialog, IDOK)))
            EndDialog(dialog, ClashCallOf(dialog)->haveChosen ? kClashTakeNewTime : kClashGiveUp);
          return TRUE;
        case IDC_CLASH_SKIP:
          if (ClashCallOf(dialog)->buttons.skip) EndDialog(dialog, kClashSkip);
          return TRUE;
        case IDCANCEL:
          // Closing the dialog gives up only where Cancel is offered.
          if (ClashCallOf(dialog)->buttons.cancel) EndDialog(dialog, kClashGiveUp);
          return TRUE;
        case IDC_DIALOG_HELP:
          OpenDialogHelp(dialog, IDS_HELP_CONFLICT);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int ShowConflictDialog(HWND owner, int mode, std::int8_t* startHour, std::int8_t* startMinute,
                       std::int8_t* startFlag, std::int8_t* endHour, std::int8_t* endMinute,
                       std::int8_t* endFlag, int day, int month, int year,
                       std::int32_t storedPosition) {
  ClashCall call;
  call.mode = mode;
  call.day = day;
  call.month = month;
  call.year = year;
  CalendarOptions options = ReadCalendarOptions();
  call.stored = AppointmentRecord{};
  // A record that cannot be read in full ends the call as given up, with no dialog and the times
  // unchanged.
  if (ReadItemRecord(&call.stored, storedPosition, sizeof call.stored) !=
      static_cast<std::int32_t>(sizeof call.stored))
    return kClashGiveUp;
  std::int32_t length = ReadItemTextLength(storedPosition);
  if (length > 0) {
    if (length > kMaxShownText) length = kMaxShownText;
    // The extra zeroed byte terminates the text, also when it was cut to the limit.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    // The text is read from just behind the record, hence the record's size as the offset. If
    // reading fails, the dialog opens with an empty text.
    if (ReadItemText(storedPosition, sizeof call.stored, text.data(), length) >= 0)
      call.storedText = text.data();
  }
  ClockTime start{*startHour, *startMinute, *startFlag};
  ClockTime end{*endHour, *endMinute, *endFlag};
  call.duration = ClashDuration(start, end);
  call.proposed = ProposeClashStart(call.stored.start, options);
  call.freeStarts = FreeClashStarts(options, OccupiedStartSlots(year, month, day));
  call.buttons = ChooseClashButtons(mode, GetClashNoCancel() != 0, !call.freeStarts.empty());
  // Here the user gets a message instead of a dialog, and the caller gets the same answer as for
  // Cancel.
  if (call.buttons.refuseWithoutDialog) {
    ShowInfoById(owner, IDS_NO_FREE_START);
    return kClashGiveUp;
  }

  HWND console = InstalledHooks<HandheldSyncHooks>().syncConsoleWindow();
  // Remembered so that a console that was already hidden, or does not exist, is not shown
  // afterwards.
  bool consoleShown = console && IsWindowVisible(console);
  if (consoleShown) ShowWindow(console, SW_HIDE);
  // The call is modal, so the ClashCall on this stack outlives the window that points to it.
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "CONFLICTING", owner, ConflictProc,
                                   reinterpret_cast<LPARAM>(&call));
  if (consoleShown) ShowWindow(console, SW_SHOW);

  if (result == kClashSkip) return kClashSkip;
  // Also covers a dialog that could not be created, for which DialogBoxParamA returns 0 or -1.
  if (result != kClashTakeNewTime || !call.haveChosen) return kClashGiveUp;
  // The duration is kept: 09:00 to 10:30 moved to 11:00 ends at 12:30.
  ClockTime newEnd = ClashEnd(call.chosen, call.duration);
  *startHour = call.chosen.hour;
  *startMinute = call.chosen.minute;
  *startFlag = call.chosen.flag;
  *endHour = newEnd.hour;
  *endMinute = newEnd.minute;
  *endFlag = newEnd.flag;
  return kClashTakeNewTime;
}

// Passes the addresses of the fields of start and end, so a newly taken time lands directly in the
// caller's objects and any other answer leaves them as they were.
int AskTimeClashDialog(const TimeClash& clash, ClockTime* start, ClockTime* end) {
  HWND active = GetActiveWindow();
  return ShowConflictDialog(active ? active : Shell().frame, clash.mode, &start->hour,
                            &start->minute, &start->flag, &end->hour, &end->minute, &end->flag,
                            clash.day, clash.month, clash.year, clash.storedPosition);
}
