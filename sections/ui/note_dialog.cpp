// "Notes": the editor of one note of the Notes section. The text and title are shown on the
// note's paper colour; an edited note stays in its own folder unless the user picks another.
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/section_item_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/records/note_colors.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/note_global.h"
#include "store/sections/note_store.h"

namespace {

// Longest text in characters, without the NUL. Buffers are one byte larger, so a full text of
// 29999 characters takes 30000 bytes.
constexpr int kNoteTextLimit = 29999;
// The position in this table is the colour number kept in the record and the index of the combo
// box entry, so reordering the names would change the meaning of stored notes.
constexpr const char* kColourNames[] = {"Yellow", "Green", "Pink", "Blue", "White"};
constexpr int kColourCount = 5;

// State of one run of the dialog. It lives on the stack of ShowNoteDialog, and the window holds a
// plain pointer to it, which is enough because the dialog is modal.
struct NoteCall {
  bool edit = false;
  NoteRecord record{};
  // The note as it was opened. It stays unchanged while record is edited, because ReplaceNote
  // needs the earlier version and the move of links compares the two positions.
  NoteRecord old{};
  std::vector<char> text = std::vector<char>(kNoteTextLimit + 1, '\0');
  // Owned here: MakeBrush replaces it on a colour change and WM_DESTROY deletes it.
  HBRUSH brush = nullptr;
};

// Null until WM_INITDIALOG has stored the pointer; messages that arrive earlier must allow for
// that.
NoteCall* NoteCallOf(HWND dialog) {
  return reinterpret_cast<NoteCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void MakeBrush(NoteCall* call) {
  if (call->brush) DeleteObject(call->brush);
  call->brush = CreateSolidBrush(GetNoteColor(call->record.colour));
}

// OK is available only while both text and title have at least one character.
void FollowTexts(HWND dialog) {
  bool filled = GetWindowTextLengthA(GetDlgItem(dialog, IDC_NOTE_ITEM_TEXT)) > 0 &&
                GetWindowTextLengthA(GetDlgItem(dialog, IDC_NOTE_ITEM_TITLE)) > 0;
  EnableWindow(GetDlgItem(dialog, IDOK), filled);
}

// The folders in use, each entry carrying its folder number; selects the folder's entry.
void FillFolders(HWND dialog, int folder) {
  HWND list = GetDlgItem(dialog, IDC_NOTE_ITEM_FOLDER);
  ForEachNoteFolder([list, folder](int number, const NoteFolder& entry) {
    // A name that fills its whole field may have no NUL, so the length is bounded by the field's
    // size.
    std::string name(entry.name, strnlen(entry.name, sizeof entry.name));
    LRESULT index = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (index < 0) return;
    // The entry's index need not equal the folder number, so SaveNote reads the number back from
    // the item data.
    SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(index), number);
    if (number == folder) SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  });
  // When no entry matched the folder, the first one is chosen. With an empty list nothing is
  // selected and SaveNote refuses.
  if (SendMessageA(list, CB_GETCURSEL, 0, 0) < 0) SendMessageA(list, CB_SETCURSEL, 0, 0);
}

// The pointer is stored first, since filling the controls already sends messages whose handlers
// read it. Colour and date are put right before the brush, the combo box and the date text are
// made from them.
void InitNoteDialog(HWND dialog, NoteCall* call) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  NoteRecord& note = call->record;
  SendDlgItemMessageA(dialog, IDC_NOTE_ITEM_TEXT, EM_LIMITTEXT, kNoteTextLimit, 0);
  SendDlgItemMessageA(dialog, IDC_NOTE_ITEM_TITLE, EM_LIMITTEXT, kNoteTitleLength, 0);
  if (HFONT font = Shell().fonts.list())
    SendDlgItemMessageA(dialog, IDC_NOTE_ITEM_DATE, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                        FALSE);
  HWND colours = GetDlgItem(dialog, IDC_NOTE_ITEM_COLOUR);
  for (const char* name : kColourNames)
    SendMessageA(colours, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  // A colour outside 0 to 4 has no entry in the list: a stored 7, for example, becomes
  // kNoteYellow.
  if (note.colour < 0 || note.colour >= kColourCount) note.colour = kNoteYellow;
  if (GetDayIndex(note.year, note.month, note.day) == -1)
    GetToday(&note.year, &note.month, &note.day);
  FillFolders(dialog, call->edit ? note.folder : GetCurrentNoteFolder());
  SendMessageA(colours, CB_SETCURSEL, static_cast<WPARAM>(note.colour), 0);
  MakeBrush(call);
  SetDateText(dialog, IDC_NOTE_ITEM_DATE, note.year, note.month, note.day);
  SetDlgItemTextA(dialog, IDC_NOTE_ITEM_TITLE,
                  std::string(note.title, strnlen(note.title, sizeof note.title)).c_str());
  SetDlgItemTextA(dialog, IDC_NOTE_ITEM_TEXT, call->text.data());
  // Comes after the texts are set, because setting them can run FollowTexts through EN_CHANGE. A
  // new note starts with OK disabled although its title is filled; the first typed character
  // enables it.
  EnableWindow(GetDlgItem(dialog, IDOK), call->edit);
  SetFocus(GetDlgItem(dialog, IDC_NOTE_ITEM_TEXT));
}

void DrawColourEntry(const DRAWITEMSTRUCT& item) {
  // An item number of -1 means there is no entry to draw, as when nothing is selected.
  if (item.itemID == static_cast<UINT>(-1)) return;
  RECT r = item.rcItem;
  HBRUSH paper = CreateSolidBrush(GetNoteColor(static_cast<int>(item.itemID)));
  FillRect(item.hDC, &r, paper);
  DeleteObject(paper);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, RGB(0, 0, 0));
  RECT text = {r.left + 4, r.top, r.right, r.bottom};
  if (item.itemID < kColourCount)
    DrawTextA(item.hDC, kColourNames[item.itemID], -1, &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (item.itemState & ODS_SELECTED) DrawFocusRect(item.hDC, &r);
}

// OK: true when the note was stored.
bool SaveNote(HWND dialog) {
  // The fields are read straight into the call's record and buffer, then stored as a replacement
  // or a new note. A failure leaves the dialog open with the user's text, and call->old is
  // untouched, so OK can be tried again.
  NoteCall* call = NoteCallOf(dialog);
  NoteRecord& note = call->record;
  HWND folders = GetDlgItem(dialog, IDC_NOTE_ITEM_FOLDER);
  LRESULT index = SendMessageA(folders, CB_GETCURSEL, 0, 0);
  if (index < 0) return false;
  const int folder = static_cast<int>(SendMessageA(folders, CB_GETITEMDATA, index, 0));
  GetDlgItemTextA(dialog, IDC_NOTE_ITEM_TEXT, call->text.data(), kNoteTextLimit + 1);
  // Cleared first, so that no bytes of a longer earlier title stay behind the new one's NUL.
  std::memset(note.title, 0, sizeof note.title);
  GetDlgItemTextA(dialog, IDC_NOTE_ITEM_TITLE, note.title, kNoteTitleLength + 1);
  // The NUL counts as part of the stored text: "abc" is stored with length 4.
  const auto length = static_cast<std::int32_t>(std::strlen(call->text.data()) + 1);
  NoteStore& store = TheNoteStore();
  if (call->edit) {
    SetSyncStampState(&note.stamp, kStampEdited);
    note.folder = static_cast<std::uint8_t>(folder);
    std::int32_t restored = -1;
    if (store.ReplaceNote(call->old, &note, call->text.data(), length, &restored) != 1) {
      MessageBeep(MB_ICONHAND);
      return false;
    }
    // Links find the note by its id and record position. If the replacement was stored at another
    // position, they must be moved along; a linkField of -1 means there are none.
    if (note.linkField != -1 && note.recordPosition != call->old.recordPosition)
      MoveItemLinks(kSectionNotes, note.id, note.recordPosition);
  } else {
    InitSyncStamp(&note.stamp);
    if (store.InsertNote(&note, call->text.data(), length, folder, true) != 1) {
      MessageBeep(MB_ICONHAND);
      return false;
    }
  }
  return true;
}

INT_PTR CALLBACK NoteDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NoteCall* call = NoteCallOf(dialog);
  switch (message) {
    case WM_INITDIALOG:
      InitNoteDialog(dialog, reinterpret_cast<NoteCall*>(lParam));
      return FALSE;  // the text has the focus
    case WM_CTLCOLOREDIT: {
      int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (!call || !call->brush || (id != IDC_NOTE_ITEM_TEXT && id != IDC_NOTE_ITEM_TITLE))
        return FALSE;
      // The background colour covers the cells behind the characters and the returned brush the
      // rest of the box, so both must use the same colour.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetNoteColor(call->record.colour));
      return reinterpret_cast<INT_PTR>(call->brush);
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != IDC_NOTE_ITEM_COLOUR) return FALSE;
      DrawColourEntry(*item);
      return TRUE;
    }
    case WM_COMMAND: {
      int code = HIWORD(wParam);
      switch (LOWORD(wParam)) {
        case IDC_NOTE_ITEM_TEXT:
        case IDC_NOTE_ITEM_TITLE:
          if (code == EN_CHANGE) FollowTexts(dialog);
          return TRUE;
        case IDC_NOTE_ITEM_COLOUR:
          if (code == CBN_SELCHANGE) {
            LRESULT colour = SendDlgItemMessageA(dialog, IDC_NOTE_ITEM_COLOUR, CB_GETCURSEL, 0, 0);
            if (colour >= 0 && colour < kColourCount)
              call->record.colour = static_cast<std::int8_t>(colour);
            // The brush is replaced before the repaint, so the edit boxes are painted with the new
            // colour.
            MakeBrush(call);
            InvalidateRect(dialog, nullptr, TRUE);
          }
          return TRUE;
        case IDC_NOTE_ITEM_DATE: {
          NoteRecord& note = call->record;
          // The picker works on copies, so a cancelled choice leaves the record's date alone.
          int year = note.year, month = note.month, day = note.day;
          if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) == 1) {
            note.year = year, note.month = month, note.day = day;
            SetDateText(dialog, IDC_NOTE_ITEM_DATE, year, month, day);
          }
          return TRUE;
        }
        case IDOK:
          // IDOK can arrive without a click on the button, so its enabled state is checked here
          // too. The dialog closes only after the note was stored.
          if (IsWindowEnabled(GetDlgItem(dialog, IDOK)) && SaveNote(dialog)) EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      if (call && call->brush) {
        DeleteObject(call->brush);
        call->brush = nullptr;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

// A null record means a new note, otherwise a copy of the given one is edited and the caller's
// stays as it was. Returns 1 when a note was stored, 0 on cancel, refusal or failure.
int ShowNoteDialog(HWND owner, const NoteRecord* record, const char* text, int) {
  if (RefusedWhileLinking(Shell().frame)) return 0;
  NoteCall call;
  // At most 29999 bytes go into a zeroed buffer of 30000, so a longer text is cut and still ends
  // in a NUL.
  if (text) std::strncpy(call.text.data(), text, kNoteTextLimit);
  if (record) {
    call.edit = true;
    call.record = *record;
    call.old = *record;
  } else {
    call.record.linkField = -1;
    GetToday(&call.record.year, &call.record.month, &call.record.day);
    std::strncpy(call.record.title, "Untitled", kNoteTitleLength);
  }
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_NOTE_ITEM),
                                   owner, NoteDialogProc, reinterpret_cast<LPARAM>(&call));
  if (result != 1) return 0;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // The store was given this record by pointer, so it is shown with the position it was stored at.
  ShowStoredRecord(kSectionNotes, &call.record);
  PlayEventSound(1);
  SetCursor(old);
  return 1;
}

void ShowNoteDialog(HWND owner) {
  ShowNoteDialog(owner, nullptr, nullptr, -1);
}
