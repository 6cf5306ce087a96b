// "Phone Call" (dlg_TelCall) asks for the number; "Call - Notes" (dlg_TelNotes) has the call
// placed, shows when it started and takes notes, which it can store as an appointment of today
// linked to the selected contact.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "address/ui/address_window.h"
#include "address/ui/contact_dialog_ids.h"
#include "address/ui/contact_dialogs.h"
#include "address/ui/telephony_request.h"
#include "links/linking_mode.h"
#include "links/ui/link_project_combo.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/time_slots.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"

namespace {

// Asks for a phone number, then requests the call and takes notes that can become an appointment.
// ShowPhoneCallDialog leaves the confirmed number in g_number and ShowCallNotesDialog calls it, so
// they run in that order. During the notes dialog g_call holds the called party, the start time,
// the project list and whether a link is allowed. The check boxes form a chain: notes allow the
// calendar box, that allows the link box, and the link box allows the project choice. On OK,
// SaveCallNote stores the appointment and then links it if asked.
constexpr int kNumberSize = 80;
constexpr int kNotesLimit = 1024;
// One less than the edit limit, so the stored text and its terminator together fill 1024 bytes.
constexpr int kStoredNoteLimit = 1023;
constexpr WPARAM kResetCalendarPane = 6;

// Keeps the last confirmed number; cancelling "Phone Call" does not change it.
char g_number[kNumberSize] = "";

struct CallNotes {
  char calledParty[kNumberSize] = " ";
  // 1 when the dialog was opened with a contact name, otherwise 0; the link box stays off at 0.
  int linkable = 0;
  ClockTime start{};
  // Needed for drawing the project combo, so it lives from InitCallNotes until the dialog closes.
  std::unique_ptr<LinkProjectStore> projects;
};
CallNotes g_call;

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}
void Uncheck(HWND dialog, int id) {
  CheckDlgButton(dialog, id, BST_UNCHECKED);
}

