// "Phone Call", "Send E-mail" and "Go to Web": one dialog procedure for the three. The user picks
// one of the contact's numbers or addresses (or types one) and the action is carried out at
// once, or, when it is to be logged, by "History Record" half a second after the history pane
// opened it for the new entry.
#include "address/ui/contact_actions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/address_settings.h"
#include "address/contact_action_choices.h"
#include "address/ui/contact_action_ids.h"
#include "address/ui/history_pane.h"
#include "address/ui/history_pane_ids.h"
#include "address/ui/telephony_request.h"
#include "platform/profile.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"

namespace {

// Each Show function passes one constant form to RunActionDialog, which clears g_pending, copies
// the contact into it and runs the dialog modally. Confirm then fills in the kind and target and
// either carries the action out at once or posts a command to the history pane. In the second case
// the action waits in g_pending, to be fetched or carried out through the functions at the end.
// There is one such slot, so opening another dialog discards what was waiting.
constexpr int kTargetLimit = 79;
constexpr int kChoiceLines = 3;
constexpr char kAddToHistoryKey[] = "AddToHistoryCheck";

// What the last action dialog asked for; read by the history pane and "History Record" until
// the next dialog opens.
struct PendingContactAction {
  // Set by Confirm alone. After Cancel it is still kContactActionNone, for which CarryOut does
  // nothing.
  int kind = kContactActionNone;
  char target[255] = "";
  char calledParty[255] = "";  // phone calls only
  char historyType[30] = "";
  char historyDetails[500] = "";  // always empty: the user writes them in "History Record"
  int valueColumn = 0;            // in widths of "X" from an item's left edge
  // A value outside 0..kAddressFieldCount-1 means that no field is preselected.
  int preselectedField = -1;
  // A copy, so the caller's record need not outlive the dialog.
  AddressRecord address{};
};
PendingContactAction g_pending;

// What differs between the three dialogs. The forms are constants with static lifetime, so the
// dialog can keep a plain pointer to one in DWLP_USER.
struct ActionForm {
  int kind;
  int dialogId;
  int valueColumn;
  int loggedTypeId;
};
constexpr ActionForm kCallForm = {kContactActionCall, IDD_CONTACT_CALL, 22,
                                  IDS_CONTACT_LOGGED_CALL};
constexpr ActionForm kMailForm = {kContactActionMail, IDD_CONTACT_MAIL, 15,
                                  IDS_CONTACT_LOGGED_MAIL};
constexpr ActionForm kWebForm = {kContactActionWeb, IDD_CONTACT_WEB, 14, IDS_CONTACT_LOGGED_WEB};

// Ticked when the key is missing, empty or 1.
bool ReadAddToHistory() {
  const std::string& file = GetUserSettingsFile();
  if (file.empty()) return true;
  const std::string text = ReadProfileText(file, kAddressSettingsSection, kAddToHistoryKey, "");
  // Any other text unticks the box: "0" and "2" do, and so does a word, which atoi turns into 0.
  return text.empty() || std::atoi(text.c_str()) == 1;
}

// Without a settings file the choice is not kept, and the next dialog starts ticked again.
void WriteAddToHistory(bool on) {
  const std::string& file = GetUserSettingsFile();
  if (!file.empty())
    WriteProfileText(file, kAddressSettingsSection, kAddToHistoryKey, on ? "1" : "0");
}

void CarryOut(int kind, const char* target, const char* calledParty) {
  switch (kind) {
    case kContactActionCall:
      // A contact without a name is passed as a single space instead of an empty string.
      RequestPhoneCall(target, calledParty[0] ? calledParty : " ");
      break;
    case kContactActionMail:
      SendMailTo(target);
      break;
    case kContactActionWeb:
      OpenWebAddress(target);
      break;
  }
}

std::string ItemText(HWND list, int index) {
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return std::string();
  // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the extra byte.
  // The reported length may also exceed the real one, so the string is cut at its null afterwards.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(std::strlen(text.c_str()));
  return text;
}

std::string ItemValue(HWND list, int index) {
  std::string label, value;
  SplitContactChoice(ItemText(list, index), &label, &value);
  return value;
}

void UpdateOkButton(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK),
               GetWindowTextLengthA(GetDlgItem(dialog, IDC_CONTACT_TARGET)) > 0 ? TRUE : FALSE);
}

