/*
 * Lets the user edit the recurrence rule of an appointment record, on a working copy that reaches
 * the record only through OK. ShowRecurrenceDialog puts the state of one call on its stack, and
 * the window keeps a pointer to it that the handlers fetch with RecurrenceCallOf. Kind and date
 * range are updated in the working copy as the user changes them, while the chosen weekdays and
 * month days stay in the controls until OnOk reads them and builds the masks. Finish then copies
 * the rule to the record and closes the dialog; Cancel leaves the record alone.
 */
#include "calendar/dialogs/ui/recurrence_dialog.h"

#include <string>

#include "calendar/dialogs/recurrence_edit.h"
#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"

namespace {

// The position in this array is the week index of RecurrenceChoice::weeks, both when the lists are
// set and when they are read.
constexpr int kWeekLists[] = {IDC_RECUR_WEEK1_LIST, IDC_RECUR_WEEK2_LIST, IDC_RECUR_WEEK3_LIST,
                              IDC_RECUR_WEEK4_LIST};
constexpr int kDaysInWeek = 7;
constexpr int kGridRows = 5;
constexpr int kGridColumns = 7;

// Everything of one call.
struct RecurrenceCall {
  // Belongs to the caller and is written only by Finish.
  AppointmentRecord* record;
  RecurrenceRule rule;   // the working copy
  RecurrenceRule entry;  // as it was on entry
  // Selects the template that has the "set" check box, and makes every OK count as a change.
  bool fromEditor;
  bool newRule;     // an existing rule counts as new after the first change of kind
  bool rangeByFor;  // "For" instead of "Until"
};

RecurrenceCall* RecurrenceCallOf(HWND dialog) {
  return reinterpret_cast<RecurrenceCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

bool IsChecked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void ShowItem(HWND dialog, int id, bool show) {
  ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}

// The date labels do not follow the rule by themselves, so each change of the range has to be
// followed by this call.
void ShowDates(HWND dialog, const RecurrenceRule& rule) {
  SetDateText(dialog, IDC_RECUR_FROM_DATE, rule.firstYear, rule.firstMonth, rule.firstDay);
  SetDateText(dialog, IDC_RECUR_TO_DATE, rule.lastYear, rule.lastMonth, rule.lastDay);
}

// The weekday lists hold Monday to Saturday, then Sunday.
void FillWeekdayList(HWND list) {
  for (int i = 0; i < kDaysInWeek; ++i) {
    char name[kDateNameSize];
    // The name function counts from Sunday as 0: i = 0 asks for 1, Monday; i = 5 for 6, Saturday;
    // i = 6 wraps to 0, Sunday.
    GetWeekdayName((i + 1) % kDaysInWeek, name);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
}

// The day grid: five rows of seven columns of "XX" width, filled in column order.
void FillDayGrid(HWND dialog) {
  // The font is set before anything is measured, because column width and row height depend on it.
  // A multi-column list box starts a new column when its height is used up, so the window must be
  // exactly five rows high for each entry to land in its intended cell.
  HWND grid = GetDlgItem(dialog, IDC_RECUR_DAY_GRID);
  if (HFONT font = Shell().fonts.list())
    SendMessageA(grid, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (int i = 0; i < kDayGridEntries; ++i)
    SendMessageA(grid, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DayGridText(i).c_str()));
  HDC dc = GetDC(grid);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(grid, WM_GETFONT, 0, 0)));
  int columnWidth = LOWORD(MeasureText(dc, "XX", 2));
  SelectObject(dc, old);
  ReleaseDC(grid, dc);
  SendMessageA(grid, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(columnWidth), 0);
  int rowHeight = static_cast<int>(SendMessageA(grid, LB_GETITEMHEIGHT, 0, 0));
  // The grid and its frame are sized to the measured cells, centred where the template put
  // the frame.
  RECT frame;
  HWND frameWindow = GetDlgItem(dialog, IDC_RECUR_DAY_FRAME);
  GetWindowRect(frameWindow, &frame);
  // GetWindowRect gives screen coordinates, while SetWindowPos places a child in its parent's
  // client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
  RECT outer, inner;
  GetWindowRect(grid, &outer);
  GetClientRect(grid, &inner);
  // Outer size minus client size is what the border takes. With columns of 16, rows of 13 and 4
  // pixels of border, the grid becomes 16 * 7 + 4 = 116 by 13 * 5 + 4 = 69, and the frame with 6
  // pixels on each side 128 by 81.
  int width = columnWidth * kGridColumns + (outer.right - outer.left) - inner.right;
  int height = rowHeight * kGridRows + (outer.bottom - outer.top) - inner.bottom;
  SetWindowPos(grid, nullptr, frame.left + 6, frame.top + 6, width, height, SWP_NOZORDER);
  SetWindowPos(frameWindow, nullptr, 0, 0, width + 12, height + 12, SWP_NOZORDER | SWP_NOMOVE);
}

// Expects lists that are already filled and have nothing selected: for the day grid it only adds
// selections and never clears one. The weekday check boxes must have consecutive ids starting at
// Monday.
void ApplyChoice(HWND dialog, const RecurrenceRule& rule) {
  RecurrenceChoice choice = ChoiceFromRule(rule);
  for (int i = 0; i < kDaysInWeek; ++i) {
    CheckDlgButton(dialog, IDC_RECUR_MONDAY + i, choice.weekdays[i] ? BST_CHECKED : BST_UNCHECKED);
    for (int week = 0; week < 4; ++week)
      SendDlgItemMessageA(dialog, kWeekLists[week], LB_SETSEL, choice.weeks[week][i], i);
    SendDlgItemMessageA(dialog, IDC_RECUR_LAST_WEEK_LIST, LB_SETSEL, choice.lastWeek[i], i);
  }
  for (int i = 0; i < kDayGridEntries; ++i) {
    // Blank cells give day 0 and are skipped, as they would index monthDays at -1. Day 31 is at
    // index 30.
    int day = DayGridDay(i);
    if (day > 0 && choice.monthDays[day - 1])
      SendDlgItemMessageA(dialog, IDC_RECUR_DAY_GRID, LB_SETSEL, TRUE, i);
  }
}

// The counterpart of ApplyChoice. It reads the controls of every kind, hidden ones included, and
// leaves it to BuildRecurrenceMasks to work from the rule's kind. LB_GETSEL answers -1 on error,
// hence the comparison with 0 rather than a plain truth test.
RecurrenceChoice ReadChoice(HWND dialog) {
  RecurrenceChoice choice;
  for (int i = 0; i < kDaysInWeek; ++i) {
    choice.weekdays[i] = IsChecked(dialog, IDC_RECUR_MONDAY + i);
    for (int week = 0; week < 4; ++week)
      choice.weeks[week][i] = SendDlgItemMessageA(dialog, kWeekLists[week], LB_GETSEL, i, 0) > 0;
    choice.lastWeek[i] = SendDlgItemMessageA(dialog, IDC_RECUR_LAST_WEEK_LIST, LB_GETSEL, i, 0) > 0;
  }
  for (int i = 0; i < kDayGridEntries; ++i) {
    int day = DayGridDay(i);
    if (day > 0 && SendDlgItemMessageA(dialog, IDC_RECUR_DAY_GRID, LB_GETSEL, i, 0) > 0)
      choice.monthDays[day - 1] = true;
  }
  return choice;
}

// Shows the controls of the kind and checks its radio button.
void ShowKind(HWND dialog, int kind) {
  // Everything that depends on the kind is hidden first, then the matching controls are shown, so
  // the result does not depend on the previous kind. The loops rely on consecutive ids; the day
  // frame and the last-week list are handled on their own. Hidden controls keep their selections,
  // which reappear when the user returns to that kind.
  for (int id = IDC_RECUR_UNIT_DAYS; id <= IDC_RECUR_LAST_DAY; ++id) ShowItem(dialog, id, false);
  ShowItem(dialog, IDC_RECUR_DAY_FRAME, false);
  ShowItem(dialog, IDC_RECUR_LAST_WEEK_LIST, false);
  ShowItem(dialog, IDC_RECUR_EVERY, true);
  int radio = IDC_RECUR_DAILY;
  switch (kind) {
    case kRecurWeekly:
      radio = IDC_RECUR_WEEKLY;
      for (int id = IDC_RECUR_MONDAY; id <= IDC_RECUR_SUNDAY; ++id) ShowItem(dialog, id, true);
      ShowItem(dialog, IDC_RECUR_UNIT_WEEKS, true);
      break;
    case kRecurMonthlyOnWeekdays:
      radio = IDC_RECUR_MONTHLY_DAYS;
      for (int id = IDC_RECUR_WEEK1_CAPTION; id <= IDC_RECUR_WEEK4_LIST; ++id)
        ShowItem(dialog, id, true);
      ShowItem(dialog, IDC_RECUR_LAST_WEEK_LIST, true);
      ShowItem(dialog, IDC_RECUR_UNIT_MONTHS, true);
      break;
    case kRecurYearly:
      radio = IDC_RECUR_YEARLY;
      ShowItem(dialog, IDC_RECUR_UNIT_YEARS, true);
      break;
    // Both kinds share one radio button and one set of controls; the last-day check box tells them
    // apart.
    case kRecurMonthlyOnDates:
    case kRecurMonthlyOnDatesAndLastDay:
      radio = IDC_RECUR_MONTHLY_DATES;
      ShowItem(dialog, IDC_RECUR_DAY_GRID, true);
      ShowItem(dialog, IDC_RECUR_DAY_FRAME, true);
      ShowItem(dialog, IDC_RECUR_LAST_DAY, true);
      ShowItem(dialog, IDC_RECUR_UNIT_MONTHS, true);
      break;
    // Any other kind, daily included, is shown as daily.
    default:
      ShowItem(dialog, IDC_RECUR_UNIT_DAYS, true);
      break;
  }
  CheckRadioButton(dialog, IDC_RECUR_DAILY, IDC_RECUR_YEARLY, radio);
}

// Puts the interval that ReadRecurrenceInterval accepts for the current kind into both the rule
// and the box. The kind must therefore be up to date before the call, as it is in OnKind.
void ClampInterval(HWND dialog) {
  RecurrenceCall* call = RecurrenceCallOf(dialog);
  std::string text = GetItemText(dialog, IDC_RECUR_EVERY, 32);
  int interval = ReadRecurrenceInterval(call->rule.kind, text.c_str());
  call->rule.interval = static_cast<std::uint8_t>(interval);
  SetDlgItemInt(dialog, IDC_RECUR_EVERY, static_cast<UINT>(interval), FALSE);
}

void ApplyRangeMode(HWND dialog) {
  bool byFor = RecurrenceCallOf(dialog)->rangeByFor;
  CheckRadioButton(dialog, IDC_RECUR_UNTIL, IDC_RECUR_FOR, byFor ? IDC_RECUR_FOR : IDC_RECUR_UNTIL);
  EnableItems(dialog, {IDC_RECUR_FROM, IDC_RECUR_TO}, !byFor);
  EnableItems(dialog, {IDC_RECUR_FOR_COUNT, IDC_RECUR_FOR_UNIT}, byFor);
}

// Walks a range of ids and skips those the template does not have. Enabling the range also turns
// on the "Until" and "For" fields together, so ApplyRangeMode has to disable the unused group
// again afterwards.
void EnableRuleControls(HWND dialog, bool enable) {
  for (int id = IDC_RECUR_FIRST_RULE_CONTROL; id <= IDC_RECUR_LAST_RULE_CONTROL; ++id) {
    if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, enable);
  }
  if (enable) ApplyRangeMode(dialog);
}

