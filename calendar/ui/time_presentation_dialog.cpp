/*
 * Runs a modal dialog that lists the steps of one day between two hours and bars the busy ones.
 * g_state holds the span and the date; ShowTimePresentation fills it before the dialog opens,
 * because WM_INITDIALOG reads it at once. A newly chosen hour or date goes into g_state and then
 * through FillSteps, which reads the day's appointments again and rebuilds the list. The busy mark
 * travels inside the list box text, where FillSteps appends it and DrawStep takes it off again.
 */
#include "calendar/ui/time_presentation_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/time_presentation.h"
#include "calendar/ui/calendar_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/date_picker.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/time_slots.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBusyGrey = RGB(128, 128, 128);
constexpr int kBarInset = 10;

struct PresentationState {
  ClockTime from{};
  ClockTime to{};
  DateRecord date{};
};
PresentationState g_state;

// Hour 3 with kPm gives 15; with another flag the hour passes unchanged. The result doubles as the
// combo box index, as FillHours adds the hours in order from 0.
int Hour24(const ClockTime& time) {
  return time.hour + (time.flag == kPm ? 12 : 0);
}

void ShowDate(HWND dialog) {
  const DateRecord& d = g_state.date;
  char month[32] = {}, weekday[32] = {}, text[128] = {};
  GetMonthName(d.month, month);
  GetWeekday(d.year, d.month, d.day, weekday);
  FormatWeekdayDate(text, sizeof text, d.day, month, d.year, weekday);
  SetDlgItemTextA(dialog, IDC_PRESENT_DATE, text);
}

void FillSteps(HWND dialog) {
  // The test is strict, so a span whose two ends share a slot is still listed. A refused span
  // leaves the old lines standing.
  if (GetTimeSlot(g_state.to.hour, g_state.to.minute, g_state.to.flag) <
      GetTimeSlot(g_state.from.hour, g_state.from.minute, g_state.from.flag)) {
    MessageBeep(0);
    return;
  }
  CalendarDayList list;
  list.Init(g_state.date.year, g_state.date.month, g_state.date.day);
  std::vector<AppointmentItem> day;
  AppointmentItem item;
  // The first result other than 1 marks the end of the day's items.
  for (int i = 0; list.GetItemAt(&item, i) == 1; ++i) day.push_back(item);
  HWND steps = GetDlgItem(dialog, IDC_PRESENT_STEPS);
  SendMessageA(steps, WM_SETREDRAW, FALSE, 0);
  SendMessageA(steps, LB_RESETCONTENT, 0, 0);
  for (const PresentationStep& step : PresentationSteps(g_state.from, g_state.to, day)) {
    const ClockTime time = PresentationHour(step.hour24, step.minute);
    char text[32] = {};
    FormatTime(text, sizeof text, time.hour, time.minute, time.flag);
    std::string line = text;
    // A busy step reads "09:05 1". The list box has to keep its own strings (LBS_HASSTRINGS),
    // since line is gone after this pass and DrawStep asks for the text later.
    if (step.busy) line += " 1";
    SendMessageA(steps, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  SendMessageA(steps, WM_SETREDRAW, TRUE, 0);
  // Lines added while redraw was off have not been painted, so the whole list is marked.
  InvalidateRect(steps, nullptr, TRUE);
}

void FillHours(HWND dialog, int id, const ClockTime& time) {
  for (int hour = 0; hour < 24; ++hour) {
    char text[16], shown[32] = {};
    // The entry's index must equal its hour: OnHourChosen takes the selection as the hour, so a
    // sorting combo box would break both ways.
    std::snprintf(text, sizeof text, hour < 10 ? "0%d:00" : "%d:00", hour);
    FormatTimeText(text, shown, sizeof shown);
    SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
  }
  SendDlgItemMessageA(dialog, id, CB_SETCURSEL, Hour24(time), 0);
}

// A new from or to hour; a span that would end before it starts is refused.
void OnHourChosen(HWND dialog, int id) {
  // CB_GETCURSEL gives -1 when nothing is selected.
  const int hour = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
  if (hour < 0) return;
  const ClockTime chosen = PresentationHour(hour, 0);
  const int chosenSlot = GetTimeSlot(chosen.hour, 0, chosen.flag);
  if (id == IDC_PRESENT_FROM) {
    if (GetTimeSlot(g_state.to.hour, g_state.to.minute, g_state.to.flag) >= chosenSlot) {
      g_state.from = chosen;
      FillSteps(dialog);
      return;
    }
    // The combo box already shows the refused hour, so its old selection is put back. CB_SETCURSEL
    // sends no CBN_SELCHANGE, so this does not come round again.
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, Hour24(g_state.from), 0);
  } else {
    if (chosenSlot >= GetTimeSlot(g_state.from.hour, g_state.from.minute, g_state.from.flag)) {
      // The end takes minute 55, so choosing hour 10 for both ends covers 10:00 to 10:55 and not a
      // single step.
      g_state.to = PresentationHour(hour, 55);
      FillSteps(dialog);
      return;
    }
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, Hour24(g_state.to), 0);
  }
  MessageBeep(0);
}

