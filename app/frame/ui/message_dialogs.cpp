// "Saved Messages" with the whole of one message, and "Message Options".
#include <cstring>
#include <string>

#include "app/frame/ui/message_windows.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/shell_state.h"

namespace {

using message_windows::OwnBox;

constexpr int kSoundDeleted = 2;
constexpr COLORREF kGridLine = RGB(192, 192, 192);

// The result is shared or a stock object; callers select it but must not delete it. Measuring,
// drawing and the column heads all use this font, which keeps their widths in step.
HFONT ListFont() {
  HFONT font = Shell().fonts.sans11;
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int TextWidth(HDC dc, const char* text) {
  SIZE size = {};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  return size.cx;
}

// --- "Show complete Message" ---

INT_PTR CALLBACK ShowItemProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Registered while open so that CheckUserMessages can cancel this dialog when new mail
      // arrives; WM_DESTROY removes the entry again.
      message_windows::SetOpenDialog(message_windows::kSingleMessage, dialog);
      message_windows::ShowMessageFields(dialog, static_cast<int>(lParam));
      SetFocus(GetDlgItem(dialog, IDOK));
      // FALSE keeps the focus set above; TRUE would let the dialog manager choose the control.
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      message_windows::SetOpenDialog(message_windows::kSingleMessage, nullptr);
      return FALSE;
  }
  return FALSE;
}

// --- "Saved Messages" ---

// One line per kept message, "sender date text number", kept sorted by the list; the item data
// is the message number. False when there is none.
bool FillSavedList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_MAIL_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  UserMessageBox box = OwnBox();
  for (int number : box.KeptNumbers()) {
    UserMessage message;
    // A message that cannot be read is skipped, so the list can be empty even though KeptNumbers
    // was not.
    if (!box.ReadMessage(number, &message)) continue;
    std::string line =
        message.name + " " + message.date + " " + message.text + " " + std::to_string(number);
    // Sorting can put the line anywhere, so the number is attached at the index the list returns.
    // A negative index means the line was not added.
    LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)line.c_str());
    if (index >= 0) SendMessageA(list, LB_SETITEMDATA, index, number);
  }
  return SendMessageA(list, LB_GETCOUNT, 0, 0) > 0;
}

void EnableActions(HWND dialog, bool enable) {
  EnableWindow(GetDlgItem(dialog, IDOK), enable);
  EnableWindow(GetDlgItem(dialog, IDC_MAIL_DELETE), enable);
}

// Returns the message number, not the list index, since the sorted order says nothing about
// numbers; -1 without a selection.
int SelectedNumber(HWND dialog) {
  LRESULT index = SendDlgItemMessageA(dialog, IDC_MAIL_LIST, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return -1;
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_MAIL_LIST, LB_GETITEMDATA, index, 0));
}

// Where the date and the text columns start in the list (the widths of "BBBBBBBBBB" and
// "BB-BB-BBBB/BB:BB" in the list's font).
void ColumnStarts(HDC dc, int* x1, int* x2) {
  HGDIOBJ old = SelectObject(dc, ListFont());
  *x1 = TextWidth(dc, "BBBBBBBBBB");
  *x2 = *x1 + TextWidth(dc, "BB-BB-BBBB/BB:BB");
  SelectObject(dc, old);
}

// Puts the column heads over the list's columns.
void PlaceColumnHeads(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_MAIL_LIST);
  RECT listRect;
  GetWindowRect(list, &listRect);
  // Mapping both corners in one call turns the screen rectangle into dialog coordinates, which
  // MoveWindow needs for the labels.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&listRect), 2);
  HDC dc = GetDC(list);
  int x1, x2;
  ColumnStarts(dc, &x1, &x2);
  ReleaseDC(list, dc);
  // Items are drawn inside the list's border, so its edge width is added to line the heads up with
  // them.
  int left = listRect.left + GetSystemMetrics(SM_CXEDGE);
  // With left 10, x1 80 and x2 200, the sender head spans 12 to 88, the date head 90 to 208, and
  // the text head runs from 210 to the list's right edge.
  const struct {
    int id, x, right;
  } heads[] = {{IDC_MAIL_HEAD_SENDER, left + 2, left + x1 - 2},
               {IDC_MAIL_HEAD_DATE, left + x1, left + x2 - 2},
               {IDC_MAIL_HEAD_TEXT, left + x2, listRect.right}};
  for (const auto& head : heads) {
    HWND label = GetDlgItem(dialog, head.id);
    RECT rect;
    GetWindowRect(label, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    MoveWindow(label, head.x, rect.top, head.right - head.x, rect.bottom - rect.top, FALSE);
  }
}

// A list with a fixed item height asks for this before WM_INITDIALOG, when the list has not yet
// been given its font. The height is therefore measured on a screen DC with ListFont. The 2 extra
// pixels leave room for the grid line: a font height of 13 without leading gives 15.
void MeasureItem(MEASUREITEMSTRUCT* item) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, ListFont());
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  item->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
}