INT_PTR CALLBACK PhoneCallProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, IDC_PHONE_NUMBER, EM_LIMITTEXT, kNumberSize - 1, 0);
      if (lParam) SetDlgItemTextA(dialog, IDC_PHONE_NUMBER, reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char number[kNumberSize] = "";
        GetDlgItemTextA(dialog, IDC_PHONE_NUMBER, number, kNumberSize);
        if (number[0] == '\0') {
          MessageBeep(MB_OK);
          return TRUE;
        }
        // Both arrays are kNumberSize long and the local one starts zeroed, so copying all 80
        // bytes brings the terminator along. Going through the local array keeps an empty entry
        // from overwriting the last number.
        std::memcpy(g_number, number, sizeof g_number);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// What the notes, the calendar box and the link box allow (their rules, kept in one place).
void NotesChanged(HWND dialog) {
  const bool text = GetWindowTextLengthA(GetDlgItem(dialog, IDC_CALL_NOTES)) > 0;
  const bool linkable = g_call.linkable == 1;
  if (text) {
    EnableItem(dialog, IDC_CALL_ADD, true);
    EnableItem(dialog, IDOK, true);
    // The calendar box may already be checked while the notes are being edited, so the link box is
    // brought in line with it on each change.
    if (Checked(dialog, IDC_CALL_ADD) && linkable) EnableItem(dialog, IDC_CALL_LINK, true);
    const bool project = Checked(dialog, IDC_CALL_LINK) && linkable;
    EnableItem(dialog, IDC_CALL_PROJECT, project);
    EnableItem(dialog, IDC_CALL_PROJECT_LABEL, project);
    return;
  }
  EnableItem(dialog, IDC_CALL_ADD, false);
  EnableItem(dialog, IDOK, false);
  EnableItem(dialog, IDC_CALL_PROJECT, false);
  EnableItem(dialog, IDC_CALL_PROJECT_LABEL, false);
  // Must read the calendar box before it is unchecked below, because the link box can be enabled
  // only while that one is checked.
  if (Checked(dialog, IDC_CALL_ADD) && linkable) EnableItem(dialog, IDC_CALL_LINK, false);
  Uncheck(dialog, IDC_CALL_ADD);
  Uncheck(dialog, IDC_CALL_LINK);
}

void CalendarBoxChanged(HWND dialog) {
  if (Checked(dialog, IDC_CALL_ADD)) {
    if (g_call.linkable == 1) EnableItem(dialog, IDC_CALL_LINK, true);
    return;
  }
  // Taking the call off the calendar removes what a link would attach to, so the link and its
  // project go too. CheckDlgButton sends no click, so LinkBoxChanged does not run and the project
  // items are disabled here.
  Uncheck(dialog, IDC_CALL_LINK);
  EnableItem(dialog, IDC_CALL_LINK, false);
  EnableItem(dialog, IDC_CALL_PROJECT_LABEL, false);
  EnableItem(dialog, IDC_CALL_PROJECT, false);
}

void LinkBoxChanged(HWND dialog) {
  const bool on = Checked(dialog, IDC_CALL_LINK);
  EnableItem(dialog, IDC_CALL_PROJECT, on);
  EnableItem(dialog, IDC_CALL_PROJECT_LABEL, on);
}

AppointmentItem MakeCallItem(const ClockTime& start, const std::string& text) {
  AppointmentItem item = MakeEmptyItem(0);
  item.start = start;
  // Rounds down to a five-minute step: 47 - 47 % 5 gives 45, and 45 stays 45. The hour is never
  // affected.
  item.start.minute = static_cast<std::int8_t>(start.minute - start.minute % 5);
  // Start and end are equal, so the call takes up no time in the day; the end is copied after the
  // rounding to keep them so.
  item.end = item.start;
  item.allDayKind = kTimedAppointment;
  item.alarmKind = kNoAlarm;
  item.alarmLead = 0;
  item.linkField = -1;
  // The item has no id of its own yet; the link made later needs the item as it is after AddItem.
  item.uniqueId = -1;
  item.seriesId = -1;
  item.rule = kNoRecurrence;
  std::strncpy(item.text, text.c_str(), sizeof item.text - 1);
  InitSyncStamp(&item.stamp);
  return item;
}

void LinkToSelectedContact(const AppointmentItem& item, std::int32_t project, int index) {
  std::int32_t number = 0, id = 0;
  // Without a selected contact the appointment stays stored but unlinked.
  if (GetSelectedAddressIds(&number, &id) != 1) return;
  // The project has to be set before the link begins and released after it is complete; the
  // appointment is the first end of the link and the contact the second.
  BeginLinkingInProject(project, index);
  BeginLink(kSectionCalendar, item.uniqueId, item.recordPosition);
  CompleteLink(kSectionAddressBook, id, number);
  EndLinkingInProject();
}

void SaveCallNote(HWND dialog, bool withProject, std::int32_t project, int index) {
  std::vector<char> notes(kNotesLimit + 1, '\0');
  GetDlgItemTextA(dialog, IDC_CALL_NOTES, notes.data(), kNotesLimit + 1);
  std::string text = LoadTextString(IDS_CALL_PREFIX) + notes.data();
  // The prefix adds to the notes, so full notes overflow the limit: 1024 characters after a prefix
  // of 6 make 1030 and are cut to 1023. AddItem then gets 1024 as the size, with the terminator.
  if (text.size() > kStoredNoteLimit) text.resize(kStoredNoteLimit);
  AppointmentItem item = MakeCallItem(g_call.start, text);
  // The calendar window is told only if it exists; the appointment is stored either way.
  if (HWND calendar = GetSectionWindowSlot(kSectionCalendar)) {
    SendMessageA(calendar, WM_COMMAND, kResetCalendarPane, 0);
  }
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  CalendarDayList& list = CalendarRecordSet();
  // The record set is shared with the calendar and stands on the date viewed there, so it is moved
  // to today for the new item.
  list.SetDate(year, month, day);
  const bool stored =
      list.AddItem(&item, text.c_str(), static_cast<std::int32_t>(text.size() + 1)) == 1;
  // The sound confirms a plain note; with a project the link is made instead. Neither happens when
  // the item could not be stored.
  if (stored && !withProject) PlayEventSound(1);
  if (stored && withProject) LinkToSelectedContact(item, project, index);
  // Puts the shared set back on the viewed date, also after a failed AddItem; otherwise the
  // calendar would go on working with today's items.
  list.SetDate(CalendarDate.year, CalendarDate.month, CalendarDate.day);
  if (Shell().sideBar) PostMessageA(Shell().sideBar, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
}

void EndCallNotes(HWND dialog, INT_PTR result) {
  // Frees the store before the window is gone, so a late WM_DRAWITEM finds a null pointer, which
  // CallNotesProc tests for.
  g_call.projects.reset();
  EndDialog(dialog, result);
}

void ConfirmCallNotes(HWND dialog) {
  std::int32_t project = 0;
  int index = 0;
  const bool withProject = Checked(dialog, IDC_CALL_LINK);
  // The project is read from the combo while the store and the dialog still exist; EndCallNotes
  // releases both.
  if (withProject) project = ReadChosenLinkProject(GetDlgItem(dialog, IDC_CALL_PROJECT), &index);
  // With the calendar box unchecked the notes are dropped, and OK just closes the dialog.
  if (Checked(dialog, IDC_CALL_ADD)) SaveCallNote(dialog, withProject, project, index);
  EndCallNotes(dialog, IDOK);
}

void InitCallNotes(HWND dialog, const char* contact) {
  g_call.projects = std::make_unique<LinkProjectStore>();
  // Without the project store the dialog ends during its own setup, and as the request is posted
  // at the very end, no call is placed.
  if (g_call.projects->OpenLinkProjectStore() != 1) {
    EndCallNotes(dialog, 0);
    return;
  }
  HWND combo = GetDlgItem(dialog, IDC_CALL_PROJECT);
  FillLinkProjectCombo(g_call.projects.get(), combo);
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  SendDlgItemMessageA(dialog, IDC_CALL_NOTES, EM_LIMITTEXT, kNotesLimit, 0);
  SetFocus(GetDlgItem(dialog, IDC_CALL_NOTES));
  if (contact) {
    g_call.linkable = 1;
    SetDlgItemTextA(dialog, IDC_CALL_CONTACT, contact);
    std::strncpy(g_call.calledParty, contact, sizeof g_call.calledParty - 1);
    g_call.calledParty[sizeof g_call.calledParty - 1] = '\0';
  } else {
    g_call.linkable = 0;
    // A single blank stands for an unknown party and also replaces the name left from an earlier
    // call.
    std::strcpy(g_call.calledParty, " ");
  }
  for (int id : {IDC_CALL_ADD, IDC_CALL_LINK, IDC_CALL_PROJECT, IDC_CALL_PROJECT_LABEL})
    EnableItem(dialog, id, false);
  // The start is taken once, when the dialog opens, so the appointment carries the time shown here
  // and not the time the notes were confirmed.
  int hour = 0, minute = 0, second = 0, flag = kAm;
  GetClockTime(&hour, &minute, &second, &flag);
  g_call.start = ClockTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                           static_cast<std::int8_t>(flag)};
  char shown[32] = "";
  FormatTime(shown, sizeof shown, hour, minute, flag);
  SetDlgItemTextA(dialog, IDC_CALL_START, shown);
  // Posted, not sent, so that the call is requested after the setup has finished.
  PostMessageA(dialog, WM_COMMAND, IDM_CALL_REQUEST, 0);
}

INT_PTR CALLBACK CallNotesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitCallNotes(dialog, reinterpret_cast<const char*>(lParam));
      return FALSE;  // the notes have the focus
    case WM_MEASUREITEM:
      MeasureLinkProjectItem(GetDlgItem(dialog, IDC_CALL_PROJECT),
                             reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      // Drawing needs the store, which is missing before InitCallNotes and after EndCallNotes;
      // measuring does not use it.
      if (!g_call.projects) return FALSE;
      DrawLinkProjectItem(*g_call.projects, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_CALL_REQUEST:
          RequestPhoneCall(g_number, g_call.calledParty);
          return TRUE;
        case IDC_CALL_NOTES:
          if (HIWORD(wParam) == EN_CHANGE) NotesChanged(dialog);
          return TRUE;
        case IDC_CALL_ADD:
          CalendarBoxChanged(dialog);
          return TRUE;
        case IDC_CALL_LINK:
          LinkBoxChanged(dialog);
          return TRUE;
        case IDOK:
          ConfirmCallNotes(dialog);
          return TRUE;
        case IDCANCEL:
          EndCallNotes(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// The preset number may be null, which leaves the edit empty; otherwise it must stay valid while
// the dialog is set up. Any result but IDOK becomes 0, a failed dialog included.
int ShowPhoneCallDialog(HWND owner, const char* presetNumber) {
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), IDD_PHONE_CALL, owner,
                                         PhoneCallProc, reinterpret_cast<LPARAM>(presetNumber));
  return result == IDOK ? IDOK : 0;
}

int ShowCallNotesDialog(HWND owner, const char* contactName) {
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), IDD_CALL_NOTES, owner,
                                         CallNotesProc, reinterpret_cast<LPARAM>(contactName));
  // Covers a dialog that ended without passing through EndCallNotes; resetting an empty pointer
  // does nothing.
  g_call.projects.reset();
  return result == IDOK ? IDOK : 0;
}
