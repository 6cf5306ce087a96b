// The To Do window's filters: the six tabs, the side bar's filter commands, the caption strip's
// text and the panel with "Customize this view".
#include <cstdio>
#include <cstring>

#include "sections/ui/todo_entry_points.h"
#include "sections/ui/todo_view_ids.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/section_codes.h"
#include "store/engine/todo_filter_settings.h"
#include "store/sections/todo_global.h"

namespace {

// Sets the To Do filter and draws the controls that show it. A filter comes either from a tab,
// through ApplyTodoFilterTab with the values saved for that kind, or from a side bar command,
// through SetTodoViewFilter with values given by the command. Both set the filter in the store and
// then call AfterFilterChange, which brings tabs, side bar, pane and list into line. The caption
// and the panel read the store's filter whenever they are painted, so they need no copy of it.
struct TabInfo {
  int id;
  const char* caption;
  int picture;  // the number in the tab's picture names
};
// Top to bottom, as the layout places them.
constexpr TabInfo kTabs[6] = {
    {IDC_TODO_TAB_ALL, "All", 1},           {IDC_TODO_TAB_STATUS, "Status", 2},
    {IDC_TODO_TAB_PRIORITY, "Priority", 4}, {IDC_TODO_TAB_DATE, "Date", 3},
    {IDC_TODO_TAB_CATEGORY, "Category", 5}, {IDC_TODO_TAB_CUSTOM, "Custom", 6}};

// The picture number differs from the tab's position: Priority is third but uses picture 4, Date
// is fourth but uses picture 3. An unknown id gets picture 1.
int TabPicture(int id) {
  for (const TabInfo& tab : kTabs) {
    if (tab.id == id) return tab.picture;
  }
  return 1;
}

// The initial values hold for whatever ReadTodoFilter does not overwrite. The category has one
// byte more than the stored text, for a terminating zero.
struct SavedFilter {
  int month = 1, year = 2003;
  char category[kTodoCategoryTextSize + 1] = {};
  std::uint8_t status = kTodoStatusCurrent, priority = 1;
};

SavedFilter ReadSaved() {
  SavedFilter saved;
  ReadTodoFilter(&saved.month, &saved.year, saved.category, &saved.status, &saved.priority);
  return saved;
}

// UpdateWindow makes each tab paint at once, so the mark on the chosen tab moves before the list
// is reloaded.
void RepaintTabs() {
  for (HWND tab : TodoView().tabs) {
    InvalidateRect(tab, nullptr, TRUE);
    UpdateWindow(tab);
  }
}

void InvalidateBox(const TodoBox& box) {
  RECT rect = ToRect(box);
  InvalidateRect(TodoView().window, &rect, TRUE);
}

// After a filter was set: the tabs, the side bar, the pane and the list catch up.
void AfterFilterChange(bool keepPane) {
  RepaintTabs();
  if (GetActiveSection() == kSectionTodo) TellSidebarTodoPage();
  if (!keepPane) ResetTodoPane();
  // The list is reloaded before the scroll bar is synchronised, so that the bar follows the new
  // rows. The list and caption are merely invalidated here and get painted with the window's next
  // WM_PAINT.
  TheTodoStore().ReloadTodoList();
  SyncTodoScrollBar();
  InvalidateBox(TodoView().layout.list);
  InvalidateBox(TodoView().layout.caption);
}

// Has the form DescribeTodoView expects of its date formatter, and is passed to it by
// PaintTodoFilterPanel.
std::string ShortDate(int day, int month, int year) {
  char text[32];
  FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

}  // namespace

// The buttons start with no size and show nothing until MoveTodoFilterTabs places them. Index i
// means the same tab in kTabs, v.tabs and layout.tabs, so the three must keep one order.
void CreateTodoFilterTabs(HWND window) {
  TodoViewState& v = TodoView();
  for (int i = 0; i < 6; ++i) {
    // For a child window the menu argument carries the control id, which comes back as CtlID in
    // DrawTodoFilterTab.
    v.tabs[i] = CreateWindowA("BUTTON", kTabs[i].caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0,
                              0, 0, 0, window, reinterpret_cast<HMENU>(kTabs[i].id),
                              GetModuleHandleA(nullptr), nullptr);
  }
}

void MoveTodoFilterTabs() {
  TodoViewState& v = TodoView();
  for (int i = 0; i < 6; ++i) {
    const TodoBox& box = v.layout.tabs[i];
    MoveWindow(v.tabs[i], box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
  }
}

// A tab is its picture (the pressed one while held down) with its caption centred in white;
// the tab of the current filter carries a white square at its top-left corner. Without its
// picture a tab is a plain raised button face.
void DrawTodoFilterTab(const DRAWITEMSTRUCT& item) {
  // The mark follows the filter in the store and not the last click, so a filter set from the side
  // bar marks its tab too.
  const bool chosen =
      static_cast<int>(item.CtlID) == GetTodoFilterTab(TheTodoStore().Filter().kind);
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  RECT rect = item.rcItem;
  HDC dc = item.hDC;
  char name[32];
  std::snprintf(name, sizeof name, pressed ? IDR_TODO_TAB_PRESSED_FORMAT : IDR_TODO_TAB_FORMAT,
                TabPicture(static_cast<int>(item.CtlID)));
  const bool drawn = DrawDibResource(dc, rect.left, rect.top, "DIBITMAP", name);
  if (!drawn) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
  if (chosen) {
    RECT mark = {rect.left, rect.top, rect.left + 8, rect.top + 8};
    FillRect(dc, &mark, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  char caption[32] = {};
  GetWindowTextA(item.hwndItem, caption, sizeof caption);
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11);
  SetBkMode(dc, TRANSPARENT);
  // White suits the picture; on the plain button face the caption is black to stay readable.
  SetTextColor(dc, drawn ? RGB(255, 255, 255) : RGB(0, 0, 0));
  DrawTextA(dc, caption, -1, &rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

// Choosing the tab of the current filter again changes nothing unless force is set. keepPane
// leaves the loaded item in the pane.
void ApplyTodoFilterTab(int tab, bool force, bool keepPane) {
  TodoStore& store = TheTodoStore();
  const int kind = GetTodoFilterKindOfTab(tab);
  if (store.Filter().kind != kind || force) {
    // A tab carries no value of its own, so month, category, status and priority come from the
    // saved filter.
    const SavedFilter saved = ReadSaved();
    switch (kind) {
      case kTodoFilterMonth:
        store.SetTodoFilterMonth(saved.month, saved.year, true);
        break;
      case kTodoFilterLetter:
        // This kind filters by the category text, despite the word letter in its names.
        store.SetTodoFilterLetter(saved.category, true);
        break;
      case kTodoFilterStatus:
        store.SetTodoFilterState(saved.status, true);
        break;
      case kTodoFilterPriority:
        store.SetTodoFilterPriority(saved.priority, true);
        break;
      case kTodoFilterCustom:
        store.SetTodoFilterCustom(true);
        break;
      default:
        store.SetTodoFilterAll(true);
        break;
    }
    AfterFilterChange(keepPane);
  }
  // Done even when the filter stayed the same, so the link and the description are painted afresh
  // on each call.
  InvalidateBox(TodoView().layout.customizeLink);
  InvalidateBox(TodoView().layout.description);
}

void SetTodoViewFilter(int command, std::intptr_t value) {
  if (!TodoViewExists()) return;
  TodoStore& store = TheTodoStore();
  switch (command) {
    case IDM_TODO_DATE_FILTER:
      store.SetTodoFilterMonth(TodoDate.month, TodoDate.year, true);
      break;
    case IDM_TODO_PRIORITY_FILTER:
      store.SetTodoFilterPriority(static_cast<std::uint8_t>(value), true);
      break;
    case IDM_TODO_CATEGORY_FILTER: {
      char category[kTodoCategoryTextSize] = {};
      const char* text = reinterpret_cast<const char*>(value);
      // Copies at most one byte less than the buffer, whose last byte stays zero, so long text is
      // cut and still terminated. A null pointer leaves the category empty.
      if (text) std::strncpy(category, text, sizeof category - 1);
      store.SetTodoFilterLetter(category, true);
      break;
    }
    case IDM_TODO_STATUS_FILTER: {
      constexpr std::uint8_t kStatusOfValue[3] = {kTodoStatusCurrent, kTodoStatusFuture,
                                                  kTodoStatusCompleted};
      // Only the low byte counts: 0x102 gives 2, which is completed. A low byte of 3 or more means
      // overdue.
      const int low = static_cast<int>(value & 0xFF);
      store.SetTodoFilterState(low < 3 ? kStatusOfValue[low] : kTodoStatusOverdue, true);
      break;
    }
    default:
      store.SetTodoFilterAll(true);
      break;
  }
  AfterFilterChange(false);
  InvalidateBox(TodoView().layout.customizeLink);
  InvalidateBox(TodoView().layout.description);
}

void TellSidebarTodoPage() {
  HWND sideBar = Shell().sideBar;
  if (!sideBar) return;
  // Redrawing is off while the page is switched, so the steps between are not seen; it must be
  // turned on again before UpdateWindow.
  SendMessageA(sideBar, WM_SETREDRAW, FALSE, 0);
  SendMessageA(sideBar, WM_COMMAND, IDM_SIDE_BAR_SWITCH,
               GetTodoSidebarPage(TheTodoStore().Filter().kind));
  SendMessageA(sideBar, WM_SETREDRAW, TRUE, 0);
  UpdateWindow(sideBar);
}

std::string CurrentTodoCaption() {
  const SavedFilter saved = ReadSaved();
  const TodoFilter& filter = TheTodoStore().Filter();
  char monthName[32] = {};
  GetMonthName(filter.month, monthName);
  char category[kTodoCategoryTextSize + 1] = {};
  // The filter's category may fill its field without a terminating zero, so it is copied into a
  // zeroed buffer that is one byte longer. When it is empty, the saved category is used in the
  // caption.
  std::memcpy(category, filter.category, kTodoCategoryTextSize);
  return FormatTodoFilterCaption({filter.kind, filter.month, filter.year,
                                  category[0] ? category : saved.category, filter.status,
                                  filter.priority, monthName});
}

void PaintTodoFilterPanel(HDC dc) {
  const TodoViewState& v = TodoView();
  const TodoLayout& l = v.layout;
  RECT frame = ToRect(l.filterPanel);
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  // Both boxes are cleared for every filter kind, before the early return below, so the link and
  // description of the custom view vanish when another filter is chosen.
  for (const TodoBox& box : {l.customizeLink, l.description}) {
    RECT face = ToRect(box);
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  }
  RECT strip = ToRect(l.shadedStrip);
  FillGradient(dc, strip, MakeColor(212, 71, 4), MakeColor(255, 255, 255), 3);
  if (TheTodoStore().Filter().kind != kTodoFilterCustom) return;
  RECT link = ToRect(l.customizeLink);
  HGDIOBJ oldFont = SelectObject(dc, v.linkFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, v.linkPressed ? GetSysColor(COLOR_3DSHADOW) : RGB(0, 0, 255));
  DrawTextA(dc, "Customize this view", -1, &link, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  RECT description = ToRect(l.description);
  const std::string text = DescribeTodoView(*TheTodoStore().GetTodoSortOptions(), ShortDate);
  // The link font is replaced without being kept, since oldFont still holds the font to restore at
  // the end.
  SelectObject(dc, Shell().fonts.small9);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, text.c_str(), -1, &description, DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}
