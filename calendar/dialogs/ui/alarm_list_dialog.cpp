/*
 * Collects the due alarms into a table, shows them in a modal dialog and settles them once it has
 * closed. The table lives in an AlarmCall on the stack of CheckAlarms and reaches the dialog
 * procedure through DWLP_USER; list index and table index are the same number throughout. Snoozing
 * and rescheduling only mark their entry as kept on, and ClearAlarms then works on the whole table
 * with these states. A reschedule is carried out after that, when the alarm list is gone, by
 * opening the appointment dialog on the chosen record.
 */
#include "calendar/dialogs/ui/alarm_list_dialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/alarm_snooze.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "platform/system.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_access.h"
#include "store/engine/time_slots.h"
#include "store/engine/today.h"
#include "store/sections/alarm_catchup.h"

namespace {

// A stored text longer than this keeps the reschedule from opening the appointment dialog.
constexpr std::int32_t kLongestRescheduledText = 2024;

// One look: the due alarms and what the user did with them.
struct AlarmCall {
  std::vector<DueAlarm> table;
  int sound = -1;
  // Table index of the entry last snoozed or rescheduled, -1 for none; CheckAlarms acts on it only
  // when reschedule is set too.
  int chosen = -1;
  bool reschedule = false;
};

AlarmCall* AlarmCallOf(HWND dialog) {
  return reinterpret_cast<AlarmCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// A short read counts as a failure, so callers do not work on a half-filled record.
bool ReadRecord(std::int32_t position, AppointmentRecord* record) {
  return ReadItemRecord(record, position, sizeof *record) ==
         static_cast<std::int32_t>(sizeof *record);
}

std::string StoredText(std::int32_t position) {
  std::int32_t length = ReadItemTextLength(position);
  if (length <= 0) return std::string();
  // One byte more than the text, zeroed, so that the result is terminated even when the stored
  // text has no NUL of its own.
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (ReadItemText(position, sizeof(AppointmentRecord), text.data(), length) < 0)
    return std::string();
  return text.data();
}

std::string DateText(const AppointmentRecord& record) {
  char text[32];
  FormatShortDate(text, sizeof text, record.day, record.month, record.year);
  return text;
}

std::string TimeText(const AppointmentRecord& record) {
  char text[32];
  FormatTime(text, sizeof text, record.start.hour, record.start.minute, record.start.flag);
  return text;
}

// Fills the detail fields from the record as stored now, not from a copy, so a lead just written
// by OnSnooze shows up. An index outside the table, such as LB_ERR (-1), or an unreadable record
// leaves the fields unchanged.
void ShowEntry(HWND dialog, int index) {
  AlarmCall* call = AlarmCallOf(dialog);
  AppointmentRecord record;
  if (index < 0 || index >= static_cast<int>(call->table.size()) ||
      !ReadRecord(call->table[static_cast<std::size_t>(index)].position, &record))
    return;
  SetDlgItemTextA(dialog, IDC_ALARMS_DATE, DateText(record).c_str());
  SetDlgItemTextA(dialog, IDC_ALARMS_TIME, TimeText(record).c_str());
  char lead[16];
  std::snprintf(lead, sizeof lead, "%d min.", record.alarmLead);
  SetDlgItemTextA(dialog, IDC_ALARMS_LEAD, lead);
  SetDlgItemTextA(dialog, IDC_ALARMS_TEXT,
                  StoredText(call->table[static_cast<std::size_t>(index)].position).c_str());
}

void OnInit(HWND dialog, AlarmCall* call) {
  // Must come first: ShowEntry below fetches the call from the dialog.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  PlayEventSound(call->sound);
  HWND list = GetDlgItem(dialog, IDC_ALARMS_LIST);
  for (const DueAlarm& alarm : call->table) {
    AppointmentRecord record;
    // An unreadable record still gets a line, because leaving it out would shift the list indexes
    // against the table.
    std::string line = "?";
    if (ReadRecord(alarm.position, &record))
      line = DateText(record) + " - [ " + TimeText(record) + " ]";
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the first entry's details are filled in directly.
  ShowEntry(dialog, 0);
}

// Writes the new lead into the stored appointment and keeps its alarm on. A cancelled choice or a
// failed read or write returns before the state is changed, so the entry is then treated like one
// the user did not touch.
void OnSnooze(HWND dialog) {
  AlarmCall* call = AlarmCallOf(dialog);
  int index = static_cast<int>(SendDlgItemMessageA(dialog, IDC_ALARMS_LIST, LB_GETCURSEL, 0, 0));
  if (index == LB_ERR) {
    MessageBeep(MB_OK);
    return;
  }
  call->chosen = index;
  DueAlarm& alarm = call->table[static_cast<std::size_t>(index)];
  std::uint8_t lead = 0;
  if (ShowSnoozeDialog(dialog, alarm.position, &lead) != 1) return;
  // Read after the snooze dialog has closed, so that the whole-record write below puts back
  // current fields with only the lead changed.
  AppointmentRecord record;
  if (!ReadRecord(alarm.position, &record)) return;
  record.alarmLead = lead;
  if (WriteItemRecord(&record, alarm.position, sizeof record) !=
      static_cast<std::int32_t>(sizeof record))
    return;
  // Set only after the write succeeded; this state tells the ClearAlarms call in CheckAlarms not
  // to switch the alarm off.
  alarm.state = kAlarmKeptOn;
  ShowEntry(dialog, index);
}

INT_PTR CALLBACK AlarmShowDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<AlarmCall*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ALARMS_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE)
            ShowEntry(dialog, static_cast<int>(SendDlgItemMessageA(dialog, IDC_ALARMS_LIST,
                                                                   LB_GETCURSEL, 0, 0)));
          return TRUE;
        case IDC_ALARMS_RESCHEDULE: {
          AlarmCall* call = AlarmCallOf(dialog);
          int index =
              static_cast<int>(SendDlgItemMessageA(dialog, IDC_ALARMS_LIST, LB_GETCURSEL, 0, 0));
          if (index == LB_ERR) {
            MessageBeep(MB_OK);
            return TRUE;
          }
          call->chosen = index;
          // The dialog only notes the wish. CheckAlarms ignores the dialog's result and goes by
          // this flag, which is why both ways out can end with IDCANCEL.
          call->reschedule = true;
          call->table[static_cast<std::size_t>(index)].state = kAlarmKeptOn;
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        }
        case IDC_ALARMS_SNOOZE:
          OnSnooze(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Input and result of the snooze dialog. The slots must be the ones the choices were computed
// from, since the lead is worked out again from them and the chosen index.
struct SnoozeCall {
  int startSlot;
  int nowSlot;
  std::vector<int> choices;
  std::uint8_t lead = 0;
};

INT_PTR CALLBACK SnoozeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer; that case therefore takes it from lParam.
  auto* call = reinterpret_cast<SnoozeCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      call = reinterpret_cast<SnoozeCall*>(lParam);
      HWND list = GetDlgItem(dialog, IDC_SNOOZE_CHOICES);
      for (int minutes : call->choices) {
        char text[16];
        std::snprintf(text, sizeof text, "%d min.", minutes);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      }
      SendMessageA(list, LB_SETCURSEL, 0, 0);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        LRESULT index = SendDlgItemMessageA(dialog, IDC_SNOOZE_CHOICES, LB_GETCURSEL, 0, 0);
        // OK without a selection means the first choice, which exists because ShowSnoozeDialog
        // does not open the dialog on an empty list.
        if (index == LB_ERR) index = 0;
        // SnoozeLead takes the index of the choice, not its minutes, so the list must keep the
        // order of the choices.
        call->lead = static_cast<std::uint8_t>(
            SnoozeLead(call->startSlot, call->nowSlot, static_cast<int>(index)));
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// After a reschedule the alarm stays on only while the stored appointment's alarm lies ahead:
// a cancelled reschedule must not ring again at the next look.
void SwitchOffRescheduled(const AlarmCall& call, int result) {
  if (result == 1 || call.chosen < 0) return;  // stored anew: its own alarm decides
  // A copy goes back to kAlarmListed, undoing the kept-on mark of the reschedule, and is cleared
  // as a table of one.
  DueAlarm off = call.table[static_cast<std::size_t>(call.chosen)];
  off.state = kAlarmListed;
  ClearAlarms(&off, 1);
}

}  // namespace

// Works out the delays still possible from the appointment's start and the present time, then lets
// the user pick one. It does not change the record; storing the lead is left to the caller.
int ShowSnoozeDialog(HWND owner, std::int32_t position, std::uint8_t* lead) {
  AppointmentRecord record;
  if (!ReadRecord(position, &record)) return 0;
  LocalDateTime now = GetLocalDateTime();
  SnoozeCall call;
  call.startSlot = GetTimeSlot(record.start.hour, record.start.minute, record.start.flag);
  call.nowSlot = RoundedNowSlot(now.hour, now.minute);
  DateRecord today{};
  GetToday(&today.year, &today.month, &today.day);
  call.choices = SnoozeChoices(DateRecord{record.day, record.month, record.year}, call.startSlot,
                               today, call.nowSlot);
  if (call.choices.empty()) {
    ShowInfoById(owner, IDS_ALARM_PASSED);
    return 0;
  }
  // Only OK gives 1. Cancel (0) and a dialog that could not be created (-1) leave *lead untouched.
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SNOOZE_ALARM), owner,
                      SnoozeDialogProc, reinterpret_cast<LPARAM>(&call)) != 1)
    return 0;
  *lead = call.lead;
  return 1;
}

