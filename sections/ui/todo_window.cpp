// The To Do section's window ("TaskClass"): its layout, mouse and keys, the commands it routes
// and its row of the section registry. What other parts of the program ask of it is in
// todo_entry_points.cpp.
#include <windowsx.h>

#include "address/ui/picture_window.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "exchange/all_todo_items.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "sections/todo_result_list.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/todo_dialogs.h"
#include "sections/ui/todo_entry_points.h"
#include "sections/ui/todo_menus.h"
#include "sections/ui/todo_view_ids.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/icon_bar.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"

namespace {

constexpr ColorValue kScrollColors[7] = {MakeColor(50, 50, 50),    MakeColor(241, 241, 241),
                                         MakeColor(106, 115, 202), MakeColor(255, 255, 255),
                                         MakeColor(203, 203, 203), MakeColor(66, 75, 162),
                                         MakeColor(255, 255, 255)};

HFONT MakeBallFont() {
  HFONT font = CreateFontA(-17, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  return font ? font : CreateFontA(-17, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

void SyncScrollBar() {
  TodoViewState& v = TodoView();
  const ResultList& list = TodoResultList();
  // The range ends at the last row, so the last row can be scrolled to the top: 25 rows give 0 to
  // 24, and an empty list gives 0.
  SetScrollBarRange(&v.scrollBar, list.count > 0 ? list.count - 1 : 0, false);
  SetScrollBarPosition(&v.scrollBar, list.top, true);
}

// Stored to-dos changed (here, in a dialog, an import or a sync): the list is loaded again and
// the item in the pane selected and shown again as stored while it is still listed.
void ShowTodoChanges(const StoreChange&) {
  if (!TodoViewExists()) return;
  if (!IsTodoItemLoaded()) {
    RefreshTodoView();
    return;
  }
  TodoViewState& v = TodoView();
  // The list is reloaded before the search, so that SelectTodoById looks through the current rows.
  // A negative result means the item is no longer listed, and the pane is then emptied.
  TheTodoStore().ReloadTodoList();
  TodoResultView& rows = TheTodoResultView();
  TodoItem item{};
  if (rows.SelectTodoById(v.current.id, ToRowRect(v.layout.selectArea)) >= 0 &&
      rows.GetSelectedTodoItem(&item) == 1) {
    LoadTodoItemIntoPane(item);
  } else {
    ResetTodoPane();
  }
  SyncScrollBar();
  RepaintTodoList(true);
}

// The follower outlives the window: InitTodoWindow starts it and FreeTodoWindow stops it each time
// the window opens and closes.
StoreChangeFollower& TodoFollower() {
  static StoreChangeFollower follower;
  return follower;
}

// With no window or no loaded item the result is false and neither output is written.
bool AnswerSelectedTodo(std::int32_t* id, std::int32_t* position) {
  const TodoViewState& v = TodoView();
  if (!v.window || !IsTodoItemLoaded()) return false;
  *id = v.current.id;
  *position = v.current.recordPosition;
  return true;
}

// The order matters. v.window is set first, the controls are created before ResetTodoPane fills
// them, and the follower starts last, so that a store change finds a complete window.
void InitTodoWindow(HWND window) {
  TodoViewState& v = TodoView();
  v.window = window;
  LoadTodoCategoryTexts();
  v.priorityGrid.InitNumberGrid(window, "Priority", kBallEnableBitmapName, "bmp_BallDisable", 1, 9);
  v.priorityGrid.SelectNumberGridCell(1, 0);
  CreateTodoPane(window);
  CreateTodoFilterTabs(window);
  CreateCustomScrollBar(&v.scrollBar, IDC_TODO_SCROLL_BAR, window, kScrollColors[0],
                        kScrollColors[1], kScrollColors[2], kScrollColors[3], kScrollColors[4],
                        kScrollColors[5], kScrollColors[6]);
  ApplyTodoFilterTab(GetTodoFilterTab(TheTodoStore().Filter().kind), true, false);
  ResetTodoPane();
  ClampChildWindowSize(window);
  v.arrow = LoadCursorA(nullptr, IDC_ARROW);
  v.cursor = v.arrow;
  v.linkFont = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, TRUE, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  v.ballFont = MakeBallFont();
  v.glow = GetGlowButton(kSectionTodo);
  StartGlowButton(v.glow, window, kGlowTimerId, kGlowDefaultPeriod);
  TodoFollower().Follow({kSectionTodo}, ShowTodoChanges);
}

void FreeTodoWindow() {
  TodoFollower().Stop();
  TodoViewState& v = TodoView();
  DeleteGdiObject(v.linkFont);
  DeleteGdiObject(v.ballFont);
  v.linkFont = v.ballFont = nullptr;
  StopGlowButton(v.glow);
  v.text = nullptr;
  v.window = nullptr;
}

void LayOutTodoWindow(HWND window) {
  TodoViewState& v = TodoView();
  RECT client;
  GetClientRect(window, &client);
  v.layout = ComputeTodoLayout(client.right, client.bottom);
  TodoResultView& rows = TheTodoResultView();
  // A loaded item is selected again within the new list area. Without one, a scrolled list gets a
  // row selected and the selection cleared at once, so that no row stays marked.
  if (IsTodoItemLoaded()) {
    rows.SelectTodoById(v.current.id, ToRowRect(v.layout.selectArea));
  } else if (rows.TopRow() != 0) {
    rows.SelectMiddleTodoItem(ToRowRect(v.layout.selectArea));
    rows.ClearTodoSelection();
  }
  const TodoBox& bar = v.layout.scrollBar;
  MoveWindow(v.scrollBar.window, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top,
             TRUE);
  MoveTodoPane();
  MoveTodoFilterTabs();
  SyncScrollBar();
  InvalidateRect(window, nullptr, TRUE);
}

void PaintTodoWindow(HWND window) {
  TodoViewState& v = TodoView();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  v.priorityGrid.DrawNumberGrid(dc, ToRect(v.layout.priorityGrid));
  RECT list = ToRect(v.layout.list);
  // EDGE_SUNKEN is two pixels wide, so growing the rectangle by two puts the edge around the rows
  // and not over them.
  InflateRect(&list, 2, 2);
  DrawEdge(dc, &list, EDGE_SUNKEN, BF_RECT);
  RECT frame = ToRect(v.layout.textFrame);
  DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
  PaintTodoPaneDates(dc);
  PaintTodoFilterPanel(dc);
  PaintTodoList(dc, true);
  EndPaint(window, &paint);
}

// A press in the list; the click's result: 0 the pane was emptied, 1 nothing, 2 a row, 3 the
// link corner of a row.
int ClickTodoList(HWND window, int x, int y, bool forMenu) {
  // Serves both mouse buttons; forMenu is set for the right one and suppresses dragging, linking
  // and the link dialog. A row that is hit is loaded into the pane in either case, so
  // ShowContextMenu can read v.current afterwards.
  TodoViewState& v = TodoView();
  // The window takes the focus so that the arrow keys reach StepSelection and not a control of the
  // pane.
  SetFocus(window);
  switch (ClassifyTodoListClick(v.layout, x, y)) {
    case TodoListClick::kClearPane:
      ResetTodoPane();
      return 0;
    case TodoListClick::kNothing:
      return 1;
    case TodoListClick::kRows:
      break;
  }
  TodoItem hit{};
  RowRect rect{};
  const int result = TheTodoResultView().SelectTodoAtPoint(&hit, ToRowRect(v.layout.rowArea), x, y,
                                                           &rect, DrawTodoSelection, false);
  if (result == kTodoHitNothing) {
    ResetTodoPane();
    return 0;
  }
  // A row pressed (not its link corner) can be dragged to the side bar: a calendar day, the
  // recycle basket.
  if (!forMenu && result != kTodoHitLinkCorner && !Shell().linking) {
    InstalledHooks<RecordDragHooks>().beginRecordDrag(window, kSectionTodo);
  }
  LoadTodoItemIntoPane(hit);
  // In linking mode a press hands the row to LinkItemClicked, and neither a drag nor the row's own
  // link dialog starts.
  if (!forMenu && Shell().linking) LinkItemClicked(kSectionTodo, hit.id, hit.recordPosition);
  if (!forMenu && result == kTodoHitLinkCorner && !Shell().linking) {
    SetCursor(v.arrow);
    ShowItemLinksDialog(window, kSectionTodo, hit.id, hit.recordPosition);
  }
  return result;
}

// Records the cursor in v.cursor, which the WM_SETCURSOR branch applies. The customize link counts
// while the custom filter is on. Without a hand cursor the arrow is used.
void ChooseCursor(int x, int y) {
  TodoViewState& v = TodoView();
  const bool custom = TheTodoStore().Filter().kind == kTodoFilterCustom;
  v.cursor = v.arrow;
  if (custom && v.layout.customizeLink.Contains(x, y)) {
    v.cursor = Shell().fonts.handCursor ? Shell().fonts.handCursor : v.arrow;
    return;
  }
  if (ClassifyTodoListClick(v.layout, x, y) != TodoListClick::kRows) return;
  TodoItem hit{};
  RowRect rect{};
  if (TheTodoResultView().SelectTodoAtPoint(&hit, ToRowRect(v.layout.rowArea), x, y, &rect, nullptr,
                                            true) == kTodoHitLinkCorner &&
      Shell().fonts.handCursor) {
    v.cursor = Shell().fonts.handCursor;
  }
}

void ShowContextMenu(HWND window, int x, int y) {
  TodoViewState& v = TodoView();
  // The pane counts as empty until a row is hit, so a menu opened beside the rows does not act on
  // the item loaded before.
  v.current.recordPosition = -1;
  const int result = ClickTodoList(window, x, y, true);
  if (result < 2) {
    ShowTodoMenu(window, kSelectionNone, 0, false);
  } else {
    ShowTodoMenu(window, kSelectionItem, v.current.linkField != -1 ? 1 : 0,
                 v.current.percentComplete == kTodoComplete);
  }
}

// When the move leaves no selected row, the pane, the scroll bar and the list stay as they are.
void StepSelection(bool down) {
  TodoResultView& rows = TheTodoResultView();
  if (down) {
    rows.SelectNextTodoResult(1);
  } else {
    rows.SelectPreviousTodoResult(1);
  }
  TodoItem item{};
  if (rows.GetSelectedTodoItem(&item) == 1) {
    LoadTodoItemIntoPane(item);
    SyncScrollBar();
    RepaintTodoList(false);
  }
}

// The to-do dialog on the selected item, read whole from the store.
void EditSelectedTodo() {
  TodoItem item{};
  // A negative record position gives nothing to read from the store, so it is refused like a
  // missing selection.
  if (TheTodoResultView().GetSelectedTodoItem(&item) != 1 || item.recordPosition < 0) {
    MessageBeep(0);
    return;
  }
  TodoRecord record;
  // The dialog gets the whole stored record, so a read that returns another size ends the command.
  if (ReadItemRecord(&record, item.recordPosition, sizeof record) != sizeof record) return;
  TodoStore& store = TheTodoStore();
  const std::int32_t length = store.ReadTodoTextLength(item);
  // One zero byte more than the stored length keeps the text terminated: a length of 12 gives 13
  // bytes, and 0 or less gives one.
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  if (length > 0) store.ReadTodoText(item, text.data(), length);
  ShowTaskDialog(Shell().mdiClient, &record, text.c_str(), item.recordPosition);
}

// The handlers are asked in turn: the pane, the record clipboard, RepostEditKey, then the switch.
// An id taken by an earlier one does not reach a later one. The result is 0 for a handled command
// and 1 for an unknown one.
LRESULT HandleTodoCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  if (HandleTodoPaneCommand(window, command, HIWORD(wParam), lParam)) return 0;
  if (HandleTodoClipboardCommand(window, command) || RepostEditKey(window, command)) return 0;
  switch (command) {
    case IDM_FRAME_CUT_COPY:
      CopyEditText(TodoView().text);
      return 0;
    case IDM_FRAME_PASTE:
      PasteIntoEdit(TodoView().text);
      return 0;
    case IDC_TODO_TAB_ALL:
    case IDC_TODO_TAB_DATE:
    case IDC_TODO_TAB_CATEGORY:
    case IDC_TODO_TAB_STATUS:
    case IDC_TODO_TAB_PRIORITY:
    case IDC_TODO_TAB_CUSTOM:
      ApplyTodoFilterTab(command, false, false);
      return 0;
    case IDC_TODO_SCROLL_BAR:
      // The bar sends its new position in lParam, and that becomes the top row. The position came
      // from the bar, so SyncScrollBar is not called.
      TodoResultList().top = static_cast<int>(lParam);
      RepaintTodoList(false);
      return 0;
    case IDM_TODO_DATE_FILTER:
    case IDM_TODO_PRIORITY_FILTER:
    case IDM_TODO_CATEGORY_FILTER:
    case IDM_TODO_STATUS_FILTER:
      SetTodoViewFilter(command, lParam);
      return 0;
    case IDM_TODO_KEY_DELETE:
    case IDM_EDIT_DELETE:
      // The -1 differs from IDC_TODO_DELETE, the value that marks a drop on the basket, so
      // DeleteLoadedTodoItem asks before it deletes.
      PostMessageA(window, WM_COMMAND, IDC_TODO_DELETE, -1);
      return 0;
    case IDM_TODO_KEY_ESCAPE:
      PostMessageA(window, WM_COMMAND, IDC_TODO_RESET, 0);
      return 0;
    case IDM_TODO_KEY_PAGE_DOWN:
    case IDM_TODO_KEY_PAGE_UP:
      SetFocus(window);
      return 0;
    case IDM_EDIT_OPTIONS:
      ShowModuleOptions(Shell().frame, kSectionTodo);
      return 0;
    case IDM_EDIT_SEARCH:
      PostMessageA(window, WM_COMMAND, IDM_SEARCH_KEY, 0);
      return 0;
    case IDM_EDIT_LINKS:
      if (IsTodoItemLoaded() && TodoView().current.linkField != -1) {
        ShowItemLinksDialog(window, kSectionTodo, TodoView().current.id,
                            TodoView().current.recordPosition);
      }
      return 0;
    case IDM_SEARCH_KEY:
      InstalledHooks<SearchEntryHooks>().showSearchDialog(window, kSectionTodo);
      return 0;
    case IDM_EDIT_NEW:
      ShowTaskDialog(Shell().mdiClient);
      return 0;
    case IDM_EDIT_EDIT:
    case IDM_TODO_KEY_ENTER:
      EditSelectedTodo();
      return 0;
  }
  return 1;
}

void OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.CtlID == IDC_TODO_APPLY) {
    DrawGlowButton(TodoView().glow, item);
  } else {
    DrawTodoFilterTab(item);
  }
}

void OnTimer(WPARAM id) {
  if (id != kGlowTimerId) return;
  // The tool bar's Edit and Delete follow whether an item is in the pane.
  if (GetActiveSection() == kSectionTodo) {
    EnableRecordButtons(Shell().toolBar, IsTodoItemLoaded() ? kIconBarEnabled : kIconBarDisabled);
  }
  StepGlowButton(TodoView().glow);
}

// The list takes the focus from anything but an edit box; the cursor follows what is under it.
void OnMouseMove(HWND window, int x, int y) {
  // Eight bytes cut a longer class name, which is enough as four characters are compared, without
  // regard to case. With no focused window the name stays empty and the list takes the focus.
  char className[8] = {};
  GetClassNameA(GetFocus(), className, sizeof className);
  if (TodoView().layout.list.Contains(x, y) && _strnicmp(className, "edit", 4) != 0)
    SetFocus(window);
  ChooseCursor(x, y);
}

void InvalidateCustomizeLink(HWND window) {
  RECT link = ToRect(TodoView().layout.customizeLink);
  InvalidateRect(window, &link, TRUE);
}

// A press on the priority buttons, a date button, the custom view's link or the list.
void OnLeftButtonDown(HWND window, int x, int y, LPARAM lParam) {
  TodoViewState& v = TodoView();
  // The areas are tested in turn and the first that takes the press ends it; the list gets what is
  // left.
  if (v.layout.priorityGrid.Contains(x, y)) {
    v.priorityGrid.ClickNumberGrid(lParam);
    return;
  }
  if (PressTodoDateButton(window, x, y)) return;
  if (TheTodoStore().Filter().kind == kTodoFilterCustom && v.layout.customizeLink.Contains(x, y)) {
    v.linkPressed = true;
    // The capture brings the release to this window even when the mouse has left it, so that
    // OnLeftButtonUp can clear linkPressed.
    SetCapture(window);
    InvalidateCustomizeLink(window);
    return;
  }
  ClickTodoList(window, x, y, false);
}

// A release on the pressed custom view's link opens the custom view.
void OnLeftButtonUp(HWND window, int x, int y) {
  TodoViewState& v = TodoView();
  if (!v.linkPressed) return;
  v.linkPressed = false;
  ReleaseCapture();
  InvalidateCustomizeLink(window);
  // Releasing away from the link cancels the press. After a confirmed dialog the filter is applied
  // by force, since the custom tab is already the chosen one and its options may have changed.
  if (v.layout.customizeLink.Contains(x, y) &&
      ShowCustomViewDialog(window, TheTodoStore().GetTodoSortOptions()) == 1) {
    ApplyTodoFilterTab(IDC_TODO_TAB_CUSTOM, true, false);
  }
}

void OnDoubleClick() {
  // The first press of the double click may have begun a drag in ClickTodoList. It is ended before
  // the dialog opens, and once more after it.
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
  if (IsTodoItemLoaded() && !Shell().linking) EditSelectedTodo();
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
}

// The wheel over the list (a point on the screen) scrolls it a row.
void OnWheel(HWND window, int x, int y, int delta) {
  POINT point = {x, y};
  ScreenToClient(window, &point);
  if (!TodoView().layout.list.Contains(point.x, point.y)) return;
  const int direction = TodoWheelDirection(delta);
  TodoResultView& rows = TheTodoResultView();
  const int moved = direction > 0   ? rows.ScrollTodoResultsDown(1)
                    : direction < 0 ? rows.ScrollTodoResultsUp(1)
                                    : 0;
  // Unless the list scrolled, as when the wheel gives no direction, nothing is redrawn.
  if (moved != 1) return;
  SyncScrollBar();
  RepaintTodoList(false);
}

// The cleanup on WM_DESTROY comes before HandleSectionWindowMessage, as a message which that
// handler takes does not reach the switch. A break passes the message on to DefMDIChildProcA,
// which an MDI child needs for WM_SIZE and WM_SETFOCUS; a return ends it here.
LRESULT CALLBACK TodoWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) FreeTodoWindow();
  LRESULT result = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionTodo, &result)) {
    return result;
  }
  // These macros keep the sign: with the mouse captured and moved left of the window, x is
  // negative.
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      InitTodoWindow(window);
      return 0;
    case WM_SETFOCUS:
      ShowPictureWindow(0);
      TellSidebarTodoPage();
      break;
    case WM_SIZE:
      LayOutTodoWindow(window);
      break;
    case WM_PAINT:
      PaintTodoWindow(window);
      return 0;
    case WM_SETCURSOR:
      // Outside the client area the default cursors stay, such as the sizing arrows on the border.
      if (LOWORD(lParam) == HTCLIENT && TodoView().cursor) {
        SetCursor(TodoView().cursor);
        return TRUE;
      }
      break;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      return HandleTodoCommand(window, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) StepSelection(wParam == VK_DOWN);
      return 0;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(window, x, y, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnLeftButtonUp(window, x, y);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick();
      return 0;
    case WM_RBUTTONDOWN:
      ShowContextMenu(window, x, y);
      InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(window, x, y, GET_WHEEL_DELTA_WPARAM(wParam));
      break;
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void UpdateTodoMenuPopup(int) {
  UpdateTodoMenu(1);
}

}  // namespace

