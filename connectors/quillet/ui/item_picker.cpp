// The item picker (dialog 1000): every item of the folder in an owner-drawn list with its check
// mark, the selected item's details, all checked or none, another folder of the same kind; and
// the read-error dialog (1001) with the positions of the items that could not be read.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "connectors/quillet/picker_texts.h"
#include "connectors/quillet/ui/quillet_ids.h"
#include "connectors/quillet/ui/quillet_state.h"
#include "store/records/mail_records.h"

namespace {

// The fill starts from this timer and not from WM_INITDIALOG, so the dialog can be on screen
// before the blocking read of the folder begins.
constexpr UINT_PTR kFillTimer = 100;
constexpr UINT kFillDelayMs = 300;
constexpr int kCheckColumn = 15;  // a click this near the list's left edge toggles the mark
constexpr int kSecondColumn = 70;
// This and the tables below are indexed by state.kind, so a new kind needs an entry in each. The
// two numberings differ: kind 1 expects type 2 and kind 2 expects type 1.
constexpr int kFolderItemTypes[] = {0, 2, 1, 3, 5};  // DefaultItemType by kind
// Put into the IDS_NO_ROOM message to tell which fill ran out of memory.
constexpr const char* kFillNames[] = {"", "_refreshContacts", "_refreshCalendar", "_refreshTasks",
                                      "_refreshNotes"};
constexpr const char* kKindBitmaps[] = {"", "bmp_contact.bmp", "bmp_cal.bmp", "bmp_tasks.bmp",
                                        "bmp_notes.bmp"};
// Pixels between the top of the row and the top of the kind's bitmap.
constexpr int kKindBitmapDrop[] = {0, 2, 1, 1, 1};

// One slot holds the saved cursor, so WaitCursor calls must not nest: a second call would save the
// hourglass itself, and the outer RestoreCursor would leave it showing.
HCURSOR g_previousCursor = nullptr;
void WaitCursor() {
  g_previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
}
void RestoreCursor() {
  SetCursor(g_previousCursor);
}

// Each kind has its own list. The reference is chosen by the kind at the moment of the call, so a
// kept reference does not follow a later change of state.kind.
PickedList& List() {
  QuilletState& state = Quillet();
  return state.lists[state.kind];
}

// Draws a "BMP" resource of the library (a bitmap file) at its own size.
void DrawBitmapResource(HDC dc, const char* name, int x, int y) {
  HRSRC found = FindResourceA(Quillet().instance, name, QUILLET_BITMAP_TYPE);
  HGLOBAL loaded = found ? LoadResource(Quillet().instance, found) : nullptr;
  const auto* file = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
  // Both headers must fit before they are read. A missing or shorter resource draws nothing, and
  // the rest of the row or window is still painted.
  if (!file || SizeofResource(Quillet().instance, found) <
                   sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
    return;
  const auto* header = reinterpret_cast<const BITMAPFILEHEADER*>(file);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file + sizeof(BITMAPFILEHEADER));
  // A top-down bitmap stores its height as a negative number, while the drawing call needs the
  // plain count of lines.
  int width = info->bmiHeader.biWidth, height = std::abs(info->bmiHeader.biHeight);
  // The resource holds a whole bitmap file, so bfOffBits counts from its first byte, not from the
  // info header.
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), file + header->bfOffBits, info, DIB_RGB_COLORS);
}