void CheckAlarms() {
  HWND frame = Shell().frame;
  AlarmCall call;
  call.table.resize(kDueAlarmCapacity);
  // Goes in as the room in the table and comes back as the number of alarms found.
  int count = kDueAlarmCapacity;
  if (CollectDueAlarms(call.table.data(), &count, GetUsersIniPath(), GetDatabaseName(),
                       &call.sound) == 0 ||
      count <= 0)
    return;
  // Drops the unused rest, so that the dialog lists only entries that were filled in.
  call.table.resize(static_cast<std::size_t>(count));
  DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_ALARMSHOW", frame, AlarmShowDialogProc,
                  reinterpret_cast<LPARAM>(&call));
  // Needs the final states and so waits for the dialog to close; it runs before the appointment
  // dialog, so the other alarms are settled while that one is open.
  ClearAlarms(call.table.data(), count);
  if (call.reschedule && call.chosen >= 0) {
    std::int32_t position = call.table[static_cast<std::size_t>(call.chosen)].position;
    AppointmentRecord record;
    std::int32_t length = ReadItemTextLength(position);
    if (ReadRecord(position, &record) && length >= 0 && length <= kLongestRescheduledText) {
      std::string text = StoredText(position);
      // No preset times are passed: with a record given, the appointment dialog takes the times
      // from it.
      int result = ShowAppointmentDialog(frame, &record, text.c_str(), position, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
      SwitchOffRescheduled(call, result);
    }
  }
}