// The record is made at the first call and kept after the window closes, which is why
// FreeTodoWindow clears the handles.
TodoViewState& TodoView() {
  static TodoViewState state;
  return state;
}

bool TodoViewExists() {
  const TodoViewState& v = TodoView();
  // FreeTodoWindow clears v.text, and IsWindow catches a handle whose window is gone.
  return v.text != nullptr && IsWindow(v.window);
}

RowRect ToRowRect(const TodoBox& box) {
  return {box.left, box.top, box.right, box.bottom};
}
RECT ToRect(const TodoBox& box) {
  return {box.left, box.top, box.right, box.bottom};
}

void SyncTodoScrollBar() {
  SyncScrollBar();
}

// The extern gives the constant external linkage, which a const at namespace scope lacks by
// default. CS_DBLCLKS has to stay in the class style, or WM_LBUTTONDBLCLK does not arrive and
// OnDoubleClick is not run.
extern const SectionDescriptor kTodoSection = {
    .code = kSectionTodo,
    .viewMenuText = "&To Do",
    .viewMenuPlace = 2,
    .windowClass = "TaskClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
    .windowProc = TodoWndProc,
    .acceleratorTable = "ACC_TASK",
    .windowTitleId = IDS_TITLE_TODO,
    .captionTitleId = IDS_CAPTION_TODO,
    .red = 212,
    .green = 71,
    .blue = 4,
    .captionPicture = "pal_2.bmp",
    .editMenu = IDR_TODO_EDIT_MENU,
    .contextMenu = IDR_TODO_CONTEXT_MENU,
    .prepareContextMenu = PrepareTodoContextMenu,
    .updateMenuStates = UpdateTodoMenuStates,
    .initMenuPopup = UpdateTodoMenuPopup,
    .goToRecord =
        [](std::int32_t id, std::int32_t) {
          // The filter in force might hide the record, so all items are shown first and the record
          // is sought after that.
          ShowAllTodoItems();
          GoToTodoItem(id, 1, 1);
        },
    .linksChanged =
        [](const void* record) {
          // The record is unpacked over an empty item, with null given in place of somewhere to
          // put the text.
          TodoItem item = MakeEmptyTodoItem();
          UnpackTodoItem(*static_cast<const TodoRecord*>(record), &item, nullptr);
          UpdateTodoItemLinks(item);
        },
    .restored = [](std::int32_t id, std::int32_t) { GoToTodoItem(id, 2, 1); },
    .selectedRecord = AnswerSelectedTodo,
    .showStored =
        [](const void* record) { GoToTodoItem(static_cast<const TodoRecord*>(record)->id, 2, 1); },
    .optionsChanged = [] { LoadTodoViewOptions(1); },
    .goToSearchHit =
        [](const SectionSearchHit& hit) {
          ShowAllTodoItems();
          GoToTodoItem(hit.number, 1, 1);
        },
    .writePrintData = WriteAllTodoItemsPrintFile,
    .writeExportFile = [](ExchangeOptions* options) { return ExportAllTodoItems(*options); },
};
