// The commands of the address window: its children (search box and button, hidden Edit, New
// and Delete, Photo, Color, Groups & Fields, sort combo, scroll bar), its keys ("ACC_ADRESS"),
// its context and Edit menus, and what the frame and the side bar pass on.
#include "address/ui/address_commands.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_actions.h"
#include "address/ui/contact_dialogs.h"
#include "address/ui/picture_window.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/result_tables.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/ui/attached_note_dialog.h"

namespace {

constexpr int kSearchBoxReadLimit = 159;
constexpr int kFirstEnterPosition = 2;  // an Enter before this does not start a search
constexpr LPARAM kNotFromBasket = -1;

// The commands the history pane takes while its list has the focus.
constexpr int kHistoryNew = 100;
constexpr int kHistoryEdit = 101;
constexpr int kHistoryDelete = 102;
constexpr int kHistoryCopy = 107;
constexpr int kHistoryCut = 108;
constexpr int kHistoryPaste = 109;

// Keys of "ACC_ADRESS" that the history pane takes while its list has the focus, and what they
// are in the window otherwise; menu items that stand for one of the window's own commands.
struct CommandPair {
  int command;
  int history;  // 0: the history pane takes no part
  int posted;
  LPARAM lParam;
};
constexpr CommandPair kPassedOn[] = {
    {IDM_KEY_DELETE, kHistoryDelete, IDC_ADDRESS_DELETE, kNotFromBasket},
    {IDM_KEY_ENTER, kHistoryEdit, IDC_ADDRESS_EDIT, 0},
    {IDM_KEY_COPY, kHistoryCopy, IDM_COPY, 0},
    {IDM_KEY_PASTE, kHistoryPaste, IDM_PASTE, 0},
    {IDM_KEY_CUT, kHistoryCut, IDM_CUT, 0},
    {IDM_KEY_NEW_ADDRESS_RECORD, kHistoryNew, IDC_ADDRESS_NEW, 0},
    {IDM_EDIT_NEW, 0, IDC_ADDRESS_NEW, 0},
    {IDM_EDIT_EDIT, 0, IDC_ADDRESS_EDIT, 0},
    {IDM_EDIT_DELETE, 0, IDC_ADDRESS_DELETE, kNotFromBasket},
    {IDM_EDIT_ATTACH_PHOTO, 0, IDC_ADDRESS_PHOTO, 0},
    {IDM_EDIT_ADDRESS_SEARCH, 0, IDM_SEARCH_KEY, 0},
    {IDM_EDIT_GROUPS_AND_FIELDS, 0, IDC_ADDRESS_GROUPS, 0},
};

void Post(HWND window, int command, LPARAM lParam = 0) {
  PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(command), lParam);
}

bool HistoryListFocused() {
  HWND history = AddressView().history;
  HWND focus = GetFocus();
  return history && focus && (focus == history || IsChild(history, focus));
}

// A command passed on: to the history pane while its list has the focus, else to the window.
bool PassOn(HWND window, int command) {
  for (const CommandPair& pair : kPassedOn) {
    if (pair.command != command) continue;
    if (pair.history != 0 && HistoryListFocused()) {
      Post(AddressView().history, pair.history);
    } else {
      Post(window, pair.posted, pair.lParam);
    }
    return true;
  }
  return false;
}

bool LinkingBusy() {
  return GetLinkingState() == 1 || Shell().modeless[kLinkPlayDialog] != nullptr;
}

// Command 15: an Enter typed after the text starts the quick search.
void SearchBoxUpdated(HWND window) {
  char text[kSearchBoxReadLimit + 1] = "";
  GetWindowTextA(AddressView().searchBox, text, sizeof text);
  const int length = static_cast<int>(std::strlen(text));
  for (int i = kFirstEnterPosition; i < length; ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      Post(window, IDC_ADDRESS_SEARCH_BUTTON);
      return;
    }
  }
}

void ChangeSort(HWND window) {
  AddressViewState& v = AddressView();
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  SetAddressSortIndex(static_cast<std::uint8_t>(GetSortSelection()));
  v.recordSelected = 0;
  SetRecordButtons(false);
  ReloadAddressList();
  SetCursor(old);
  RepaintAddressCards(window);
  ResetDetailScroll();
  FocusAddressPane();
}

void TogglePhoto(HWND window) {
  AddressViewState& v = AddressView();
  if (v.photoShown && IsPictureWindowOpen()) {
    ClosePictureWindow();
    v.photoShown = 0;
  } else {
    ShowAddressPicture(window);
    v.photoShown = 1;
  }
}

void ShowGroupsAndFields(HWND window) {
  AddressViewState& v = AddressView();
  const int tab = v.currentTab;
  const int chosen = ShowGroupsAndFieldsDialog(window, tab > 0 ? v.tabs[tab].name : nullptr);
  if (chosen >= 0 && v.tabs[chosen + 1].visible) {
    SelectGroupTab(window, chosen + 1, -1);
  } else {
    SelectGroupTab(window, tab, -1);
  }
}

void EditSelectedNote(HWND window) {
  AddressViewState& v = AddressView();
  if (RefusedWhileLinking(window)) return;
  if (!v.recordSelected) {
    MessageBeep(0);
    return;
  }
  const auto low = static_cast<std::uint32_t>(v.current.stamp.recordIdLow);
  const std::int32_t high = v.current.stamp.recordIdHigh;
  EditItemNote(window, low, high);
  SaveItemNote(kSectionAddressBook, low, high);
}

