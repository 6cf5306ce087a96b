/*
 * Keeps the pane's indicator flags in step with the appointment being edited there.
 * ToggleIndicator starts from a button's command, FollowCallPrefix from a change of the text, and
 * both work on the shared CalendarState and repaint the indicators after changing a flag. Nothing
 * here stores the appointment: the rule, alarm kind and lead time are only left in that state, and
 * the Save button is enabled if the text box is not empty.
 */
#include "calendar/ui/pane_indicators.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/dialogs/appointment_form.h"
#include "calendar/dialogs/ui/alarm_sounds_dialog.h"
#include "calendar/dialogs/ui/recurrence_dialog.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

constexpr int kAlarmKindCount = 6;  // "No sound", "Alarm1" .. "Alarm5"
// Sound number of "Alarm1"; the other alarms follow it, so "Alarm5" is 7.
constexpr int kFirstAlarmSound = 3;
constexpr int kDefaultLeadEntry = 30;

bool PaneHasText() {
  return GetWindowTextLengthA(Calendar().textBox) > 0;
}

// Only ever enables the button; an empty box leaves it as it was.
void EnableSaveWithText() {
  if (PaneHasText()) EnableWindow(Calendar().saveButton, TRUE);
}

// The buffer has one character more than the text, for the terminator GetWindowTextA writes, and
// loses it again before the return.
std::string PaneBoxText() {
  HWND box = Calendar().textBox;
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(box)) + 1, '\0');
  GetWindowTextA(box, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

// The rule dialog on the selected series, or with a new weekly rule on the shown day.
void EditPaneRule(HWND window) {
  CalendarState& c = Calendar();
  // Lit while the dialog is open; the outcome below decides whether it stays so.
  c.indicators[kRepeatIndicator] = 1;
  RepaintIndicators();
  // Only a stored appointment that already has a rule opens the dialog for an existing series.
  const bool stored = c.selected.recordPosition != -1 && c.selected.rule.kind != kRecurNone;
  AppointmentRecord record{};
  const DateRecord& d = CalendarDate;
  // The dialog works on a packed copy, of which only the rule is taken back, and only on OK.
  // Cancel therefore leaves the selected appointment untouched, and the indicator goes out again
  // only if it had no rule before.
  PackAppointmentOnDate(c.selected, d.day, d.month, d.year, &record);
  if (ShowRecurrenceDialog(window, !stored, &record, d.day, d.month, d.year, false) == 1) {
    c.selected.rule = record.rule;
    c.indicators[kRepeatIndicator] = 1;
    EnableSaveWithText();
  } else if (c.selected.rule.kind == kRecurNone) {
    c.indicators[kRepeatIndicator] = 0;
  }
  RepaintIndicators();
}

// The call prefix goes in or out of the text box itself; the Windows clipboard is left alone.
void ToggleCallPrefix() {
  CalendarState& c = Calendar();
  EnableWindow(c.textBox, FALSE);
  // The indicator, not the text, decides whether the prefix is added or removed.
  const bool on = c.indicators[kCallIndicator] == 1;
  std::string text = PaneBoxText();
  std::string changed = ApplyCallPrefix(text, !on, LoadTextString(IDS_CALL_PREFIX));
  if (changed != text) SetWindowTextA(c.textBox, changed.c_str());
  c.indicators[kCallIndicator] = on ? 0 : 1;
  const int end = GetWindowTextLengthA(c.textBox);
  SendMessageA(c.textBox, EM_SETSEL, end, end);
  RepaintIndicators();
  // The box has to be enabled again before it can take the focus.
  EnableWindow(c.textBox, TRUE);
  SetFocus(c.textBox);
}

void FillAlarmLists(HWND dialog) {
  HWND kinds = GetDlgItem(dialog, IDC_PANE_ALARM_KIND);
  for (int i = 0; i < kAlarmKindCount; ++i) {
    std::string name = LoadTextString(IDS_CAL_ALARM_KIND_FIRST + i);
    SendMessageA(kinds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendMessageA(kinds, CB_SETCURSEL, 0, 0);
  HWND leads = GetDlgItem(dialog, IDC_PANE_ALARM_LEAD);
  for (int minutes = 0; minutes < 60; ++minutes) {
    char text[16];
    // Each entry's index is its number of minutes, so entry 30 is 30 minutes. The leading zero
    // matters: OK reads just the first two characters.
    std::snprintf(text, sizeof text, minutes < 10 ? "0%d min." : "%d min.", minutes);
    SendMessageA(leads, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendMessageA(leads, CB_SETCURSEL, kDefaultLeadEntry, 0);
  EnableWindow(GetDlgItem(dialog, IDC_PANE_ALARM_PLAY), FALSE);
}

int ChosenKind(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_PANE_ALARM_KIND, CB_GETCURSEL, 0, 0));
}

INT_PTR CALLBACK AlarmSettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    FillAlarmLists(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_PANE_ALARM_KIND:
      if (HIWORD(wParam) == CBN_SELCHANGE)
        EnableWindow(GetDlgItem(dialog, IDC_PANE_ALARM_PLAY), ChosenKind(dialog) > 0);
      return TRUE;
    case IDC_PANE_ALARM_PLAY:
      if (ChosenKind(dialog) > 0) PlayEventSound(kFirstAlarmSound + ChosenKind(dialog) - 1);
      return TRUE;
    case IDC_PANE_ALARM_SOUNDS:
      ShowAlarmSoundsDialog(dialog);
      return TRUE;
    case IDC_CAL_DIALOG_HELP: {
      std::string keyword = LoadTextString(IDS_CAL_HELP_ALARM);
      OpenHelpTopic(dialog, "orvane.hlp", HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword.c_str()));
      return TRUE;
    }
    case IDOK: {
      CalendarState& c = Calendar();
      int kind = ChosenKind(dialog);
      // "No sound", or no choice at all, gives 0; "Alarm1" gives 3 and "Alarm5" gives 7, the same
      // numbers the play button uses.
      c.paneAlarmKind = static_cast<std::uint8_t>(kind <= 0 ? 0 : kFirstAlarmSound + kind - 1);
      char lead[16] = {};
      GetDlgItemTextA(dialog, IDC_PANE_ALARM_LEAD, lead, sizeof lead);
      // Cuts "05 min." to "05", which is then read as 5.
      lead[2] = '\0';
      c.paneLead = static_cast<std::uint8_t>(std::atoi(lead));
      EndDialog(dialog, 1);
      return TRUE;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void FollowCallPrefix() {
  CalendarState& c = Calendar();
  std::string text = PaneBoxText();
  // An emptied box keeps the indicator as it was, so a call chosen before typing is not lost.
  if (text.empty()) return;
  int call = StartsWithCallPrefix(text, LoadTextString(IDS_CALL_PREFIX)) ? 1 : 0;
  if (call == c.indicators[kCallIndicator]) return;
  c.indicators[kCallIndicator] = call;
  RepaintIndicators();
}

int ShowAlarmSettingsDialog(HWND owner) {
  return static_cast<int>(
      DialogBoxParamA(GetModuleHandleA(nullptr), IDD_PANE_ALARM, owner, AlarmSettingsProc, 0));
}

void ToggleIndicator(HWND window, int command) {
  CalendarState& c = Calendar();
  switch (command) {
    case IDC_CAL_REPEAT:
      EditPaneRule(window);
      return;
    case IDC_CAL_ALARM:
      // Switching off opens no dialog and leaves the pane's alarm kind and lead time as they were;
      // only the flag changes.
      if (c.indicators[kAlarmIndicator] == 1) {
        c.indicators[kAlarmIndicator] = 0;
        RepaintIndicators();
        EnableSaveWithText();
        return;
      }
      c.indicators[kAlarmIndicator] = 1;
      RepaintIndicators();
      if (ShowAlarmSettingsDialog(window) == 1) {
        EnableSaveWithText();
      } else {
        // Cancel puts the flag back to off and does not enable Save.
        c.indicators[kAlarmIndicator] = 0;
      }
      RepaintIndicators();
      return;
    case IDC_CAL_ALL_DAY:
      c.indicators[kAllDayIndicator] = c.indicators[kAllDayIndicator] ? 0 : 1;
      RepaintIndicators();
      // The flag changes even with an empty text box, but Save then stays as it was.
      EnableSaveWithText();
      return;
    case IDC_CAL_CALL:
      ToggleCallPrefix();
      return;
  }
}
