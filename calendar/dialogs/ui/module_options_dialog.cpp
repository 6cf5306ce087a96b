// The options dialogs of the calendar ("Calendar Options"), the to-do list ("To Do Options")
// and the planner ("Planner Options"), opened by section code. Their suggestion lists change on
// disk at once; the other choices only on OK.
#include "calendar/dialogs/ui/module_options_dialog.h"

#include <string>

#include "calendar/dialogs/module_options.h"
#include "calendar/dialogs/suggestion_slots.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "calendar/dialogs/ui/module_options_ids.h"
#include "calendar/dialogs/ui/planner_key_dialogs.h"
#include "calendar/dialogs/ui/suggestion_dialogs.h"
#include "calendar/dialogs/ui/view_settings_dialog.h"
#include "calendar/planner_options.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/working_day.h"
#include "store/sections/todo_operations.h"

namespace {

// Cleared when Calendar Options opens and set by OnHourChosen, so the value outlives the dialog
// until the next opening. Filling the lists leaves it at 0, because CB_SETCURSEL sent by the
// program raises no CBN_SELCHANGE.
int g_calendarOptionsChanged = 0;

void UseListFont(HWND dialog) {
  if (HFONT font = Shell().fonts.list())
    SendDlgItemMessageA(dialog, IDC_SUGGESTION_LIST, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                        FALSE);
}

// The "New" and "Delete" buttons of a dialog's suggestion list.
struct SuggestionButtons {
  // The planner template numbers its two buttons differently (107 and 108 instead of 287 and 286),
  // so the ids travel as a pair. The second is also the button that is enabled and disabled with
  // the list's selection.
  int add, remove;
};
constexpr SuggestionButtons kSharedButtons = {IDC_OPTIONS_NEW, IDC_OPTIONS_DELETE};
constexpr SuggestionButtons kPlannerButtons = {IDC_PLANOPT_NEW, IDC_PLANOPT_DELETE};

// The suggestion list's own commands, the same in the three dialogs; true when handled.
bool OnSuggestionCommand(HWND dialog, SuggestionButtons buttons, int id, int code) {
  // Every notification of the list counts as handled, but only a selection change has an effect:
  // it gives "Delete" something to work on.
  if (id == IDC_SUGGESTION_LIST) {
    if (code == LBN_SELCHANGE) EnableWindow(GetDlgItem(dialog, buttons.remove), TRUE);
  } else if (id == buttons.add) {
    AddSuggestionFromDialog(dialog, buttons.remove);
  } else if (id == buttons.remove) {
    DeleteSelectedSuggestion(dialog, buttons.remove);
  } else {
    return false;
  }
  return true;
}

// The section goes into the shared Suggestions() state before the fill, since FillSuggestionList
// is given only the window. "Delete" starts disabled because a freshly filled list has no
// selection; OnSuggestionCommand enables it on the first LBN_SELCHANGE.
void OpenSuggestions(HWND dialog, int section, SuggestionButtons buttons) {
  Suggestions().changed = false;
  Suggestions().section = section;
  UseListFont(dialog);
  FillSuggestionList(dialog);
  EnableWindow(GetDlgItem(dialog, buttons.remove), FALSE);
}

// ---- Calendar Options

void SelectHour(HWND dialog, int control, int hour, int flag) {
  SendDlgItemMessageA(dialog, control, CB_SETCURSEL, static_cast<WPARAM>(HourEntryOf(hour, flag)),
                      0);
}

// The working day the lists show; an hour list without a current entry keeps the stored value.
CalendarOptions ReadHourLists(HWND dialog, const CalendarOptions& stored) {
  // Starting from the stored options keeps every field that the two lists do not cover.
  // CB_GETCURSEL answers -1 without a selection, and then that end of the day is left as stored
  // while the other is still read.
  CalendarOptions day = stored;
  char text[16];
  if (SendDlgItemMessageA(dialog, IDC_CALOPT_FROM, CB_GETCURSEL, 0, 0) >= 0 &&
      GetDlgItemTextA(dialog, IDC_CALOPT_FROM, text, sizeof text) > 0)
    ParseHourText(text, &day.startHour, &day.startFlag);
  if (SendDlgItemMessageA(dialog, IDC_CALOPT_TO, CB_GETCURSEL, 0, 0) >= 0 &&
      GetDlgItemTextA(dialog, IDC_CALOPT_TO, text, sizeof text) > 0)
    ParseHourText(text, &day.endHour, &day.endFlag);
  return day;
}

// Both hour lists must be filled before SelectHour can select anything in them. Nothing is stored
// here; the stored values only set up the controls.
void CalendarInit(HWND dialog) {
  g_calendarOptionsChanged = 0;
  OpenSuggestions(dialog, kSectionCalendar, kSharedButtons);
  const CalendarOptions stored = ReadCalendarOptions();
  for (int control : {IDC_CALOPT_FROM, IDC_CALOPT_TO}) {
    // The entries are added in hour order so that the index from HourEntryOf fits both lists. They
    // hold FormatHourEntry's plain text, which ParseHourText reads back later; the user's time
    // form appears only when DrawHourEntry paints.
    for (int hour = 0; hour < kHourEntries; ++hour) {
      char text[8];
      FormatHourEntry(hour, text);
      SendDlgItemMessageA(dialog, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
  }
  SelectHour(dialog, IDC_CALOPT_FROM, stored.startHour, stored.startFlag);
  SelectHour(dialog, IDC_CALOPT_TO, stored.endHour, stored.endFlag);
  HWND durations = GetDlgItem(dialog, IDC_CALOPT_DURATION);
  const int minutes = ReadDefaultDuration();
  for (int choice : kDurationChoices) {
    std::string text = std::to_string(choice) + " mins.";
    SendMessageA(durations, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // DurationEntryOf answers kDurationChoiceCount for a value that is not among the choices. That
  // is also the index the extra string gets when it is appended after them, so the one
  // CB_SETCURSEL below serves both cases.
  const int entry = DurationEntryOf(minutes);
  if (entry == kDurationChoiceCount) {
    // A stored duration the list lacks is shown, and kept, as it is.
    std::string text = std::to_string(minutes) + " mins.";
    SendMessageA(durations, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageA(durations, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  CheckDlgButton(dialog, IDC_CALOPT_OPENGL, UseOpenGlTimeSlot ? BST_CHECKED : BST_UNCHECKED);
}

// Corrects the pair of hours as soon as one is chosen: the lists are read, passed through
// KeepWorkingDayLong, and both are selected again because either end may have moved. Only the
// controls and the change flag are touched; the options are written by CalendarOk. Selecting from
// code sends no CBN_SELCHANGE, so this does not call itself.
void OnHourChosen(HWND dialog) {
  const CalendarOptions day = KeepWorkingDayLong(ReadHourLists(dialog, ReadCalendarOptions()));
  SelectHour(dialog, IDC_CALOPT_FROM, day.startHour, day.startFlag);
  SelectHour(dialog, IDC_CALOPT_TO, day.endHour, day.endFlag);
  g_calendarOptionsChanged = 1;
}

// Only shows messages; the setting itself is taken from the check box in CalendarOk. Ticking the
// box shows the longer text first, then the restart note, while clearing it shows the note alone.
// The loaded text belongs to the caller and is released with delete[].
void OnOpenGlClicked(HWND dialog) {
  if (IsDlgButtonChecked(dialog, IDC_CALOPT_OPENGL) == BST_CHECKED) {
    if (char* text = LoadTextResource("TXT", "IDR_FIRST_TIME_STARTED")) {
      ShowInfo(dialog, text);
      delete[] text;
    }
  }
  ShowInfoById(dialog, IDS_RESTART_FOR_OPTION);
}

void CalendarOk(HWND dialog) {
  const CalendarOptions stored = ReadCalendarOptions();
  // The hours are written before the section is told, so that a view reading the options during
  // that call finds the new ones.
  WriteCalendarOptions(ReadHourLists(dialog, stored));
  TellOptionsChanged(kSectionCalendar);  // the day view's hours follow the working day
  const LRESULT entry = SendDlgItemMessageA(dialog, IDC_CALOPT_DURATION, CB_GETCURSEL, 0, 0);
  // The extra entry for an unlisted duration has index kDurationChoiceCount and fails this test,
  // as does -1 for no selection. In both cases the stored minutes stay as they were.
  if (entry >= 0 && entry < kDurationChoiceCount) WriteDefaultDuration(kDurationChoices[entry]);
  UseOpenGlTimeSlot = IsDlgButtonChecked(dialog, IDC_CALOPT_OPENGL) == BST_CHECKED ? 1 : 0;
}

// Each hour entry drawn centred in the user's time form, the current one inverted.
void DrawHourEntry(const DRAWITEMSTRUCT& item) {
  // Windows sends item -1 when an empty control has only its focus to draw, so there is no text to
  // fetch.
  if (item.itemID == static_cast<UINT>(-1)) return;
  char text[16] = "";
  // CB_GETLBTEXT takes no buffer size. The entries come from the eight-character buffer in
  // CalendarInit, so sixteen are enough; longer entries would need a larger buffer here.
  SendMessageA(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  char shown[32] = "";
  FormatTimeText(text, shown, sizeof shown);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HBRUSH back = CreateSolidBrush(selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  FillRect(item.hDC, &item.rcItem, back);
  DeleteObject(back);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  RECT r = item.rcItem;
  DrawTextA(item.hDC, shown, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// For a fixed-height list this message arrives while the controls are being created, before
// WM_INITDIALOG, so nothing set up by CalendarInit may be used here. The height follows the
// dialog's font: a text height of 13 without external leading gives 13 + 0 + 2 = 15. The old font
// goes back into the device context before it is released.
void MeasureHourEntry(HWND dialog, MEASUREITEMSTRUCT* item) {
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  item->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
}

INT_PTR CALLBACK CalendarOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CalendarInit(dialog);
      return TRUE;
    case WM_MEASUREITEM:
      MeasureHourEntry(dialog, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != IDC_CALOPT_FROM && item->CtlID != IDC_CALOPT_TO) return FALSE;
      DrawHourEntry(*item);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      // The suggestion ids are tried first, so a control sharing one of them would never reach the
      // switch below.
      if (OnSuggestionCommand(dialog, kSharedButtons, id, code)) return TRUE;
      switch (id) {
        case IDC_CALOPT_FROM:
        case IDC_CALOPT_TO:
          if (code == CBN_SELCHANGE) OnHourChosen(dialog);
          return TRUE;
        case IDC_CALOPT_OPENGL:
          if (code == BN_CLICKED) OnOpenGlClicked(dialog);
          return TRUE;
        case IDC_CALOPT_VIEWS:
          // The week and month views read their looks again with the other options.
          if (ShowViewSettingsDialog(dialog, kSettingsBoth) == 1)
            TellOptionsChanged(kSectionCalendar);
          return TRUE;
        case IDOK:
          CalendarOk(dialog);
          EndDialog(dialog, 1);
          return TRUE;
        // The hours, the duration and the OpenGL choice have not been written yet, so there is
        // nothing to undo. The change flag keeps its value.
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

// ---- To Do Options

INT_PTR CALLBACK TodoOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OpenSuggestions(dialog, kSectionTodo, kSharedButtons);
      // When the picker section is the to-do list, the bulk deletion is disabled for as long as
      // this dialog is open; the suggestion list works as usual.
      if (ItemDialogPickerSection() == kSectionTodo)
        EnableWindow(GetDlgItem(dialog, IDC_TODOOPT_DELETE_COMPLETED), FALSE);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (OnSuggestionCommand(dialog, kSharedButtons, id, code)) return TRUE;
      switch (id) {
        case IDC_TODOOPT_DELETE_COMPLETED:
          // The deletion takes place at once and Cancel does not bring the items back. The button
          // is then disabled until the dialog is opened again.
          if (AskYesNoById(dialog, IDS_DELETE_COMPLETED_TODOS)) {
            DeleteCompletedTodos();  // the To Do window follows its store
            EnableWindow(GetDlgItem(dialog, IDC_TODOOPT_DELETE_COMPLETED), FALSE);
          }
          return TRUE;
        case IDOK:
          // The view's colour indices of "task2.op" are this dialog's to keep, not to change.
          TellOptionsChanged(kSectionTodo);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

// ---- Planner Options

constexpr int kPlannerDurations[] = {1, 5, 7, 14, 30};
// Text i belongs to kPlannerDurations[i], and the same i is the index in the drop-down list. A new
// duration needs an entry in both arrays and a higher count.
constexpr const char* kPlannerDurationTexts[] = {"1 day", "5 days", "7 days", "14 days", "30 days"};
constexpr int kPlannerDurationCount = 5;

// Ties a check box to the option it shows through a pointer to member. PlannerInit and PlannerOk
// walk the same table, so one new row both loads and stores another box.
struct MarkBox {
  int control;
  std::int32_t PlannerOptions::*flag;
};
constexpr MarkBox kPlannerBoxes[] = {
    {IDC_PLANOPT_CALENDAR, &PlannerOptions::showCalendarMarks},
    {IDC_PLANOPT_TODO, &PlannerOptions::showTodoMarks},
    {IDC_PLANOPT_NOTES, &PlannerOptions::showNotesMarks},
    {IDC_PLANOPT_EXPENSES, &PlannerOptions::showExpensesMarks},
    {IDC_PLANOPT_ANNIVERSARY, &PlannerOptions::showAnniversaryMarks},
    {IDC_PLANOPT_LINES, &PlannerOptions::showCompleteLines},
    {IDC_PLANOPT_SHOW_KEY, &PlannerOptions::showKey},
};

void PlannerInit(HWND dialog) {
  OpenSuggestions(dialog, kSectionPlanner, kPlannerButtons);
  PlannerOptions options;
  GetPlannerOptions(&options);
  for (const MarkBox& box : kPlannerBoxes)
    CheckDlgButton(dialog, box.control, options.*box.flag ? BST_CHECKED : BST_UNCHECKED);
  HWND durations = GetDlgItem(dialog, IDC_PLANOPT_DURATION);
  // A stored 14 selects entry 3. A stored 10 matches nothing and leaves entry 4 selected, so OK
  // then stores 30; unlike the calendar's duration, an unlisted value is not kept.
  int entry = kPlannerDurationCount - 1;  // any other value: 30 days
  for (int i = 0; i < kPlannerDurationCount; ++i) {
    SendMessageA(durations, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kPlannerDurationTexts[i]));
    if (kPlannerDurations[i] == options.defaultDuration) entry = i;
  }
  SendMessageA(durations, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
}

// The options are fetched again rather than kept from PlannerInit, because "Edit Key" may have
// changed names and colours while the dialog was open, and an older copy would overwrite them.
// This updates the options in memory; ShowModuleOptions saves them after the dialog has closed.
void PlannerOk(HWND dialog) {
  PlannerOptions options;
  GetPlannerOptions(&options);
  for (const MarkBox& box : kPlannerBoxes)
    options.*box.flag = IsDlgButtonChecked(dialog, box.control) == BST_CHECKED ? 1 : 0;
  LRESULT entry = SendDlgItemMessageA(dialog, IDC_PLANOPT_DURATION, CB_GETCURSEL, 0, 0);
  options.defaultDuration =
      entry >= 0 && entry < kPlannerDurationCount ? kPlannerDurations[entry] : 30;
  SetPlannerOptions(options, 0);
}

INT_PTR CALLBACK PlannerOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PlannerInit(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (OnSuggestionCommand(dialog, kPlannerButtons, id, code)) return TRUE;
      switch (id) {
        // The pointer must be valid even though the choice is dropped: KeyListProc reads the
        // starting key through it and writes the chosen one back.
        case IDC_PLANOPT_EDIT_KEY: {
          int key = 0;  // the key dialogs keep their own changes; the choice is not used here
          ChoosePlannerKey(dialog, &key);
          return TRUE;
        }
        case IDOK:
          PlannerOk(dialog);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

int CalendarOptionsChanged() {
  return g_calendarOptionsChanged;
}

int ShowModuleOptions(HWND owner, int section) {
  const char* name = nullptr;
  DLGPROC proc = nullptr;
  if (section == kSectionCalendar) {
    name = "DLG_OPCIJE_PODSETNIK";
    proc = CalendarOptionsProc;
  } else if (section == kSectionTodo) {
    name = "DLG_OPCIJE_POSLOVI";
    proc = TodoOptionsProc;
  } else if (section == kSectionPlanner) {
    name = "DLG_OPCIJE_PLANER";
    proc = PlannerOptionsProc;
  } else {
    return -1;
  }
  // The call returns only when the dialog has closed. A dialog that cannot be created gives -1,
  // which the comparison turns into 0, so -1 from this function still means only an unknown
  // section.
  const int result = DialogBoxParamA(GetModuleHandleA(nullptr), name, owner, proc, 0) == 1 ? 1 : 0;
  if (section == kSectionPlanner) {
    // Written and shown again whatever the result: the key dialogs change the options too.
    SavePlannerOptions();
    TellOptionsChanged(kSectionPlanner);
  }
  return result;
}
