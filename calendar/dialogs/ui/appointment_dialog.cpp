/*
 * Runs the dialog that creates or edits one appointment, together with its alarm sub-dialog and
 * the question about changing a series. ShowAppointmentDialog prepares an AppointmentCall on its
 * stack, the dialog procedure reaches it through DWLP_USER, and the handlers keep its working
 * record up to date while the user chooses times, date, alarm and rule. Description and all-day
 * box are read only on OK, when SaveAppointmentDialog hands everything to SaveAppointment; the
 * dialog stays open unless that stores. Three globals outlive a run: the one-shot flags for
 * keeping the view and for a question without Cancel, and the id last saved.
 */
#include "calendar/dialogs/ui/appointment_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "calendar/dialogs/appointment_save.h"
#include "calendar/dialogs/time_lists.h"
#include "calendar/dialogs/ui/alarm_sounds_dialog.h"
#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/dialogs/ui/recurrence_dialog.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_record.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/ui/attached_note_dialog.h"

namespace {

constexpr int kDescriptionLimit = 1024;
constexpr int kDescriptionRead = 1023;  // 1022 characters and the NUL
// Leads of 0 to 59 minutes, one list entry for each.
constexpr int kLeadChoices = 60;
constexpr int kAlarmTypes = 6;
// The alarm kinds of the type list's entries: "No sound", "Alarm1" .. "Alarm5".
constexpr std::uint8_t kAlarmKindOfType[kAlarmTypes] = {0, 3, 4, 5, 6, 7};

// Nonzero makes a saved appointment neither move the calendar view nor play the sound.
// ShowAppointmentDialog resets it once the dialog has closed, so it has to be set anew for the
// next run.
int g_keepView = 0;
// Stays -1 until a first save; a cancelled dialog leaves the earlier id in place.
std::int32_t g_lastSavedId = -1;

// One run of the dialog.
struct AppointmentCall {
  bool edit = false;
  // The working copy that the handlers change.
  AppointmentRecord record{};
  // The appointment as it was handed in; SaveAppointment receives it beside the changed record.
  AppointmentRecord old{};
  std::int32_t oldPosition = -1;
  std::string text;
  // True while the appointment has no recurrence; tells the recurrence dialog whether it starts a
  // new rule or edits an existing one.
  bool newRule = true;
  bool stored = false;
  CalendarOptions options{};
};

AppointmentCall* AppointmentCallOf(HWND dialog) {
  return reinterpret_cast<AppointmentCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

std::string CallPrefix() {
  return LoadTextString(IDS_CALL_PREFIX);
}

// The first four bytes of the stamp. With StampHigh it gives the two halves by which an
// appointment's note is found; memcpy reads them without regard to the stamp's type or alignment.
std::uint32_t StampLow(const AppointmentRecord& record) {
  std::uint32_t low;
  std::memcpy(&low, &record.stamp, sizeof low);
  return low;
}
std::int32_t StampHigh(const AppointmentRecord& record) {
  std::int32_t high;
  std::memcpy(&high, reinterpret_cast<const char*>(&record.stamp) + 4, sizeof high);
  return high;
}

// Adds both times to the lists before selecting them, because a time outside the working day or
// off the 5-minute steps has no entry of its own: 8:07 would otherwise leave nothing to select.
void ShowTimes(HWND dialog, const AppointmentRecord& record) {
  AddTimeToList(dialog, IDC_APPT_START, record.start.hour, record.start.minute, record.start.flag);
  AddTimeToList(dialog, IDC_APPT_END, record.end.hour, record.end.minute, record.end.flag);
  SelectTimeInList(dialog, IDC_APPT_START, record.start.hour, record.start.minute,
                   record.start.flag);
  SelectTimeInList(dialog, IDC_APPT_END, record.end.hour, record.end.minute, record.end.flag);
}

// A series has no single date to pick, so its button shows a fixed text and is disabled; otherwise
// the button shows the record's date and opens the picker.
void ShowDateButton(HWND dialog, const AppointmentRecord& record, bool recurring) {
  if (recurring) {
    SetDlgItemTextA(dialog, IDC_APPT_DATE, LoadTextString(IDS_DATE_RECURRING).c_str());
  } else {
    SetDateText(dialog, IDC_APPT_DATE, record.year, record.month, record.day);
  }
  EnableWindow(GetDlgItem(dialog, IDC_APPT_DATE), !recurring);
}

// The text decides and the box only mirrors it. CheckDlgButton sends no BN_CLICKED, so this does
// not set off OnCall in turn.
void FollowCallPrefix(HWND dialog) {
  bool has =
      StartsWithCallPrefix(GetItemText(dialog, IDC_APPT_TEXT, kDescriptionLimit + 1), CallPrefix());
  CheckDlgButton(dialog, IDC_APPT_CALL, has ? BST_CHECKED : BST_UNCHECKED);
}

void OnInit(HWND dialog, AppointmentCall* call) {
  // Comes first, since handlers reached from here on look the call up in the dialog.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  SendDlgItemMessageA(dialog, IDC_APPT_TEXT, EM_LIMITTEXT, kDescriptionLimit, 0);
  call->options = ReadCalendarOptions();
  AppointmentRecord& record = call->record;
  if (call->edit) {
    // An appointment without an alarm may hold any lead; the default is put in so that the alarm
    // sub-dialog has a sensible one to propose.
    if (record.alarmKind == kNoAlarm) record.alarmLead = kDefaultAlarmLead;
  }
  // Settles the times before they are shown; ShowTimes below relies on them.
  FixOpeningTimes(&record.start, &record.end);
  SetDlgItemTextA(dialog, IDC_APPT_TEXT, call->text.c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), !call->text.empty());
  ShowDateButton(dialog, record, call->edit && call->old.rule.kind != kRecurNone);
  if (HFONT font = Shell().fonts.list())
    SendDlgItemMessageA(dialog, IDC_APPT_DATE, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The lists must be filled before ShowTimes, which adds its times to them and selects there.
  FillWorkingTimeList(dialog, IDC_APPT_START);
  FillWorkingTimeList(dialog, IDC_APPT_END);
  ShowTimes(dialog, record);
  if (record.allDayKind != kTimedAppointment) {
    EnableItems(dialog, {IDC_APPT_START, IDC_APPT_END}, false);
    CheckDlgButton(dialog, IDC_APPT_ALL_DAY, BST_CHECKED);
  }
  FollowCallPrefix(dialog);
  // Matches the date button: an edited appointment that already has a rule is opened in the
  // recurrence dialog as an existing one.
  call->newRule = !call->edit || record.rule.kind == kRecurNone;
  SetFocus(GetDlgItem(dialog, IDC_APPT_TEXT));
}

// The alarm sub-dialog on a copy of the kind and lead.
struct AlarmChoice {
  std::uint8_t kind;
  std::uint8_t lead;
};

// Edits an AlarmChoice in place, but only on OK, so a cancelled dialog leaves the caller's copy as
// it was. An entry's index in the type list leads to the kind through kAlarmKindOfType, and an
// entry's index in the lead list is the lead itself in minutes.
INT_PTR CALLBACK AlarmProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* choice = reinterpret_cast<AlarmChoice*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      choice = reinterpret_cast<AlarmChoice*>(lParam);
      HWND types = GetDlgItem(dialog, IDC_ALARM_TYPE);
      for (int i = 0; i < kAlarmTypes; ++i) {
        std::string text = LoadTextString(IDS_ALARM_TYPE_FIRST + i);
        SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      }
      HWND leads = GetDlgItem(dialog, IDC_ALARM_LEAD);
      for (int minutes = 0; minutes < kLeadChoices; ++minutes) {
        char text[16];
        std::snprintf(text, sizeof text, minutes < 10 ? "0%d min." : "%d min.", minutes);
        SendMessageA(leads, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      }
      // A stored lead above 59 has no entry: the list stays unselected and the lead is kept.
      if (choice->lead < kLeadChoices) SendMessageA(leads, CB_SETCURSEL, choice->lead, 0);
      // A kind that is not in the table, as for an appointment without an alarm, falls back to "No
      // sound".
      int type = 0;
      for (int i = 0; i < kAlarmTypes; ++i)
        if (kAlarmKindOfType[i] == choice->kind) type = i;
      SendMessageA(types, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
      bool set = choice->kind != kNoAlarm;
      CheckDlgButton(dialog, IDC_ALARM_SET, set ? BST_CHECKED : BST_UNCHECKED);
      EnableItems(dialog, {IDC_ALARM_TYPE, IDC_ALARM_LEAD, IDC_ALARM_PLAY, IDC_ALARM_SOUNDS}, set);
      // Has to follow EnableItems, which enables the play button along with the rest; "No sound"
      // has nothing to play.
      if (set) EnableWindow(GetDlgItem(dialog, IDC_ALARM_PLAY), type != 0);
      return TRUE;
    }
    case WM_COMMAND: {
      int type = static_cast<int>(SendDlgItemMessageA(dialog, IDC_ALARM_TYPE, CB_GETCURSEL, 0, 0));
      // CB_GETCURSEL gives -1 without a selection; type is used as an array index below and so
      // must be brought into range.
      if (type < 0 || type >= kAlarmTypes) type = 0;
      switch (LOWORD(wParam)) {
        case IDC_ALARM_SET: {
          bool set = IsDlgButtonChecked(dialog, IDC_ALARM_SET) == BST_CHECKED;
          EnableItems(dialog, {IDC_ALARM_TYPE, IDC_ALARM_LEAD, IDC_ALARM_PLAY, IDC_ALARM_SOUNDS},
                      set);
          if (set) EnableWindow(GetDlgItem(dialog, IDC_ALARM_PLAY), type != 0);
          return TRUE;
        }
        case IDC_ALARM_TYPE:
          if (HIWORD(wParam) == CBN_SELCHANGE)
            EnableWindow(GetDlgItem(dialog, IDC_ALARM_PLAY), type != 0);
          return TRUE;
        case IDC_ALARM_PLAY:
          if (type != 0) PlayEventSound(kAlarmKindOfType[type]);
          return TRUE;
        case IDC_ALARM_SOUNDS:
          ShowAlarmSoundsDialog(dialog);
          return TRUE;
        case IDOK: {
          if (IsDlgButtonChecked(dialog, IDC_ALARM_SET) == BST_CHECKED) {
            // The list index is not the kind: the third entry, "Alarm2", has index 2 and gives
            // kind 4.
            choice->kind = kAlarmKindOfType[type];
            LRESULT lead = SendDlgItemMessageA(dialog, IDC_ALARM_LEAD, CB_GETCURSEL, 0, 0);
            if (lead != CB_ERR) choice->lead = static_cast<std::uint8_t>(lead);
          } else {
            choice->kind = kNoAlarm;
            choice->lead = 0;
          }
          EndDialog(dialog, 1);
          return TRUE;
        }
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

// Lets the sub-dialog work on a copy and takes kind and lead over only after OK. They reach the
// store with the rest of the record when the appointment itself is saved.
void OnAlarm(HWND dialog) {
  AppointmentRecord& record = AppointmentCallOf(dialog)->record;
  AlarmChoice choice{record.alarmKind, record.alarmLead};
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_APPOINTMENT_ALARM), dialog,
                      AlarmProc, reinterpret_cast<LPARAM>(&choice)) == 1) {
    record.alarmKind = choice.kind;
    record.alarmLead = choice.lead;
  }
}

// Runs the recurrence dialog on a copy of the record and takes back only the rule; anything else
// the dialog may have set in the copy is dropped. The date button and newRule follow the new rule,
// so opening the dialog again edits it, or starts afresh when the recurrence was removed.
void OnRecurring(HWND dialog) {
  AppointmentCall* call = AppointmentCallOf(dialog);
  AppointmentRecord copy = call->record;
  if (ShowRecurrenceDialog(dialog, call->newRule, &copy, call->record.day, call->record.month,
                           call->record.year, true) != 1)
    return;
  bool recurring = copy.rule.kind != kRecurNone;
  ShowDateButton(dialog, call->record, recurring);
  call->newRule = !recurring;
  call->record.rule = copy.rule;
}

// Serves both time lists; start tells which one was used. Start and end are passed together, since
// choosing one may move the other, and ShowTimes then redisplays both. When the selection cannot
// be read, the record stays as it is.
void OnStartChosen(HWND dialog, bool start) {
  AppointmentCall* call = AppointmentCallOf(dialog);
  ClockTime chosen;
  if (!ReadTimeListSelection(dialog, start ? IDC_APPT_START : IDC_APPT_END, &chosen.hour,
                             &chosen.minute, &chosen.flag))
    return;
  if (start) {
    ApplyChosenStart(call->options, chosen, &call->record.start, &call->record.end);
  } else {
    ApplyChosenEnd(chosen, &call->record.start, &call->record.end);
  }
  ShowTimes(dialog, call->record);
}

void OnPickDate(HWND dialog) {
  AppointmentRecord& record = AppointmentCallOf(dialog)->record;
  // The picker works on local values, so a cancelled choice cannot leave a half-changed date in
  // the record.
  int year = record.year, month = record.month, day = record.day;
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  record.year = year, record.month = month, record.day = day;
  SetDateText(dialog, IDC_APPT_DATE, year, month, day);
}

// Adds or removes the call prefix to suit the box, then lets FollowCallPrefix set the box again
// from the resulting text, so that the two cannot disagree.
void OnCall(HWND dialog) {
  std::string text = GetItemText(dialog, IDC_APPT_TEXT, kDescriptionLimit + 1);
  bool checked = IsDlgButtonChecked(dialog, IDC_APPT_CALL) == BST_CHECKED;
  std::string changed = ApplyCallPrefix(text, checked, CallPrefix());
  // Only a real change is written back, because setting the text also resets the caret and the
  // undo state of the field.
  if (changed != text) SetDlgItemTextA(dialog, IDC_APPT_TEXT, changed.c_str());
  FollowCallPrefix(dialog);
  SetFocus(GetDlgItem(dialog, IDC_APPT_TEXT));
}

void OnSuggestions(HWND dialog) {
  TakeSuggestion(dialog, kSectionCalendar, IDC_APPT_TEXT);
  if (CalendarOptionsChanged()) {
    // The picker's options changed the working day: the time lists follow it.
    FillWorkingTimeList(dialog, IDC_APPT_START);
    FillWorkingTimeList(dialog, IDC_APPT_END);
    ShowTimes(dialog, AppointmentCallOf(dialog)->record);
  }
  FollowCallPrefix(dialog);
}

}  // namespace

// Supplies the questions SaveAppointment may need to ask, with this dialog as their owner. The
// window handle is captured by value, so the functions stay usable after this one has returned. It
// stands outside the unnamed namespace so that other files can use it too.
AppointmentSaveQuestions AppointmentSaveQuestionsFor(HWND dialog) {
  AppointmentSaveQuestions questions;
  questions.confirmLinksRemoved = [dialog] { return AskYesNoById(dialog, IDS_SINGLE_LINKS_GO); };
  questions.confirmSeriesReplaced = [dialog] { return AskYesNoById(dialog, IDS_SERIES_LINKS_GO); };
  questions.askRecurrenceChange = [dialog] {
    int answer = AskRecurrenceChange(dialog);
    // Turns the button id into an offset from the first choice: "this one" gives 0. An answer
    // outside the range, such as the 0 of a cancel, gives -1.
    return answer >= IDC_CHANGE_THIS_ONE && answer <= IDC_CHANGE_PAST ? answer - IDC_CHANGE_THIS_ONE
                                                                      : -1;
  };
  return questions;
}

namespace {

// OK: true when the dialog may close.
bool SaveAppointmentDialog(HWND dialog) {
  AppointmentCall* call = AppointmentCallOf(dialog);
  // OK may be pressed several times in one run, so an earlier result must not linger.
  call->stored = false;
  AppointmentRecord& record = call->record;
  // Checked before any question is asked, so the user does not confirm something that is then
  // refused for its times.
  if (EndBeforeStart(record.start, record.end)) {
    ShowInfoById(dialog, IDS_END_BEFORE_START);
    return false;
  }
  // Asked because the all-day box below can only give an all-day event or a timed appointment:
  // saving takes the holiday kind away from the record.
  if (call->edit && call->old.allDayKind >= kFirstHolidayKind &&
      !AskYesNoById(dialog, IDS_CAL_HOLIDAY_TO_EVENT))
    return false;
  std::string text = GetItemText(dialog, IDC_APPT_TEXT, kDescriptionRead);
  StripLineBreaks(text.data());
  // StripLineBreaks works on the characters in place and cannot change the length of the
  // std::string, so it is cut to the first NUL here.
  text.resize(std::strlen(text.c_str()));
  record.allDayKind = IsDlgButtonChecked(dialog, IDC_APPT_ALL_DAY) == BST_CHECKED
                          ? kAllDayEvent
                          : kTimedAppointment;

  // The save works on copies. The dialog's record takes over the result only after kStored, so a
  // declined save can be tried again from the same start.
  AppointmentSave save;
  save.edit = call->edit;
  save.oldRecord = call->old;
  save.oldPosition = call->oldPosition;
  save.record = record;
  save.text = text;
  save.calendarDate = CalendarDate;
  // Blocks input to the dialog while saving, so that a second OK cannot start another save from
  // within a question. It is enabled again for every outcome, before a message is shown or the
  // dialog closes.
  EnableWindow(dialog, FALSE);
  SaveOutcome outcome =
      SaveAppointment(CalendarRecordSet(), &save, AppointmentSaveQuestionsFor(dialog));
  EnableWindow(dialog, TRUE);
  switch (outcome) {
    case SaveOutcome::kStored:
      // Taken back before anything uses it: the stamp for the note here, and later the id and the
      // view in ShowAppointmentDialog, must be those of the record as saved.
      record = save.record;
      SaveItemNote(kSectionCalendar, StampLow(record), StampHigh(record));
      call->stored = true;
      return true;
    case SaveOutcome::kNoOccurrence:
      ShowInfoById(dialog, IDS_NO_OCCURRENCE);
      return false;
    default:
      return false;  // declined or refused: nothing changed, the user may try again
  }
}

// Answers the appointment's own controls here and leaves the remaining commands to
// OnItemDialogCommand, which is given SaveAppointmentDialog as the OK action. Most handlers change
// only the call's record or the controls.
INT_PTR CALLBACK AppointmentDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<AppointmentCall*>(lParam));
      return FALSE;  // the description has the focus
    case WM_COMMAND: {
      int code = HIWORD(wParam);
      switch (LOWORD(wParam)) {
        case IDC_APPT_TEXT:
          if (code == EN_CHANGE) {
            EnableOkForDescription(dialog, IDC_APPT_TEXT);
            FollowCallPrefix(dialog);
          }
          return TRUE;
        case IDC_APPT_CALL:
          if (code == BN_CLICKED) OnCall(dialog);
          return TRUE;
        case IDC_APPT_DATE:
          OnPickDate(dialog);
          return TRUE;
        case IDC_APPT_START:
        case IDC_APPT_END:
          if (code == CBN_SELCHANGE) OnStartChosen(dialog, LOWORD(wParam) == IDC_APPT_START);
          return TRUE;
        // Only the lists are disabled; the times stay in the record, so clearing the box brings
        // the same ones back. The kind itself is set on OK.
        case IDC_APPT_ALL_DAY: {
          bool allDay = IsDlgButtonChecked(dialog, IDC_APPT_ALL_DAY) == BST_CHECKED;
          EnableItems(dialog, {IDC_APPT_START, IDC_APPT_END}, !allDay);
          return TRUE;
        }
        case IDC_APPT_RECURRING:
          OnRecurring(dialog);
          return TRUE;
        case IDC_APPT_ALARM:
          OnAlarm(dialog);
          return TRUE;
        case IDC_APPT_SUGGESTIONS:
          OnSuggestions(dialog);
          return TRUE;
        case IDC_APPT_NOTES: {
          // The note is tied to the stamp, not to a record position, so it can be written before a
          // new appointment has been stored.
          const AppointmentRecord& record = AppointmentCallOf(dialog)->record;
          EditItemNote(dialog, StampLow(record), StampHigh(record));
          return TRUE;
        }
      }
      // The description was answered above: it also follows the call prefix.
      return OnItemDialogCommand(dialog, wParam, IDC_APPT_TEXT, SaveAppointmentDialog) ? TRUE
                                                                                       : FALSE;
    }
    default:
      return FALSE;
  }
}

