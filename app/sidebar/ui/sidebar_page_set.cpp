// The side bar's pages: one class per view (and per filter mode of the to-do and notes views).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "address/ui/address_window.h"
#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "globe/ui/globe_section.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_brushes.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/month_grid.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/engine/todo_filter_settings.h"

namespace {

// Links the side bar's controls with the views: each page fits its controls to the section's date
// or filter when it is built, and later turns their notifications into commands. MakeSidebarPage
// picks the class for a page code. The pages hold hardly any data themselves; the shown date lives
// in the shared side bar state, the sections' dates in their own variables and the choices in the
// controls. Many commands to the frame carry no date, so a page has to write the new date before
// it sends one.
constexpr int kSelectionChange = 1;  // LBN_SELCHANGE and CBN_SELCHANGE
constexpr int kPanelBrushList = 10;  // PickControlBrush's id for the button-face brush

// Asked for at each use and not kept by the pages, because a drawn drop list can be replaced by a
// real box at any time.
HWND Control(SidebarControl control) {
  return SidebarControlWindow(control);
}

int Id(WPARAM wParam) {
  return LOWORD(wParam);
}
// A command sent with only an id has 0 in the high word, so it does not count as a change of
// selection.
bool SelectionChanged(WPARAM wParam) {
  return HIWORD(wParam) == kSelectionChange;
}

// Gives -1 when nothing is selected. For a month list the caller's + 1 then makes 0, which
// ChangeShownMonth refuses.
int ListSelection(SidebarControl control) {
  return static_cast<int>(SendMessageA(Control(control), LB_GETCURSEL, 0, 0));
}
// A selection set by message sends no LBN_SELCHANGE, so a page can select here without its own
// Command being called in turn.
void SelectListItem(SidebarControl control, int item) {
  SendMessageA(Control(control), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
}
// A box already showing the item is left alone: a selection set draws its text again.
void SelectComboItem(SidebarControl control, int item) {
  HWND box = Control(control);
  if (SendMessageA(box, CB_GETCURSEL, 0, 0) == item) return;
  SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

// The year box's text as a number (0 when it holds none).
int BoxYear(SidebarControl control) {
  char text[16] = "";
  GetWindowTextA(Control(control), text, sizeof text);
  return std::atoi(text);
}

// Only shows controls; it does not hide what an earlier page left visible. Bit n of the page's
// mask stands for control n, so the mask has room for at most 32 controls.
void ShowControls(int code) {
  PageControls page = ControlsOfPage(code);
  if (page.todayTop) {
    // Pages share one Today button, so it is moved to this page's place before it is shown. A top
    // of 0 leaves it where it is.
    SetWindowPos(Control(kTodayButton), nullptr, kTodayLeft, page.todayTop, 32, 35,
                 SWP_NOZORDER | SWP_NOREDRAW);
  }
  for (int control = 0; control < kSidebarControlCount; ++control) {
    // The bit is tested first, so a control that is not on this page is not even asked for.
    if ((page.shown & (1u << control)) && Control(static_cast<SidebarControl>(control))) {
      ShowWindow(Control(static_cast<SidebarControl>(control)), SW_SHOW);
    }
  }
}

// A new year or month on a date page: the shown date and the section's date follow, the day
// cut to the month (31 January to February keeps the date valid). False when it is the one
// shown or no year was read.
bool ChangeShownMonth(int section, int year, int month) {
  SidebarState& bar = Sidebar();
  // The comparison with the shown date also absorbs notifications that change nothing. The date
  // pages call this for whatever the year box reports, such as gaining the focus, and only a
  // different year gets through.
  if (!year || month < 1 || (year == bar.shownYear && month == bar.shownMonth)) return false;
  bar.shownYear = year;
  bar.shownMonth = month;
  // Done after the year is known, since leap years count: 29 February 2024 moved to 2023 becomes
  // the 28th.
  bar.shownDay = ClampDayToMonth(year, month, bar.shownDay);
  SetModuleDate(section, bar.shownDay, month, year);
  return true;
}

// Changes the shared state only; selecting the boxes' items and repainting are left to the caller.
void SetShownDate(const DateRecord& date) {
  SidebarState& bar = Sidebar();
  bar.shownYear = date.year;
  bar.shownMonth = date.month;
  bar.shownDay = date.day;
}

// Keeps the year and month boxes, the month calendar and the calendar section's date in step. A
// choice made here goes to the section's date and then to the frame. IDM_VIEW_DATE_CHANGED brings
// a date set elsewhere and only updates the display, without telling the frame again, so the two
// do not call each other endlessly.
class CalendarPage : public SidebarPage {
 public:
  CalendarPage() : SidebarPage(kSectionCalendar) {
    // The shown date must be set before the boxes are, because SelectShownDate reads it. Showing
    // comes last, so the controls appear with the right items.
    SetShownDate(CalendarDate);
    SelectShownDate();
    ShowControls(kSectionCalendar);
  }

  void Paint(HDC dc, HWND sideBar) override {
    HGDIOBJ oldFont = SelectObject(dc, SidebarSmallFont());
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = GetTextColor(dc);
    // The seven initials stand 14 pixels apart, from x = 12 to x = 96, over the calendar's
    // columns; the first one is red.
    for (int i = 0; i < 7; ++i) {
      char initial[4] = "";
      LoadText(initial, IDS_WEEKDAY_INITIAL_FIRST + i, sizeof initial);
      SetTextColor(dc, i == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0));
      TextOutA(dc, 12 + 14 * i, 58, initial, 1);
    }
    // The caller's device context gets its colour, mode and font back.
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DrawControlFrame(dc, sideBar, Control(kMiniCalendar), 0);
  }

  LRESULT Command(WPARAM wParam, LPARAM) override {
    SidebarState& bar = Sidebar();
    switch (Id(wParam)) {
      case IDM_VIEW_DATE_CHANGED: {
        // Told of the day it shows (the calendar's day view shown again), the month stays as
        // drawn: the days' marks follow the store's changes by themselves.
        const bool shown = bar.shownYear == CalendarDate.year &&
                           bar.shownMonth == CalendarDate.month && bar.shownDay == CalendarDate.day;
        // Must come after the comparison above, since it makes the shown date equal to
        // CalendarDate.
        SetShownDate(CalendarDate);
        SelectShownDate();
        if (!shown) RepaintMiniCalendar();
        return 0;
      }
      case IDC_SB_YEAR: {
        if (ChangeShownMonth(kSectionCalendar, BoxYear(kYearBox), bar.shownMonth)) {
          RepaintMiniCalendar();
          CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
        }
        return 0;
      }
      case IDC_SB_MONTH: {
        char text[16] = "";
        GetWindowTextA(Control(kMonthBox), text, sizeof text);
        for (int month = 1; month <= 12; ++month) {
          // The box's text is matched against the names it was filled with. The month already
          // shown is skipped, so notifications without a new choice cause no repaint and no
          // command.
          if (std::strcmp(text, bar.monthNames[month - 1]) != 0 || month == bar.shownMonth) {
            continue;
          }
          ChangeShownMonth(kSectionCalendar, bar.shownYear, month);
          RepaintMiniCalendar();
          CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
        }
        return 0;
      }
      case IDC_SB_NEXT_MONTH:
      case IDC_SB_PREV_MONTH:
      case IDC_SB_TODAY: {
        // Works on copies, so a step that fails leaves the shown date as it was.
        int year = bar.shownYear, month = bar.shownMonth, day = bar.shownDay;
        // All three functions write year, month and day through the pointers and report success
        // with 1. SetModuleDate below takes them in the opposite order, day first.
        int done = Id(wParam) == IDC_SB_NEXT_MONTH   ? NextMonthClamped(&year, &month, &day)
                   : Id(wParam) == IDC_SB_PREV_MONTH ? PrevMonthClamped(&year, &month, &day)
                                                     : GetToday(&year, &month, &day);
        if (done != 1) return 0;
        SetModuleDate(kSectionCalendar, day, month, year);
        SetShownDate({day, month, year});
        CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
        SendMessageA(bar.window, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
        return 0;
      }
    }
    return 0;
  }

 private:
  static void SelectShownDate() {
    // The item numbers follow the order in which the boxes were filled: January is item 0, and so
    // is the first indexed year.
    SelectComboItem(kMonthBox, Sidebar().shownMonth - 1);
    SelectComboItem(kYearBox, Sidebar().shownYear - kFirstIndexedYear);
  }
};

class TodoDatePage : public SidebarPage {
 public:
  TodoDatePage() : SidebarPage(kPageTodoDate) {
    SetShownDate(TodoDate);
    int month = 0, year = 0;
    ReadTodoFilter(&month, &year, nullptr, nullptr, nullptr);
    if (month >= 1 && month <= 12) Sidebar().shownMonth = month;
    if (year >= kFirstIndexedYear && year <= kLastIndexedYear) Sidebar().shownYear = year;
    SelectShown();
    ShowControls(kPageTodoDate);
  }

  LRESULT Command(WPARAM wParam, LPARAM) override {
    SidebarState& bar = Sidebar();
    switch (Id(wParam)) {
      case IDC_SB_YEAR: {
        if (ChangeShownMonth(kSectionTodo, BoxYear(kYearBox), bar.shownMonth)) {
          CommandToFrame(IDM_TODO_DATE_FILTER, 0);
        }
        return 0;
      }
      case IDC_SB_MONTH: {
        // List items count from 0 and months from 1, so March is item 2. Choosing the month
        // already shown sends no filter command.
        if (ChangeShownMonth(kSectionTodo, bar.shownYear, ListSelection(kMonthList) + 1)) {
          CommandToFrame(IDM_TODO_DATE_FILTER, 0);
        }
        return 0;
      }
      case IDC_SB_TODAY: {
        int year = 0, month = 0, day = 0;
        // Unlike the year and month cases, this sends the filter even when today's month is
        // already shown. If today cannot be read, nothing changes.
        if (GetToday(&year, &month, &day) != 1) return 0;
        SetShownDate({day, month, year});
        SetModuleDate(kSectionTodo, day, month, year);
        CommandToFrame(IDM_TODO_DATE_FILTER, 0);
        SendMessageA(bar.window, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
        SelectShown();
        return 0;
      }
    }
    return 0;
  }

 private:
  static void SelectShown() {
    SelectListItem(kMonthList, Sidebar().shownMonth - 1);
    SelectComboItem(kYearBox, Sidebar().shownYear - kFirstIndexedYear);
  }
};

// The to-do priority, status and category pages: one list that sends a filter command.
class TodoListPage : public SidebarPage {
 public:
  explicit TodoListPage(int code) : code_(code) {
    // Starting values for the case that the stored filter leaves them unwritten: status 0 and
    // priority 1.
    std::uint8_t status = 0, priority = 1;
    char category[kTodoCategorySize] = "";
    ReadTodoFilter(nullptr, nullptr, category, &status, &priority);
    if (code == kPageTodoPriority) {
      // Priority 4 selects item 3; a stored value outside 1 to 9 selects the first item.
      SelectListItem(kPriorityList, priority >= 1 && priority <= 9 ? priority - 1 : 0);
    } else if (code == kPageTodoStatus) {
      SelectListItem(kStatusList, StatusItemOfFilter(status));
    } else {
      SelectListItem(kCategoryList, CategoryItemOfFilter(category));
    }
    ShowControls(code);
  }

  // Answers 0 for its own list, even when the notification is not a change of selection, and 1 for
  // anything else. The page code is tested with the id, because this class serves three pages.
  LRESULT Command(WPARAM wParam, LPARAM) override {
    int id = Id(wParam);
    if (code_ == kPageTodoPriority && id == IDC_SB_PRIORITY) {
      if (SelectionChanged(wParam)) {
        CommandToFrame(IDM_TODO_PRIORITY_FILTER, ListSelection(kPriorityList) + 1);
      }
      return 0;
    }
    if (code_ == kPageTodoStatus && id == IDC_SB_STATUS) {
      if (SelectionChanged(wParam)) {
        StatusChoice choice = ChooseStatusItem(ListSelection(kStatusList));
        // A negative selectItem means the selection stays as the user left it. What is sent to the
        // frame is the status from the choice, not the item's number.
        if (choice.selectItem >= 0) SelectListItem(kStatusList, choice.selectItem);
        CommandToFrame(IDM_TODO_STATUS_FILTER, choice.status);
      }
      return 0;
    }
    if (code_ == kPageTodoCategory && id == IDC_SB_CATEGORY) {
      if (SelectionChanged(wParam)) {
        CategoryChoice choice = ChooseCategoryItem(ListSelection(kCategoryList));
        if (choice.selectItem >= 0) SelectListItem(kCategoryList, choice.selectItem);
        // The frame gets a pointer into choice.text, which lives only to the end of this block, so
        // the text has to be used or copied during the call.
        CommandToFrame(IDM_TODO_CATEGORY_FILTER, reinterpret_cast<LPARAM>(choice.text.c_str()));
      }
      return 0;
    }
    return 1;
  }

 private:
  int code_;
};

class TodoPicturePage : public SidebarPage {
 public:
  explicit TodoPicturePage(int code) {
    ShowControls(code);
    // One button serves both picture pages of the to-do view, so it must be drawn again when the
    // page changes, even if it was already visible.
    InvalidateRect(Control(kTodoPicture), nullptr, FALSE);
  }
  LRESULT Command(WPARAM, LPARAM) override { return 1; }
};

// The notes by letter and the address book share the letter and digit lists and a line.
class LetterPage : public SidebarPage {
 public:
  explicit LetterPage(int code) : code_(code) { ShowControls(code); }

  void Paint(HDC dc, HWND) override {
    DrawColorLine(dc, 10, 118, 106, 118, GetSysColor(COLOR_BTNSHADOW));
  }

  // The id tells which of the two lists was used. The chosen character then goes two ways: the
  // notes get a filter command through the frame, while the address book is searched by a direct
  // call.
  LRESULT Command(WPARAM wParam, LPARAM) override {
    int id = Id(wParam);
    if ((id == IDC_SB_LETTERS || id == IDC_SB_DIGITS) && SelectionChanged(wParam)) {
      SidebarControl list = id == IDC_SB_LETTERS ? kLetterList : kDigitList;
      // LB_GETTEXT takes no buffer size, so the entries must fit here; those FillCharacterPicker
      // adds need two bytes with the terminator.
      char text[4] = "";
      int item = ListSelection(list);
      if (item < 0) return 0;
      SendMessageA(Control(list), LB_GETTEXT, static_cast<WPARAM>(item),
                   reinterpret_cast<LPARAM>(text));
      if (code_ == kSectionNotes) {
        // Made unsigned first, so that a character above 127 would not be sent as a negative
        // number.
        CommandToFrame(IDM_NOTES_LETTER_FILTER, static_cast<unsigned char>(text[0]));
      } else {
        FindAddressByLetter(text[0]);
      }
      return 0;
    }
    // The page code is tested because the notes page uses this class too and has neither cards nor
    // mail merge. Item 5 means 8 cards, as the box starts at 3.
    if (code_ == kSectionAddressBook && id == IDC_SB_CARDS && SelectionChanged(wParam)) {
      SetAddressCardsPerPage(
          static_cast<int>(SendMessageA(Control(kCardsBox), CB_GETCURSEL, 0, 0)) + 3);
    } else if (code_ == kSectionAddressBook && id == IDC_SB_MAIL_MERGE) {
      CommandToFrame(IDM_MAIL_MERGE, 0, true);
    }
    return 0;
  }

  LRESULT ControlColor(UINT message, WPARAM wParam, LPARAM lParam) override {
    return PanelColor(message, wParam, lParam);
  }

  // Static so that PlannerPage can use it without being a letter page. The parameters are those of
  // the WM_CTLCOLOR messages: the device context, then the control's window. The brush is returned
  // as the message's result.
  static LRESULT PanelColor(UINT message, WPARAM wParam, LPARAM lParam) {
    return reinterpret_cast<LRESULT>(PickControlBrush(
        message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), kPanelBrushList));
  }

 private:
  int code_;
};

class NotesMonthPage : public SidebarPage {
 public:
  NotesMonthPage() : SidebarPage(kPageNotesMonth) { ShowControls(kPageNotesMonth); }

  LRESULT Command(WPARAM wParam, LPARAM) override {
    int id = Id(wParam);
    // Today only moves the two selections and then goes on to the common end below, so the filter
    // is read from what the controls show in either case.
    if (id == IDC_SB_TODAY) {
      int year = 0, month = 0, day = 0;
      if (GetToday(&year, &month, &day) != 1) return 0;
      SelectListItem(kNotesMonthList, month - 1);
      SelectComboItem(kNotesYearBox, year - kFirstIndexedYear);
    } else if (!((id == IDC_SB_NOTES_MONTH || id == IDC_SB_NOTES_YEAR) &&
                 SelectionChanged(wParam))) {
      return 0;
    }
    int year = 0, month = 0;
    GetSidebarMonthYear(&year, &month);
    // Month and year travel in one number, the month in the high word: March 2024 is 3 * 65536 +
    // 2024 = 198632.
    CommandToFrame(IDM_NOTES_MONTH_FILTER, month * 65536 + year);
    return 0;
  }
};

class NotesColorPage : public SidebarPage {
 public:
  NotesColorPage() { ShowControls(kPageNotesColor); }
  LRESULT Command(WPARAM wParam, LPARAM) override {
    if (Id(wParam) != IDC_SB_COLORS) return 1;
    if (SelectionChanged(wParam)) {
      // The item's number is the colour's number. With nothing selected the -1 stays -1 through
      // the signed cast.
      CommandToFrame(IDM_NOTES_COLOR_FILTER, static_cast<signed char>(ListSelection(kColorList)));
    }
    return 0;
  }
};

class AnniversaryPage : public SidebarPage {
 public:
  AnniversaryPage() {
    SidebarState& bar = Sidebar();
    bar.shownYear = AnniversaryPeriod.year;
    bar.shownMonth = AnniversaryPeriod.firstMonth;
    bar.shownDay = AnniversaryPeriod.day;
    ShowControls(kSectionAnniversary);
  }
  LRESULT Command(WPARAM wParam, LPARAM) override {
    // Gives 0 for an id that is not a quarter button. A click on the quarter already shown is
    // ignored, so the view is not built again for nothing.
    int month = QuarterMonthOfButton(Id(wParam));
    if (month && month != AnniversaryPeriod.firstMonth) {
      // Set before the frame is told, because the command itself does not name the month.
      AnniversaryPeriod.firstMonth = month;
      CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
    }
    return 0;
  }
};

class PlannerPage : public SidebarPage {
 public:
  PlannerPage() : SidebarPage(kSectionPlanner) {
    SelectPlannerYear(PlannerYear);
    ShowControls(kSectionPlanner);
  }
  LRESULT Command(WPARAM wParam, LPARAM lParam) override {
    SidebarState& bar = Sidebar();
    switch (Id(wParam)) {
      case IDM_VIEW_DATE_CHANGED:
        // Here the year comes in lParam, while the calendar page reads its date from CalendarDate.
        SelectListItem(kPlannerYearList, static_cast<int>(lParam) - kFirstIndexedYear);
        return 0;
      case IDC_SB_YEAR: {
        if (!SelectionChanged(wParam)) return 0;
        int year = ListSelection(kPlannerYearList) + kFirstIndexedYear;
        // Choosing the year already shown again sends no command.
        if (year != bar.shownYear) {
          bar.shownYear = year;
          PlannerYear = year;
          CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
        }
        return 0;
      }
      case IDC_SB_TODAY: {
        int year = 0, month = 0, day = 0;
        if (GetToday(&year, &month, &day) != 1) return 0;
        SelectPlannerYear(year);
        // Both the list and the planner's own year are set before the command, which carries no
        // year.
        PlannerYear = year;
        CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
        return 0;
      }
    }
    return 0;
  }
  LRESULT ControlColor(UINT message, WPARAM wParam, LPARAM lParam) override {
    return LetterPage::PanelColor(message, wParam, lParam);
  }
};

// Reports and Links: only a picture.
class PicturePage : public SidebarPage {
 public:
  // Keeps the pointer and makes no copy, so the name must outlive the page; the string literals
  // MakeSidebarPage passes do.
  PicturePage(const char* picture, int top) : picture_(picture), top_(top) {}
  void Paint(HDC dc, HWND) override { DrawDibResource(dc, 8, top_, "DIBITMAP", picture_); }

 private:
  const char* picture_;
  int top_;
};

// Both controls send the same command, and the argument tells them apart: 0 after a new style,
// IDM_HOME_OPTIONS for the options button.
class HomePage : public SidebarPage {
 public:
  HomePage() : SidebarPage(kSectionHome) {
    SetShownDate(HomeDate);
    ShowControls(kSectionHome);
  }
  LRESULT Command(WPARAM wParam, LPARAM) override {
    if (Id(wParam) == IDC_SB_HOME_STYLE && SelectionChanged(wParam)) {
      CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
    } else if (Id(wParam) == IDC_SB_HOME_OPTIONS) {
      CommandToFrame(IDM_VIEW_DATE_CHANGED, IDM_HOME_OPTIONS);
    }
    return 0;
  }
};

class ExpensesPage : public SidebarPage {
 public:
  ExpensesPage() { ShowControls(kSectionExpenses); }
  LRESULT Command(WPARAM wParam, LPARAM) override {
    int id = Id(wParam);
    if (id == IDC_SB_EXPENSE_REPORT || id == IDC_SB_EXPENSE_TOTALS) {
      // The button's id goes along as the argument, which tells the report from the totals.
      CommandToFrame(IDM_VIEW_DATE_CHANGED, id, true);
    }
    return 0;
  }
};

class GlobePage : public SidebarPage {
 public:
  GlobePage() { ShowControls(kSectionGlobe); }
  LRESULT Command(WPARAM wParam, LPARAM lParam) override {
    int command = 0;
    GlobeArgument kind = GlobeArgument::kNone;
    HWND globe = GetGlobeWindow();
    // Without an open globe window, or for an id that has no globe command, nothing is sent.
    if (!globe || !GlobeCommandOf(Id(wParam), &command, &kind)) return 0;
    LPARAM argument = 0;
    if (kind == GlobeArgument::kSpeed && lParam) {
      // The speed arrives as a pointer to a double and is cut to a whole number, so 2.7 is sent as
      // 2. With a null pointer the argument stays 0.
      argument = static_cast<LPARAM>(static_cast<int>(*reinterpret_cast<const double*>(lParam)));
    } else if (kind == GlobeArgument::kFlag) {
      argument = lParam;
    }
    // Sent to the globe's own window, not through the frame as in the other pages.
    SendMessageA(globe, WM_COMMAND, static_cast<WPARAM>(command), argument);
    return 0;
  }
};

}  // namespace

// The caller owns the new page; a code without a page gives null. Building a page has effects at
// once: the constructors can change the shown date and the controls' selections, and most show
// their controls. The page before should therefore be finished with first.
SidebarPage* MakeSidebarPage(int code) {
  switch (code) {
    case kSectionCalendar:
      return new CalendarPage();
    case kPageTodoDate:
      return new TodoDatePage();
    case kPageTodoPriority:
    case kPageTodoStatus:
    case kPageTodoCategory:
      return new TodoListPage(code);
    case kPageTodoAll:
    case kPageTodoCustom:
      return new TodoPicturePage(code);
    case kSectionNotes:
    case kSectionAddressBook:
      return new LetterPage(code);
    case kPageNotesMonth:
      return new NotesMonthPage();
    case kPageNotesColor:
      return new NotesColorPage();
    case kSectionAnniversary:
      return new AnniversaryPage();
    case kSectionPlanner:
      return new PlannerPage();
    case kSectionReports:
      return new PicturePage(IDR_REPORTS_PICTURE, 5);
    case kSectionLinks:
      return new PicturePage(IDR_LINKS_PICTURE, 6);
    case kSectionHome:
      return new HomePage();
    case kSectionExpenses:
      return new ExpensesPage();
    case kSectionGlobe:
      return new GlobePage();
    default:
      return nullptr;
  }
}
