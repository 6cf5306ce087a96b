// The side bar's controls: each made once, hidden, when a page first asks for it. Most pages are
// never shown in a run, and making every control at start took a good part of the start-up.
#include <cstdio>

#include "address/address_base.h"
#include "app/home/ui/home_style_combo.h"
#include "app/sidebar/ui/drawn_drop_list.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "globe/ui/globe_panel.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "store/engine/dates.h"

namespace {

// Builds the side bar's child controls one at a time, each filled and given its first selection as
// it is made. CreateSidebarControls has to run first: it stores the window that becomes their
// parent, loads the month names the lists are filled with and registers the calendar's class.
// MakeSidebarControl then asks one maker after another, and a maker answers null for a control
// outside its group. The order in which lists are filled matters, because the pages turn item
// numbers straight into years, months, priorities and colours.
constexpr int kQuarterHeight = 69;    // the quarter pictures' height
constexpr int kMailMergeHeight = 36;  // "mmerge1.bmp"
constexpr const char* kMiniCalendarClass = "CallendarClass";

// The style has no WS_VISIBLE, so the control stays hidden until a page shows it. A null font
// leaves the control's default, and null is returned when the window cannot be made.
HWND Make(const char* type, const char* text, DWORD style, DWORD exStyle, int x, int y, int width,
          int height, int id, HFONT font) {
  // For a child window the menu argument carries the control's id.
  HWND control = CreateWindowExA(
      exStyle, type, text, WS_CHILD | style, x, y, width, height, Sidebar().window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), SidebarInstance(), nullptr);
  if (control && font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// A drop-down list box, drawn until it is first used (drawn_drop_list.h).
HWND MakeDropList(SidebarControl control, DWORD style, int x, int y, int width, int droppedHeight,
                  int id, HFONT font) {
  // The control's slot in the shared state is handed over as the keeper, so it changes to the real
  // box by itself when the drawn one is replaced.
  return CreateDrawnDropList(0, WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | style, x, y, width,
                             droppedHeight, Sidebar().window, id, SidebarInstance(), font,
                             &Sidebar().controls[control]);
}

// The flag must match the window's kind, as list boxes and combo boxes use different message
// numbers for the same task.
void AddString(HWND control, const char* text, bool comboBox) {
  SendMessageA(control, comboBox ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// A many-column list of one-character entries from first to last, the first selected.
void FillCharacterPicker(HWND list, char first, char last) {
  for (char c = first; c <= last; ++c) {
    const char text[2] = {c, 0};
    AddString(list, text, false);
  }
  // The picker lists are 95 pixels wide, so five columns of 19 fit across.
  SendMessageA(list, LB_SETCOLUMNWIDTH, 19, 0);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
}

// The years are added in order and without gaps, so an item's number is the year minus
// kFirstIndexedYear. The selections here and in the pages count on that.
void AddYears(HWND control, bool comboBox) {
  for (int year = kFirstIndexedYear; year <= kLastIndexedYear; ++year) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", year);
    AddString(control, text, comboBox);
  }
}

// Item 0 is January, so an item's number is the month minus 1. The names must have been loaded by
// CreateSidebarControls.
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

// Replaces the button's own procedure only for the cursor; other messages go on to the procedure
// saved when the button was made. There is one place to save it, so this serves a single button.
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
  // A class already registered is left as it is, so a second call does nothing.
  if (GetClassInfoA(SidebarInstance(), kMiniCalendarClass, &wc)) return;
  // The cells' size depends on the client area, so a change of either dimension must redraw the
  // whole calendar, not just the uncovered strip.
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
  // Stored before any control is made, because the makers take their parent window from here.
  bar.window = sideBar;
  // The month names are needed by the lists below.
  for (int month = 0; month < 12; ++month) {
    // The names have consecutive string ids from January on, and the limit given is the size of
    // one name's buffer.
    LoadText(bar.monthNames[month], IDS_MONTH_NAME_FIRST + month, sizeof bar.monthNames[0]);
  }
  RegisterMiniCalendarClass();
}

namespace {

// The Home and calendar pages: the style box, the year and month, the month calendar, Today.
HWND MakeCalendarControl(SidebarControl control) {
  SidebarState& bar = Sidebar();
  HFONT small = SidebarSmallFont();
  // Without LBS_NOINTEGRALHEIGHT the system would shrink a list to a whole number of lines.
  const DWORD list = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  HWND c = nullptr;
  switch (control) {
    case kStyleBox:
      // The 200 is the height of the dropped list, not of the closed box.
      c = MakeDropList(control, WS_BORDER, 8, 10, 102, 200, IDC_SB_HOME_STYLE, small);
      FillHomeStyleCombo(c);
      break;
    case kHomeOptions:
      c = Make("BUTTON", "Options", BS_PUSHBUTTON, 0, 9, 35, 99, 20, IDC_SB_HOME_OPTIONS, small);
      break;
    case kYearBox:
      c = MakeDropList(control, WS_BORDER, 8, 10, 102, 200, IDC_SB_YEAR, small);
      AddYears(c, true);
      // Selected only after the filling: in an empty box there is no item to select.
      SelectCalendarYear(c, true);
      break;
    case kMonthBox:
      c = MakeDropList(control, 0, 8, 33, 102, 200, IDC_SB_MONTH, small);
      AddMonths(c, true);
      SelectCalendarMonth(c, true);
      break;
    case kMiniCalendar:
      // Needs neither id nor font: it handles its own clicks and selects the small font when it
      // paints.
      c = Make(kMiniCalendarClass, "", 0, 0, 9, 75, 99, 84, 0, nullptr);
      break;
    case kPrevMonth:
      c = Make("BUTTON", "<<", BS_PUSHBUTTON, 0, 6, 165, 52, 18, IDC_SB_PREV_MONTH, small);
      break;
    case kNextMonth:
      c = Make("BUTTON", ">>", BS_PUSHBUTTON, 0, 59, 165, 52, 18, IDC_SB_NEXT_MONTH, small);
      break;
    case kTodayButton: {
      char today[32];
      LoadText(today, IDS_TODAY_BUTTON, sizeof today);
      // The top of 190 is only a starting value; ShowControls moves the button to the place the
      // shown page gives it.
      c = Make("BUTTON", today, BS_OWNERDRAW, 0, kTodayLeft, 190, 32, 35, IDC_SB_TODAY,
               SidebarSmallBoldFont());
      if (c) {
        // The returned procedure is kept, since TodayButtonProc has to pass messages on to it.
        bar.todayButtonProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(c, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TodayButtonProc)));
      }
      break;
    }
    case kMonthList:
      c = Make("LISTBOX", "", list, WS_EX_CLIENTEDGE, 8, 35, 100, 140, IDC_SB_MONTH, small);
      AddMonths(c, false);
      SelectCalendarMonth(c, false);
      break;
    default:
      break;
  }
  return c;
}

// The To Do page: the priority, status and category lists, the picture.
HWND MakeTodoControl(SidebarControl control) {
  HFONT small = SidebarSmallFont();
  const DWORD list = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  HWND c = nullptr;
  switch (control) {
    case kPriorityList:
      // LBS_HASSTRINGS makes the owner-drawn list keep the text; without it LB_ADDSTRING would
      // store only the pointer, here one into a temporary string.
      c = Make("LISTBOX", "", list | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, WS_EX_CLIENTEDGE, 9, 11,
               98, 125, IDC_SB_PRIORITY, small);
      for (int priority = 1; priority <= 9; ++priority) {
        AddString(c, PriorityItemText(priority).c_str(), false);
      }
      SendMessageA(c, LB_SETCURSEL, 0, 0);
      break;
    case kStatusList:
      c = Make("LISTBOX", "", list | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
               WS_EX_CLIENTEDGE, 9, 11, 98, 85, IDC_SB_STATUS, small);
      // The order fixes the item numbers that StatusItemOfFilter and ChooseStatusItem work with:
      // Current is 0, Completed 2, Overdue 4. The two "-" entries count as items too.
      for (const char* status : {"Current", "Future", "Completed", "-", "Overdue", "-"}) {
        AddString(c, status, false);
      }
      SendMessageA(c, LB_SETCURSEL, 0, 0);
      break;
    case kCategoryList:
      c = Make("LISTBOX", "", list | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
               WS_EX_CLIENTEDGE, 9, 11, 98, 240, IDC_SB_CATEGORY, small);
      // These two entries come first, so the letter A is item 2 and Z item 27.
      AddString(c, "Uncategorized", false);
      AddString(c, "-", false);
      for (char capital = 'A'; capital <= 'Z'; ++capital) {
        AddString(c, CategoryLetterText(capital).c_str(), false);
      }
      SendMessageA(c, LB_SETCURSEL, 0, 0);
      break;
    case kTodoPicture:
      c = Make("BUTTON", "", BS_OWNERDRAW, 0, 9, 11, 98, 150, IDC_SB_TODO_PICTURE, small);
      break;
    default:
      break;
  }
  return c;
}

// The Notes pages: the month list, the year box, the colours.
HWND MakeNotesControl(SidebarControl control) {
  HFONT small = SidebarSmallFont();
  HWND c = nullptr;
  switch (control) {
    case kNotesMonthList:
      c = Make("LISTBOX", "", LBS_NOTIFY, WS_EX_CLIENTEDGE, 8, 35, 100, 140, IDC_SB_NOTES_MONTH,
               small);
      AddMonths(c, false);
      SelectCalendarMonth(c, false);
      break;
    case kNotesYearBox:
      // Has an id of its own, unlike the planner's year list, which shares IDC_SB_YEAR with the
      // calendar's year box.
      c = MakeDropList(control, WS_BORDER, 8, 10, 102, 200, IDC_SB_NOTES_YEAR, small);
      AddYears(c, true);
      SelectCalendarYear(c, true);
      break;
    case kColorList:
      c = Make("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
               WS_EX_CLIENTEDGE, 9, 11, 98, 85, IDC_SB_COLORS, small);
      // NotesColorPage sends the item's number as the filter, so Yellow stands for 0 and White for
      // 4; a new order would change what the filter finds.
      for (const char* colour : {"Yellow", "Green", "Pink", "Blue", "White"}) {
        AddString(c, colour, false);
      }
      SendMessageA(c, LB_SETCURSEL, 0, 0);
      break;
    default:
      break;
  }
  return c;
}

// The Planner and Anniversary pages: the quarters, the year list.
HWND MakePlannerControl(SidebarControl control) {
  HFONT small = SidebarSmallFont();
  HWND c = nullptr;
  switch (control) {
    case kQuarter1:
    case kQuarter2:
    case kQuarter3:
    case kQuarter4: {
      // The four quarters must be consecutive in SidebarControl. For kQuarter3 k is 2, which gives
      // the top 8 + 2 * 69 = 146 and the id 9.
      const int k = control - kQuarter1;
      c = Make("BUTTON", "", BS_OWNERDRAW, 0, 9, 8 + k * kQuarterHeight, 99, kQuarterHeight,
               IDC_SB_QUARTER_FIRST + k, small);
      break;
    }
    case kPlannerYearList:
      c = Make("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 0,
               10, 9, 95, 10 * SidebarMeasureL() + 60, IDC_SB_YEAR, small);
      AddYears(c, false);
      // PlannerYear must be set before the list is made; PlannerPage selects its year again
      // whenever it is built.
      SendMessageA(c, LB_SETCURSEL, static_cast<WPARAM>(PlannerYear - kFirstIndexedYear), 0);
      break;
    default:
      break;
  }
  return c;
}

// The Address Book page: the letters, the digits, the cards per page, the mail merge.
HWND MakeAddressControl(SidebarControl control) {
  HFONT small = SidebarSmallFont();
  const DWORD picker =
      LBS_NOTIFY | LBS_MULTICOLUMN | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  HWND c = nullptr;
  switch (control) {
    case kLetterList:
      c = Make("LISTBOX", "", picker, 0, 9, 10, 95, 95, IDC_SB_LETTERS, small);
      FillCharacterPicker(c, 'a', 'z');
      break;
    case kDigitList:
      // The digits, the cards box and the mail merge button all move down with the measured size,
      // to stay below the letters. With a measure of 10 their tops are 114, 169 and 199.
      c = Make("LISTBOX", "", picker, 0, 9, 6 * SidebarMeasureL() + 54, 95, 38, IDC_SB_DIGITS,
               small);
      FillCharacterPicker(c, '0', '9');
      break;
    case kCardsBox:
      c = MakeDropList(control, 0, 9, 6 * SidebarMeasureL() + 109, 95,
                       16 * SidebarSmallLineHeight(), IDC_SB_CARDS, small);
      for (int count = 3; count <= 15; ++count) {
        AddString(c, CardsItemText(count).c_str(), true);
      }
      // The first entry stands for 3 cards, so a page size of 8 selects item 5. LetterPage adds
      // the 3 again when the user chooses.
      SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(GetAddressPageSize() - 3), 0);
      break;
    case kMailMerge:
      c = Make("BUTTON", "", BS_OWNERDRAW, 0, 9, 6 * SidebarMeasureL() + 139, 95, kMailMergeHeight,
               IDC_SB_MAIL_MERGE, small);
      break;
    default:
      break;
  }
  return c;
}