// Set while a dragged box changes a series: the change has been made on screen, so the question
// offers no way back.
int g_recurrenceChangeNoCancel = 0;

// Asks which part of a series a change applies to. The result is the id of the chosen radio
// button, or 0 for Cancel; "this one" is preselected.
INT_PTR CALLBACK RecurrenceChangeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckRadioButton(dialog, IDC_CHANGE_THIS_ONE, IDC_CHANGE_PAST, IDC_CHANGE_THIS_ONE);
      if (g_recurrenceChangeNoCancel) EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CHANGE_THIS_ONE:
        case IDC_CHANGE_ALL:
        case IDC_CHANGE_FUTURE:
        case IDC_CHANGE_PAST:
          CheckRadioButton(dialog, IDC_CHANGE_THIS_ONE, IDC_CHANGE_PAST, LOWORD(wParam));
          return TRUE;
        case IDOK:
          for (int id = IDC_CHANGE_THIS_ONE; id <= IDC_CHANGE_PAST; ++id) {
            // EndDialog only marks the dialog for closing and the loop runs on, which does no harm
            // because a single button of the group is checked.
            if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) EndDialog(dialog, id);
          }
          return TRUE;
        case IDCANCEL:
          // Refused here as well as by the disabled button, so the rule holds whichever way the
          // command arrives.
          if (g_recurrenceChangeNoCancel) {
            MessageBeep(0);
          } else {
            EndDialog(dialog, 0);
          }
          return TRUE;
        case IDC_DIALOG_HELP:
          OpenDialogHelp(dialog, IDS_HELP_CHANGE_RECURRING);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Gives the preset time when all three parts are there, else the fallback; a single null pointer
