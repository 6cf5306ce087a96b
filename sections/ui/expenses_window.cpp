// "ExpensesClass": the Expenses section's window. It holds the sort and colour lists and the
// card view, and turns the section's commands into operations of the expense store.
#include <string>

#include "address/ui/picture_window.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "links/ui/shared_entries.h"
#include "sections/ui/expense_cards_pane.h"
#include "sections/ui/expense_dialog.h"
#include "sections/ui/expense_reports.h"
#include "sections/ui/expense_search.h"
#include "sections/ui/expense_texts.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/expense_store.h"

namespace {

// The menu bar position UpdateExpensesMenu answers to; other popups are left alone.
constexpr int kEditPopupPosition = 1;
constexpr int kInfoLinking = 1009;
constexpr int kListWidth = 200;

// Handles of the one open window, filled by InitExpensesWindow and cleared at WM_DESTROY. The font
// is shared by both lists and deleted here; the child windows go with their parent.
struct ExpensesWindow {
  HWND cards = nullptr;
  HWND sortList = nullptr;
  HWND schemeList = nullptr;
  HFONT listFont = nullptr;
};
ExpensesWindow g_window;
// A store that holds only a part of its file is told once per run, after the window is up.
constexpr UINT kTellPartlyLoaded = WM_APP + 1;
// Kept outside g_window, which is reset whenever the window is destroyed.
bool g_toldPartlyLoaded = false;

// The window follows the expense store: an expense added, changed, deleted or restored anywhere
// (the frame's and Home's editors, the type lists, the bin) shows in the cards.
StoreChangeFollower& ExpensesFollower() {
  static StoreChangeFollower follower;
  return follower;
}

// Which expense changed does not matter, as the whole view is refreshed. The handlers below that
// add, edit or delete do not refresh the cards themselves and rely on this call.
void ShowExpenseChanges(const StoreChange&) {
  RefreshExpensesView();
}

// Fills the list from consecutive string ids, so an entry's index is also its order or scheme
// number: the fifth order has index 4 and text 41204. The list must stay unsorted, because
// OnSortChange and OnSchemeChange pass the index on unchanged.
HWND MakeList(HWND window, int id, int x, int firstText, int count, int selected) {
  HWND list = CreateWindowExA(
      0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, x, 3,
      kListWidth, 200, window, reinterpret_cast<HMENU>(id), Shell().instance, nullptr);
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(g_window.listFont), FALSE);
  for (int i = 0; i < count; ++i) {
    std::string text = ExpenseText(firstText + i);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageA(list, CB_SETCURSEL, selected, 0);
  return list;
}

void InitExpensesWindow(HWND window) {
  int scheme = ReadExpensesColors();
  // The stored number may be out of range; it serves both as the pane's scheme and as the index
  // selected in the list.
  if (scheme < 0 || scheme >= kExpenseSchemeCount) scheme = 0;
  SetExpensePaneScheme(scheme);
  g_window.cards = CreateExpenseCardsPane(window);
  // The font has to exist before MakeList, which sets it on each list.
  g_window.listFont = CreateSansSerifFont(FW_NORMAL, -11, 0, FALSE);
  g_window.sortList =
      MakeList(window, IDC_EXPENSE_SORT_LIST, 3, IDS_EXPENSE_SORT_FIRST, 5, kExpenseByDate);
  g_window.schemeList = MakeList(window, IDC_EXPENSE_SCHEME_LIST, 3 + kListWidth + 10,
                                 IDS_EXPENSE_SCHEME_FIRST, kExpenseSchemeCount, scheme);
  // Reading the pick lists makes "picklist.exp" when it is missing.
  ExpensePickList lists;
  ReadPickLists(&lists);
  if (TheExpenseStore() && TheExpenseStore()->IsCut() && !g_toldPartlyLoaded) {
    g_toldPartlyLoaded = true;
    // Posted, because a message box at this point would run its own message loop inside WM_CREATE.
    PostMessageA(window, kTellPartlyLoaded, 0, 0);
  }
  ExpensesFollower().Follow({kSectionExpenses}, ShowExpenseChanges);
}

// Also false when no store is open, so after a true result the callers use TheExpenseStore()
// without testing it again.
bool HasCurrent(ExpenseRecord* record) {
  return TheExpenseStore() && TheExpenseStore()->GetCurrentExpense(record);
}

void NewExpense(HWND window) {
  ExpenseRecord record{};
  // A dialog left without confirming ends silently; the beep below is for an expense the store did
  // not add.
  if (!TheExpenseStore() || !EditExpense(window, &record, false)) return;
  if (TheExpenseStore()->AddExpense(record) == 1) {
    PlayEventSound(1);
  } else {
    MessageBeep(0);
  }
}

void EditCurrentExpense(HWND window) {
  ExpenseRecord record{};
  if (!HasCurrent(&record)) {
    MessageBeep(0);
    return;
  }
  if (!EditExpense(window, &record, true)) return;
  TheExpenseStore()->UpdateExpense(record.id, record);
  PlayEventSound(1);
}

// 1 when the current expense was deleted.
int DeleteCurrentExpense(HWND window, LPARAM lParam) {
  // The record is read before anything is removed, since both the bin copy and the removal by id
  // need it.
  ExpenseRecord record{};
  if (!HasCurrent(&record)) {
    MessageBeep(0);
    return 0;
  }
  // Only a drop carries the command id in lParam. Keys and menu entries arrive with 0 and are
  // asked about first; a drop is not.
  const bool dropped = lParam == IDM_EXPENSE_DELETE;  // onto the side bar's basket
  if (!dropped && !AskYesNoById(window, IDS_EXPENSE_DELETE_QUESTION)) return 0;
  // The bin copy and the removal go as one piece of work: a crash between them is settled at
  // the next open. A refused delete takes the copy back.
  const BinDeleteItem binned{kSectionExpenses, record.id, record.position, &record, sizeof record};
  // The store's answer is mapped to 1 or -1. Any overall result other than 1 is reported and
  // returned as 0, which CutExpense takes as "not deleted".
  if (DeleteIntoBinOrWithout(window, binned, false, [&] {
        return TheExpenseStore()->DeleteExpense(record.id) == 1 ? 1 : -1;
      }) != 1) {
    ShowInfoById(window, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  PlayEventSound(2);
  if (dropped) InstalledHooks<RecordDragHooks>().animateBasketDrop();
  return 1;
}

// The deletion is sent, not posted, because its result decides whether the clipboard is touched: a
// declined question or a failed delete leaves it alone. The record is read beforehand, as it is no
// longer current afterwards. With lParam 0 the delete question is asked here too.
void CutExpense(HWND window) {
  ExpenseRecord record{};
  if (Shell().linking) {
    ShowInfoById(window, kInfoLinking);
  } else if (!HasCurrent(&record)) {
    MessageBeep(0);
  } else if (SendMessageA(window, WM_COMMAND, IDM_EXPENSE_DELETE, 0) == 1) {
    CopyRecordToClipboard(kSectionExpenses, &record, sizeof record, "");
  }
}

void PasteExpense() {
  ExpenseRecord record{};
  if (!TheExpenseStore() || !CanPasteInto(kSectionExpenses) ||
      !PasteClipboardAs(kSectionExpenses, &record)) {
    MessageBeep(0);
    return;
  }
  if (TheExpenseStore()->AddExpense(record) == 1) PlayEventSound(1);
}

void OnSortChange() {
  LRESULT order = SendMessageA(g_window.sortList, CB_GETCURSEL, 0, 0);
  // Choosing the order already in force keeps the selection and the scroll position.
  if (order != CB_ERR && order != GetExpenseSortOrder() && TheExpenseStore()) {
    TheExpenseStore()->SortExpenses(static_cast<int>(order));
    // After sorting, the old index could stand for another expense, so the selection is dropped.
    TheExpenseStore()->SetCurrentExpenseIndex(-1);
    ResetExpensePaneScroll();
  }
  // Focus leaves the list even when nothing changed; otherwise the arrow keys would go on changing
  // the list's choice instead of scrolling the cards.
  SetFocus(g_window.cards);
}

void OnSchemeChange() {
  LRESULT scheme = SendMessageA(g_window.schemeList, CB_GETCURSEL, 0, 0);
  if (scheme != CB_ERR) {
    SetExpensePaneScheme(static_cast<int>(scheme));
    // Stored at once, so that InitExpensesWindow finds the scheme when the window is next made.
    WriteExpensesColors(static_cast<int>(scheme));
  }
  SetFocus(g_window.cards);
}

// Keys and edit-menu entries that come back as the window's own commands.
struct Repost {
  int command, posted;
};
constexpr Repost kReposts[] = {
    {IDM_KEY_DELETE, IDM_EXPENSE_DELETE},
    {IDM_KEY_ENTER, IDM_EXPENSE_EDIT},
    {IDM_KEY_COPY, IDM_COPY},
    {IDM_KEY_PASTE, IDM_PASTE},
    {IDM_KEY_CUT, IDM_CUT},
    {IDM_EDIT_NEW, IDM_EXPENSE_NEW},
    {IDM_EDIT_EDIT, IDM_EXPENSE_EDIT},
    {IDM_EDIT_DELETE, IDM_EXPENSE_DELETE},
    {IDM_EDIT_SEARCH, IDM_SEARCH_KEY},
};

LRESULT HandleExpensesCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  for (const Repost& repost : kReposts) {
    if (LOWORD(wParam) == repost.command) {
      // The lParam of 0 keeps a reposted delete from being taken for a drop on the basket.
      PostMessageA(window, WM_COMMAND, repost.posted, 0);
      return 0;
    }
  }
  // The section commands 0, 1 and 2 mean new, delete and edit, while the window's own ids 100, 101
  // and 102 run new, edit, delete. Keep the two orders apart when adding a command.
  switch (LOWORD(wParam)) {
    case IDM_EXPENSE_NEW:
    case IDM_SECTION_COMMAND(0):
      NewExpense(window);
      return 0;
    case IDM_EXPENSE_EDIT:
    case IDM_SECTION_COMMAND(2):
      EditCurrentExpense(window);
      return 0;
    case IDM_EXPENSE_DELETE:
    case IDM_SECTION_COMMAND(1):
      return DeleteCurrentExpense(window, lParam);
    case IDC_EXPENSE_SORT_LIST:
      // The combo box reports other events under the same id, such as opening and closing; only a
      // changed choice counts.
      if (HIWORD(wParam) == CBN_SELCHANGE) OnSortChange();
      return 0;
    case IDC_EXPENSE_SCHEME_LIST:
      if (HIWORD(wParam) == CBN_SELCHANGE) OnSchemeChange();
      return 0;
    case IDM_SEARCH_KEY:
      InstalledHooks<SearchEntryHooks>().showSearchDialog(window, kSectionExpenses);
      return 0;
    case IDM_VIEW_DATE_CHANGED:
      // The side bar's report and totals buttons.
      if (lParam == IDM_EXPENSES_TOTALS_REPORT) ShowExpenseReport(window, nullptr);
      if (lParam == IDM_EXPENSES_TOTALS) ShowExpenseTotals(window);
      return 0;
    case IDM_KEY_UP:
      ScrollExpensePane(kScrollLineUp);
      return 0;
    case IDM_KEY_DOWN:
      ScrollExpensePane(kScrollLineDown);
      return 0;
    case IDM_KEY_NEXT_PAGE:
      ScrollExpensePane(kScrollPageDown);
      return 0;
    case IDM_KEY_PREVIOUS_PAGE:
      ScrollExpensePane(kScrollPageUp);
      return 0;
    case IDM_UNDO_DELETE:
      // Nothing is restored here: the request goes to the frame as its recycle bin command.
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return 0;
    case IDM_KEY_ESCAPE:
      ClearExpenseSelection();
      return 0;
    case IDM_CUT:
      CutExpense(window);
      return 0;
    case IDM_COPY: {
      ExpenseRecord record{};
      if (HasCurrent(&record)) {
        CopyRecordToClipboard(kSectionExpenses, &record, sizeof record, "");
      } else {
        MessageBeep(0);
      }
      return 0;
    }
    case IDM_PASTE:
      PasteExpense();
      return 0;
  }
  // Commands not handled above end here; ExpensesWndProc returns this result directly, so they do
  // not reach HandleSectionWindowMessage.
  return DefMDIChildProcA(window, WM_COMMAND, wParam, lParam);
}

void LayOutExpensesWindow(HWND window, int width, int height) {
  // Leaves 31 pixels above for the two lists, 4 at the left, 5 at the right and 10 below: a client
  // area of 800 by 600 gives cards of 791 by 559, ending at 795 and 590.
  if (g_window.cards) MoveWindow(g_window.cards, 4, 31, width - 9, height - 41, TRUE);
  // The frame round the cards is painted on this window, not on the pane, so it must be redrawn
  // when the pane moves.
  InvalidateRect(window, nullptr, TRUE);
}

void PaintExpensesWindow(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (g_window.cards)
    InstalledHooks<ControlFrameHooks>().drawControlFrame(dc, window, g_window.cards, 0);
  EndPaint(window, &paint);
}

LRESULT CALLBACK ExpensesWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      InitExpensesWindow(window);
      return 0;
    case WM_SIZE:
      LayOutExpensesWindow(window, LOWORD(lParam), HIWORD(lParam));
      // Goes on below instead of returning, because DefMDIChildProcA does its own work on WM_SIZE
      // for MDI children.
      break;
    case WM_PAINT:
      PaintExpensesWindow(window);
      return 0;
    case WM_COMMAND:
      return HandleExpensesCommand(window, wParam, lParam);
    case WM_MOUSEWHEEL:
      if (short delta = static_cast<short>(HIWORD(wParam)); delta != 0) {
        // Only the sign of the turn counts: 120 and 240 both scroll one line up.
        ScrollExpensePane(delta > 0 ? kScrollLineUp : kScrollLineDown);
      }
      return 0;
    case WM_SYSCOMMAND:
      // Moving and sizing are the frame's; the menu keys (Alt, F10) still reach the menu.
      if ((wParam & 0xFFF0) == SC_MOVE || (wParam & 0xFFF0) == SC_SIZE) return 0;
      break;
    case WM_DESTROY:
      // Following stops before the handles are cleared, so no store change is passed on to a
      // window that is going away.
      ExpensesFollower().Stop();
      DeleteGdiObject(g_window.listFont);
      g_window = {};
      break;
    case kTellPartlyLoaded:
      ShowInfoById(window, IDS_EXPENSES_PARTLY_LOADED);
      return 0;
  }
  LRESULT result = 0;
  // What the switch leaves goes to the handling shared by the sections first, and to the MDI
  // default only if that does not take it.
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionExpenses, &result)) {
    return result;
  }
  if (message == WM_SETFOCUS) ShowPictureWindow(0);
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void UpdateExpensesMenu(int position) {
  if (position != kEditPopupPosition) return;
  // The record's content is not used; reading it only tells whether an expense is selected.
  ExpenseRecord record{};
  UpdateMenuStates(kSectionExpenses, HasCurrent(&record) ? kSelectionItem : kSelectionNone, 0, 0);
}

