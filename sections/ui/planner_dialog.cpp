// "Planner": the editor of one planner project, its text, dates, key, row and percentage. A new
// project equal to a stored one is not stored twice; an edit whose text changed is stored
// anew, and the old project is put back when that fails.
#include <cstring>
#include <string>

#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "calendar/dialogs/ui/planner_key_dialogs.h"
#include "calendar/planner_options.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/section_item_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/planner_store.h"

namespace {

constexpr int kDescriptionLimit = 1000;
// Larger than the typing limit, because EM_LIMITTEXT does not shorten text that the program itself
// puts into the box.
constexpr int kDescriptionRead = 1023;  // 1022 characters and the NUL
constexpr int kPercentLimit = 4;
constexpr int kRows = 3;

// Lives on the stack of ShowPlannerDialog for as long as the modal dialog runs. The controls work
// on record, while old and text keep the stored state, to tell whether the text changed and to put
// the project back.
struct PlannerCall {
  bool edit = false;
  PlannerProjectRecord record{};
  PlannerProjectRecord old{};
  std::int32_t oldPosition = -1;
  std::string text;
  // -1 means not given. Each entry is written out because a shorter list would leave zeros, and
  // these would count as given values.
  int presets[kPlannerPresetCount] = {-1, -1, -1, -1, -1, -1, -1, -1};
};

// Null until WM_INITDIALOG has stored the pointer, so it is of use only to messages after that.
PlannerCall* PlannerCallOf(HWND dialog) {
  return reinterpret_cast<PlannerCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void ShowDates(HWND dialog, const PlannerProjectRecord& r) {
  SetDateText(dialog, IDC_PLANNER_ITEM_START, r.startYear, r.startMonth, r.startDay);
  SetDateText(dialog, IDC_PLANNER_ITEM_END, r.endYear, r.endMonth, r.endDay);
}

// One number for each day, so that two dates can be compared with a plain < or >.
int StartIndex(const PlannerProjectRecord& r) {
  return GetDayIndex(r.startYear, r.startMonth, r.startDay);
}
int EndIndex(const PlannerProjectRecord& r) {
  return GetDayIndex(r.endYear, r.endMonth, r.endDay);
}

// A new project: the presets' dates and row, or today and the default duration.
void MakeNewProject(PlannerCall* call) {
  PlannerProjectRecord& r = call->record;
  const int* p = call->presets;
  bool datesGiven = true;
  // All six date numbers or none: a single -1 among them drops the rest, and the project starts
  // today.
  for (int i = kPlannerPresetStartDay; i <= kPlannerPresetEndYear; ++i)
    if (p[i] == -1) datesGiven = false;
  if (datesGiven) {
    r.startDay = p[kPlannerPresetStartDay], r.startMonth = p[kPlannerPresetStartDay + 1];
    r.startYear = p[kPlannerPresetStartDay + 2];
    r.endDay = p[kPlannerPresetEndDay], r.endMonth = p[kPlannerPresetEndDay + 1];
    r.endYear = p[kPlannerPresetEndYear];
  } else {
    GetToday(&r.startYear, &r.startMonth, &r.startDay);
    r.endYear = r.startYear, r.endMonth = r.startMonth, r.endDay = r.startDay;
    PlannerOptions options;
    GetPlannerOptions(&options);
    // Counts from 1 because the start day is itself the first day: a duration of 5 takes four
    // steps, from the 10th to the 14th. With 0 or 1 the project ends on the day it starts.
    for (int i = 1; i < options.defaultDuration; ++i)
      if (NextDay(&r.endYear, &r.endMonth, &r.endDay) < 0) break;
  }
  r.key = 1;
  r.percentComplete = 0;
  // The preset row is not checked against the range here; InitPlannerDialog shows anything outside
  // 1 to 3 as row 1.
  r.row = static_cast<std::int8_t>(p[kPlannerPresetRow] != -1 ? p[kPlannerPresetRow] : 1);
  r.linkField = -1;
}

void InitPlannerDialog(HWND dialog, PlannerCall* call) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  if (HFONT font = Shell().fonts.list()) {
    for (int id : {IDC_PLANNER_ITEM_START, IDC_PLANNER_ITEM_END})
      SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  SendDlgItemMessageA(dialog, IDC_PLANNER_ITEM_TEXT, EM_LIMITTEXT, kDescriptionLimit, 0);
  SendDlgItemMessageA(dialog, IDC_PLANNER_ITEM_PERCENT, EM_LIMITTEXT, kPercentLimit, 0);
  // Must come before the controls are filled, since they are set from the record that this
  // completes.
  if (!call->edit) MakeNewProject(call);
  PlannerProjectRecord& r = call->record;
  HWND rows = GetDlgItem(dialog, IDC_PLANNER_ITEM_ROW);
  for (const char* row : {"Row 1", "Row 2", "Row 3"})
    SendMessageA(rows, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
  const int row = r.row < 1 || r.row > kRows ? 1 : r.row;
  SendMessageA(rows, CB_SETCURSEL, static_cast<WPARAM>(row - 1), 0);
  ShowPercentField(dialog, IDC_PLANNER_ITEM_PERCENT, r.percentComplete);
  SetDlgItemTextA(dialog, IDC_PLANNER_ITEM_TEXT, call->text.c_str());
  ShowDates(dialog, r);
  HWND keys = GetDlgItem(dialog, IDC_PLANNER_ITEM_KEY);
  // The entries carry no text. Their number is what counts, as WM_DRAWITEM has each one drawn by
  // DrawPlannerKeyItem.
  for (int key = 0; key < kPlannerKeyCount; ++key) SendMessageA(keys, CB_ADDSTRING, 0, 0);
  // Keys count from 1 and entries from 0, so key 3 selects entry 2. A key that the list does not
  // have gives CB_ERR, and the first entry is taken.
  if (SendMessageA(keys, CB_SETCURSEL, static_cast<WPARAM>(r.key - 1), 0) == CB_ERR)
    SendMessageA(keys, CB_SETCURSEL, 0, 0);
  SetFocus(keys);
}

// "&Key...": the key list on the current entry; the chosen key becomes the entry.
void OnChooseKey(HWND dialog) {
  HWND keys = GetDlgItem(dialog, IDC_PLANNER_ITEM_KEY);
  int key = static_cast<int>(SendMessageA(keys, CB_GETCURSEL, 0, 0));
  if (key < 0) key = 0;
  // A result of 0 leaves the entry as it was: the && then keeps CB_SETCURSEL from being sent.
  if (ChoosePlannerKey(dialog, &key) != 0 &&
      SendMessageA(keys, CB_SETCURSEL, static_cast<WPARAM>(key), 0) == CB_ERR)
    SendMessageA(keys, CB_SETCURSEL, 0, 0);
  InvalidateRect(keys, nullptr, TRUE);  // names and colours may have changed
  SetFocus(keys);
}

void OnPickDate(HWND dialog, bool start) {
  PlannerProjectRecord& r = PlannerCallOf(dialog)->record;
  int year = start ? r.startYear : r.endYear;
  int month = start ? r.startMonth : r.endMonth;
  int day = start ? r.startDay : r.endDay;
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  if (start) {
    r.startYear = year, r.startMonth = month, r.startDay = day;
    // The other end is pulled along so that the project does not end before it starts: with 10 to
    // 15 set, picking 20 as the start gives 20 to 20. The branch for the end does the same the
    // other way round.
    if (StartIndex(r) > EndIndex(r)) r.endYear = year, r.endMonth = month, r.endDay = day;
  } else {
    r.endYear = year, r.endMonth = month, r.endDay = day;
    if (EndIndex(r) < StartIndex(r)) r.startYear = year, r.startMonth = month, r.startDay = day;
  }
  ShowDates(dialog, r);
}

// Stores the edit whose text changed: the old project goes and the new one takes its id; when
// the new one cannot be stored the old one is put back. False then.
bool ReplaceProject(PlannerCall* call, const std::string& text) {
  // The old project goes first because the new record is a copy of it and has the same id. If it
  // cannot be deleted, nothing has changed yet.
  if (DeletePlannerProject(call->old.id) != 1) return false;
  std::int32_t position = -1;
  if (InsertPlannerProject(&call->record, text.c_str(), static_cast<std::int32_t>(text.size() + 1),
                           &position) != 1) {
    // A copy is inserted, together with the text the dialog was opened with, so call->old stays as
    // it was.
    PlannerProjectRecord old = call->old;
    InsertPlannerProject(&old, call->text.c_str(), static_cast<std::int32_t>(call->text.size() + 1),
                         nullptr);
    return false;
  }
  // Links have to follow only if the project has some and its record came to lie elsewhere than
  // before.
  if (call->record.linkField != -1 && position != call->oldPosition)
    MoveItemLinks(kSectionPlanner, call->record.id, position);
  return true;
}

// OK: true when the dialog may close.
bool SaveProject(HWND dialog) {
  PlannerCall* call = PlannerCallOf(dialog);
  PlannerProjectRecord& r = call->record;
  // OnPickDate keeps the dates in order, but those from a stored record or the presets reach this
  // point unchecked if the user did not pick any.
  if (EndIndex(r) < StartIndex(r)) {
    ShowInfoById(dialog, IDS_START_NOT_BEFORE_END);
    return false;
  }
  LRESULT key = SendDlgItemMessageA(dialog, IDC_PLANNER_ITEM_KEY, CB_GETCURSEL, 0, 0);
  // Back from entry to key: entry 0 is stored as key 1, and so is a list without a selection.
  r.key = static_cast<std::int8_t>(key >= 0 ? key + 1 : 1);
  r.percentComplete = static_cast<std::int8_t>(ReadPercentField(dialog, IDC_PLANNER_ITEM_PERCENT));
  LRESULT row = SendDlgItemMessageA(dialog, IDC_PLANNER_ITEM_ROW, CB_GETCURSEL, 0, 0);
  r.row = static_cast<std::int8_t>(row >= 0 && row < kRows ? row + 1 : kRows);
  std::string text = GetItemText(dialog, IDC_PLANNER_ITEM_TEXT, kDescriptionRead);
  StripLineBreaks(text.data());
  // StripLineBreaks works inside the buffer and cannot change the string's own size, so that is
  // cut back to the first NUL. Otherwise the comparison and the length below would count leftover
  // characters.
  text.resize(std::strlen(text.c_str()));
  // The stored length includes the NUL: "abc" counts as 4.
  const auto length = static_cast<std::int32_t>(text.size() + 1);
  if (!call->edit) {
    // 0 means that an equal project is stored already; the dialog then stays open and nothing is
    // added.
    if (FindPlannerDuplicate(r, text.c_str(), length) == 0) return false;
    return AddImportedPlannerProject(&r, text.c_str(), length) == 1;
  }
  // With the same text the record is updated where it lies, so its links need no move. The
  // comparison uses the stripped text, so a stored text with line breaks counts as changed.
  if (text == call->text) return UpdatePlannerProject(r) == 1;
  if (!ReplaceProject(call, text)) {
    MessageBeep(MB_ICONHAND);
    return false;
  }
  return true;
}

INT_PTR CALLBACK PlannerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPlannerDialog(dialog, reinterpret_cast<PlannerCall*>(lParam));
      return FALSE;  // the key list has the focus
    // Windows can send this before WM_INITDIALOG, when PlannerCallOf still gives null, so the
    // answer must not depend on the call's data.
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item->CtlID != IDC_PLANNER_ITEM_KEY) return FALSE;
      item->itemHeight = kPlannerKeyItemHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != IDC_PLANNER_ITEM_KEY) return FALSE;
      DrawPlannerKeyItem(*item);
      return TRUE;
    }
    case WM_COMMAND: {
      // The shared handler sees each command first and is given SaveProject for OK; the switch
      // below gets what it does not take.
      if (OnItemDialogCommand(dialog, wParam, IDC_PLANNER_ITEM_TEXT, SaveProject)) return TRUE;
      const int code = HIWORD(wParam);
      switch (LOWORD(wParam)) {
        case IDC_PLANNER_ITEM_START:
        case IDC_PLANNER_ITEM_END:
          OnPickDate(dialog, LOWORD(wParam) == IDC_PLANNER_ITEM_START);
          return TRUE;
        case IDC_PLANNER_ITEM_PERCENT:
          // On leaving the field its content is read and written back, so the user sees the number
          // that SaveProject would read from it.
          if (code == EN_KILLFOCUS)
            ShowPercentField(dialog, IDC_PLANNER_ITEM_PERCENT,
                             ReadPercentField(dialog, IDC_PLANNER_ITEM_PERCENT));
          return TRUE;
        case IDC_PLANNER_ITEM_SUGGESTIONS:
          TakeSuggestion(dialog, kSectionPlanner, IDC_PLANNER_ITEM_TEXT);
          return TRUE;
        case IDC_PLANNER_ITEM_KEYS:
          OnChooseKey(dialog);
          return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

int ShowPlannerDialog(HWND owner, const PlannerProjectRecord* record, const char* text,
                      const int* presets, int flag) {
  if (RefusedWhileLinking(Shell().frame)) return 0;
  PlannerCall call;
  // At most 2023 characters are taken, and strnlen does not look further for the NUL.
  if (text) call.text.assign(text, strnlen(text, 2023));
  if (presets) std::memcpy(call.presets, presets, sizeof call.presets);
  if (record) {
    call.edit = true;
    call.record = *record;
    call.old = *record;
    // For an edit the presets bring the position of the stored record; without presets it stays
    // -1.
    call.oldPosition = call.presets[kPlannerPresetPosition];
  }
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PLANNER_ITEM),
                                   owner, PlannerDialogProc, reinterpret_cast<LPARAM>(&call));
  // Only 1 counts as stored. Cancelling ends here, and so does a dialog that could not be opened,
  // for which DialogBoxParam gives -1.
  if (result != 1) return 0;
  ShowStoredRecord(kSectionPlanner, &call.record);
  if (flag) PlayEventSound(1);
  return 1;
}

// The plain new project: no record, text or presets, so it starts today in row 1, and storing it
// plays the sound.
void ShowPlannerDialog(HWND owner) {
  ShowPlannerDialog(owner, nullptr, nullptr, nullptr, 1);
}