// The contact the window shows, for the contact actions; null when none is.
const AddressRecord* ShownContact() {
  const AddressViewState& v = AddressView();
  return v.recordSelected ? &v.current : nullptr;
}

void ToggleColor() {
  ToggleAddressColor();
  RepaintAddressPane();
  FocusAddressPane();
}

// The scroll bar's position (in lParam) as the list's top row.
void ScrollCards(HWND window, LPARAM lParam) {
  ResultList& list = AddressResultList();
  list.top =
      std::clamp<std::int32_t>(static_cast<std::int32_t>(lParam), 0, std::max(list.count - 1, 0));
  RepaintAddressCards(window);
}

void StartLinkingTwoRecords() {
  if (LinkingBusy()) {
    MessageBeep(0);
    return;
  }
  SetLinkingState(1);
  ShowLinkingWindow();
}

void CreateLink(int command) {
  if (LinkingBusy()) {
    MessageBeep(0);
    return;
  }
  CreateLinkFromCommand(command);
}

// The window's own children (IDC_ADDRESS_*); nothing when the command is not one of theirs.
std::optional<LRESULT> HandleChildCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_ADDRESS_SEARCH_BOX:
      if (HIWORD(wParam) == EN_UPDATE) SearchBoxUpdated(window);
      return 1;
    case IDC_ADDRESS_SEARCH_BUTTON:
      return QuickSearchAddress(window);
    case IDC_ADDRESS_EDIT:
      return EditSelectedAddress(window);
    case IDC_ADDRESS_NEW:
      return NewAddress(window);
    case IDC_ADDRESS_DELETE:
      return DeleteSelectedContact(window, lParam);
    case IDC_ADDRESS_PHOTO:
      TogglePhoto(window);
      return 1;
    case IDC_ADDRESS_COLOR:
      ToggleColor();
      return 1;
    case IDC_ADDRESS_SORT:
      if (HIWORD(wParam) == CBN_SELCHANGE) ChangeSort(window);
      return 1;
    case IDC_ADDRESS_GROUPS:
      ShowGroupsAndFields(window);
      return 1;
    case IDC_ADDRESS_SCROLL_BAR:
      ScrollCards(window, lParam);
      return 1;
  }
  return std::nullopt;
}

// The links menu's commands.
std::optional<LRESULT> HandleLinkCommand(int command) {
  switch (command) {
    case IDM_LINK_TWO_RECORDS:
      StartLinkingTwoRecords();
      return 1;
    case IDM_LINK_FILE:
    case IDM_LINK_URL:
    case IDM_LINK_KIND_4:
    case IDM_LINK_KIND_5:
    case IDM_LINK_KIND_6:
    case IDM_LINK_COMMENT:
      CreateLink(command);
      return 1;
  }
  return std::nullopt;
}

// The commands on the shown contact: the contact actions, its links and notes, the clipboard.
std::optional<LRESULT> HandleContactCommand(HWND window, int command) {
  const AddressViewState& v = AddressView();
  switch (command) {
    case IDM_PHONE_CALL:
      return CallSelectedAddress(window);
    case IDM_EDIT_PHONE_CALL:
      ShowContactCallDialog(window, ShownContact(), -1);
      return 1;
    case IDM_EDIT_SEND_E_MAIL:
      ShowContactMailDialog(window, ShownContact(), -1);
      return 1;
    case IDM_EDIT_GO_TO_WEB:
      ShowContactWebDialog(window, ShownContact(), -1);
      return 1;
    case IDM_EDIT_ADDRESS_LINKS:
      ShowItemLinksDialog(window, kSectionAddressBook, v.current.uniqueId, v.current.recordNumber);
      return 1;
    case IDM_ATTACHED_NOTES:
      EditSelectedNote(window);
      return 1;
    case IDM_CUT:
      return CutAddress(window, false);
    case IDM_COPY:
      return CopyAddress(window, false);
    case IDM_PASTE:
      return PasteAddress(window);
    case IDM_CUT_SPECIAL:
      return CutAddress(window, true);
    case IDM_COPY_SPECIAL:
      return CopyAddress(window, true);
  }
  return std::nullopt;
}

// The window's commands on the whole book: searches, the mail merge, the recycle bin, Escape.
std::optional<LRESULT> HandleBookCommand(HWND window, int command) {
  switch (command) {
    case IDM_SEARCH_KEY:
      return SearchAddresses(window);
    case IDM_MAIL_MERGE:
      return RunAddressMailMerge(window);
    case IDM_UNDO_DELETE:
      if (Shell().frame) Post(Shell().frame, IDM_RECYCLE_BIN);
      return 1;
    case IDM_KEY_ESCAPE:
      ClickAddressCard(window, -1, -1, -1);
      return 1;
  }
  return std::nullopt;
}

}  // namespace

LRESULT HandleAddressCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  if (PassOn(window, command)) return 1;
  if (std::optional<LRESULT> result = HandleChildCommand(window, wParam, lParam)) return *result;
  if (std::optional<LRESULT> result = HandleLinkCommand(command)) return *result;
  if (std::optional<LRESULT> result = HandleContactCommand(window, command)) return *result;
  if (std::optional<LRESULT> result = HandleBookCommand(window, command)) return *result;
  // Every other command (F1, New Appointment, Page Up and Down among them) is taken as done.
  return 1;
}