void PaintPickerHeader(HWND dialog, HDC dc) {
  QuilletState& state = Quillet();
  RECT band;
  // The header control is hidden by OnInit and serves only as a place marker: its rectangle says
  // where the dialog itself paints the band.
  GetWindowRect(GetDlgItem(dialog, IDC_PICKER_HEADER), &band);
  // Treats the RECT as two points and converts both corners from screen to dialog coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&band), 2);
  FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  FrameRect(dc, &band, grey);
  DeleteObject(grey);
  std::string name;
  bool itemsHeld = false;
  int total = 0;
  if (state.folder) {
    // Errors are caught here, not passed to Guarded, so a failed read during painting does not end
    // the dialog. If Name succeeds and Count fails, the name is still shown, with itemsHeld false.
    try {
      name = state.folder.GetText(L"Name");
      if (state.items) {
        itemsHeld = true;
        total = static_cast<int>(state.items.GetNumber(L"Count"));
      }
    } catch (const MailClientError&) {
      itemsHeld = false;
    }
  } else {
    name = LoadQuilletText(IDS_PICKER_CAPTION_BASE + state.kind);
  }
  std::string text = PickerHeaderText(name, List().Count(), total, itemsHeld);
  // A negative height asks for 18 units of character height, without the font's internal leading.
  HFONT font =
      CreateFontA(-18, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ oldFont = SelectObject(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text.c_str(), -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetBkMode(dc, oldMode);
  // The font has to leave the device context before it is deleted; a selected font must not be
  // destroyed.
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

void RepaintHeader(HWND dialog) {
  RECT band;
  GetWindowRect(GetDlgItem(dialog, IDC_PICKER_HEADER), &band);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&band), 2);
  // No background erase is asked for, because PaintPickerHeader fills the whole band itself and an
  // erase would only flicker.
  InvalidateRect(dialog, &band, FALSE);
  // Sends WM_PAINT at once. A fill keeps the thread busy without returning to the message loop, so
  // the count would otherwise not move until the end.
  UpdateWindow(dialog);
}

void UpdatePickerButtons(HWND dialog) {
  if (!Quillet().items) return;
  // The marks are drawn by DrawRow from the list's data, so the list box must be told to redraw
  // after marks change.
  InvalidateRect(GetDlgItem(dialog, IDC_PICKER_LIST), nullptr, TRUE);
  WaitCursor();
  int checked = List().CountChecked();
  int unchecked = List().Count() - checked;
  RestoreCursor();
  // With 5 entries and 2 checked both buttons are enabled; with all 5 checked only deselect is. An
  // empty list has nothing unchecked, and its own test keeps select all enabled.
  EnableWindow(GetDlgItem(dialog, IDC_PICKER_SELECT_ALL), unchecked > 0 || List().Count() == 0);
  EnableWindow(GetDlgItem(dialog, IDC_PICKER_DESELECT_ALL), checked > 0);
}

void ShowItemDetails(HWND dialog, int entry) {
  std::string text;
  // An index out of range, such as LB_ERR (-1) when nothing is selected, leaves the text empty and
  // so clears the details.
  if (entry >= 0 && entry < List().Count()) text = ItemDetails(List().kind(), List().Record(entry));
  SetDlgItemTextA(dialog, IDC_PICKER_DETAILS, text.c_str());
}

// Reads the folder's items into the list; a mail-client error escapes to the caller.
void RefreshItemList(HWND dialog) {
  QuilletState& state = Quillet();
  // Position and failures start afresh, so a second folder does not inherit those of the first.
  state.readPosition = 0;
  state.failed.clear();
  WaitCursor();
  HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
  // Row numbers in the list box are used as indexes into the picked list, so both are emptied
  // together.
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  PickedList& picked = List();
  picked.Reset(state.kind);
  int total = static_cast<int>(state.items.GetNumber(L"Count"));
  // Fill is given three callbacks: one asks the mail client for the count again, one reads the
  // next item into a record, and one adds a row and repaints the header.
  PickedList::FillResult result = picked.Fill(
      total, [&] { return static_cast<int>(state.items.GetNumber(L"Count")); },
      [&](void* record) { return ReadNextRawItem(record) == 1; },
      [&] {
        // The string is a placeholder that makes the row exist; what the user sees comes from the
        // record with the same index.
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(" "));
        RepaintHeader(dialog);
      });
  RestoreCursor();
  if (!result.allocated) {
    char text[256];
    // The resource text is the format string, so it must take a string and then an int, in that
    // order.
    std::snprintf(text, sizeof text, LoadQuilletText(IDS_NO_ROOM).c_str(), kFillNames[state.kind],
                  total);
    ShowMailError(dialog, text);
  }
  state.failed = result.failed;
  InvalidateRect(dialog, nullptr, TRUE);
  UpdateWindow(dialog);
  state.readPosition = 0;
  UpdatePickerButtons(dialog);
  // Comes last because the dialog is modal: the finished list and buttons are already up to date
  // behind it.
  if (!state.failed.empty()) ShowReadErrorDialog(dialog, total, picked.Count(), state.failed);
}

