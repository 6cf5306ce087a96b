// The Address Book section's window ("AdressClass"): it builds and lays out its children,
// keeps the view state, drags the splitter, turns mouse, wheel and keys into selections of the
// card list and hands every command to HandleAddressCommand.
#include "address/ui/address_window.h"

#include <windowsx.h>

#include <cstring>

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/address_sort_setting.h"
#include "address/store/address_text_export.h"
#include "address/ui/address_menus.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/picture_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

// Messages enter at AddressWndProc, pass the shared section handler and the window's painted
// buttons, and reach its own switch only if neither took them. The handlers work on the one
// AddressView() state. WM_CREATE resets and fills it, WM_SIZE stores the layout that painting and
// hit tests then read, and mouse and key handlers change the selection, the cursor or the split in
// it. A splitter drag spans three messages: button down starts it, moves propose a split, button
// up applies it. The section descriptor at the end gives the frame the window procedure and the
// callbacks for menus, export and going to a record.
constexpr UINT kButtonCheckPeriodMs = 200;
constexpr int kSearchBoxLimit = 78;

// Children are created at size zero and get their place from LayoutAddressWindow. For a child
// window the menu argument of CreateWindowExA carries the control id. Without WS_VISIBLE in style,
// as with Edit, New and Delete, the child stays hidden.
HWND CreateChild(HWND window, const char* cls, const char* text, DWORD style, int id,
                 DWORD exStyle = 0) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  return CreateWindowExA(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

HWND CreateTextButton(HWND window, int textId, DWORD style, int id) {
  return CreateChild(window, "BUTTON", LoadTextString(textId).c_str(), style, id);
}

void CreateAddressChildren(HWND window) {
  AddressViewState& v = AddressView();
  v.pane = CreateAddressPane(window);
  std::memset(v.tabs, 0, sizeof v.tabs);
  // "All" must be marked before InitGroupTabs runs, because that call fills entries 1..6 and
  // leaves the selections as they are.
  v.tabs[0].selected = v.tabs[0].visible = 1;
  LoadText(v.tabs[0].name, IDS_ADDRESS_TAB_ALL, kGroupTabNameSize);
  v.currentTab = 0;
  v.searchBox =
      CreateChild(window, "edit", "", WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                  IDC_ADDRESS_SEARCH_BOX, WS_EX_CLIENTEDGE);
  SendMessageA(v.searchBox, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().fonts.sans11), 0);
  // The limit binds what the user types. Text set by the program with WM_SETTEXT is not cut by it.
  SendMessageA(v.searchBox, EM_LIMITTEXT, kSearchBoxLimit, 0);
  v.editButton = CreateTextButton(window, IDS_ADDRESS_EDIT_BUTTON, 0, IDC_ADDRESS_EDIT);
  CreateTextButton(window, IDS_ADDRESS_NEW_BUTTON, 0, IDC_ADDRESS_NEW);
  v.deleteButton = CreateTextButton(window, IDS_ADDRESS_DELETE_BUTTON, 0, IDC_ADDRESS_DELETE);
  v.sortCombo = CreateChild(window, "COMBOBOX", "", WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                            IDC_ADDRESS_SORT);
  FillSortCombo();
  // A first choice; OnCreate replaces it with the stored sort index.
  SelectSortEntry(kAddressNameIndex);
  InitGroupTabs();
  CreateCustomScrollBar(&v.scrollBar, IDC_ADDRESS_SCROLL_BAR, window, MakeColor(0x32, 0x32, 0x32),
                        MakeColor(0xF1, 0xF1, 0xF1), MakeColor(0x95, 0x8F, 0xA9),
                        MakeColor(0xFF, 0xFF, 0xFF), MakeColor(0xC9, 0xC9, 0xC9),
                        MakeColor(0x6D, 0x67, 0x8B), MakeColor(0xFF, 0xFF, 0xFF));
  SetScrollBarRange(&v.scrollBar, 0, false);
  SetScrollBarPosition(&v.scrollBar, 0, false);
  v.history = CreateHistoryPane(window);
}