void OnInit(HWND dialog, RecurrenceCall* call) {
  // Must come first: setting the interval below sends EN_CHANGE to OnCommand while this function
  // is still running, and the handlers find their state through this pointer.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  HWND units = GetDlgItem(dialog, IDC_RECUR_FOR_UNIT);
  for (int i = 0; i < 4; ++i) {
    // The position in this list is passed to AdvanceRecurrenceEnd as the unit, so the four strings
    // must stay in the order of the unit codes.
    std::string unit = LoadTextString(IDS_FOR_UNIT_FIRST + i);
    SendMessageA(units, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(unit.c_str()));
  }
  SendMessageA(units, CB_SETCURSEL, kUnitDays, 0);
  for (int list : kWeekLists) FillWeekdayList(GetDlgItem(dialog, list));
  FillWeekdayList(GetDlgItem(dialog, IDC_RECUR_LAST_WEEK_LIST));
  FillDayGrid(dialog);
  if (HFONT font = Shell().fonts.boldList()) {
    for (int id : {IDC_RECUR_FROM_DATE, IDC_RECUR_TO_DATE})
      SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }

  const RecurrenceRule& rule = call->rule;
  ApplyChoice(dialog, rule);
  CheckDlgButton(dialog, IDC_RECUR_LAST_DAY,
                 rule.kind == kRecurMonthlyOnDatesAndLastDay ? BST_CHECKED : BST_UNCHECKED);
  // 255 is the value for a cleared box and anything else shows it ticked; OnOk writes back 1 or
  // 255.
  CheckDlgButton(dialog, IDC_RECUR_WEEKENDS, rule.weekends != 255 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemInt(dialog, IDC_RECUR_EVERY, rule.interval, FALSE);
  ShowDates(dialog, rule);
  ShowKind(dialog, rule.kind);
  ApplyRangeMode(dialog);
  if (call->fromEditor) {
    CheckDlgButton(dialog, IDC_RECUR_SET, call->newRule ? BST_UNCHECKED : BST_CHECKED);
    // A new rule from the editor starts switched off: its controls stay disabled until the "set"
    // box is ticked. Because the focus is moved here, RecurrenceDialogProc has to return FALSE, or
    // Windows would move it to the default control.
    if (call->newRule) {
      EnableRuleControls(dialog, false);
      SetFocus(GetDlgItem(dialog, IDC_RECUR_SET));
    }
  }
}

void OnKind(HWND dialog, int radio) {
  RecurrenceCall* call = RecurrenceCallOf(dialog);
  RecurrenceRule& rule = call->rule;
  // Setting newRule below makes this happen once; later changes of kind keep the range the user
  // has chosen since.
  if (!call->newRule) {
    // The first change of kind of an existing rule starts its range again.
    rule.lastDay = rule.firstDay;
    rule.lastMonth = rule.firstMonth;
    rule.lastYear = rule.firstYear;
    ShowDates(dialog, rule);
    call->newRule = true;
  }
  switch (radio) {
    case IDC_RECUR_DAILY:
      rule.kind = kRecurDaily;
      break;
    case IDC_RECUR_WEEKLY:
      rule.kind = kRecurWeekly;
      break;
    case IDC_RECUR_MONTHLY_DATES:
      // The last-day box may have been ticked while another kind was active, so its state is read
      // when the user switches to this one.
      rule.kind = IsChecked(dialog, IDC_RECUR_LAST_DAY) ? kRecurMonthlyOnDatesAndLastDay
                                                        : kRecurMonthlyOnDates;
      break;
    case IDC_RECUR_MONTHLY_DAYS:
      rule.kind = kRecurMonthlyOnWeekdays;
      break;
    default:
      rule.kind = kRecurYearly;
      break;
  }
  ShowKind(dialog, rule.kind);
  ClampInterval(dialog);
}

// Blank cells of the day grid never stay selected.
void DeselectBlankDays(HWND dialog) {
  // The list box lets the user select blank cells too, so they are cleared after each change.
  // Deselecting from code sends no LBN_SELCHANGE, so the handler is not entered again.
  HWND grid = GetDlgItem(dialog, IDC_RECUR_DAY_GRID);
  for (int i = 0; i < kDayGridEntries; ++i) {
    if (DayGridDay(i) == 0 && SendMessageA(grid, LB_GETSEL, i, 0) > 0)
      SendMessageA(grid, LB_SETSEL, FALSE, i);
  }
}

// Turns "For" count and unit into an end date counted from the rule's start. The rule stores only
// dates, so OnOk needs no separate case for this mode.
void OnForChanged(HWND dialog) {
  RecurrenceCall* call = RecurrenceCallOf(dialog);
  RecurrenceRule& rule = call->rule;
  BOOL read = FALSE;
  UINT count = GetDlgItemInt(dialog, IDC_RECUR_FOR_COUNT, &read, FALSE);
  LRESULT unit = SendDlgItemMessageA(dialog, IDC_RECUR_FOR_UNIT, CB_GETCURSEL, 0, 0);
  // An empty or unreadable count leaves the end date as it was, which covers the moments while the
  // user is still typing.
  if (!read || unit == CB_ERR) return;
  int day = rule.lastDay, month = rule.lastMonth, year = rule.lastYear;
  // The count is read unsigned and capped before the cast; 4000000000 would otherwise turn
  // negative as an int. When the function reports failure, the old end date stays.
  if (AdvanceRecurrenceEnd(static_cast<int>(count > 100000 ? 100000 : count),
                           static_cast<int>(unit), rule.firstDay, rule.firstMonth, rule.firstYear,
                           &day, &month, &year)) {
    rule.lastDay = static_cast<std::uint8_t>(day);
    rule.lastMonth = static_cast<std::uint8_t>(month);
    rule.lastYear = static_cast<std::int16_t>(year);
  }
  ShowDates(dialog, rule);
}

// "from" (the start) or "to" (the end): a date from the picker; one that would put the start
// after the end, or the end before the start, is refused with a beep.
void OnPickDate(HWND dialog, bool start) {
  RecurrenceRule& rule = RecurrenceCallOf(dialog)->rule;
  // The picker works on local copies, so cancelling or a refused date leaves the rule unchanged.
  int year = start ? rule.firstYear : rule.lastYear;
  int month = start ? rule.firstMonth : rule.lastMonth;
  int day = start ? rule.firstDay : rule.lastDay;
  int oldIndex = GetDayIndex(year, month, day);
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  int index = GetDayIndex(year, month, day);
  if (index == oldIndex) return;
  // Day indices make the comparison independent of month and year boundaries. Equal dates pass
  // here: with an end on the 10th, the 10th is accepted as start and the 11th is refused.
  if (start ? index > GetDayIndex(rule.lastYear, rule.lastMonth, rule.lastDay)
            : index < GetDayIndex(rule.firstYear, rule.firstMonth, rule.firstDay)) {
    MessageBeep(MB_OK);
    return;
  }
  if (start) {
    rule.firstDay = static_cast<std::uint8_t>(day);
    rule.firstMonth = static_cast<std::uint8_t>(month);
    rule.firstYear = static_cast<std::int16_t>(year);
  } else {
    rule.lastDay = static_cast<std::uint8_t>(day);
    rule.lastMonth = static_cast<std::uint8_t>(month);
    rule.lastYear = static_cast<std::int16_t>(year);
  }
  ShowDates(dialog, rule);
}

// A call from the editor always stores the rule and returns 1. Otherwise a rule equal to the one
// on entry closes the dialog with 0, as Cancel does, and the record is not written.
void Finish(HWND dialog, const RecurrenceCall& call) {
  bool changed = call.fromEditor || !(call.rule == call.entry);
  if (changed) call.record->rule = call.rule;
  EndDialog(dialog, changed ? 1 : 0);
}

void OnOk(HWND dialog) {
  RecurrenceCall* call = RecurrenceCallOf(dialog);
  RecurrenceRule& rule = call->rule;
  // With the "set" box cleared the rule is stored as kRecurNone, and the range and day checks are
  // passed over because they do not matter without a recurrence.
  if (call->fromEditor && !IsChecked(dialog, IDC_RECUR_SET)) {
    rule.kind = kRecurNone;
    Finish(dialog, *call);
    return;
  }
  if (CheckRecurrenceRange(rule) != kRecurrenceOk) {
    ShowInfoById(dialog, IDS_START_NOT_BEFORE_END);
    return;
  }
  // The masks are built in a second copy, so a refused choice leaves the working rule as it was
  // and the dialog open for correction. Any result other than kRecurrenceOk is the id of the
  // message to show.
  RecurrenceRule built = rule;
  int message = BuildRecurrenceMasks(ReadChoice(dialog), &built);
  if (message != kRecurrenceOk) {
    ShowInfoById(dialog, message);
    return;
  }
  built.weekends = IsChecked(dialog, IDC_RECUR_WEEKENDS) ? 1 : 255;
  // Read again from the box because Enter triggers OK without moving the focus, so the
  // EN_KILLFOCUS that normally calls ClampInterval may not have come.
  built.interval = static_cast<std::uint8_t>(
      ReadRecurrenceInterval(built.kind, GetItemText(dialog, IDC_RECUR_EVERY, 32).c_str()));
  rule = built;
  Finish(dialog, *call);
}

void OnCommand(HWND dialog, int id, int code) {
  RecurrenceCall* call = RecurrenceCallOf(dialog);
  switch (id) {
    case IDC_RECUR_SET:
      if (code == BN_CLICKED) EnableRuleControls(dialog, IsChecked(dialog, IDC_RECUR_SET));
      break;
    case IDC_RECUR_DAILY:
    case IDC_RECUR_WEEKLY:
    case IDC_RECUR_MONTHLY_DATES:
    case IDC_RECUR_MONTHLY_DAYS:
    case IDC_RECUR_YEARLY:
      if (code == BN_CLICKED) OnKind(dialog, id);
      break;
    case IDC_RECUR_LAST_DAY:
      // The tick changes the kind only while one of the two month-date kinds is active. In any
      // other case it just stays in the box until OnKind reads it.
      if (code == BN_CLICKED && (call->rule.kind == kRecurMonthlyOnDates ||
                                 call->rule.kind == kRecurMonthlyOnDatesAndLastDay))
        call->rule.kind = IsChecked(dialog, IDC_RECUR_LAST_DAY) ? kRecurMonthlyOnDatesAndLastDay
                                                                : kRecurMonthlyOnDates;
      break;
    case IDC_RECUR_DAY_GRID:
      if (code == LBN_SELCHANGE) DeselectBlankDays(dialog);
      break;
    case IDC_RECUR_EVERY:
      if (code == EN_KILLFOCUS) ClampInterval(dialog);
      // An empty interval box disables OK until something is typed. Other unsuitable input is
      // dealt with when the box loses the focus or on OK.
      if (code == EN_CHANGE)
        EnableWindow(GetDlgItem(dialog, IDOK),
                     GetWindowTextLengthA(GetDlgItem(dialog, IDC_RECUR_EVERY)) > 0);
      break;
    case IDC_RECUR_UNTIL:
    case IDC_RECUR_FOR:
      if (code == BN_CLICKED) {
        call->rangeByFor = id == IDC_RECUR_FOR;
        ApplyRangeMode(dialog);
      }
      break;
    case IDC_RECUR_FOR_COUNT:
      if (code == EN_CHANGE) OnForChanged(dialog);
      break;
    case IDC_RECUR_FOR_UNIT:
      if (code == CBN_SELCHANGE) OnForChanged(dialog);
      break;
    case IDC_RECUR_FROM:
    case IDC_RECUR_TO:
      if (code == BN_CLICKED) OnPickDate(dialog, id == IDC_RECUR_FROM);
      break;
    case IDC_DIALOG_HELP:
      OpenDialogHelp(dialog, IDS_HELP_RECURRING);
      break;
    case IDOK:
      OnOk(dialog);
      break;
    case IDCANCEL:
      EndDialog(dialog, 0);
      break;
  }
}

}  // namespace

