// "Internet Book" (dialog 3080): the e-mail addresses, web addresses and phone numbers of the
// contacts, under each contact's name, and what the user does with the one chosen.
#include <string>
#include <vector>

#include "address/internet_book.h"
#include "address/ui/address_window.h"
#include "address/ui/contact_dialog_ids.h"
#include "address/ui/contact_dialogs.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"

namespace {

// Lists contact addresses and numbers of one kind in an owner-drawn list, then acts on the chosen
// one after the dialog has closed. Each item string starts with a type character, which decides
// its picture, the caption of button 1 and the final action; the text follows it. BuildList fills
// g_book.items and the list box in the same order, and selection and drawing both use the row
// number as an index into items. The dialog procedure only records the choice in g_book.chosen,
// and ShowInternetBook carries it out.
constexpr int kTypedLimit = 254;
constexpr int kHeaderIndent = 3;
// Measured from the row's left edge like the two indents beside it: the picture starts at 18 and
// the text at 35, which leaves the picture 17 pixels.
constexpr int kPictureLeft = 18;
constexpr int kItemTextLeft = 35;
constexpr int kItemHeight = 18;

// One instance serves the whole dialog, since the list procedures and the scan callback reach it
// without a parameter. The list handle is set anew in each InitInternetBook.
struct InternetBook {
  HWND list = nullptr;
  int kind = kInternetScanEmail;
  std::vector<std::string> items;  // the list's strings, in order
  std::string chosen;              // the item chosen with button 1
};
InternetBook g_book;

struct KindButton {
  int kind;
  int button;
  int textId;  // button 1 after choosing the kind
};
// Ties each kind to its radio button and first caption. InternetBookProc walks this table to
// recognise a click, so a new kind needs a row here.
constexpr KindButton kKindButtons[] = {
    {kInternetScanEmail, IDC_INTERNET_EMAIL, IDS_INTERNET_SELECT},
    {kInternetScanWeb, IDC_INTERNET_WEB, IDS_INTERNET_GO},
    {kInternetScanPhone, IDC_INTERNET_PHONE, IDS_INTERNET_CALL},
    {kInternetScanAll, IDC_INTERNET_ALL, IDS_INTERNET_SEND}};

int ButtonOfKind(int kind) {
  for (const KindButton& k : kKindButtons) {
    if (k.kind == kind) return k.button;
  }
  // A stored kind that matches no row marks the "all" button.
  return IDC_INTERNET_ALL;
}

// Button 1's text for a chosen item.
int ActionTextOf(char type) {
  switch (type) {
    case kInternetItemEmail:
      return IDS_INTERNET_SEND;
    case kInternetItemWeb:
      return IDS_INTERNET_GO;
    case kInternetItemPhone:
      return IDS_INTERNET_CALL;
  }
  return IDS_INTERNET_SELECT;
}

// Caption and state are set together, because a kind just chosen shows its caption on a disabled
// button until an item is selected.
void SetActionButton(HWND dialog, int textId, bool enabled) {
  SetDlgItemTextA(dialog, IDOK, LoadTextString(textId).c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), enabled ? TRUE : FALSE);
}

void EnableInternetBookEdit(HWND dialog) {
  // Typing searches the listed contacts, so the box is off while there are none.
  EnableWindow(GetDlgItem(dialog, IDC_INTERNET_TYPED), g_book.items.empty() ? FALSE : TRUE);
}