// Another folder of the kind, chosen in the mail client's folder chooser: 1 when it and its
// items are held.
int PickOtherFolder(HWND dialog) {
  QuilletState& state = Quillet();
  DispatchRef space = OpenMailNamespace();
  // Leaves the topmost band first, so that the picker does not cover the mail client's chooser.
  SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  DispatchRef chosen = ObjectOf(space.Call(L"PickFolder"));
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Cancelling the chooser gives no object. The old folder, items and list then stay in use.
  if (!chosen) return 0;
  if (chosen.GetNumber(L"DefaultItemType") != kFolderItemTypes[state.kind]) {
    ShowMailErrorById(dialog, IDS_NOT_FOLDER_OF_KIND_BASE + state.kind);
    return 0;
  }
  // Fetched before the state is touched: if this throws, the state still holds the old folder with
  // its own items.
  DispatchRef items = chosen.GetObject(L"Items");
  state.items.Release();
  state.folder = std::move(chosen);
  state.items = std::move(items);
  // By now the old folder is gone. The new one stays held without items, and returning 0 keeps the
  // caller from filling the list.
  if (!state.items) {
    ShowMailErrorById(dialog, IDS_NO_ITEMS);
    return 0;
  }
  // The details still describe an entry of the previous folder, which the coming refresh discards.
  ShowItemDetails(dialog, -1);
  return 1;
}