// is enough to drop the preset. Noon is brought into the hour 0 PM form that the dialog's lists
// read back.
ClockTime PresetOr(const std::int8_t* hour, const std::int8_t* minute, const std::int8_t* flag,
                   const ClockTime& otherwise) {
  if (!hour || !minute || !flag) return otherwise;
  return NoonInPmForm(ClockTime{*hour, *minute, *flag});
}

}  // namespace

// Edits the given record, or creates an appointment on the calendar's current date when record is
// null; position and the preset times matter only in their own case. Returns 1 after a save, with
// the stored id available from LastSavedAppointmentId, and 0 when refused, cancelled or not
// opened.
int ShowAppointmentDialog(HWND parent, const AppointmentRecord* record, const char* text,
                          std::int32_t position, const std::int8_t* startHour,
                          const std::int8_t* startMinute, const std::int8_t* startFlag,
                          const std::int8_t* endHour, const std::int8_t* endMinute,
                          const std::int8_t* endFlag) {
  if (RefusedWhileLinking(Shell().frame)) return 0;
  // Cleared before the run and again on both ways out below, so that a note written for one
  // appointment cannot end up with the next.
  ClearPendingItemNote();
  AppointmentCall call;
  // Takes at most 2023 characters; strnlen does not look beyond them for the NUL.
  if (text) call.text.assign(text, strnlen(text, 2023));
  if (record) {
    call.edit = true;
    // Both copies start out equal; only record is changed while the dialog is open.
    call.old = *record;
    call.record = *record;
    call.oldPosition = position;
  } else {
    AppointmentRecord& fresh = call.record;
    fresh.day = CalendarDate.day, fresh.month = CalendarDate.month, fresh.year = CalendarDate.year;
    ClockTime start, end;
    DefaultNewTimes(ReadCalendarOptions(), ReadDefaultDuration(), &start, &end);
    fresh.start = PresetOr(startHour, startMinute, startFlag, start);
    // With a start but no end given, the end equals the start: a preset of 3:00 PM alone gives
    // 3:00 to 3:00. The default end belongs to the default start and could lie before the preset
    // one.
    fresh.end = PresetOr(endHour, endMinute, endFlag, startHour ? fresh.start : end);
    fresh.allDayKind = kTimedAppointment;
    fresh.uniqueId = -1;
    fresh.alarmKind = kNoAlarm;
    fresh.alarmLead = kDefaultAlarmLead;
    fresh.seriesId = kNoSeries;
    fresh.rule = kNoRecurrence;
    fresh.rule.interval = 0;
    fresh.linkField = kNoLinks;
    // A new appointment needs its stamp before the dialog opens, since the notes button already
    // uses it.
    InitSyncStamp(&fresh.stamp);
  }
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_APPOINTMENT),
                                   parent, AppointmentDialogProc, reinterpret_cast<LPARAM>(&call));
  // Covers Cancel (0) as well as a dialog that could not be created (-1).
  if (result != 1) {
    ClearPendingItemNote();
    g_keepView = 0;
    return 0;
  }
  if (!g_keepView) {
    ShowStoredRecord(kSectionCalendar, &call.record);  // the calendar on its day, selected
    if (call.stored) PlayEventSound(1);
  }
  g_keepView = 0;
  g_lastSavedId = call.record.uniqueId;
  ClearPendingItemNote();
  return 1;
}