// Built at first use and kept for the life of the program, so each new window starts the same
// follower again and OnDestroy stops it.
StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

// The two pointers change places in the call: GetSelectedAddressIds takes the record number first
// and the unique id second, while this callback takes the id first.
bool AnswerSelectedContact(std::int32_t* id, std::int32_t* position) {
  return AddressView().window && GetSelectedAddressIds(position, id) == 1;
}

void OnCreate(HWND window) {
  AddressViewState& v = AddressView();
  // Nothing survives from an earlier window: the selection, the drag and the read-ahead flag start
  // afresh. The layout is also back at its defaults, so the first real size counts as a change and
  // the children are placed.
  v = AddressViewState{};
  v.window = window;
  v.arrow = LoadCursorA(nullptr, IDC_ARROW);
  v.sizeNorthSouth = LoadCursorA(nullptr, IDC_SIZENS);
  v.hand = LoadCursorA(Shell().instance, IDR_HAND_CURSOR);
  // The system's hand stands in when the program's own cursor resource does not load.
  if (!v.hand) v.hand = LoadCursorA(nullptr, IDC_HAND);
  v.cursor = v.arrow;
  // The negative height asks for 11 units of character height, not cell height; the TRUE is the
  // underline argument.
  v.underlineFont =
      CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, TRUE, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  CreateAddressChildren(window);
  ClampChildWindowSize(window);
  const int sort = ReadAddressSortSetting();  // 2 for a value outside 2..11
  SelectSortEntry(sort);
  // Filter and sort index are set before the reload, so that the list is built once with both in
  // force.
  SetAddressGroupFilter(kAllAddressGroups);
  SetAddressSortIndex(static_cast<std::uint8_t>(sort));
  ReloadAddressList();
  SetRecordButtons(false);
  ShowAddressColorState();
  v.arialFont = CreateFontA(25, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SetTimer(window, IDT_ADDRESS_BUTTONS, kButtonCheckPeriodMs, nullptr);
  // Following starts last, when the children and the list that ShowAddressChanges works on exist.
  Follower().Follow({kSectionAddressBook}, ShowAddressChanges);
}

// Runs while the child windows still exist, since Windows destroys them after the parent's
// WM_DESTROY. The follower is stopped first so that no store change reaches a view that is being
// taken apart. The search box's font belongs to the shell and is not deleted here.
void OnDestroy(HWND window) {
  AddressViewState& v = AddressView();
  Follower().Stop();
  // The index in force in the address table is saved, so the next OnCreate starts with the order
  // the user left.
  WriteAddressSortSetting(TheAddressBase().sortIndex);
  DeleteGdiObject(v.underlineFont);
  DeleteGdiObject(v.arialFont);
  v.underlineFont = v.arialFont = nullptr;
  ClosePictureWindow();
  v.pane = nullptr;
  KillTimer(window, IDT_ADDRESS_BUTTONS);
  // From here on AnswerSelectedContact and UpdateAddressMenu report no selection, although
  // recordSelected keeps its value.
  v.window = nullptr;
  v.searchBox = v.sortCombo = v.editButton = v.deleteButton = v.history = nullptr;
  v.scrollBar.window = nullptr;
}

// Right and bottom are exclusive: left 10 and right 110 give a child 100 pixels wide. A child that
// does not exist is skipped.
void Place(HWND child, const CardRect& r) {
  if (child) MoveWindow(child, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// Kept apart from the full layout because a moved splitter changes just these two panes.
void MovePanes() {
  AddressViewState& v = AddressView();
  Place(v.pane, v.layout.detailPane);
  Place(v.history, v.layout.historyPane);
}

void LayoutAddressWindow(HWND window) {
  AddressViewState& v = AddressView();
  RECT client;
  GetClientRectMin(window, &client);
  const AddressWindowLayout fresh =
      ComputeAddressLayout(client.right, client.bottom, GetSystemMetrics(SM_CYSCREEN));
  // The window's creation sizes it twice to the same size; moving the children again to where
  // they are costs Wine about 4 ms.
  const bool changed = std::memcmp(&fresh, &v.layout, sizeof fresh) != 0;
  v.layout = fresh;
  if (changed) {
    const AddressWindowLayout& l = v.layout;
    MovePanes();
    Place(v.searchBox, l.searchBox);
    Place(v.sortCombo, l.sortCombo);
    Place(v.scrollBar.window, l.scrollBar);
  }
  // A line or split proposed under the old layout no longer fits the new one. With -1 in both,
  // EndSplitterDrag neither erases a line nor applies a split.
  v.lastLineY = v.newSplitY = -1;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The bar is six pixels high with its first and last rows black: a split of 200 fills rows 200 to
// 205 and draws lines at 200 and 205. The other three lines frame the right part on the left,
// bottom and right. Stock pens and brushes need no deletion.
void PaintSplitter(HDC dc) {
  const AddressWindowLayout& l = AddressView().layout;
  const int w = l.leftWidth;
  RECT bar = {w + 1, l.split, l.right, l.split + 6};
  FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  DrawLine(dc, w + 1, l.split, l.right, l.split);
  DrawLine(dc, w + 1, l.split + 5, l.right, l.split + 5);
  DrawLine(dc, w, 23, w, l.bottom - 8);
  DrawLine(dc, w, l.bottom - 8, l.right, l.bottom - 8);
  DrawLine(dc, l.right - 1, 23, l.right - 1, l.bottom - 8);
  SelectObject(dc, oldPen);
}

void OnPaint(HWND window) {
  AddressViewState& v = AddressView();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const CardRect& area = v.layout.cardArea;
  DrawSunkenEdge(dc, RECT{area.left - 1, area.top - 1, area.right, area.bottom});
  RECT panel = {area.left, area.top, area.right, area.bottom};
  // The white fill comes before the cards and the buttons, which would otherwise be covered by it.
  FillRect(dc, &panel, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  PaintGroupTabs(dc);
  PaintSplitter(dc);
  // The pane is a window of its own and paints later, on its own WM_PAINT; FALSE leaves its
  // background unerased.
  if (v.pane) InvalidateRect(v.pane, nullptr, FALSE);
  PaintAddressCards(dc);
  PaintAddressButtons(dc, false);
  EndPaint(window, &paint);
}

// Right and bottom lie outside the splitter, unlike InCardList, which counts all four edges as
// inside.
bool InSplitter(int x, int y) {
  const CardRect& s = AddressView().layout.splitter;
  return x >= s.left && x < s.right && y >= s.top && y < s.bottom;
}

bool InCardList(int x, int y) {
  const CardRect& list = AddressView().layout.cardList;
  return x >= list.left && x <= list.right && y >= list.top && y <= list.bottom;
}

// The 3-pixel inverted line across the right part at screen y.
void DrawDragLine(HWND window, int screenY) {
  const AddressWindowLayout& l = AddressView().layout;
  POINT from = {l.leftWidth + 1, 0}, to = {l.right - 2, 0};
  ClientToScreen(window, &from);
  ClientToScreen(window, &to);
  // The DC of the whole screen lets the line cross the child panes, where a DC of this window
  // could be clipped. That is why the points are converted to screen coordinates first.
  HDC dc = GetDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // With a black pen this mode writes the inverse of what is on the screen, so drawing the same
  // line a second time removes it. DragSplitter and EndSplitterDrag erase that way.
  int oldMode = SetROP2(dc, R2_NOTMERGEPEN);
  MoveToEx(dc, from.x, screenY, nullptr);
  LineTo(dc, to.x, screenY);
  SetROP2(dc, oldMode);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  ReleaseDC(nullptr, dc);
}

void DragSplitter(HWND window, LPARAM lParam) {
  AddressViewState& v = AddressView();
  RECT frame;
  GetWindowRect(window, &frame);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  const int y = ClampSplitterDragY(HIWORD(lParam), origin.y, frame.top, frame.bottom);
  // The new line is drawn before the old one is erased. If y has not changed, the two inversions
  // cancel out and the line stays visible.
  DrawDragLine(window, y);
  if (v.lastLineY >= 0) DrawDragLine(window, v.lastLineY);
  v.lastLineY = y;
  // Back to client coordinates: with the client area starting at screen y 120, a line at 420
  // proposes a split of 300.
  v.newSplitY = y - origin.y;
}

void EndSplitterDrag(HWND window) {
  AddressViewState& v = AddressView();
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED into AddressWndProc before it
  // returns; by then the drag already counts as over.
  v.dragging = 0;
  ReleaseCapture();
  if (v.lastLineY >= 0) DrawDragLine(window, v.lastLineY);
  v.lastLineY = -1;
  // Negative after a press and release without a move; the split then stays where it was.
  if (v.newSplitY < 0) return;
  SetAddressSplit(&v.layout, v.newSplitY);
  v.newSplitY = -1;
  MovePanes();
  InvalidateRect(v.pane, nullptr, FALSE);
  InvalidateRect(v.history, nullptr, TRUE);
  InvalidateRect(window, nullptr, TRUE);
  RepaintPictureWindow();
}

void OnMouseMove(HWND window, int x, int y, LPARAM lParam) {
  AddressViewState& v = AddressView();
  if (v.dragging) {
    DragSplitter(window, lParam);
    return;
  }
  // The cursor is only stored here and the WM_SETCURSOR case shows it. The card marks are tested
  // second, so the hand wins over the other two.
  v.cursor = InSplitter(x, y) ? v.sizeNorthSouth : v.arrow;
  const int part = HitAddressCardMarks(window, x, y);
  if (part == kCardHitLinkMark || part == kCardHitPictureMark) v.cursor = v.hand;
  char className[8] = {};
  // The class name is cut to the buffer and four letters are compared without regard to case. The
  // window takes the focus when the mouse moves over it, so that arrow keys and wheel reach it,
  // but not from an edit control, where the user may be typing. Without a focused window the name
  // stays empty and the focus is taken.
  GetClassNameA(GetFocus(), className, sizeof className);
  if (_strnicmp(className, "edit", 4) != 0) SetFocus(window);
}

void OnLeftButtonDown(HWND window, int x, int y) {
  AddressViewState& v = AddressView();
  if (InSplitter(x, y)) {
    v.cursor = v.sizeNorthSouth;
    // Set at once, because Windows sends no WM_SETCURSOR while the mouse is captured.
    SetCursor(v.cursor);
    v.dragging = 1;
    v.newSplitY = -1;
    SetCapture(window);
    return;
  }
  HitGroupTab(window, x, y);
  ClickAddressCard(window, x, y, 2);
}

// A tab opens the groups, a card opens the editor, and anything else starts a new contact. Without
// a selected record the card test is skipped and the command stays New.
void OnDoubleClick(HWND window, int x, int y) {
  AddressViewState& v = AddressView();
  int visible[kGroupTabCount];
  GetVisibleTabs(visible);
  int command = IDC_ADDRESS_NEW;
  if (HitGroupTabAt(visible, v.layout.right, x, y) >= 0) {
    command = IDC_ADDRESS_GROUPS;
  } else if (v.recordSelected && ClickAddressCard(window, x, y, 1) == 1) {
    command = IDC_ADDRESS_EDIT;
  }
  // Posted, not sent, so endRecordDrag is called before the command runs.
  PostMessageA(window, WM_COMMAND, command, 0);
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
}

void OnRightButtonUp(HWND window, int x, int y) {
  const int hit = ClickAddressCard(window, x, y, 1);
  // Paints the new selection before the menu appears. The link field passed next is read after the
  // click, so it is that of the card just hit.
  UpdateWindow(window);
  ShowAddressMenu(window, hit ? 1 : 0, AddressView().current.linkField);
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
}

void OnWheel(HWND window, WPARAM wParam, LPARAM lParam) {
  // Wheel messages carry screen coordinates, unlike the other mouse messages handled here.
  POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window, &at);
  if (!InCardList(at.x, at.y)) {
    FocusAddressPane();
    return;
  }
  // The cast restores the sign: a high word of 0xFF88 is -120. Each message moves the list by one
  // step, also when the delta is 240.
  const int delta = static_cast<short>(HIWORD(wParam));
  const int moved = delta >= WHEEL_DELTA ? ScrollAddressListUp(1) : ScrollAddressListDown(1);
  if (moved) {
    RepaintScrollBar(&AddressView().scrollBar);
    RepaintAddressCards(window);
  }
}

void OnKeyDown(HWND window, WPARAM key) {
  AddressViewState& v = AddressView();
  if (key == VK_DOWN) {
    MoveAddressSelectionDown(1);
  } else if (key == VK_UP) {
    MoveAddressSelectionUp(1);
  } else {
    return;
  }
  AddressRecord selected;
  // Without a selected record the view stays as it was. Otherwise current is set first, because
  // UpdatePictureCaption takes the picture and name from it.
  if (GetSelectedAddress(&selected) != 1) return;
  v.current = selected;
  v.recordSelected = 1;
  UpdatePictureCaption();
  SetRecordButtons(true);
  ResetDetailScroll();
  RepaintAddressCards(window);
}

void OnTimer() {
  // The user takes seconds to type a contact: its first save then finds the indexes open.
  AddressViewState& v = AddressView();
  if (!v.indexesReadAhead) {
    v.indexesReadAhead = true;
    ReadAddressIndexesAhead();
  }
  // The tool bar is shared by the sections, so a window that is not the active one must leave its
  // buttons alone.
  if (GetActiveSection() != kSectionAddressBook) return;
  EnableRecordButtons(Shell().toolBar, RecordButtonsOn() ? kIconBarEnabled : kIconBarDisabled);
}

// The address book takes the phone call command while it is active.
bool AddressTakesCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != IDM_PHONE_CALL) return false;
  SendMessageA(window, WM_COMMAND, wParam, lParam);
  return true;
}

}  // namespace

LRESULT CALLBACK AddressWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  AddressViewState& v = AddressView();
  if (message == WM_SYSCOMMAND) return 0;  // the section window is never closed, moved or sized
  // Done before the shared handler, which may take the message and return before the switch is
  // reached.
  if (message == WM_DESTROY) OnDestroy(window);
  LRESULT result = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionAddressBook, &result)) {
    return result;
  }
  // The signed macros matter during a drag, when the captured mouse can be left of or above the
  // client area. The button test below ends at WM_MBUTTONDBLCLK, so the wheel still reaches the
  // switch.
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  // The window's own buttons lie over it as button controls did: they take the mouse first.
  if (!v.dragging && message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK &&
      AddressButtonMouse(window, message, x, y)) {
    // OnMouseMove is not reached over a button, so a hand or splitter cursor left from the last
    // move is replaced here.
    if (message == WM_MOUSEMOVE) v.cursor = v.arrow;
    return 0;
  }
  switch (message) {
    case WM_CAPTURECHANGED:
      // lParam is the window that gains the capture; a press is kept when that is this window
      // itself.
      if (reinterpret_cast<HWND>(lParam) != window) CancelAddressButtonPress(window);
      break;
    case WM_KILLFOCUS:
      CancelAddressButtonPress(window);
      break;
    case WM_GETOBJECT:
      // Zero means the buttons have no answer, and the default procedure then replies.
      if (LRESULT object = AnswerAddressButtonsObject(window, wParam, lParam)) return object;
      break;
    case WM_KEYUP:
      if (AddressButtonKey(window, wParam, false)) return 0;
      break;
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_SIZE:
      LayoutAddressWindow(window);
      // WM_SIZE and WM_SETFOCUS go on to DefMDIChildProcA, which needs them for its own handling
      // of MDI children.
      break;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_SETFOCUS:
      ShowPictureWindow(1);
      break;
    case WM_SETCURSOR:
      // Borders and caption keep the default cursors. TRUE ends the handling, so the class cursor
      // is not put back.
      if (LOWORD(lParam) == HTCLIENT && v.cursor) {
        SetCursor(v.cursor);
        return TRUE;
      }
      break;
    case WM_TIMER:
      if (wParam == IDT_ADDRESS_BUTTONS) OnTimer();
      break;
    case WM_COMMAND:
      return HandleAddressCommand(window, wParam, lParam);
    case WM_KEYDOWN:
      if (!AddressButtonKey(window, wParam, true)) OnKeyDown(window, wParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, x, y, lParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(window, x, y);
      return 0;
    case WM_LBUTTONUP:
      if (v.dragging) EndSplitterDrag(window);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(window, x, y);
      return 0;
    case WM_RBUTTONUP:
      OnRightButtonUp(window, x, y);
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(window, wParam, lParam);
      break;
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void UpdateAddressMenu(int flag) {
  const AddressViewState& v = AddressView();
  if (flag != 1) return;
  // The window is tested too, because recordSelected keeps its last value after the window is
  // destroyed. The link item needs a selection and a linkField other than -1.
  const int selected = v.window && v.recordSelected ? 1 : 0;
  UpdateMenuStates(kSectionAddressBook, selected, selected && v.current.linkField != -1 ? 1 : 0, 0);
}

namespace {

// Unlike ContactRestored, this does not ask whether the window is open: ShowAddressRecord opens
// the section itself. A record that cannot be read is ignored.
void GoToContact(std::int32_t, std::int32_t position) {
  AddressRecord contact{};
  if (ReadAddressRecord(&contact, position) == 0) ShowAddressRecord(contact);
}

// Selected on the "All" card when the address window is open.
void ContactRestored(std::int32_t id, std::int32_t) {
  AddressRecord contact{};
  if (GetSectionWindowSlot(kSectionAddressBook) && ReadAddressRecord(&contact, id) == 0)
    ShowAddressRecord(contact);
}

}  // namespace

// A const object at namespace scope is local to its source file unless declared extern. CS_DBLCLKS
// in the class style is what makes Windows send the WM_LBUTTONDBLCLK that OnDoubleClick answers.
extern const SectionDescriptor kAddressSection = {
    .code = kSectionAddressBook,
    .viewMenuText = "Address &Book",
    .viewMenuPlace = 3,
    .windowClass = "AdressClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
    .windowProc = AddressWndProc,
    .acceleratorTable = "ACC_ADRESS",
    .windowTitleId = IDS_TITLE_ADDRESS,
    .captionTitleId = IDS_CAPTION_ADDRESS_BOOK,
    .red = 69,
    .green = 76,
    .blue = 147,
    .captionPicture = "pal_3.bmp",
    .editMenu = IDR_ADDRESS_EDIT_MENU,
    .contextMenu = IDR_ADDRESS_CONTEXT_MENU,
    .prepareContextMenu = PrepareAddressContextMenu,
    .updateMenuStates = UpdateAddressMenuStates,
    .initMenuPopup = UpdateAddressMenu,
    .takeFrameCommand = AddressTakesCommand,
    .goToRecord = GoToContact,
    .restored = ContactRestored,
    .selectedRecord = AnswerSelectedContact,
    .writeExportFile = [](ExchangeOptions* options) { return WriteAddressPrintFile(*options); },
};