INT_PTR CALLBACK RecurrenceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* call = reinterpret_cast<RecurrenceCall*>(lParam);
      OnInit(dialog, call);
      return !(call->fromEditor && call->newRule);  // FALSE: the focus was set
    }
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

int ShowRecurrenceDialog(HWND owner, bool newRule, AppointmentRecord* record, int day, int month,
                         int year, bool fromEditor) {
  if (!record) return 0;
  RecurrenceCall call;
  call.record = record;
  // The date arguments matter only for a new rule; an existing one brings its own range from the
  // record. The entry copy is taken afterwards, so Finish compares against what the dialog first
  // showed.
  call.rule = newRule ? NewRecurrenceRule(day, month, year) : record->rule;
  call.entry = call.rule;
  call.fromEditor = fromEditor;
  call.newRule = newRule;
  call.rangeByFor = false;
  // Both templates run on the same procedure; fromEditor tells it whether the "set" box is
  // present.
  const char* name = fromEditor ? "DLG_RECURRING_FROM_EDIT_DLG" : "DLG_RECURRING";
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), name, owner, RecurrenceDialogProc,
                                   reinterpret_cast<LPARAM>(&call));
  // Cancel gives 0 and a dialog that could not be created gives -1; the caller sees 0 for both,
  // with the record unchanged.
  return result == 1 ? 1 : 0;
}
