// The side bar's controls: every one made once, hidden, when the side bar is created.
#include <cstdio>

#include "address/address_base.h"
#include "app/home/ui/home_style_combo.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "globe/ui/globe_panel.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "store/engine/dates.h"

namespace {

constexpr int kQuarterHeight = 69;    // the quarter pictures' height
constexpr int kMailMergeHeight = 36;  // "mmerge1.bmp"
constexpr const char* kMiniCalendarClass = "CallendarClass";

HWND Make(const char* type, const char* text, DWORD style, DWORD exStyle, int x, int y, int width,
          int height, int id, HFONT font) {
  HWND control = CreateWindowExA(
      exStyle, type, text, WS_CHILD | style, x, y, width, height, Sidebar().window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), SidebarInstance(), nullptr);
  if (control && font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void AddString(HWND control, const char* text, bool comboBox) {
  SendMessageA(control, comboBox ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void AddYears(HWND control, bool comboBox) {
  for (int year = kFirstIndexedYear; year <= kLastIndexedYear; ++year) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", year);
    AddString(control, text, comboBox);
  }
}

void AddMonths(HWND control, bool comboBox) {
  for (const char* name : Sidebar().monthNames) AddString(control, name, comboBox);
}

// The year and month of CalendarDate selected in a box or list.
void SelectCalendarYear(HWND control, bool comboBox) {
  SendMessageA(control, comboBox ? CB_SETCURSEL : LB_SETCURSEL,
               static_cast<WPARAM>(CalendarDate.year - kFirstIndexedYear), 0);
}
void SelectCalendarMonth(HWND control, bool comboBox) {
  SendMessageA(control, comboBox ? CB_SETCURSEL : LB_SETCURSEL,
               static_cast<WPARAM>(CalendarDate.month - 1), 0);
}

LRESULT CALLBACK TodayButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    SetCursor(LoadCursorA(SidebarInstance(), IDR_HAND_CURSOR));
    return TRUE;
  }
  return CallWindowProcA(Sidebar().todayButtonProc, button, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK MiniCalendarProc(HWND, UINT, WPARAM, LPARAM);

void RegisterMiniCalendarClass() {
  WNDCLASSA wc = {};
  if (GetClassInfoA(SidebarInstance(), kMiniCalendarClass, &wc)) return;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MiniCalendarProc;
  wc.hInstance = SidebarInstance();
  wc.hCursor = nullptr;  // the calendar sets it: the hand over days
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kMiniCalendarClass;
  RegisterClassA(&wc);
}

void CreateSidebarControls(HWND sideBar) {
  SidebarState& bar = Sidebar();
  bar.window = sideBar;
  // The month names are needed by the lists below.
  for (int month = 0; month < 12; ++month) {
    LoadText(bar.monthNames[month], IDS_MONTH_NAME_FIRST + month, sizeof bar.monthNames[0]);
  }
  RegisterMiniCalendarClass();
  HFONT small = SidebarSmallFont();
  int l = SidebarMeasureL();
  int s = SidebarSmallLineHeight();
  HWND* c = bar.controls;
  const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL;

  c[kStyleBox] =
      Make("COMBOBOX", "", dropList | WS_BORDER, 0, 8, 10, 102, 200, IDC_SB_HOME_STYLE, small);
  FillHomeStyleCombo(c[kStyleBox]);
  c[kHomeOptions] =
      Make("BUTTON", "Options", BS_PUSHBUTTON, 0, 9, 35, 99, 20, IDC_SB_HOME_OPTIONS, small);
  c[kYearBox] = Make("COMBOBOX", "", dropList | WS_BORDER, 0, 8, 10, 102, 200, IDC_SB_YEAR, small);
  AddYears(c[kYearBox], true);
  SelectCalendarYear(c[kYearBox], true);
  c[kMonthBox] = Make("COMBOBOX", "", dropList, 0, 8, 33, 102, 200, IDC_SB_MONTH, small);
  AddMonths(c[kMonthBox], true);
  SelectCalendarMonth(c[kMonthBox], true);
  c[kMiniCalendar] = Make(kMiniCalendarClass, "", 0, 0, 9, 75, 99, 84, 0, nullptr);
  c[kPrevMonth] = Make("BUTTON", "<<", BS_PUSHBUTTON, 0, 6, 165, 52, 18, IDC_SB_PREV_MONTH, small);
  c[kNextMonth] = Make("BUTTON", ">>", BS_PUSHBUTTON, 0, 59, 165, 52, 18, IDC_SB_NEXT_MONTH, small);
  char today[32];
  LoadText(today, IDS_TODAY_BUTTON, sizeof today);
  c[kTodayButton] = Make("BUTTON", today, BS_OWNERDRAW, 0, kTodayLeft, 190, 32, 35, IDC_SB_TODAY,
                         SidebarSmallBoldFont());
  bar.todayButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      c[kTodayButton], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TodayButtonProc)));
  const DWORD list = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  c[kMonthList] = Make("LISTBOX", "", list, WS_EX_CLIENTEDGE, 8, 35, 100, 140, IDC_SB_MONTH, small);
  AddMonths(c[kMonthList], false);
  SelectCalendarMonth(c[kMonthList], false);
  c[kPriorityList] = Make("LISTBOX", "", list | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                          WS_EX_CLIENTEDGE, 9, 11, 98, 125, IDC_SB_PRIORITY, small);
  for (int priority = 1; priority <= 9; ++priority) {
    AddString(c[kPriorityList], PriorityItemText(priority).c_str(), false);
  }
  SendMessageA(c[kPriorityList], LB_SETCURSEL, 0, 0);
  c[kStatusList] = Make("LISTBOX", "", list | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
                        WS_EX_CLIENTEDGE, 9, 11, 98, 85, IDC_SB_STATUS, small);
  for (const char* status : {"Current", "Future", "Completed", "-", "Overdue", "-"}) {
    AddString(c[kStatusList], status, false);
  }
  SendMessageA(c[kStatusList], LB_SETCURSEL, 0, 0);
  c[kCategoryList] = Make("LISTBOX", "", list | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                          WS_EX_CLIENTEDGE, 9, 11, 98, 240, IDC_SB_CATEGORY, small);
  AddString(c[kCategoryList], "Uncategorized", false);
  AddString(c[kCategoryList], "-", false);
  for (char capital = 'A'; capital <= 'Z'; ++capital) {
    AddString(c[kCategoryList], CategoryLetterText(capital).c_str(), false);
  }
  SendMessageA(c[kCategoryList], LB_SETCURSEL, 0, 0);
  c[kTodoPicture] = Make("BUTTON", "", BS_OWNERDRAW, 0, 9, 11, 98, 150, IDC_SB_TODO_PICTURE, small);
  c[kNotesMonthList] =
      Make("LISTBOX", "", LBS_NOTIFY, WS_EX_CLIENTEDGE, 8, 35, 100, 140, IDC_SB_NOTES_MONTH, small);
  AddMonths(c[kNotesMonthList], false);
  SelectCalendarMonth(c[kNotesMonthList], false);
  c[kNotesYearBox] =
      Make("COMBOBOX", "", dropList | WS_BORDER, 0, 8, 10, 102, 200, IDC_SB_NOTES_YEAR, small);
  AddYears(c[kNotesYearBox], true);
  SelectCalendarYear(c[kNotesYearBox], true);
  c[kColorList] =
      Make("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
           WS_EX_CLIENTEDGE, 9, 11, 98, 85, IDC_SB_COLORS, small);
  for (const char* colour : {"Yellow", "Green", "Pink", "Blue", "White"}) {
    AddString(c[kColorList], colour, false);
  }
  SendMessageA(c[kColorList], LB_SETCURSEL, 0, 0);
  for (int k = 0; k < 4; ++k) {
    c[kQuarter1 + k] = Make("BUTTON", "", BS_OWNERDRAW, 0, 9, 8 + k * kQuarterHeight, 99,
                            kQuarterHeight, IDC_SB_QUARTER_FIRST + k, small);
  }
  c[kPlannerYearList] =
      Make("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 0, 10,
           9, 95, 10 * l + 60, IDC_SB_YEAR, small);
  AddYears(c[kPlannerYearList], false);
  SendMessageA(c[kPlannerYearList], LB_SETCURSEL,
               static_cast<WPARAM>(PlannerYear - kFirstIndexedYear), 0);
  const DWORD picker =
      LBS_NOTIFY | LBS_MULTICOLUMN | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  c[kLetterList] = Make("LISTBOX", "", picker, 0, 9, 10, 95, 95, IDC_SB_LETTERS, small);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    char text[2] = {letter, 0};
    AddString(c[kLetterList], text, false);
  }
  SendMessageA(c[kLetterList], LB_SETCOLUMNWIDTH, 19, 0);
  SendMessageA(c[kLetterList], LB_SETCURSEL, 0, 0);
  c[kDigitList] = Make("LISTBOX", "", picker, 0, 9, 6 * l + 54, 95, 38, IDC_SB_DIGITS, small);
  for (char digit = '0'; digit <= '9'; ++digit) {
    char text[2] = {digit, 0};
    AddString(c[kDigitList], text, false);
  }
  SendMessageA(c[kDigitList], LB_SETCOLUMNWIDTH, 19, 0);
  SendMessageA(c[kDigitList], LB_SETCURSEL, 0, 0);
  c[kCardsBox] = Make("COMBOBOX", "", dropList, 0, 9, 6 * l + 109, 95, 16 * s, IDC_SB_CARDS, small);
  for (int count = 3; count <= 15; ++count) {
    AddString(c[kCardsBox], CardsItemText(count).c_str(), true);
  }
  SendMessageA(c[kCardsBox], CB_SETCURSEL, static_cast<WPARAM>(GetAddressPageSize() - 3), 0);
  c[kMailMerge] = Make("BUTTON", "", BS_OWNERDRAW, 0, 9, 6 * l + 139, 95, kMailMergeHeight,
                       IDC_SB_MAIL_MERGE, small);
  c[kExpenseReport] =
      Make("BUTTON", "", BS_OWNERDRAW, 0, 14, 8, 90, 30, IDC_SB_EXPENSE_REPORT, small);
  c[kExpenseTotals] =
      Make("BUTTON", "", BS_OWNERDRAW, 0, 14, 40, 90, 30, IDC_SB_EXPENSE_TOTALS, small);
  c[kGlobePanel] = CreateGlobePanel(sideBar);
  if (c[kGlobePanel]) {
    ShowWindow(c[kGlobePanel], SW_HIDE);
    MoveWindow(c[kGlobePanel], 17, 17, 85, 110, FALSE);
  }
}
