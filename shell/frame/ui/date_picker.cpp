/*
 * Runs a modal month calendar and hands the chosen date back to the caller. PickDate keeps the
 * working date in a Picker on its stack, and PickerProc reaches it through the dialog's DWLP_USER
 * slot; month steps, clicks and Today change that copy, which is written back only after kChosen.
 * Painting and hit testing both take their geometry from FaceLayout, so a click lands on the cell
 * that was drawn. The title's look is a setting shared by all pickers.
 */
#include "shell/frame/ui/date_picker.h"

#include <cstdio>

#include "shell/common/string_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/month_grid.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/today.h"

namespace {

constexpr UINT_PTR kChoiceTimer = 1;
// After a click the dialog stays open this long, so the newly marked day can be seen before it
// closes.
constexpr UINT kChoiceDelayMs = 150;
constexpr int kChosen = 1;
constexpr int kCancelled = -1;

struct Picker {
  int year, month, day;
  int x, y;
};

// Stays in force until the next SetDatePickerTitle, so a caller that wants the yellow band for one
// picker must set the old look again afterwards.
DatePickerTitle g_title = DatePickerTitle::kShaded;

// Answers null for messages that come before WM_INITDIALOG, such as WM_SETFONT, so the pointer
// must not be used ahead of the switch.
Picker* PickerOf(HWND dialog) {
  return reinterpret_cast<Picker*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

HFONT FontOr(HFONT font) {
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

GridRect ToGrid(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}
RECT ToRect(const GridRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

MonthGridLayout FaceLayout(HWND dialog, HDC dc) {
  RECT client, prev;
  GetClientRect(dialog, &client);
  GetWindowRect(GetDlgItem(dialog, IDC_PICK_PREV), &prev);
  // GetWindowRect answers in screen coordinates; mapping two points converts both corners of the
  // button to the dialog's client coordinates, which the layout works in.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&prev), 2);
  const ShellFonts& fonts = Shell().fonts;
  return LayOutMonthGrid(ToGrid(client), prev.bottom, GetLineHeight(dc, FontOr(fonts.sans14Bold)),
                         GetLineHeight(dc, FontOr(fonts.sans11)));
}

void FillShaded(HDC dc, const GridRect& box) {
  RECT rect = ToRect(box);
  // White goes down first and the frame last; filling later would wipe out what was drawn before.
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FillGradient(dc, rect, LightenColor(GetSysColor(COLOR_BTNFACE), 10), RGB(255, 255, 255), 2);
  DrawSunkenFrame(dc, RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1},
                  GetSysColor(COLOR_BTNSHADOW));
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The quick-entry tools' title: a light yellow band whose upper third is yellow, the month in
// blue in the bold 14 font.
void PaintYellowTitle(HDC dc, const RECT& band, const char* title) {
  FillSolid(dc, band, RGB(255, 255, 128));
  // Painted over the light band with whole-number division: a band from 10 to 40 gets its darker
  // part from 10 to 20.
  FillSolid(dc, {band.left, band.top, band.right, band.top + (band.bottom - band.top) / 3},
            RGB(255, 255, 0));
  HGDIOBJ old = SelectObject(dc, FontOr(Shell().fonts.sans14Bold));
  SetTextColor(dc, RGB(0, 0, 255));
  RECT text = band;
  DrawTextA(dc, title, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, old);
}

// Inverting the same cell twice restores it, so this one function both sets and removes the mark.
// ChooseDayAt depends on that.
void InvertDayCell(HDC dc, const MonthGridLayout& face, const Picker& picker) {
  GridRect cell = DayCellRect(face, picker.year, picker.month, picker.day);
  if (cell.width() <= 0) return;
  // Leaves out the cell's first column and row of pixels.
  RECT rect = {cell.left + 1, cell.top + 1, cell.right, cell.bottom};
  InvertRect(dc, &rect);
}

void PaintFace(HWND dialog, HDC dc, Picker& picker) {
  MonthGridLayout face = FaceLayout(dialog, dc);
  const ShellFonts& fonts = Shell().fonts;
  HGDIOBJ oldFont = SelectObject(dc, FontOr(fonts.sans11Bold));
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(dc, RGB(0, 0, 0));

  char monthName[kDateNameSize] = {};
  GetMonthName(picker.month, monthName);
  char title[64];
  std::snprintf(title, sizeof title, "%s %d", monthName, picker.year);
  RECT titleRect = ToRect(face.title);
  if (g_title == DatePickerTitle::kYellowBand) {
    PaintYellowTitle(dc, titleRect, title);
  } else {
    FillShaded(dc, face.title);
    DrawTextA(dc, title, -1, &titleRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  FillShaded(dc, face.grid);
  SelectObject(dc, FontOr(fonts.sans11));
  for (int weekday = 0; weekday < kGridColumns; ++weekday) {
    char name[3] = {};
    LoadText(name, IDS_WEEKDAY_SHORT + weekday, sizeof name);
    // Edges are computed from the column number, so neighbours meet without a gap: with the grid
    // at 5 and columns 30 wide, column 2 spans 65 to 95.
    RECT cell = {face.grid.left + weekday * face.columnWidth, face.weekdays.top,
                 face.grid.left + (weekday + 1) * face.columnWidth, face.weekdays.bottom};
    SetTextColor(dc, weekday == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0));
    DrawTextA(dc, name, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SetTextColor(dc, RGB(0, 0, 0));
  // Painting writes the clamped day back to the picker. After a step from the 31st into a shorter
  // month the mark falls on that month's last day, and stepping on does not bring the 31 back.
  picker.day = ClampDayToMonth(picker.year, picker.month, picker.day);
  int days = GetDaysInMonth(picker.year, picker.month);
  for (int day = 1; day <= days; ++day) {
    RECT cell = ToRect(DayCellRect(face, picker.year, picker.month, day));
    char number[4];
    std::snprintf(number, sizeof number, "%d", day);
    DrawTextA(dc, number, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // Must come after the numbers, so that the digit is inverted together with its background.
  InvertDayCell(dc, face, picker);

  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

void RepaintFace(HWND dialog) {
  HDC dc = GetDC(dialog);
  RECT area = ToRect(FaceLayout(dialog, dc).area);
  // The DC serves only to measure the fonts; the drawing itself waits for WM_PAINT.
  ReleaseDC(dialog, dc);
  InvalidateRect(dialog, &area, TRUE);
}

// Moves the dialog to the requested point and back onto the desktop where it sticks out.
void PlaceOnDesktop(HWND dialog, int x, int y) {
  RECT rect, desktop;
  GetWindowRect(dialog, &rect);
  GetWindowRect(GetDesktopWindow(), &desktop);
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Right and bottom are corrected before left and top, so a dialog larger than the desktop still
  // shows its top-left corner. With a desktop 1024 wide and a dialog 200 wide, x = 900 becomes
  // 824.
  if (x + width > desktop.right) x = desktop.right - width;
  if (x < desktop.left) x = desktop.left;
  if (y + height > desktop.bottom) y = desktop.bottom - height;
  if (y < desktop.top) y = desktop.top;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void Step(HWND dialog, Picker& picker, bool forward) {
  bool moved = forward ? StepMonthForward(&picker.year, &picker.month)
                       : StepMonthBack(&picker.year, &picker.month);
  if (!moved) {
    MessageBeep(0);
    return;
  }
  RepaintFace(dialog);
}

void ChooseDayAt(HWND dialog, Picker& picker, int x, int y) {
  HDC dc = GetDC(dialog);
  MonthGridLayout face = FaceLayout(dialog, dc);
  int day = DayAtPoint(face, picker.year, picker.month, x, y);
  if (day > 0) {
    // Takes the mark off the old day before picker.day changes, then sets it on the new one.
    // Clicking the marked day inverts it twice and leaves it marked.
    InvertDayCell(dc, face, picker);
    picker.day = day;
    InvertDayCell(dc, face, picker);
    // Setting a timer with the same id restarts it, so a second click within the delay replaces
    // the first choice.
    SetTimer(dialog, kChoiceTimer, kChoiceDelayMs, nullptr);
  }
  ReleaseDC(dialog, dc);
}

INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Picker* picker = PickerOf(dialog);
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      picker = reinterpret_cast<Picker*>(lParam);
      if (picker->x != 0 && picker->y != 0) PlaceOnDesktop(dialog, picker->x, picker->y);
      SetFocus(GetDlgItem(dialog, IDC_PICK_TODAY));
      // FALSE tells the dialog manager to keep the focus just set; TRUE would move it to the
      // default control.
      return FALSE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintFace(dialog, dc, *picker);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      // The casts to short keep the sign of the coordinates, which LOWORD and HIWORD alone would
      // lose.
      ChooseDayAt(dialog, *picker, static_cast<short>(LOWORD(lParam)),
                  static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case WM_TIMER:
      if (wParam == kChoiceTimer) {
        // Timers repeat until killed, so this one is stopped before the dialog ends.
        KillTimer(dialog, kChoiceTimer);
        EndDialog(dialog, kChosen);
      }
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_PICK_PREV:
          Step(dialog, *picker, false);
          return TRUE;
        case IDC_PICK_NEXT:
          Step(dialog, *picker, true);
          return TRUE;
        case IDC_PICK_TODAY:
          GetToday(&picker->year, &picker->month, &picker->day);
          EndDialog(dialog, kChosen);
          return TRUE;
        case IDOK:
          EndDialog(dialog, kChosen);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, kCancelled);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int PickDate(HWND owner, int* year, int* month, int* day, char* weekdayName, int x, int y) {
  Picker picker = {*year, *month, *day, x, y};
  // The dialog is modal, so the address of the local picker stays valid for as long as PickerProc
  // uses it.
  INT_PTR result = DialogBoxParamA(Shell().instance, "dlg_DateTime", owner, PickerProc,
                                   reinterpret_cast<LPARAM>(&picker));
  // Also catches a dialog that could not be created, which the caller sees as cancelled.
  if (result != kChosen) return kCancelled;
  // Clamped again because the dialog can end after a month step before WM_PAINT has corrected the
  // day.
  picker.day = ClampDayToMonth(picker.year, picker.month, picker.day);
  *year = picker.year;
  *month = picker.month;
  *day = picker.day;
  if (weekdayName) GetWeekday(picker.year, picker.month, picker.day, weekdayName);
  return kChosen;
}

void SetDatePickerTitle(DatePickerTitle look) {
  g_title = look;
}
