// What the rest of the program asks of the address window: show a record, reset or redraw the
// view after data changed elsewhere, answer the selection, keep it across a bulk change. Each
// does nothing (or answers -1 or 0) while the window does not exist.
#include <algorithm>
#include <cstring>

#include "address/address_base.h"
#include "address/address_card_text.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/picture_window.h"
#include "shell/common/result_tables.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

constexpr int kSortCount = 10;
constexpr int kSoundPictureAttached = 1;
constexpr int kSoundPictureRemoved = 2;

// The selection kept by SaveAddressSelection: 0 nothing saved, 1 a selected record, 2 the
// record at the top of the page (nothing was selected).
struct SavedSelection {
  int state = 0;
  AddressRecord record{};
};
SavedSelection g_saved;

void SelectCurrentTabOnly() {
  AddressViewState& v = AddressView();
  for (GroupTab& tab : v.tabs) tab.selected = 0;
  v.tabs[v.currentTab].selected = 1;
  RECT row = {0, 0, v.layout.right, 22};
  InvalidateRect(v.window, &row, FALSE);
}

}  // namespace

void FillSortCombo() {
  HWND combo = AddressView().sortCombo;
  if (!combo) return;
  SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().fonts.sans11), 0);
  for (int entry = 0; entry < kSortCount; ++entry) {
    std::string text = LoadTextString(IDS_ADDRESS_SORT_FIRST + entry);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void SelectSortEntry(int sortIndex) {
  if (AddressView().sortCombo)
    SendMessageA(AddressView().sortCombo, CB_SETCURSEL, sortIndex - kAddressNameIndex, 0);
}

int GetSortSelection() {
  if (!AddressView().sortCombo) return kAddressNameIndex;
  return static_cast<int>(SendMessageA(AddressView().sortCombo, CB_GETCURSEL, 0, 0)) +
         kAddressNameIndex;
}

int ShowAddressInView(const AddressRecord& record, int activate) {
  // Bringing the section to the front repaints its whole window: not when it is in front.
  if (activate == 1 && Shell().frame && GetActiveSection() != kSectionAddressBook) {
    SendMessageA(Shell().frame, WM_COMMAND, kSectionAddressBook, 0);
  }
  AddressViewState& v = AddressView();
  if (!v.window) return 0;
  if (v.currentTab != 0 && record.group >= 1 && record.group < kGroupTabCount) {
    v.currentTab = record.group;
  }
  SelectCurrentTabOnly();
  SetAddressGroupFilter(v.currentTab == 0 ? kAllAddressGroups
                                          : static_cast<std::uint8_t>(v.currentTab));
  SetAddressSortIndex(static_cast<std::uint8_t>(GetSortSelection()));
  // A contact just stored is in the list already: a rebuild walks the sort index whole.
  if (!AddressListIsCurrent()) ReloadAddressList();
  AddressRecord selected;
  if (SelectAddressInList(record) != 1 || GetSelectedAddress(&selected) != 1) {
    RepaintAddressCards(v.window);
    return 0;
  }
  v.current = selected;
  v.recordSelected = 1;
  SetRecordButtons(true);
  UpdatePictureCaption();
  ShowSortKeyInSearchBox();
  ResetDetailScroll();
  // The cards and the pane painted by one pass of the window's paint, with what else of it is
  // due (what a dialog closing over it uncovered): that paint repaints the pane, so painting
  // them apart first would paint them twice.
  const CardRect& list = v.layout.cardList;
  const RECT cards = {list.left, list.top - 1, list.right + 13, list.bottom};
  InvalidateRect(v.window, &cards, FALSE);
  UpdateWindow(v.window);
  return 1;
}

int ShowAddressRecord(const AddressRecord& record) {
  AddressView().currentTab = 0;
  return ShowAddressInView(record, 1);
}

void RedrawAddressView() {
  AddressViewState& v = AddressView();
  if (!v.window) return;
  const AddressRecord copy = v.current;
  const int wasSelected = v.recordSelected;
  SelectGroupTab(v.window, v.currentTab, -1);
  if (wasSelected) ShowAddressInView(copy, 1);
}

namespace {

// The view shows the stored contact as it is: its list holds what a rebuild would give (a contact
// just stored was put into it), the contact is the one selected there and the window shows the
// record as stored. Showing it again would only paint the window once more (a new contact saved
// in the editor is shown by the editor's caller before the store's announcement comes).
bool ShowsAsStored(const AddressRecord& stored) {
  const AddressViewState& v = AddressView();
  const auto filter =
      v.currentTab == 0 ? kAllAddressGroups : static_cast<std::uint8_t>(v.currentTab);
  if (!AddressListIsCurrent() || GetAddressGroupFilter() != filter ||
      TheAddressBase().sortIndex != GetSortSelection())
    return false;
  const ResultList& list = GetAddressList();
  return list.selected >= 0 && list.selected < list.count &&
         list.entries[list.selected].id == stored.uniqueId &&
         std::memcmp(&v.current, &stored, sizeof stored) == 0;
}

}  // namespace

void ShowAddressChanges(const StoreChange&) {
  AddressViewState& v = AddressView();
  if (!v.window) return;
  // The selected contact stays selected, read again, while it is still stored; otherwise the
  // current group's list is built again without a selection.
  AddressRecord stored{};
  const bool keep = v.recordSelected && ReadAddressRecord(&stored, v.current.recordNumber) == 0 &&
                    stored.uniqueId == v.current.uniqueId;
  if (keep && ShowsAsStored(stored)) return;
  if (!keep || ShowAddressInView(stored, 0) == 0) SelectGroupTab(v.window, v.currentTab, -1);
  RepaintAddressPane();
}

void RefreshAddressView() {
  AddressViewState& v = AddressView();
  if (!v.window) return;
  InitGroupTabs();
  SelectSortEntry(kAddressNameIndex);
  SetAddressSortIndex(kAddressNameIndex);
  SelectGroupTab(v.window, 0, -1);  // group filter 50, list rebuilt, edit and delete off
  RedrawWindow(v.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  HideAddressPicture();
}

void SetAddressCardsPerPage(int count) {
  StoreAddressPageSize(count);  // 6 for a count outside 3..15
  AddressViewState& v = AddressView();
  if (!v.window) return;
  ReloadAddressList();
  v.recordSelected = 0;
  SetRecordButtons(false);
  InvalidateRect(v.window, nullptr, FALSE);
  RepaintAddressCards(v.window);
  ResetDetailScroll();
  FocusAddressPane();
}

int GetSelectedAddressIds(std::int32_t* recordNumber, std::int32_t* uniqueId) {
  const AddressViewState& v = AddressView();
  if (!v.window || !v.recordSelected) return -1;
  *recordNumber = v.current.recordNumber;
  *uniqueId = v.current.uniqueId;
  return 1;
}

int GetSelectedAddressName(char* buffer, int capacity) {
  const AddressViewState& v = AddressView();
  if (!v.window || !v.recordSelected || capacity < 1) return -1;
  const char* name = v.current.fields[1];
  std::size_t length = std::min<std::size_t>(strnlen(name, kAddressFieldSize),
                                             static_cast<std::size_t>(capacity - 1));
  std::memcpy(buffer, name, length);
  buffer[length] = '\0';
  return 1;
}

void SaveAddressSelection() {
  AddressViewState& v = AddressView();
  if (!v.window) return;
  if (v.recordSelected) {
    g_saved.state = 1;
    g_saved.record = v.current;
  } else {
    g_saved.state = 2;
    g_saved.record = AddressRecord{};
    ReadTopAddress(&g_saved.record);
  }
  g_saved.record.group = static_cast<std::uint8_t>(v.currentTab);
}

int RestoreAddressSelection(int activate) {
  AddressViewState& v = AddressView();
  if (g_saved.state == 0) return 0;
  if (ShowAddressInView(g_saved.record, activate) == 0) {
    RefreshAddressView();
  } else if (g_saved.state == 2) {
    HDC dc = GetDC(v.window);
    ClearAddressSelection(dc, DrawAddressCardHighlight);
    ReleaseDC(v.window, dc);
    v.recordSelected = 0;
    SetRecordButtons(false);
    RepaintAddressCards(v.window);
    RepaintAddressPane();
  }
  if (Shell().frame) UpdateWindow(Shell().frame);
  return 1;
}

void SetAddressPicture(const char* path, int mode) {
  AddressViewState& v = AddressView();
  if (!v.window || !v.recordSelected) return;
  std::memset(v.current.picture, 0, sizeof v.current.picture);
  if (mode == 1 && path) {
    std::memcpy(v.current.picture, path, strnlen(path, kAddressPictureSize - 1));
  }
  WriteAddressRecord(v.current);
  RepaintAddressCards(v.window);
  RepaintAddressPane();
  PlayEventSound(mode == 1 ? kSoundPictureAttached : kSoundPictureRemoved);
}

void UpdatePictureCaption() {
  const AddressViewState& v = AddressView();
  if (!IsPictureWindowOpen() || !v.recordSelected) return;
  const std::string caption = AddressFullName(v.current);
  if (v.current.picture[0] != '\0') {
    ShowPictureFile(v.current.picture, caption.c_str());
  } else {
    ShowPictureMessage(LoadTextString(IDS_PICTURE_NONE).c_str(), caption.c_str());
  }
}

void ShowAddressPicture(HWND) {
  if (!Shell().frame && !AddressView().window) return;
  OpenPictureWindow(Shell().frame ? Shell().frame : AddressView().window);
  if (AddressView().recordSelected) {
    UpdatePictureCaption();
  } else {
    ShowPictureHint(true);
  }
}

void HideAddressPicture() {
  RequestClosePictureWindow();
}

int GetAddressSortIndex() {
  return TheAddressBase().sortIndex;
}

void FindAddressByLetter(char character) {
  AddressViewState& v = AddressView();
  if (!v.window || !v.searchBox) return;
  const char text[2] = {character, '\0'};
  SetWindowTextA(v.searchBox, text);
  SendMessageA(v.window, WM_COMMAND, IDC_ADDRESS_SEARCH_BUTTON, 0);
}
