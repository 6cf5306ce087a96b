/*
 * Shared handling for the item dialogs' controls, kept free of state: each function works from the
 * dialog handle and a control id. The time lists hold text only, so times are turned into entry
 * text to be found or added, and parsed back when read. A list is filled first, then AddTimeToList
 * makes room for a time it lacks, and SelectTimeInList can then find it.
 */
#include "calendar/dialogs/ui/item_dialog_helpers.h"

#include <string>

#include "calendar/dialogs/time_lists.h"
#include "calendar/dialogs/ui/suggestion_dialogs.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/working_day.h"

namespace {

// 200 characters and the terminator; longer input is cut by GetDlgItemTextA.
constexpr int kPercentFieldCapacity = 201;

}  // namespace

// Only the length counts, so a description of blanks enables OK too.
void EnableOkForDescription(HWND dialog, int description) {
  EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLengthA(GetDlgItem(dialog, description)) > 0);
}

// A false from save leaves the dialog open with its input. As save is a plain function pointer, it
// must find its data through the dialog handle. Other notifications of the description are also
// reported as handled.
bool OnItemDialogCommand(HWND dialog, WPARAM wParam, int description, bool (*save)(HWND dialog)) {
  const int id = LOWORD(wParam);
  if (id == description) {
    if (HIWORD(wParam) == EN_CHANGE) EnableOkForDescription(dialog, description);
    return true;
  }
  if (id == IDOK) {
    if (IsWindowEnabled(GetDlgItem(dialog, IDOK)) && save(dialog)) EndDialog(dialog, 1);
    return true;
  }
  if (id == IDCANCEL) {
    EndDialog(dialog, 0);
    return true;
  }
  return false;
}

bool TakeSuggestion(HWND dialog, int section, int description) {
  char text[kSuggestionBufferSize] = {};
  if (ChooseSuggestion(dialog, section, text) != 1) return false;
  SetDlgItemTextA(dialog, description, text);
  // A multiline edit sends no EN_CHANGE when its text is set by the program, so OK is enabled here
  // directly.
  EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
  return true;
}

// Takes year, month, day, while FormatShortDate wants day, month, year; keep the swap when
// changing either call.
void SetDateText(HWND dialog, int control, int year, int month, int day) {
  char text[32];
  FormatShortDate(text, sizeof text, day, month, year);
  SetDlgItemTextA(dialog, control, text);
}

void FillWorkingTimeList(HWND dialog, int control) {
  HWND list = GetDlgItem(dialog, control);
  // Clears old entries so that a second call does not double the list; the selection goes with
  // them.
  SendMessageA(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : WorkingTimeListEntries(ReadCalendarOptions())) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
}

void SelectTimeInList(HWND dialog, int control, int hour, int minute, int flag) {
  ClockTime time{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                 static_cast<std::int8_t>(flag)};
  std::string text = TimeListText(time);
  HWND list = GetDlgItem(dialog, control);
  // Start index -1 makes the search cover the whole list from its first entry.
  LRESULT index = text.empty() ? CB_ERR
                               : SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(list, CB_SETCURSEL, index == CB_ERR ? 0 : static_cast<WPARAM>(index), 0);
}

// Relies on the list being in ascending order and inserts before the first later entry. With
// entries from 08:00 am (480 minutes), 07:30 am (450) goes to place 0; a time later than all
// entries ends at place count, the end of the list. A time already listed is not added twice.
void AddTimeToList(HWND dialog, int control, int hour, int minute, int flag) {
  ClockTime time{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                 static_cast<std::int8_t>(flag)};
  std::string text = TimeListText(time);
  HWND list = GetDlgItem(dialog, control);
  if (text.empty() || SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(text.c_str())) != CB_ERR)
    return;
  int minutes = MinutesOfDay(time);
  LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
  LRESULT place = 0;
  for (; place < count; ++place) {
    char entry[32] = {};
    SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(place), reinterpret_cast<LPARAM>(entry));
    ClockTime other;
    if (ParseTimeListText(entry, &other) && MinutesOfDay(other) > minutes) break;
  }
  SendMessageA(list, CB_INSERTSTRING, static_cast<WPARAM>(place),
               reinterpret_cast<LPARAM>(text.c_str()));
}

bool ReadTimeListSelection(HWND dialog, int control, std::int8_t* hour, std::int8_t* minute,
                           std::int8_t* flag) {
  HWND list = GetDlgItem(dialog, control);
  LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return false;
  LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  // Keeps the entry within the 72-byte buffer below, terminator included.
  if (length == CB_ERR || length > 64) return false;
  char text[72] = {};
  SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  ClockTime time;
  // Parsed into a local first, so the outputs stay untouched when the entry is not a time.
  if (!ParseTimeListText(text, &time)) return false;
  *hour = time.hour;
  *minute = time.minute;
  *flag = time.flag;
  return true;
}

int ReadPercentField(HWND dialog, int control) {
  char text[kPercentFieldCapacity] = {};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return ParsePercentText(text);
}

void ShowPercentField(HWND dialog, int control, int value) {
  SetDlgItemTextA(dialog, control, PercentText(value).c_str());
}

void OpenDialogHelp(HWND dialog, int keywordId) {
  std::string keyword = LoadTextString(keywordId);
  OpenHelpTopic(dialog, "orvane.hlp", HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword.c_str()));
}