// The Expenses page's two buttons and the Globe's panel.
HWND MakeOtherControl(SidebarControl control) {
  SidebarState& bar = Sidebar();
  HFONT small = SidebarSmallFont();
  HWND c = nullptr;
  switch (control) {
    case kExpenseReport:
      c = Make("BUTTON", "", BS_OWNERDRAW, 0, 14, 8, 90, 30, IDC_SB_EXPENSE_REPORT, small);
      break;
    case kExpenseTotals:
      c = Make("BUTTON", "", BS_OWNERDRAW, 0, 14, 40, 90, 30, IDC_SB_EXPENSE_TOTALS, small);
      break;
    case kGlobePanel:
      c = CreateGlobePanel(bar.window);
      if (c) {
        // The panel is not made through Make, so it is hidden and put in its place here.
        ShowWindow(c, SW_HIDE);
        MoveWindow(c, 17, 17, 85, 110, FALSE);
      }
      break;
    default:
      break;
  }
  return c;
}

}  // namespace

// Does not look for a control made before: a second call for the same control would make a second
// window. Null comes back when no maker knows the control or its window could not be made.
HWND MakeSidebarControl(SidebarControl control) {
  HWND c = nullptr;
  for (auto make : {MakeCalendarControl, MakeTodoControl, MakeNotesControl, MakePlannerControl,
                    MakeAddressControl, MakeOtherControl}) {
    c = make(control);
    if (c) break;
  }
  // A drop list the making already turned into the real box (a selection it could not draw).
  return c ? RealDropList(c) : c;
}