void BuildList() {
  g_book.items.clear();
  // The kind has to be set before the scan, which takes only the callback and so gets it from
  // there.
  SetInternetScanKind(g_book.kind);
  // The scan's function takes plain arguments and the lambda captures nothing; it reaches the
  // items through the global g_book.
  ScanInternetAddresses([](const char* text, const AddressRecord& contact, int n, int type) {
    AddInternetBookItem(&g_book.items, text, contact, n, type);
  });
  SendMessageA(g_book.list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(g_book.list, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : g_book.items) {
    SendMessageA(g_book.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageA(g_book.list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(g_book.list, nullptr, TRUE);
}

// Returns the row as an index that is good for g_book.items, or -1 for no selection or a row
// beyond the items, so callers need test only for a negative value.
int SelectedIndex() {
  const LRESULT index = SendMessageA(g_book.list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR || index < 0 || static_cast<std::size_t>(index) >= g_book.items.size())
    return -1;
  return static_cast<int>(index);
}

int SeekInternetBookContact(HWND, const std::string& typed) {
  const int header = FindInternetBookHeader(g_book.items, typed);
  // An index of -1 clears the selection, so text that matches no contact leaves no old row marked.
  SendMessageA(g_book.list, LB_SETCURSEL, static_cast<WPARAM>(header), 0);
  return header >= 0 ? 1 : 0;
}

void InitInternetBook(HWND dialog) {
  g_book.list = GetDlgItem(dialog, IDC_INTERNET_LIST);
  g_book.kind = kInternetScanEmail;
  // The default is set first and its address passed on, so the e-mail kind stands if the read
  // leaves it untouched.
  ReadInternetBookKind(&g_book.kind);
  ShowWaitCursor();
  BuildList();
  EnableInternetBookEdit(dialog);
  RestoreCursor();
  SetFocus(GetDlgItem(dialog, IDC_INTERNET_TYPED));
  // The button is looked up from the kind just read, so the marked radio button agrees with the
  // list built above.
  CheckRadioButton(dialog, IDC_INTERNET_EMAIL, IDC_INTERNET_ALL, ButtonOfKind(g_book.kind));
  SetActionButton(dialog, IDS_INTERNET_SELECT, false);
}

void ChooseKind(HWND dialog, const KindButton& choice) {
  ShowWaitCursor();
  SendMessageA(g_book.list, LB_RESETCONTENT, 0, 0);
  // The list stays hidden while it is rebuilt, so the user does not see it empty and refill.
  ShowWindow(g_book.list, SW_HIDE);
  g_book.kind = choice.kind;
  BuildList();
  EnableInternetBookEdit(dialog);
  SetDlgItemTextA(dialog, IDC_INTERNET_TYPED, "");
  SetActionButton(dialog, choice.textId, false);
  ShowWindow(g_book.list, SW_SHOW);
  SetFocus(GetDlgItem(dialog, IDC_INTERNET_TYPED));
  RestoreCursor();
}

void TypedChanged(HWND dialog) {
  char typed[kTypedLimit + 1] = "";
  GetDlgItemTextA(dialog, IDC_INTERNET_TYPED, typed, sizeof typed);
  if (typed[0] != '\0') {
    SeekInternetBookContact(dialog, typed);
  } else {
    SendMessageA(g_book.list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  }
  // Typing selects a contact's header or nothing, and neither can be acted on. LB_SETCURSEL sends
  // no LBN_SELCHANGE, so ListChanged does not run and the button is switched off here.
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
}

void ListChanged(HWND dialog, bool doubleClick) {
  const int index = SelectedIndex();
  if (index < 0) return;
  const char type = g_book.items[static_cast<std::size_t>(index)][0];
  const bool header = type == kInternetItemHeader;
  SetActionButton(dialog, ActionTextOf(type), !header);
  // Goes through the IDOK branch of the same procedure, which stores the choice and ends the
  // dialog, so nothing may follow this call.
  if (doubleClick && !header) SendMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// OK, Cancel and "new" all leave through here, so the kind last shown is stored even when nothing
// was chosen.
void CloseInternetBook(HWND dialog, INT_PTR result) {
  RefreshAddressView();
  StoreInternetBookKind(g_book.kind);
  EndDialog(dialog, result);
}

void DrawInternetBookItem(const DRAWITEMSTRUCT* draw) {
  // Windows sends an itemID of -1 when an empty list gets the focus; there is no string to draw
  // then.
  if (draw->itemID == static_cast<UINT>(-1) || draw->itemID >= g_book.items.size()) return;
  const std::string& item = g_book.items[draw->itemID];
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  HDC dc = draw->hDC;
  RECT rect = draw->rcItem;
  const COLORREF background = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldText =
      SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const bool header = item[0] == kInternetItemHeader;
  HGDIOBJ oldFont = SelectObject(dc, header ? Shell().fonts.sans11Bold : Shell().fonts.sans11);
  RECT text = rect;
  text.left += header ? kHeaderIndent : kItemTextLeft;
  if (!header) {
    // Whatever is neither e-mail nor web gets the phone picture; headers do not come this far.
    const int picture = item[0] == kInternetItemEmail ? IDB_INTERNET_EMAIL
                        : item[0] == kInternetItemWeb ? IDB_INTERNET_WEB
                                                      : IDB_INTERNET_PHONE;
    HBITMAP bitmap = LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(picture));
    if (bitmap) {
      // The bitmap's key colour is replaced by the row's background, so the picture blends into
      // selected and unselected rows alike. The bitmap is loaded for each drawing because this
      // changes its pixels.
      ReplaceBitmapColor(bitmap, kPictureKeyColor, static_cast<ColorValue>(background));
      DrawBitmap(dc, bitmap, rect.left + kPictureLeft, rect.top);
      DeleteObject(bitmap);
    }
  }
  // Skips the type character, which is not meant to be seen. DT_NOPREFIX keeps an ampersand in a
  // name or web address from turning into an underline.
  DrawTextA(dc, item.c_str() + 1, static_cast<int>(item.size() - 1), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // The device context is lent by the list, so font, text colour and background mode go back to
  // what they were.
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldText);
  SetBkMode(dc, oldMode);
}

INT_PTR CALLBACK InternetBookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitInternetBook(dialog);
      return FALSE;  // the type-ahead edit has the focus
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kItemHeight;
      return TRUE;
    case WM_DRAWITEM:
      if (wParam != IDC_INTERNET_LIST) return FALSE;
      DrawInternetBookItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      for (const KindButton& k : kKindButtons) {
        if (id == k.button && HIWORD(wParam) == BN_CLICKED) {
          ChooseKind(dialog, k);
          return TRUE;
        }
      }
      switch (id) {
        case IDC_INTERNET_TYPED:
          if (HIWORD(wParam) == EN_CHANGE) TypedChanged(dialog);
          return TRUE;
        case IDC_INTERNET_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE || HIWORD(wParam) == LBN_DBLCLK)
            ListChanged(dialog, HIWORD(wParam) == LBN_DBLCLK);
          return TRUE;
        case IDOK: {
          const int index = SelectedIndex();
          // Tested again because the command can arrive without a click on the button, as it does
          // from ListChanged; a header is a contact's name and has no action.
          if (index < 0 || g_book.items[static_cast<std::size_t>(index)][0] == kInternetItemHeader)
            return TRUE;
          g_book.chosen = g_book.items[static_cast<std::size_t>(index)];
          CloseInternetBook(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          CloseInternetBook(dialog, 0);
          return TRUE;
        case IDC_INTERNET_NEW:
          CloseInternetBook(dialog, IDC_INTERNET_NEW);
          return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

void ShowInternetBook(HWND parent) {
  g_book.chosen.clear();
  const INT_PTR result = DialogBoxParamA(
      GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INTERNET_BOOK), parent, InternetBookProc, 0);
  // The chosen item was copied to g_book.chosen, so the list's strings can go before it is used.
  g_book.items.clear();
  if (result == IDC_INTERNET_NEW) {
    // Posted, so the new contact is started after this function has returned to its caller.
    if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_NEW_ADDRESS, 0);
    return;
  }
  if (result != IDOK || g_book.chosen.empty()) return;
  // Repaints the area the dialog covered before an action that may take a while.
  UpdateWindow(parent);
  const std::string text = g_book.chosen.substr(1);
  switch (g_book.chosen[0]) {
    case kInternetItemEmail:
      SendMailTo(text.c_str());
      break;
    case kInternetItemWeb:
      OpenWebAddress(text.c_str());
      break;
    case kInternetItemPhone:
      // The number is confirmed first, since the notes dialog places the call with what
      // ShowPhoneCallDialog stored. The null name makes the notes unlinkable to a contact.
      if (ShowPhoneCallDialog(parent, text.c_str()) == IDOK) ShowCallNotesDialog(parent, nullptr);
      break;
  }
}