void DrawStep(const DRAWITEMSTRUCT& draw) {
  // An empty list with the focus asks for item -1, which has no text.
  if (draw.itemID == static_cast<UINT>(-1)) return;
  HDC dc = draw.hDC;
  char text[48] = {};
  SendMessageA(draw.hwndItem, LB_GETTEXT, draw.itemID, reinterpret_cast<LPARAM>(text));
  std::string line = text;
  // "09:05 1" has 7 characters and ends in '1': busy, and cut to 5 it is "09:05" again.
  const bool busy = line.size() > 2 && line.back() == '1';
  if (busy) line.resize(line.size() - 2);
  RECT r = draw.rcItem;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SIZE cell{};
  // A sample text sets the width of the time column, so the bars start at the same place in each
  // row whatever its time.
  GetTextExtentPoint32A(dc, "00:00 xxxx", 10, &cell);
  HBRUSH light = CreateSolidBrush(kLightGrey);
  RECT timeCell = {r.left, r.top, r.left + cell.cx, r.bottom};
  FillRect(dc, &timeCell, light);
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, line.c_str(), -1, &timeCell, DT_SINGLELINE | DT_VCENTER);
  if (busy) {
    HBRUSH grey = CreateSolidBrush(kBusyGrey);
    HPEN pen = CreatePen(PS_SOLID, 1, kLightGrey);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, grey);
    // The bar leaves the top pixel row free for the rule drawn below.
    Rectangle(dc, timeCell.right + kBarInset, r.top + 1, r.right - kBarInset, r.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    DeleteObject(grey);
  }
  DeleteObject(light);
  HPEN rule = CreatePen(PS_SOLID, 1, kLightGrey);
  HGDIOBJ oldPen = SelectObject(dc, rule);
  // This mode ORs the pen with the inverted screen. On white that leaves the pen's light grey; on
  // the light grey time cell 192 inverts to 63, and 63 | 192 = 255 gives a white line.
  const int oldRop = SetROP2(dc, R2_MERGEPENNOT);
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.top);
  SetROP2(dc, oldRop);
  SelectObject(dc, oldPen);
  DeleteObject(rule);
}

INT_PTR CALLBACK TimePresentationProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ShowDate(dialog);
      FillHours(dialog, IDC_PRESENT_FROM, g_state.from);
      FillHours(dialog, IDC_PRESENT_TO, g_state.to);
      FillSteps(dialog);
      return TRUE;
    case WM_MEASUREITEM: {
      // The dialog's font height with its leading and 2 pixels.
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      HDC dc = GetDC(dialog);
      // A DC from GetDC starts with the system font, so the dialog's font is selected before
      // measuring.
      HGDIOBJ old =
          SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
      TEXTMETRICA metrics{};
      GetTextMetricsA(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(dialog, dc);
      measure->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wParam == IDC_PRESENT_STEPS) {
        DrawStep(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_PRESENT_FROM:
        case IDC_PRESENT_TO:
          if (HIWORD(wParam) == CBN_SELCHANGE) OnHourChosen(dialog, LOWORD(wParam));
          return TRUE;
        case IDC_PRESENT_PICK_DATE: {
          DateRecord& d = g_state.date;
          // PickDate writes straight into g_state.date; the hours of the span stay as they were.
          if (PickDate(dialog, &d.year, &d.month, &d.day, nullptr, 0, 0) == 1) {
            ShowDate(dialog);
            FillSteps(dialog);
          }
          return TRUE;
        }
        case IDCANCEL:
          // Esc and the title bar's close box arrive here as IDCANCEL too.
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void ShowTimePresentation(HWND owner) {
  const CalendarOptions options = ReadCalendarOptions();
  PresentationHours(options.startHour, options.startFlag, options.endHour, options.endFlag,
                    &g_state.from, &g_state.to);
  // The dialog works on a copy: picking another date there leaves CalendarDate alone.
  g_state.date = CalendarDate;
  DialogBoxParamA(GetModuleHandleA(nullptr), IDD_TIME_PRESENTATION, owner, TimePresentationProc, 0);
}