// Sender at the left, date from x1, text (without the number) from x2, grey lines between.
void DrawItem(const DRAWITEMSTRUCT& item) {
  // An item of -1 means an empty list that only reports its focus; there is no text to draw.
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char line[600] = {};
  // The reported length excludes the terminating zero, so it must stay below 600. For a longer
  // line the buffer stays empty and the row shows blank cells.
  if (SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0) < (LRESULT)sizeof line) {
    SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, (LPARAM)line);
  }
  int x1, x2;
  ColumnStarts(dc, &x1, &x2);
  HGDIOBJ oldFont = SelectObject(dc, ListFont());
  std::string text = line;
  // Undoes the line built by FillSavedList, which relies on the sender and the date having no
  // blanks. In "Ann 01-02-2024/10:30 hi there 7" the blanks at 3 and 20 cut out the sender and the
  // date.
  std::size_t firstBlank = text.find(' ');
  std::size_t secondBlank =
      firstBlank == std::string::npos ? firstBlank : text.find(' ', firstBlank + 1);
  std::string sender = text.substr(0, firstBlank);
  std::string date, contents;
  if (firstBlank != std::string::npos)
    date = text.substr(firstBlank + 1, secondBlank - firstBlank - 1);
  if (secondBlank != std::string::npos) {
    std::size_t start = text.find_first_not_of(' ', secondBlank);
    std::size_t lastBlank = text.rfind(' ');
    // In the same example start is 21 and the last blank 29, which gives "hi there" and drops the
    // number. With an empty text, start lands on the number itself, behind the last blank, and the
    // contents stay empty.
    if (start != std::string::npos && lastBlank > start)
      contents = text.substr(start, lastBlank - start);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  struct Column {
    const std::string& text;
    int left, right;
  } columns[] = {{sender, rect.left + 2, rect.left + x1 - 4},
                 {date, rect.left + x1, rect.left + x2 - 4},
                 {contents, rect.left + x2, rect.right}};
  // Each cell ends before the next column starts, and longer text is cut with an ellipsis, so
  // columns do not run into each other.
  for (const Column& column : columns) {
    RECT cell = {column.left, rect.top, column.right, rect.bottom};
    DrawTextA(dc, column.text.c_str(), -1, &cell,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, kGridLine);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
  LineTo(dc, rect.right, rect.bottom - 1);
  for (int x : {x1 - 2, x2 - 2}) {
    MoveToEx(dc, rect.left + x, rect.bottom, nullptr);
    // LineTo leaves out its end point, so the line aims one pixel above the row to include the top
    // one and join the row above.
    LineTo(dc, rect.left + x, rect.top - 1);
  }
  // The pen must be out of the DC before it can be deleted.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectObject(dc, oldFont);
  // Done last, so that text, background and grid lines are all inverted together.
  if (item.itemState & ODS_SELECTED) InvertRect(dc, &rect);
}

void ShowSelected(HWND dialog) {
  int number = SelectedNumber(dialog);
  if (number <= 0) return;
  DialogBoxParamA(Shell().instance, "DLG_MAILSHWITEM", dialog, ShowItemProc, number);
}

void DeleteSelected(HWND dialog) {
  int number = SelectedNumber(dialog);
  if (number <= 0) return;
  UserMessageBox box = OwnBox();
  if (!box.Delete(number)) return;
  // Refilling clears the list and with it the selection, which is why the buttons are disabled
  // below. When no message is left the dialog closes, without the sound.
  if (!FillSavedList(dialog)) {
    EndDialog(dialog, IDCANCEL);
    return;
  }
  PlayEventSound(kSoundDeleted);
  EnableActions(dialog, false);
}

INT_PTR CALLBACK SavedMessagesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      message_windows::SetOpenDialog(message_windows::kSavedMessages, dialog);
      SendDlgItemMessageA(dialog, IDC_MAIL_LIST, WM_SETFONT, (WPARAM)ListFont(), FALSE);
      PlaceColumnHeads(dialog);
      EnableActions(dialog, false);
      // Ending the dialog during WM_INITDIALOG means it never appears; this catches kept messages
      // of which none could be read.
      if (!FillSavedList(dialog)) EndDialog(dialog, IDCANCEL);
      return TRUE;
    case WM_MEASUREITEM:
      MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_MAIL_LIST:
          // The buttons follow the selection: they are enabled once a line with a valid number is
          // chosen.
          if (HIWORD(wParam) == LBN_SELCHANGE) EnableActions(dialog, SelectedNumber(dialog) > 0);
          if (HIWORD(wParam) == LBN_DBLCLK) ShowSelected(dialog);
          return TRUE;
        case IDOK:
          ShowSelected(dialog);
          return TRUE;
        case IDC_MAIL_DELETE:
          DeleteSelected(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
    case WM_DESTROY:
      message_windows::SetOpenDialog(message_windows::kSavedMessages, nullptr);
      return FALSE;
  }
  return FALSE;
}

// --- "Message Options" ---

INT_PTR CALLBACK MessageOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      message_windows::SetOpenDialog(message_windows::kMessageOptions, dialog);
      // A flag above 0 checks "receive"; 0 or less checks "reject".
      CheckDlgButton(dialog, OwnBox().ReadFlag() > 0 ? IDC_MAIL_RECEIVE : IDC_MAIL_REJECT,
                     BST_CHECKED);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          UserMessageBox box = OwnBox();
          box.SetReceiving(IsDlgButtonChecked(dialog, IDC_MAIL_RECEIVE) == BST_CHECKED);
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
    case WM_DESTROY:
      message_windows::SetOpenDialog(message_windows::kMessageOptions, nullptr);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void ShowSavedMessages() {
  UserMessageBox box = OwnBox();
  // Rejection is tested first, so its notice wins even when saved messages exist. A notice of 0
  // means there is something to show, and the dialog opens.
  int notice = box.ReadFlag() == kMailRejected ? IDS_MESSAGES_REJECTED
               : box.KeptNumbers().empty()     ? IDS_NO_SAVED_MESSAGES
                                               : 0;
  if (notice) {
    PlayEventSound(message_windows::kMessageSound);
    ShowInfoById(Shell().frame, notice);
    return;
  }
  DialogBoxA(Shell().instance, "DLG_MAILPREVIEW", Shell().frame, SavedMessagesProc);
}

void ShowMessageOptions() {
  DialogBoxA(Shell().instance, "DLG_MAILOPTIONS", Shell().frame, MessageOptionsProc);
}