void ShowAppointmentDialog(HWND parent) {
  ShowAppointmentDialog(parent, nullptr, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr);
}

// Opens a new appointment with a ready-made description on the given day and month of the
// calendar's current year. A new record takes its date from CalendarDate, so that is changed
// first. It is put back unless the appointment was saved, in which case the calendar stays on the
// anniversary.
int NewAppointmentForAnniversary(const char* text, int day, int month) {
  DateRecord saved = CalendarDate;
  CalendarDate.day = day;
  CalendarDate.month = month;
  char line[2024];
  // A null text gives the bare prefix; snprintf cuts a long one at 2023 characters, as much as the
  // dialog takes.
  std::snprintf(line, sizeof line, "[ Anniversary ] - %s", text ? text : "");
  int result = ShowAppointmentDialog(Shell().mdiClient, nullptr, line, -1, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr);
  if (result != 1) CalendarDate = saved;
  return result;
}

int ShowAppointmentDialog(HWND owner, const AppointmentRecord* record, const char* text,
                          std::int32_t position, const ClockTime* start, const ClockTime* end) {
  // Splits each time into the three pointers of the full form; a null time becomes three nulls,
  // for which PresetOr uses its fallback. The ten arguments select the other overload, so this
  // does not call itself.
  return ShowAppointmentDialog(owner, record, text, position, start ? &start->hour : nullptr,
                               start ? &start->minute : nullptr, start ? &start->flag : nullptr,
                               end ? &end->hour : nullptr, end ? &end->minute : nullptr,
                               end ? &end->flag : nullptr);
}

// Has to be called before ShowAppointmentDialog and holds for one run of the dialog.
void SetAppointmentDialogStay(bool stay) {
  g_keepView = stay ? 1 : 0;
}

std::int32_t LastSavedAppointmentId() {
  return g_lastSavedId;
}

int AskRecurrenceChange(HWND owner) {
  const int answer = static_cast<int>(DialogBoxParamA(
      GetModuleHandleA(nullptr), "DLG_RECURR_CHANGE", owner, RecurrenceChangeProc, 0));
  // The flag covers a single question; clearing it here, after either answer, gives the next one
  // its Cancel back.
  g_recurrenceChangeNoCancel = 0;
  return answer;
}

// To be called right before AskRecurrenceChange, which uses the flag up.
void SetRecurrenceChangeNoCancel(int noCancel) {
  g_recurrenceChangeNoCancel = noCancel;
}