void DrawRow(const DRAWITEMSTRUCT& draw, bool highlighted) {
  const PickedList& list = List();
  HDC dc = draw.hDC;
  RECT row = draw.rcItem;
  FillRect(dc, &row, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (highlighted) {
    // The highlight starts 33 pixels in, so the check mark (at 2) and the kind's bitmap (at 15)
    // keep their white background. The text starts at 35.
    RECT marked = {row.left + 33, row.top, row.right, row.bottom};
    FillRect(dc, &marked, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
  COLORREF oldColour =
      SetTextColor(dc, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  int oldMode = SetBkMode(dc, TRANSPARENT);
  // For an empty list box itemID is the unsigned form of -1. The cast brings back -1, which the
  // range test below rejects, leaving a blank row.
  int index = static_cast<int>(draw.itemID);
  int x = row.left;
  if (index >= 0 && index < list.Count()) {
    DrawBitmapResource(dc, list.Checked(index) ? "bmp_check.bmp" : "bmp_uncheck.bmp", x + 2,
                       row.top + 3);
    x += 15;
    DrawBitmapResource(dc, kKindBitmaps[list.kind()], x, row.top + kKindBitmapDrop[list.kind()]);
    x += 20;
    PickerRowText text = ItemRowText(list.kind(), list.Record(index));
    RECT first = {x, row.top, row.right, row.bottom};
    DrawTextA(dc, text.first.c_str(), -1, &first, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (list.kind() == kMailCalendar || list.kind() == kMailNotes) {
      RECT second = {x + kSecondColumn, row.top, row.right, row.bottom};
      // Notes may wrap over several lines, so they go without DT_VCENTER, which works only
      // together with DT_SINGLELINE.
      UINT format = list.kind() == kMailNotes ? DT_WORDBREAK | DT_NOPREFIX
                                              : DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
      DrawTextA(dc, text.second.c_str(), -1, &second, format);
    }
  }
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
}

// A full draw of a selected row paints it plain and then highlighted. A selection change paints
// only the new look, and a focus change alone paints nothing.
void DrawPickerItem(const DRAWITEMSTRUCT& draw) {
  if (draw.itemAction & ODA_DRAWENTIRE) DrawRow(draw, false);
  if ((draw.itemState & ODS_SELECTED) && (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
    DrawRow(draw, true);
    return;
  }
  if (!(draw.itemState & ODS_SELECTED) && (draw.itemAction & ODA_SELECT)) DrawRow(draw, false);
}

void OnSelectionChange(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
  int selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  POINT mouse;
  // LBN_SELCHANGE carries no mouse position, so it is asked for here and converted to the list's
  // coordinates. An x of 15 toggles the mark, 16 only selects.
  GetCursorPos(&mouse);
  ScreenToClient(list, &mouse);
  if (selected >= 0 && selected < List().Count() && mouse.x <= kCheckColumn) {
    List().Toggle(selected);
    UpdatePickerButtons(dialog);
  }
  ShowItemDetails(dialog, selected);
}

void OnInit(HWND dialog) {
  int kind = Quillet().kind;
  SetWindowTextA(dialog, LoadQuilletText(IDS_PICKER_CAPTION_BASE + kind).c_str());
  SetDlgItemTextA(dialog, IDC_PICKER_FOLDER,
                  LoadQuilletText(IDS_PICKER_FOLDER_BUTTON_BASE + kind).c_str());
  ShowWindow(GetDlgItem(dialog, IDC_PICKER_HEADER), SW_HIDE);
  List().Reset(kind);
  SetTimer(dialog, kFillTimer, kFillDelayMs, nullptr);
}

// A mail-client error inside the picker ends it; the library's caller shows the error.
template <typename Work>
void Guarded(HWND dialog, Work work) {
  // Exceptions must not leave a window procedure, since system code lies between it and
  // RunItemPicker. The error is therefore kept in the shared state.
  try {
    work();
  } catch (const MailClientError& error) {
    KillTimer(dialog, kFillTimer);
    // A failed picker and a cancelled one both return 0; this flag tells them apart.
    Quillet().pickerFailed = true;
    Quillet().pickerError = error;
    EndDialog(dialog, 0);
  }
}

INT_PTR CALLBACK ItemPickerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return TRUE;
    case WM_TIMER:
      // Without items the timer is left running, so the test repeats every 300 ms until items are
      // held.
      if (wParam != kFillTimer || !Quillet().items) return TRUE;
      // Stopped before the fill, because message boxes shown by the fill run their own message
      // loop, where another tick would start a second fill.
      KillTimer(dialog, kFillTimer);
      // Going topmost and straight back raises the dialog above other windows without keeping it
      // there.
      SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      if (Quillet().frame)
        RedrawWindow(Quillet().frame, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      Guarded(dialog, [&] { RefreshItemList(dialog); });
      return TRUE;
    case WM_PAINT: {
      // BeginPaint and EndPaint stay outside Guarded, so they remain paired when the painting
      // fails.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      Guarded(dialog, [&] { PaintPickerHeader(dialog, dc); });
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wParam == IDC_PICKER_LIST) DrawPickerItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_PICKER_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) OnSelectionChange(dialog);
          return TRUE;
        case IDC_PICKER_SELECT_ALL:
        case IDC_PICKER_DESELECT_ALL:
          if (!Quillet().items) return TRUE;
          WaitCursor();
          // The two buttons share this branch: the comparison is true for select all and false for
          // deselect all.
          List().SetAll(LOWORD(wParam) == IDC_PICKER_SELECT_ALL);
          RestoreCursor();
          UpdatePickerButtons(dialog);
          return TRUE;
        case IDC_PICKER_FOLDER:
          Guarded(dialog, [&] {
            if (PickOtherFolder(dialog) == 1) RefreshItemList(dialog);
          });
          return TRUE;
        case IDOK:
          KillTimer(dialog, kFillTimer);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          KillTimer(dialog, kFillTimer);
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

INT_PTR CALLBACK ReadErrorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // Points to the two strings of ShowReadErrorDialog: the message, then the positions.
    const auto* texts = reinterpret_cast<const std::string*>(lParam);
    SetDlgItemTextA(dialog, IDC_READ_ERROR_TEXT, texts[0].c_str());
    SetDlgItemTextA(dialog, IDC_READ_ERROR_ADDRESS, LoadQuilletText(IDS_SUPPORT_ADDRESS).c_str());
    SetDlgItemTextA(dialog, IDC_READ_ERROR_HINT, LoadQuilletText(IDS_READ_ERROR_HINT).c_str());
    SetDlgItemTextA(dialog, IDC_READ_ERROR_POSITIONS, texts[1].c_str());
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

INT_PTR RunItemPicker(HWND owner) {
  // Cleared on every run, so a failure of an earlier picker is not taken for one of this run.
  Quillet().pickerFailed = false;
  return DialogBoxParamA(Quillet().instance, MAKEINTRESOURCEA(IDD_ITEM_PICKER), owner,
                         ItemPickerDialogProc, 0);
}

void ShowReadErrorDialog(HWND owner, int total, int read, const std::vector<std::int32_t>& failed) {
  char text[2048];
  // The resource text must hold two long conversions, first the items read and then the total; the
  // casts match them.
  std::snprintf(text, sizeof text, LoadQuilletText(IDS_READ_ERROR_TEXT).c_str(),
                static_cast<long>(read), static_cast<long>(total));
  // Local storage is enough, because DialogBoxParamA returns only after the dialog has closed.
  const std::string texts[2] = {text, FailedPositionsText(failed)};
  DialogBoxParamA(Quillet().instance, MAKEINTRESOURCEA(IDD_READ_ERROR), owner, ReadErrorDialogProc,
                  reinterpret_cast<LPARAM>(texts));
}

std::string LoadQuilletText(int id) {
  // Zeroed, so an unknown id yields an empty string. Texts longer than 2047 characters are cut.
  char text[2048] = {};
  LoadStringA(Quillet().instance, static_cast<UINT>(id), text, sizeof text);
  return text;
}

void ShowMailError(HWND owner, const std::string& text) {
  MessageBoxA(owner, text.c_str(), LoadQuilletText(IDS_ERROR_CAPTION).c_str(), MB_OK);
}

void ShowMailErrorById(HWND owner, int id) {
  ShowMailError(owner, LoadQuilletText(id));
}