// The list keeps its place and width and shows exactly three items.
void FitChoiceList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_CONTACT_CHOICES);
  RECT window, client;
  GetWindowRect(list, &window);
  GetClientRect(list, &client);
  // The height of the borders, which has to be added to the items. With a window 70 high, a client
  // area of 66 and items of 16, the list becomes 3 * 16 + 4 = 52 high.
  const int frame = (window.bottom - window.top) - client.bottom;
  const auto itemHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  SetWindowPos(list, nullptr, 0, 0, window.right - window.left, itemHeight * kChoiceLines + frame,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FillChoices(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_CONTACT_CHOICES);
  const ActionForm& form =
      *reinterpret_cast<const ActionForm*>(GetWindowLongPtrA(dialog, DWLP_USER));
  AddressGroup group{};
  std::vector<std::string> choices;
  // Group numbers in a record start at 1, while the store counts from 0. If the group cannot be
  // read, the list stays empty and the user can still type a target.
  if (GetAddressGroup(g_pending.address.group - 1, &group) == 1)
    choices = BuildContactChoices(form.kind, g_pending.address, group);
  for (const std::string& choice : choices)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
  const int field = g_pending.preselectedField;
  // Without a preselected field the first choice is selected and its value becomes the target. An
  // empty list gives -1 and an empty target.
  int selected = choices.empty() ? -1 : 0;
  std::string target = choices.empty() ? std::string() : ItemValue(list, 0);
  if (field >= 0 && field < kAddressFieldCount) {
    // The field's text becomes the target even if no choice has that value; the first choice then
    // stays highlighted. Of several equal values the first is selected.
    target = std::string(FixedTextView(g_pending.address.fields[field]));
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (ItemValue(list, static_cast<int>(i)) == target) {
        selected = static_cast<int>(i);
        break;
      }
    }
  }
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the target text has to be set here as well. An index
  // of -1 clears the selection.
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  SetDlgItemTextA(dialog, IDC_CONTACT_TARGET, target.c_str());
}

