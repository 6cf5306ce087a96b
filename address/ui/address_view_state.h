// The Address Book window's view state, shared by its parts (tabs, card list, detail pane,
// record editor, commands). The data live in the address table and the group store; this is
// only what the window shows of them. One window at most, so one state.
#pragma once

#include <windows.h>

#include "address/address_record.h"
#include "address/address_window_layout.h"
#include "shell/common/ui/custom_scroll_bar.h"

constexpr int kGroupTabNameSize = 20;

struct GroupTab {
  int selected;  // exactly one visible tab is selected: the current tab
  int visible;   // "All" always; a group's tab while its group slot is in use
  char name[kGroupTabNameSize];
};

struct AddressViewState {
  AddressRecord current{};  // the record last selected
  int recordSelected = 0;
  int currentTab = 0;  // 0 "All", 1..6 the group number shown
  int photoShown = 0;
  int colorOn = 1;
  int stripPalette = -1;  // -1 or 1..7, set by the detail pane's painting
  HWND window = nullptr;
  HWND pane = nullptr;  // the detail pane; null while the window does not exist
  HWND history = nullptr;
  HWND searchBox = nullptr;
  HWND sortCombo = nullptr;
  HWND editButton = nullptr;
  HWND deleteButton = nullptr;
  CustomScrollBar scrollBar{};
  GroupTab tabs[kGroupTabCount] = {};
  AddressWindowLayout layout{};
  // The splitter drag: the line last drawn (screen y, -1 none) and the split it proposes.
  int dragging = 0;
  int lastLineY = -1;
  int newSplitY = -1;
  HCURSOR arrow = nullptr, sizeNorthSouth = nullptr, hand = nullptr, cursor = nullptr;
  HFONT underlineFont = nullptr;
  HFONT arialFont = nullptr;
  bool indexesReadAhead = false;  // once a window, at its first quiet moment
};
AddressViewState& AddressView();

// The visible flags of the tabs, as the layout takes them.
void GetVisibleTabs(int (&visible)[kGroupTabCount]);

// Edit (17) and Delete (19) are enabled exactly while a record is selected.
void SetRecordButtons(bool on);
bool RecordButtonsOn();
// The search box shows the current record's key field of the sort.
void ShowSortKeyInSearchBox();
