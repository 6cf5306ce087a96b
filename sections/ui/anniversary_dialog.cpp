// "Anniversary": the editor of one anniversary, its text, day and month and one of seven icons.
// An edit stores the new anniversary before the old one leaves its month chain, so that a
// failed store loses nothing.
#include <cstdio>
#include <cstring>
#include <string>

#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/section_item_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/anniversary_store.h"

namespace {

constexpr int kDescriptionLimit = 1000;
constexpr int kDescriptionRead = 1023;  // 1022 characters and the NUL

// One call's data, shared between ShowAnniversaryDialog and the dialog procedure. It sits on the
// caller's stack, which works because the dialog is modal.
struct AnniversaryCall {
  bool edit = false;
  AnniversaryRecord record{-1, -1, -1, kLastAnniversaryIcon};
  // The record as it was opened, position included; used only when edit is set.
  AnniversaryRecord old{};
  std::string text;
};

// Valid only after OnInit has stored the pointer, so earlier messages must not use it.
AnniversaryCall* CallOf(HWND dialog) {
  return reinterpret_cast<AnniversaryCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

int CurrentYear() {
  int year, month, day;
  GetToday(&year, &month, &day);
  return year;
}

// The record holds no year here; the caller supplies the one to show.
void ShowDate(HWND dialog, int year) {
  const AnniversaryRecord& r = CallOf(dialog)->record;
  SetDateText(dialog, IDC_ANNIVERSARY_ITEM_DATE, year, r.month, r.day);
}

// The pointer must be stored first, because ShowDate reads the record through CallOf. The record
// is then repaired before anything is shown from it.
void OnInit(HWND dialog, AnniversaryCall* call) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  SendDlgItemMessageA(dialog, IDC_ANNIVERSARY_ITEM_TEXT, EM_LIMITTEXT, kDescriptionLimit, 0);
  if (HFONT font = Shell().fonts.list())
    SendDlgItemMessageA(dialog, IDC_ANNIVERSARY_ITEM_DATE, WM_SETFONT,
                        reinterpret_cast<WPARAM>(font), FALSE);
  AnniversaryRecord& r = call->record;
  // An icon out of range would leave no button lit, so the last one is taken.
  if (r.icon < kFirstAnniversaryIcon || r.icon > kLastAnniversaryIcon)
    r.icon = kLastAnniversaryIcon;
  // Also a preset of -1 and 29 February outside leap years.
  if (GetDayIndex(CurrentYear(), r.month, r.day) == -1) {
    int year;
    // Replaces only month and day; the year has no place in the record and is dropped.
    GetToday(&year, &r.month, &r.day);
  }
  SetDlgItemTextA(dialog, IDC_ANNIVERSARY_ITEM_TEXT, call->text.c_str());
  ShowDate(dialog, CurrentYear());
  // An anniversary without text cannot be confirmed when the dialog opens.
  EnableWindow(GetDlgItem(dialog, IDOK), !call->text.empty());
  SetFocus(GetDlgItem(dialog, IDC_ANNIVERSARY_ITEM_TEXT));
}

// Icon button n (1..7): "BMP_ANNIVER<n>B" while it shows the chosen icon or is pressed, else
// "BMP_ANNIVER<n>A", recoloured to the system's button colours.
void DrawIconButton(const DRAWITEMSTRUCT& item, int chosenIcon) {
  // Buttons are numbered from their control ids, which must be consecutive. The third button gives
  // number 3 and, when lit, the picture "BMP_ANNIVER3B".
  const int number = static_cast<int>(item.CtlID) - IDC_ANNIVERSARY_ITEM_ICON1 + 1;
  const bool lit =
      number + kFirstAnniversaryIcon - 1 == chosenIcon || (item.itemState & ODS_SELECTED) != 0;
  char name[24];
  std::snprintf(name, sizeof name, "BMP_ANNIVER%d%c", number, lit ? 'B' : 'A');
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  HBITMAP bitmap = LoadBitmapPicture(GetModuleHandleA(nullptr), name);
  if (!bitmap) return;
  // The order of the replacements matters. In a lit button grey becomes white here and the next
  // call turns that white into the system's highlight colour; swapped, it would stay plain white.
  ReplaceBitmapColor(bitmap, RGB(192, 192, 192),
                     lit ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
  ReplaceBitmapColor(bitmap, RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT));
  ReplaceBitmapColor(bitmap, RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW));
  DrawBitmap(item.hDC, bitmap, item.rcItem.left, item.rcItem.top);
  // The bitmap is loaded anew for each drawing, so it has to be released here.
  DeleteObject(bitmap);
}