void DrawChoice(HWND dialog, const DRAWITEMSTRUCT* draw) {
  // An empty list with the focus asks for item -1, which has no text to fetch.
  if (draw->itemID == static_cast<UINT>(-1)) return;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  HDC dc = draw->hDC;
  RECT item = draw->rcItem;
  FillRect(dc, &item, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  std::string label, value;
  // An item that does not split into label and value gets its background and focus frame but no
  // text.
  if (SplitContactChoice(ItemText(draw->hwndItem, static_cast<int>(draw->itemID)), &label,
                         &value)) {
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    SIZE x{};
    GetTextExtentPoint32A(dc, "X", 1, &x);
    // The value starts at a multiple of the width of "X" in the dialog's font: at 8 pixels and 22
    // widths that is 176 pixels from the item's left edge. The label ends there, cut with an
    // ellipsis if it is longer.
    const int column = item.left + x.cx * g_pending.valueColumn;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    RECT labelBox = {item.left, item.top, std::min(column, static_cast<int>(item.right)),
                     item.bottom};
    DrawTextA(dc, label.c_str(), -1, &labelBox, format);
    RECT valueBox = {column, item.top, item.right, item.bottom};
    DrawTextA(dc, value.c_str(), -1, &valueBox, format);
    SelectObject(dc, old);
  }
  if (draw->itemState & ODS_FOCUS) DrawFocusRect(dc, &item);
}

void Confirm(HWND dialog) {
  const ActionForm& form =
      *reinterpret_cast<const ActionForm*>(GetWindowLongPtrA(dialog, DWLP_USER));
  char target[kTargetLimit + 1] = "";
  GetDlgItemTextA(dialog, IDC_CONTACT_TARGET, target, sizeof target);
  // The OK button is disabled for an empty target, but the text is checked again here; the dialog
  // then stays open.
  if (target[0] == '\0') return;
  g_pending.kind = form.kind;
  CopyFixedText(g_pending.target, target);
  if (form.kind == kContactActionCall) {
    CopyFixedText(g_pending.calledParty,
                  std::string(FixedTextView(g_pending.address.fields[kNameField])).c_str());
  }
  const bool log = IsDlgButtonChecked(dialog, IDC_CONTACT_ADD_TO_HISTORY) == BST_CHECKED;
  // Saved on confirming only, so Cancel leaves the stored choice as it was.
  WriteAddToHistory(log);
  HWND pane = GetHistoryPaneWindow();
  if (log && pane) {
    // The type must be in g_pending before the pane acts on the command. The command is posted, so
    // EndDialog below is called before the pane handles it.
    CopyFixedText(g_pending.historyType, LoadTextString(form.loggedTypeId).c_str());
    PostMessageA(pane, WM_COMMAND, IDM_HISTORY_LOG_ACTION, 0);
  } else {
    // Without a history pane to log it in, the action still happens.
    CarryOut(g_pending.kind, g_pending.target, g_pending.calledParty);
  }
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK ContactActionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Must come before FillChoices, which reads the form back from DWLP_USER.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SendDlgItemMessageA(dialog, IDC_CONTACT_TARGET, EM_LIMITTEXT, kTargetLimit, 0);
      FitChoiceList(dialog);
      FillChoices(dialog);
      CheckDlgButton(dialog, IDC_CONTACT_ADD_TO_HISTORY,
                     ReadAddToHistory() ? BST_CHECKED : BST_UNCHECKED);
      UpdateOkButton(dialog);
      return TRUE;
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // A list with items of one fixed height asks for it while the controls are being created,
      // before WM_INITDIALOG. No form is stored at that time, so the height comes from the font
      // alone: a text height of 13 gives items of 15.
      HDC dc = GetDC(dialog);
      auto font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
      HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
      TEXTMETRICA metrics{};
      GetTextMetricsA(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(dialog, dc);
      measure->itemHeight = static_cast<UINT>(metrics.tmHeight + 2);
      // In a dialog procedure the TRUE returned says that the message was handled; the message's
      // own result goes through DWLP_MSGRESULT.
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawChoice(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CONTACT_CHOICES: {
          HWND list = reinterpret_cast<HWND>(lParam);
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const auto selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
            // Without a selection the index is negative, and the text the user typed is kept.
            if (selected >= 0)
              SetDlgItemTextA(dialog, IDC_CONTACT_TARGET, ItemValue(list, selected).c_str());
            UpdateOkButton(dialog);
          } else if (HIWORD(wParam) == LBN_DBLCLK && IsWindowEnabled(GetDlgItem(dialog, IDOK))) {
            // The first click of the pair has already sent LBN_SELCHANGE, so the target holds the
            // clicked item's value.
            Confirm(dialog);
          }
          return TRUE;
        }
        case IDC_CONTACT_TARGET:
          if (HIWORD(wParam) == EN_CHANGE) UpdateOkButton(dialog);
          return TRUE;
        case IDOK:
          Confirm(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Returns when the dialog is closed. A null record leaves the default contact in g_pending.
void RunActionDialog(const ActionForm& form, HWND owner, const AddressRecord* record, int field) {
  g_pending = PendingContactAction{};
  g_pending.valueColumn = form.valueColumn;
  g_pending.preselectedField = field;
  if (record) g_pending.address = *record;
  DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(form.dialogId), owner, ContactActionProc,
                  reinterpret_cast<LPARAM>(&form));
}

}  // namespace

void ShowContactCallDialog(HWND owner, const AddressRecord* record, int field) {
  RunActionDialog(kCallForm, owner, record, field);
}

void ShowContactMailDialog(HWND owner, const AddressRecord* record, int field) {
  RunActionDialog(kMailForm, owner, record, field);
}

void ShowContactWebDialog(HWND owner, const AddressRecord* record, int field) {
  RunActionDialog(kWebForm, owner, record, field);
}

// Copies both arrays whole, so the caller's buffers must hold at least 30 and 500 bytes. Nothing
// is cleared, and a second call gives the same texts.
void TakePendingHistoryEntry(char* type, char* details) {
  std::memcpy(type, g_pending.historyType, sizeof g_pending.historyType);
  std::memcpy(details, g_pending.historyDetails, sizeof g_pending.historyDetails);
}

// Both buffers need at least 255 bytes. The action stays pending after the call, and the kind is
// kContactActionNone if the last dialog was cancelled.
int TakePendingContactAction(char* target, char* calledParty) {
  std::memcpy(target, g_pending.target, sizeof g_pending.target);
  std::memcpy(calledParty, g_pending.calledParty, sizeof g_pending.calledParty);
  return g_pending.kind;
}

// Works on local copies, so the texts stay valid even if g_pending is reset by a new dialog while
// the action runs.
void CarryOutPendingContactAction() {
  char target[sizeof g_pending.target], calledParty[sizeof g_pending.calledParty];
  const int kind = TakePendingContactAction(target, calledParty);
  CarryOut(kind, target, calledParty);
}
