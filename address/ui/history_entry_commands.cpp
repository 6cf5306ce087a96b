// The contact history pane's entry commands: its buttons' commands, its list's context menu and
// the logging of a contact action, on the entries of the contact the pane shows. The pane's
// window and list are those of GetHistoryPaneWindow and GetHistoryListWindow.
#include "address/ui/history_entry_commands.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "address/contact_history.h"
#include "address/ui/contact_actions.h"
#include "address/ui/history_dialogs.h"
#include "address/ui/history_pane.h"
#include "address/ui/history_pane_ids.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/section_codes.h"

namespace {

// Carries out the history pane's commands on the entries loaded for the shown contact.
// HandleHistoryCommand sends each command to a handler, which finds its entry through
// SelectedEntry, changes the stored history and lets ReloadHistoryEntries load, sort and refill
// the list. The list is filled in the order of the sorted array, so a row number is also an index
// into GetLoadedHistory. A reload renews that array: handlers keep a unique id or a copy across
// it, not a pointer or a row.
HWND PaneWindow() {
  return GetHistoryPaneWindow();
}

HWND List() {
  return GetHistoryListWindow();
}

// The loaded entry of the list's selected row, or null.
HistoryRecord* SelectedEntry() {
  // LB_ERR means that no row is selected. The comparison with count also covers a list that holds
  // more rows than the loaded array.
  const LRESULT row = SendMessageA(List(), LB_GETCURSEL, 0, 0);
  int count = 0;
  HistoryRecord* records = GetLoadedHistory(&count);
  if (!records || row == LB_ERR || row < 0 || row >= count) return nullptr;
  return &records[row];
}

// Answers 0 when nothing is selected or the user declines, else the result of DeleteHistoryRecord;
// the Cut command depends on that to decide whether to fill the clipboard.
int DeleteSelected() {
  const LRESULT row = SendMessageA(List(), LB_GETCURSEL, 0, 0);
  HistoryRecord* entry = SelectedEntry();
  if (!entry) return 0;
  if (!AskYesNoById(PaneWindow(), IDS_HISTORY_DELETE_QUESTION)) return 0;
  int count = 0;
  HistoryRecord* records = GetLoadedHistory(&count);
  std::int32_t neighbour = -1;
  // The entry to select afterwards is remembered by id because rows shift on deletion. It is the
  // one above, or for the top row the one below: deleting row 3 selects the entry of row 2,
  // deleting row 0 that of row 1. A single entry leaves -1, no selection.
  if (count > 1) neighbour = records[row > 0 ? row - 1 : 1].uniqueId;
  ShowWaitCursor();
  const int deleted = DeleteHistoryRecord(entry->uniqueId);
  // Runs after a failed deletion too, so the list shows what is stored.
  ReloadHistoryEntries(neighbour);
  PlayEventSound(2);
  RestoreCursor();
  return deleted;
}

void CopySelected() {
  HistoryRecord* entry = SelectedEntry();
  if (!entry) {
    MessageBeep(MB_OK);
    return;
  }
  CopyRecordToClipboard(kSectionContactHistory, entry, sizeof *entry, "");
}

// A new entry needs a loaded history, a shown contact to belong to and the list to appear in.
bool CanAddEntries() {
  int count = 0;
  return GetLoadedHistory(&count) && GetShownHistoryAddress() >= 0 && List();
}

// Stores the entry (the wait cursor up) and reloads with it selected; a refused store beeps and
// shows the list as the file holds it.
void StoreAndReload(HistoryRecord* entry, bool isNew) {
  ShowWaitCursor();
  const int stored = isNew ? AddHistoryRecord(entry) : UpdateHistoryRecord(*entry);
  // The id is read after the store, since AddHistoryRecord gets the entry by pointer and can fill
  // it in. A refused store passes -1, which selects nothing.
  ReloadHistoryEntries(stored == 1 ? entry->uniqueId : -1);
  if (stored == 1) {
    PlayEventSound(1);
  } else {
    MessageBeep(MB_OK);
  }
  RestoreCursor();
}

// Pastes the clipboard's record as a new entry, whatever entry it was copied from. It beeps if no
// entry can be added or the clipboard has no history record to give.
void PasteEntry() {
  HistoryRecord pasted{};
  if (!CanAddEntries() || !CanPasteInto(kSectionContactHistory) ||
      PasteClipboardAs(kSectionContactHistory, &pasted) == 0) {
    MessageBeep(MB_OK);
    return;
  }
  if (RefusedWhileLinking(PaneWindow())) return;
  StoreAndReload(&pasted, true);
}

void NewEntry() {
  if (!CanAddEntries()) return;
  HistoryRecord entry{};
  if (ShowHistoryRecordDialog(PaneWindow(), &entry, kHistoryRecordNew, nullptr, nullptr) == 1)
    StoreAndReload(&entry, true);
}

void EditEntry() {
  const HistoryRecord* selected = SelectedEntry();
  if (!selected) return;
  // The dialog gets a copy, so the loaded array stays unchanged and is not relied on while the
  // dialog handles messages.
  HistoryRecord entry = *selected;
  if (ShowHistoryRecordDialog(PaneWindow(), &entry, kHistoryRecordEdit, nullptr, nullptr) == 1)
    StoreAndReload(&entry, false);
}

// The entry chosen in "Search History" selected and opened for editing.
void SearchEntries() {
  if (ShowSearchHistoryDialog(PaneWindow()) != 1) return;
  int count = 0;
  const HistoryRecord* records = GetLoadedHistory(&count);
  for (int row = 0; records && row < count; ++row) {
    // The search answers a unique id, so the row has to be looked up.
    if (records[row].uniqueId != GetHistorySearchResult()) continue;
    SendMessageA(List(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the buttons are switched on here.
    EnableHistoryRecordButtons(true);
    // Posted, so that the record dialog opens after the search command has returned.
    PostMessageA(PaneWindow(), WM_COMMAND, IDC_HISTORY_EDIT, 0);
    return;
  }
}

void OpenSelectedAttachment() {
  const HistoryRecord* entry = SelectedEntry();
  if (!entry || entry->attachment[0] == '\0') return;
  // The path may fill its array without a terminating zero, so it is cut at the array size.
  const std::string path(entry->attachment, strnlen(entry->attachment, sizeof entry->attachment));
  OpenHistoryAttachment(PaneWindow(), path.c_str());
}

// Logs the action of the last contact action dialog: "History Record" preset with its type
// carries the action out half a second after it opened; on OK the entry is stored. Without a
// contact to log it for, the action is carried out at once.
void LogContactAction() {
  int count = 0;
  if (!GetLoadedHistory(&count) || GetShownHistoryAddress() < 0) {
    CarryOutPendingContactAction();
    return;
  }
  char type[30] = "", details[500] = "";
  TakePendingHistoryEntry(type, details);
  HistoryRecord entry{};
  // The flag covers the dialog and the storing after it, and is cleared on Cancel as well.
  SetHistoryActionPending(true);
  if (InstalledHooks<HistoryRecordHooks>().runRecord(PaneWindow(), &entry, kHistoryRecordNew, type,
                                                     details) == 1)
    StoreAndReload(&entry, true);
  SetHistoryActionPending(false);
}

// The order is 1 for date, 2 for type and 3 for details, as ShowSortMenu reads it back. The reload
// keeps no selection.
void ChooseSort(int order) {
  SetHistorySortOrder(order);
  ReloadHistoryEntries(-1);
}

void ShowSortMenu() {
  HMENU menu = LoadMenuA(Shell().instance ? Shell().instance : GetModuleHandleA(nullptr),
                         IDR_HISTORY_SORT_MENU);
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  const int order = GetHistorySortOrder();
  const int checked = order == 1   ? IDM_HISTORY_SORT_DATE
                      : order == 2 ? IDM_HISTORY_SORT_TYPE
                                   : IDM_HISTORY_SORT_DETAILS;
  CheckMenuItem(popup, checked, MF_BYCOMMAND | MF_CHECKED);
  // The rectangle is in the pane's client coordinates, while TrackPopupMenu wants screen
  // coordinates. The menu hangs below the button with their right edges aligned.
  const RECT button = GetHistoryButtonRect(IDC_HISTORY_SORT);
  POINT corner = {button.right, button.bottom};
  ClientToScreen(PaneWindow(), &corner);
  // Without TPM_RETURNCMD the choice reaches the pane as a WM_COMMAND, and HandleHistoryCommand
  // passes it to ChooseSort.
  TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_TOPALIGN, corner.x, corner.y, 0, PaneWindow(),
                 nullptr);
  // Destroying the loaded menu destroys its popup too.
  DestroyMenu(menu);
}

}  // namespace

void ReloadHistoryEntries(std::int32_t selectId) {
  const std::int32_t shown = GetShownHistoryAddress();
  // Cleared before the test for a contact, so that without one the list ends up empty.
  SendMessageA(List(), LB_RESETCONTENT, 0, 0);
  if (shown < 0) return;
  LoadAddressHistory(shown);
  int count = 0;
  HistoryRecord* records = GetLoadedHistory(&count);
  // Sorting must come before filling, because a row is drawn from the array element with the same
  // index.
  SortHistoryRecords(GetHistorySortOrder(), records, count);
  // Redrawing is off during the fill to avoid a repaint per row; the InvalidateRect at the end
  // makes up for it.
  SendMessageA(List(), WM_SETREDRAW, FALSE, 0);
  int selected = -1;
  for (int i = 0; i < count; ++i) {
    // The list keeps no strings: the value passed is the index, stored as item data.
    SendMessageA(List(), LB_ADDSTRING, 0, i);
    if (records[i].uniqueId == selectId) selected = i;
  }
  SendMessageA(List(), WM_SETREDRAW, TRUE, 0);
  // If the id was not found, selected is -1, which clears the selection.
  SendMessageA(List(), LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  EnableHistoryRecordButtons(selected >= 0);
  InvalidateRect(List(), nullptr, TRUE);
}

void ShowHistoryContextMenu(POINT screen) {
  POINT client = screen;
  ScreenToClient(List(), &client);
  const LRESULT hit = SendMessageA(List(), LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
  // The high word is 0 for a point inside the list's client area, and the low word then names the
  // nearest row. That row is selected so that the menu acts on the entry under the pointer;
  // otherwise the selection stays.
  if (HIWORD(hit) == 0) {
    SendMessageA(List(), LB_SETCURSEL, LOWORD(hit), 0);
    EnableHistoryRecordButtons(true);
  }
  HMENU menu = LoadMenuA(Shell().instance ? Shell().instance : GetModuleHandleA(nullptr),
                         IDR_HISTORY_CONTEXT_MENU);
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  const HistoryRecord* entry = SelectedEntry();
  const UINT record = entry ? MF_ENABLED : MF_GRAYED;
  for (int id : {IDC_HISTORY_EDIT, IDC_HISTORY_DELETE, IDM_HISTORY_CUT, IDM_HISTORY_COPY})
    EnableMenuItem(popup, id, MF_BYCOMMAND | record);
  // The same conditions as in PasteEntry, which checks them again when the command arrives.
  const bool paste = CanPasteInto(kSectionContactHistory) && CanAddEntries();
  EnableMenuItem(popup, IDM_HISTORY_PASTE, MF_BYCOMMAND | (paste ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(popup, IDM_HISTORY_OPEN,
                 MF_BYCOMMAND | (entry && entry->attachment[0] ? MF_ENABLED : MF_GRAYED));
  TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y, 0, PaneWindow(), nullptr);
  DestroyMenu(menu);
}

// Answers 0 except for Delete, which returns the result of DeleteSelected. Ids not listed are
// ignored.
LRESULT HandleHistoryCommand(WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case IDC_HISTORY_NEW:
      NewEntry();
      return 0;
    case IDC_HISTORY_EDIT:
      EditEntry();
      return 0;
    case IDC_HISTORY_DELETE:
      return DeleteSelected();
    case IDC_HISTORY_SEARCH:
      SearchEntries();
      return 0;
    case IDM_HISTORY_OPEN:
      OpenSelectedAttachment();
      return 0;
    case IDC_HISTORY_SORT:
      ShowSortMenu();
      return 0;
    case IDC_HISTORY_LIST:
      if (HIWORD(wParam) == LBN_SELCHANGE) EnableHistoryRecordButtons(SelectedEntry() != nullptr);
      // Posted, so the list box finishes handling the double click before the dialog opens.
      if (HIWORD(wParam) == LBN_DBLCLK) PostMessageA(PaneWindow(), WM_COMMAND, IDC_HISTORY_EDIT, 0);
      return 0;
    case IDM_HISTORY_COPY:
      CopySelected();
      return 0;
    case IDM_HISTORY_CUT:
      if (RefusedWhileLinking(PaneWindow())) return 0;
      if (!SelectedEntry()) {
        MessageBeep(MB_OK);
        return 0;
      }
      {
        // The copy is taken before the deletion, because the reload in DeleteSelected renews the
        // array. The clipboard is filled after a successful deletion, so declining the question
        // leaves its contents alone.
        const HistoryRecord copy = *SelectedEntry();
        if (DeleteSelected()) CopyRecordToClipboard(kSectionContactHistory, &copy, sizeof copy, "");
      }
      return 0;
    case IDM_HISTORY_PASTE:
      PasteEntry();
      return 0;
    case IDM_HISTORY_SORT_DATE:
    case IDM_HISTORY_SORT_TYPE:
    case IDM_HISTORY_SORT_DETAILS:
      // Needs the three command ids to be consecutive in this order: the date id gives 1, the type
      // id 2 and the details id 3.
      ChooseSort(LOWORD(wParam) - IDM_HISTORY_SORT_DATE + 1);
      return 0;
    case IDC_HISTORY_REPORT:
      ShowHistoryReport(PaneWindow());
      return 0;
    case IDM_HISTORY_LOG_ACTION:
      LogContactAction();
      return 0;
  }
  return 0;
}