// The picker opens in the year of AnniversaryPeriod. 29 February does not exist in a common year,
// so the picker then starts at the 1st. The year picked only affects the date shown; month and day
// go into the record, and cancelling changes nothing.
void OnPickDate(HWND dialog) {
  AnniversaryRecord& r = CallOf(dialog)->record;
  int year = AnniversaryPeriod.year, month = r.month, day = r.day;
  if (GetDayIndex(year, month, day) == -1) day = 1;
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  r.month = month, r.day = day;
  ShowDate(dialog, year);
}

// OK: true when the anniversary was stored.
bool SaveAnniversary(HWND dialog) {
  AnniversaryCall* call = CallOf(dialog);
  std::string text = GetItemText(dialog, IDC_ANNIVERSARY_ITEM_TEXT, kDescriptionRead);
  // Works in place on the string's buffer and may shorten the text, so the string's size is set
  // again from the NUL.
  StripLineBreaks(text.data());
  text.resize(std::strlen(text.c_str()));
  // The insert works on a copy, so after a failure the dialog still holds the user's record and
  // can try again.
  AnniversaryRecord stored = call->record;
  if (InsertAnniversary(&stored, text.c_str(), static_cast<std::int32_t>(text.size() + 1)) != 1) {
    MessageBeep(MB_ICONHAND);
    return false;
  }
  // Reached only after the new record is stored. It is given the old record, whose position still
  // names the entry being replaced.
  if (call->edit) UpdateAnniversary(call->old);
  call->record = stored;
  return true;
}

// The call data arrives once, as the parameter of WM_INITDIALOG; later messages fetch it through
// CallOf.
INT_PTR CALLBACK AnniversaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<AnniversaryCall*>(lParam));
      return FALSE;  // the text has the focus
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID < IDC_ANNIVERSARY_ITEM_ICON1 || item->CtlID > IDC_ANNIVERSARY_ITEM_ICON7)
        return FALSE;
      DrawIconButton(*item, CallOf(dialog)->record.icon);
      return TRUE;
    }
    case WM_COMMAND: {
      // Runs before the dialog's own ids are tested and receives SaveAnniversary as the action for
      // OK.
      if (OnItemDialogCommand(dialog, wParam, IDC_ANNIVERSARY_ITEM_TEXT, SaveAnniversary))
        return TRUE;
      const int id = LOWORD(wParam);
      if (id >= IDC_ANNIVERSARY_ITEM_ICON1 && id <= IDC_ANNIVERSARY_ITEM_ICON7) {
        CallOf(dialog)->record.icon = id - IDC_ANNIVERSARY_ITEM_ICON1 + kFirstAnniversaryIcon;
        // All seven are redrawn, so the button chosen before loses its lit picture too.
        for (int i = IDC_ANNIVERSARY_ITEM_ICON1; i <= IDC_ANNIVERSARY_ITEM_ICON7; ++i)
          InvalidateRect(GetDlgItem(dialog, i), nullptr, FALSE);
        return TRUE;
      }
      if (id == IDC_ANNIVERSARY_ITEM_DATE) {
        OnPickDate(dialog);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

// With a record the dialog edits, otherwise day and month preset a new anniversary. Returns 1 only
// when one was stored.
int ShowAnniversaryDialog(HWND owner, const AnniversaryRecord* record, const char* text,
                          std::int32_t position, int day, int month) {
  if (RefusedWhileLinking(Shell().frame)) return 0;
  AnniversaryCall call;
  // Reads at most 2023 characters, so a longer text is cut before it reaches the dialog.
  if (text) call.text.assign(text, strnlen(text, 2023));
  if (record) {
    call.edit = true;
    call.record = *record;
    // The position argument wins over the one in the record. It must be set before the copy to
    // old, which the save uses to find the replaced entry.
    call.record.position = position;
    call.old = call.record;
  } else {
    call.record.day = day;
    call.record.month = month;
  }
  INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ANNIVERSARY_ITEM), owner,
                      AnniversaryDialogProc, reinterpret_cast<LPARAM>(&call));
  // Covers a cancelled dialog as well as one that could not be created, for which the call returns
  // 0 or -1.
  if (result != 1) return 0;
  // After a save this is the stored copy, not the record the caller passed in.
  ShowStoredRecord(kSectionAnniversary, &call.record);
  PlayEventSound(1);
  return 1;
}

// A month and day of -1 form no valid date, so OnInit starts the new anniversary on today's date.
void ShowAnniversaryDialog(HWND owner) {
  ShowAnniversaryDialog(owner, nullptr, nullptr, -1, -1, -1);
}