// Takes its entries from the same SharedEntriesOf set as UpdateExpensesMenuStates, so the context
// menu and the menu states stay in step.
void PrepareExpensesContextMenu(HMENU menu, int selection, int, int) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionExpenses));
}
void UpdateExpensesMenuStates(HMENU menu, int selection, int, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionExpenses));
}

}  // namespace

// The extern is needed: a const object at namespace scope is otherwise private to its source file
// and could not be linked to from elsewhere. A search hit's number is passed on as a position in
// the expense file, not as an id or a list index.
extern const SectionDescriptor kExpensesSection = {
    .code = kSectionExpenses,
    .viewMenuText = "E&xpenses ",
    .viewMenuPlace = 7,
    .windowClass = "ExpensesClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW,
    .windowProc = ExpensesWndProc,
    .acceleratorTable = "ACC_EXPENSES",
    .windowTitleId = IDS_TITLE_EXPENSES,
    .captionTitleId = IDS_TITLE_EXPENSES,
    .red = 0,
    .green = 0,
    .blue = 128,
    .captionPicture = "pal_7.bmp",
    .editMenu = IDR_EXPENSES_MENU,
    .prepareContextMenu = PrepareExpensesContextMenu,
    .updateMenuStates = UpdateExpensesMenuStates,
    .initMenuPopup = UpdateExpensesMenu,
    .goToSearchHit = [](const SectionSearchHit& hit) { GoToExpenseAt(hit.number); },
};
