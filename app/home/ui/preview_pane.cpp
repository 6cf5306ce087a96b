// "SecPreviewWndClass": the strip below the calendar's day view with four owner-drawn lists of
// the calendar's date (to-do items, anniversaries, planner projects, expenses), each under a
// coloured tab; hovering selects an entry, a release on it opens the item's editor.
#include "app/home/ui/preview_pane.h"

#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address/ui/drawn_button_press.h"
#include "address/ui/drawn_buttons_access.h"
#include "app/database/database.h"
#include "app/home/day_items.h"
#include "app/home/home_dates.h"
#include "app/home/preview_entries.h"
#include "app/home/ui/home_ids.h"
#include "app/home/ui/preview_entry_editors.h"
#include "shell/common/busy_wait.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/expense_store.h"

namespace {

constexpr const char* kPaneClass = "SecPreviewWndClass";
constexpr COLORREF kCaptionShadow = 0x828282;
constexpr COLORREF kColumnLine = 0x7CACF0;

// One column's caption and colours. The brush has the listBack colour; it is null until
// InitPreviewTabs makes it and again after DeletePreviewBrushes.
struct PreviewTab {
  int captionId;
  COLORREF caption, listBack, item;
  HBRUSH brush;
};

// Declared ahead because the press member of PreviewPane is initialised with it.
void RepaintButton(HWND window, int index);

struct PreviewPane {
  HWND window = nullptr;
  // A column has the same index here as in tabs, filled, filledFor and kPreviewListIds.
  HWND lists[kPreviewColumnCount] = {};
  // The enlarge button is drawn by the pane itself: one window fewer to show and paint with
  // every return to the calendar's day view. The space bar presses it after a click.
  DrawnButtonPress press{RepaintButton};
  PreviewTab tabs[kPreviewColumnCount] = {
      {IDS_PREVIEW_TODO, 0xFFFFFF, 0xD2FCFC, 0xC81414, nullptr},
      {IDS_PREVIEW_ANNIVERSARY, 0xFFFFFF, 0xD2FCFC, 0xC81414, nullptr},
      {IDS_PREVIEW_PLANNER, 0xFFFFFF, 0xD2FCFC, 0xC81414, nullptr},
      {IDS_PREVIEW_EXPENSES, 0xFFFFFF, 0xD2FCFC, 0xC81414, nullptr}};
  HBRUSH background = nullptr;
  // The list box procedure that PreviewListProc replaced. The four lists are of one window class,
  // so one value serves them all.
  WNDPROC listProc = nullptr;
  bool enlarged = false;
  std::vector<std::string> filled[kPreviewColumnCount];  // each list's entries as last filled
  DateRecord filledFor[kPreviewColumnCount] = {};        // and the date they were read for
};

// No calendar day equals this date, so a list marked with it is read again at its next refill.
constexpr DateRecord kNoDate = {0, 0, 0};

PreviewPane& Pane() {
  static PreviewPane pane;
  return pane;
}

// The lists show to-dos, anniversaries, projects and expenses: a stored change of one of those
// refills its list.
StoreChangeSubscription& StoreChanges() {
  static StoreChangeSubscription subscription;
  return subscription;
}

void OnStoreChange(const StoreChange& change) {
  switch (change.section) {
    case kSectionTodo:
    case kSectionAnniversary:
    case kSectionPlanner:
    case kSectionExpenses:
      // Passing the section refills its list alone and tells Refill that the store changed, which
      // rules out the shortcut by date.
      RefreshPreviewLists(change.section);
      break;
  }
}

// Used for drawing and by ItemHeight alike, so the rows fit the text. The stock font stands in
// while the shell has no font of its own.
HFONT ItemFont() {
  HFONT font = Shell().fonts.small9;
  return font ? font : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

HFONT CaptionFont() {
  HFONT font = Shell().fonts.small9Bold;
  return font ? font : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

// The column of a list id, or -1.
int ColumnOf(int listId) {
  for (int i = 0; i < kPreviewColumnCount; ++i)
    if (kPreviewListIds[i] == listId) return i;
  return -1;
}

// Null for an unknown id, and also while the pane has no such list.
HWND ListOf(int listId) {
  int column = ColumnOf(listId);
  return column < 0 ? nullptr : Pane().lists[column];
}

std::vector<std::string> FreshEntries(int listId) {
  switch (listId) {
    case kPreviewTodoList:
      return PreviewTodoEntries(CalendarDate);
    case kPreviewAnniversaryList:
      return PreviewAnniversaryEntries(CalendarDate);
    case kPreviewPlannerList:
      return PreviewPlannerEntries(CalendarDate);
    default:
      return PreviewExpenseEntries(CalendarDate, TheExpenseStore());
  }
}

// A list that would show what it shows, unselected and from its top, as a refill leaves it, is
// left alone: each repaint of one is a few milliseconds under Wine, and the calendar refreshes
// all four at every reload of its day. Its store is not even read when only the date could have
// changed (storeChanged false) and has not: the pane refills a list at once when its store
// announces a change (OnStoreChange).
void Refill(int listId, bool storeChanged) {
  HWND list = ListOf(listId);
  if (!list) return;
  const int column = ColumnOf(listId);
  std::vector<std::string>& filled = Pane().filled[column];
  // The count catches a list whose contents no longer match what was last filled in.
  const bool untouched =
      SendMessageA(list, LB_GETCURSEL, 0, 0) == LB_ERR &&
      SendMessageA(list, LB_GETTOPINDEX, 0, 0) == 0 &&
      SendMessageA(list, LB_GETCOUNT, 0, 0) == static_cast<LRESULT>(filled.size());
  // The cheapest way out: same date, no announced change, so the store is not read.
  if (untouched && !storeChanged && IsSameDate(Pane().filledFor[column], CalendarDate)) return;
  const std::vector<std::string> entries = FreshEntries(listId);
  // Noted even when the entries turn out the same, so the next refresh for this date can stop
  // before reading the store.
  Pane().filledFor[column] = CalendarDate;
  // Two days with equal entries, such as two empty ones, need no repaint.
  if (untouched && entries == filled) return;
  filled = entries;
  // Redrawing is off while the entries go in, so the list is painted once at the end and not after
  // each addition.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// Gives an empty string for an index the list does not have. LB_GETTEXTLEN leaves out the closing
// zero, hence the extra byte.
std::string ItemText(HWND list, int index) {
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return text.c_str();
}

// The entry's shown text, without its key fields.
std::string ShownText(int listId, const std::string& entry) {
  std::string text;
  switch (listId) {
    case kPreviewTodoList:
      text = ParseTodoPreviewEntry(entry).text;
      break;
    case kPreviewAnniversaryList: {
      AnniversaryRecord record{};
      const char* rest = ParseAnniversaryListText(entry.c_str(), &record);
      // An entry that does not parse is shown as an empty row.
      text = rest ? PreviewEntryText(rest, 1) : std::string();
      break;
    }
    default:
      text = PreviewEntryText(entry, 1);
      break;
  }
  // The breaks are stripped in the string's own buffer, which leaves its size unchanged; c_str()
  // takes the length anew up to the first zero.
  StripLineBreaks(text.data());
  return text.c_str();
}

void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// Draws the box left of a to-do. In an item from 0 to 100 across and 0 to 16 down, the box spans 2
// to 12. A completed item gets only its outline and a line from 14 to 96 at height 9, meant to run
// through the text; others get a filled box with the priority number.
void DrawTodoMark(HDC dc, const RECT& item, const PreviewTab& tab, int priority) {
  RECT narrow = {item.left + 2, item.top, item.right - 2, item.bottom};
  RECT mark = {narrow.left, narrow.top + 1, narrow.left + 10, narrow.bottom - 1};
  if (priority == kPreviewCompletedPriority) {
    HBRUSH brush = CreateSolidBrush(tab.item);
    FrameRect(dc, &mark, brush);
    DeleteObject(brush);
    int y = item.top + (item.bottom - item.top) / 2 + 1;
    DrawColorLine(dc, narrow.left + 12, y, narrow.right - 2, y, tab.item);
    return;
  }
  FillColour(dc, mark, tab.item);
  // The number takes the list's background colour to stand out from the filled box. DrawListItem
  // has to set the text colour after this call for that reason.
  SetTextColor(dc, tab.listBack);
  std::string number = std::to_string(priority);
  DrawTextA(dc, number.c_str(), -1, &mark, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

void DrawListItem(const DRAWITEMSTRUCT& draw) {
  int column = ColumnOf(static_cast<int>(draw.CtlID));
  // Windows sends the item id -1 for an empty list that has the focus; there is no entry to draw
  // then.
  if (column < 0 || draw.itemID == static_cast<UINT>(-1)) return;
  const PreviewTab& tab = Pane().tabs[column];
  HDC dc = draw.hDC;
  RECT rect = draw.rcItem;
  // White stands in until InitPreviewTabs has made the brushes.
  FillRect(dc, &rect, tab.brush ? tab.brush : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  std::string entry = ItemText(draw.hwndItem, static_cast<int>(draw.itemID));
  int oldMode = SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, ItemFont());
  RECT textRect = {rect.left + 2, rect.top, rect.right - 2, rect.bottom};
  if (draw.CtlID == kPreviewTodoList) {
    DrawTodoMark(dc, rect, tab, ParseTodoPreviewEntry(entry).priority);
    // The text starts 14 pixels in: a margin of 2, the mark's 10 and a gap of 2.
    textRect.left = rect.left + 2 + 10 + 2;
  }
  SetTextColor(dc, tab.item);
  std::string text = ShownText(static_cast<int>(draw.CtlID), entry);
  DrawTextA(dc, text.c_str(), -1, &textRect,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  SetBkMode(dc, oldMode);
  // The selection shows as a frame alone; the colours stay the same.
  if (draw.itemState & ODS_SELECTED) {
    RECT frame = {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    DrawPatternFrame(dc, frame, kDefaultColor);
  }
}

// The tabs' backgrounds and the button's four looks, loaded at their first paint and kept: the
// pane paints whole with every return to the day view.
struct KeptPicture {
  HBITMAP bitmap = nullptr;
  COLORREF face = 0;  // the face colour a button picture was recoloured to
};
KeptPicture g_tabBacks[kPreviewColumnCount];
KeptPicture g_buttonLooks[2][2];  // [enlarged][pressed]

// Column 0 uses the resource "_back1", column 3 "_back4". The kept bitmap is not the caller's to
// delete, and a failed load is tried again at the next paint.
HBITMAP TabBack(HDC dc, int column) {
  KeptPicture& kept = g_tabBacks[column];
  if (!kept.bitmap) {
    char name[16];
    std::snprintf(name, sizeof name, "_back%d", column + 1);
    kept.bitmap = LoadDibResource(dc, "DIBITMAP", name);
  }
  return kept.bitmap;
}

// The look is tied to the system's button face colour: once that changes, the kept picture is
// dropped and loaded afresh, since the recoloured one no longer has the grey to replace.
HBITMAP ButtonLook(HDC dc, bool enlarged, bool pressed) {
  KeptPicture& kept = g_buttonLooks[enlarged ? 1 : 0][pressed ? 1 : 0];
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  if (kept.bitmap && kept.face == face) return kept.bitmap;
  if (kept.bitmap) DeleteObject(kept.bitmap);
  const char* name = enlarged ? (pressed ? "preview_down2.bmp" : "preview_down.bmp")
                              : (pressed ? "preview_up2.bmp" : "preview_up.bmp");
  kept = {LoadDibResource(dc, "DIBITMAP", name), face};
  // The picture's grey (192, 192, 192) becomes the face colour, so the button blends with the pane
  // around it.
  if (kept.bitmap) ReplaceBitmapColor(kept.bitmap, MakeColor(192, 192, 192), face);
  return kept.bitmap;
}

// The entries are emptied after the deletion, so a pane created later loads its pictures again.
void ReleaseKeptPictures() {
  for (KeptPicture& kept : g_tabBacks) {
    if (kept.bitmap) DeleteObject(kept.bitmap);
    kept = {};
  }
  for (auto& looks : g_buttonLooks) {
    for (KeptPicture& kept : looks) {
      if (kept.bitmap) DeleteObject(kept.bitmap);
      kept = {};
    }
  }
}

// Worked out from the client area at each call, so painting, hit testing and placing the lists
// agree without a stored layout to keep up to date.
PreviewPaneLayout PaneLayout(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return LayOutPreviewPane({client.left, client.top, client.right, client.bottom});
}

RECT ButtonRect(HWND window) {
  const HomeRect b = PaneLayout(window).button;
  return {b.left, b.top, b.right, b.bottom};
}

// The index is ignored, as there is a single button. A null window is allowed, which lets
// SetPreviewEnlarged run before the pane exists.
void RepaintButton(HWND window, int) {
  if (!window) return;
  const RECT rect = ButtonRect(window);
  InvalidateRect(window, &rect, FALSE);
}

void DrawButton(HDC dc, const RECT& rect) {
  // The button has index 0, so Pressed() == 0 means it is held down.
  if (HBITMAP look = ButtonLook(dc, Pane().enlarged, Pane().press.Pressed() == 0))
    DrawBitmap(dc, look, rect.left, rect.top);
}

void PaintTabs(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  PreviewPaneLayout layout = PaneLayout(window);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
  for (int i = 0; i < kPreviewColumnCount; ++i) {
    const HomeRect& t = layout.tabs[i];
    RECT tabRect = {t.left, t.top, t.right, t.bottom};
    if (HBITMAP back = TabBack(dc, i)) StretchBitmap(dc, back, tabRect);
    std::string caption = LoadTextString(Pane().tabs[i].captionId, 64);
    // The shadow is the same caption one pixel right and down, drawn first so that the coloured
    // text lies over it.
    RECT shadow = {tabRect.left + 1, tabRect.top + 1, tabRect.right + 1, tabRect.bottom + 1};
    SetTextColor(dc, kCaptionShadow);
    DrawTextA(dc, caption.c_str(), -1, &shadow,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, Pane().tabs[i].caption);
    DrawTextA(dc, caption.c_str(), -1, &tabRect,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    DrawColorLine(dc, layout.separatorX[i], client.top, layout.separatorX[i], client.bottom - 1,
                  kColumnLine);
  }
  SelectObject(dc, oldFont);
  SetBkMode(dc, oldMode);
  DrawButton(dc, ButtonRect(window));
  EndPaint(window, &paint);
}

// The lists are created with no size and get their places here, at each WM_SIZE of the pane.
void PlaceChildren(HWND window) {
  PreviewPaneLayout layout = PaneLayout(window);
  for (int i = 0; i < kPreviewColumnCount; ++i) {
    const HomeRect& r = layout.lists[i];
    if (Pane().lists[i]) MoveWindow(Pane().lists[i], r.left, r.top, r.Width(), r.Height(), TRUE);
  }
  RepaintButton(window, 0);
}

// The font's line height plus 2 pixels: a height of 13 with a leading of 0 gives 15. The old font
// goes back into the DC before it is released.
int ItemHeight() {
  HWND frame = Shell().frame ? Shell().frame : GetDesktopWindow();
  HDC dc = GetDC(frame);
  HGDIOBJ old = SelectObject(dc, ItemFont());
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(frame, dc);
  return metrics.tmHeight + metrics.tmExternalLeading + 2;
}

// The lists' own procedure around the list box's: hover selects, a release opens.
LRESULT CALLBACK PreviewListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC base = Pane().listProc;
  switch (message) {
    case WM_KILLFOCUS:
      // The selection is the hover mark, so it goes when the list loses the focus.
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      break;
    case WM_MOUSEMOVE: {
      // The low word of the answer is the nearest entry, the high word is nonzero when the point
      // lies outside the list's client area.
      LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
      bool outside = HIWORD(hit) != 0;
      int index = LOWORD(hit);
      // The count is checked as well, because an empty list has no entry to select.
      if (!outside && index < SendMessageA(list, LB_GETCOUNT, 0, 0)) {
        // Selecting only on a change avoids a repaint at each move within one entry.
        if (SendMessageA(list, LB_GETCURSEL, 0, 0) != index)
          SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SetCursor(Shell().fonts.handCursor ? Shell().fonts.handCursor
                                           : LoadCursorA(nullptr, IDC_HAND));
      } else {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      }
      // The list under the mouse takes the focus, so the list hovered before gets WM_KILLFOCUS and
      // drops its mark.
      if (GetFocus() != list) SetFocus(list);
      return 0;
    }
    case WM_SETCURSOR:
      return TRUE;  // the mouse moves set it
    case WM_LBUTTONUP: {
      // The list box handles the release first; the entry selected after that is the one opened.
      LRESULT result = CallWindowProcA(base, list, message, wParam, lParam);
      LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
      if (index == LB_ERR) return result;
      // The mark blinks before the editor opens: off for 70 ms, then on for 100 ms. UpdateWindow
      // paints each state at once, or the waits could pass with nothing to see. The index was
      // saved because clearing the selection loses it.
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      UpdateWindow(list);
      WaitMilliseconds(70);
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
      UpdateWindow(list);
      WaitMilliseconds(100);
      OpenPreviewEntryEditor(GetDlgCtrlID(list), ItemText(list, static_cast<int>(index)));
      return result;
    }
  }
  return CallWindowProcA(base, list, message, wParam, lParam);
}

void CreateChildren(HWND window) {
  for (std::vector<std::string>& entries : Pane().filled) entries.clear();  // new lists are empty
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  for (int i = 0; i < kPreviewColumnCount; ++i) {
    // The control id is the list id, by which ColumnOf finds the column again. LBS_HASSTRINGS
    // makes the owner-drawn list keep copies of the entries, which ItemText reads back.
    HWND list = CreateWindowExA(0, "listbox", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED |
                                    LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                0, 0, 0, 0, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPreviewListIds[i])),
                                instance, nullptr);
    Pane().lists[i] = list;
    // A list that could not be made stays null in its column, and Refill and PlaceChildren pass
    // over it.
    if (!list) continue;
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PreviewListProc)));
    Pane().listProc = previous;
  }
}

bool OnButton(HWND window, const POINT& at) {
  const RECT rect = ButtonRect(window);
  return PtInRect(&rect, at) != FALSE;
}

// Goes through WM_COMMAND, so the mouse, the space bar and accessibility clients end in the same
// handler.
void ClickButton(HWND window) {
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(kPreviewButton, BN_CLICKED), 0);
}

// What accessibility clients see of the button: the push button it was (named ".").
const DrawnButtons kAccessibleButton = {
    1,
    [](int) { return std::string("."); },
    [](int) { return Pane().window ? ButtonRect(Pane().window) : RECT{}; },
    [](int) { return true; },
    [](int) { return Pane().press.Pressed() == 0; },
    [](HWND window, int) {
      // Posted and not sent, so the client's call returns without waiting for the command.
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(kPreviewButton, BN_CLICKED), 0);
    }};

// The mouse and the space bar as the button control took them. True when the message was the
// button's.
bool OnButtonMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The first function tells whether a point is on the button (0) or not (kNone), the second runs
  // when a press is complete.
  return Pane().press.Route(
      window, message, wParam, lParam,
      [window](POINT at) { return OnButton(window, at) ? 0 : DrawnButtonPress::kNone; },
      [window](int) { ClickButton(window); });
}

LRESULT CALLBACK PreviewPaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The button sees each message first; the mouse cases below would otherwise swallow its clicks.
  if (OnButtonMessage(window, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_CREATE:
      // Set before the lists are made, as RefreshPreviewLists does nothing while the pane has no
      // window.
      Pane().window = window;
      CreateChildren(window);
      StoreChanges().Listen(OnStoreChange);
      return 0;
    case WM_SIZE:
      PlaceChildren(window);
      return 0;
    case WM_PAINT:
      PaintTabs(window);
      return 0;
    case WM_GETOBJECT:
      if (LRESULT object = AnswerDrawnButtonsObject(window, wParam, lParam, &kAccessibleButton))
        return object;
      break;
    case WM_CTLCOLORLISTBOX: {
      int column = ColumnOf(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      // Without a brush the default colours apply. The brush returned stays the pane's own and
      // also paints the area below the last entry.
      if (column < 0 || !Pane().tabs[column].brush) break;
      SetBkColor(reinterpret_cast<HDC>(wParam), Pane().tabs[column].listBack);
      return reinterpret_cast<LRESULT>(Pane().tabs[column].brush);
    }
    case WM_MEASUREITEM: {
      // A list asks for this while it is being created, before its handle is in Pane(), so the
      // height must not depend on the list.
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      measure->itemHeight = static_cast<UINT>(ItemHeight());
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kPreviewButton && HIWORD(wParam) == BN_CLICKED) {
        // The parent does the resizing. The pane's own look changes only through
        // SetPreviewEnlarged.
        PostMessageA(GetParent(window), WM_COMMAND, kPreviewEnlargeCommand, 0);
      }
      // The lists' notifications end here too; PreviewListProc has already dealt with hover and
      // release.
      return 0;
    // Clicks beside the button stop here and do not reach the default procedure.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    case WM_DESTROY:
      // Only the current pane clears the shared state, so destroying another one leaves it alone.
      if (Pane().window == window) {
        // Cancelled before the handles are cleared, so that no store change reaches a pane being
        // taken down.
        StoreChanges().Cancel();
        Pane().window = nullptr;
        for (HWND& list : Pane().lists) list = nullptr;
        for (std::vector<std::string>& entries : Pane().filled) entries.clear();
        // The next pane starts with empty lists and must read its entries even for the same date.
        for (DateRecord& date : Pane().filledFor) date = kNoDate;
        Pane().press.Cancel(nullptr);
        Pane().press.ForgetFocus();
        ReleaseKeptPictures();
      }
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// Frees the earlier brushes first, so it can be called again without leaking them. They are not
// tied to a pane's life: WM_DESTROY leaves them, and DeletePreviewBrushes frees them.
int InitPreviewTabs() {
  DeletePreviewBrushes();
  for (PreviewTab& tab : Pane().tabs) tab.brush = CreateSolidBrush(tab.listBack);
  Pane().background = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  return 1;
}

HWND CreatePreviewPane(HWND parent) {
  static bool registered = false;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
  if (!registered) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PreviewPaneProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPaneClass;
    // A failed registration leaves the flag false, so the next call tries again.
    registered = RegisterClassA(&wc) != 0;
  }
  HWND pane = CreateWindowExA(WS_EX_CLIENTEDGE, kPaneClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER,
                              0, 0, 0, 0, parent, nullptr, instance, nullptr);
  // WM_CREATE has run by now, so the lists exist and can be filled, though the pane has no size
  // yet.
  if (pane) RefreshPreviewLists(-1);
  return pane;
}

// The brushes are set to null, so later drawing falls back to white and a second call does no
// harm.
int DeletePreviewBrushes() {
  for (PreviewTab& tab : Pane().tabs) {
    if (tab.brush) DeleteObject(tab.brush);
    tab.brush = nullptr;
  }
  if (Pane().background) DeleteObject(Pane().background);
  Pane().background = nullptr;
  return 0;
}

// kind is a section code, or -1 for all four lists. With -1 no store change is implied, so lists
// already filled for the calendar's date can be skipped.
void RefreshPreviewLists(int kind) {
  if (!Pane().window) return;
  if (!IsDataOpen()) {
    // The stores may be others when the data opens again.
    for (DateRecord& date : Pane().filledFor) date = kNoDate;
    return;
  }
  const bool storeChanged = kind != -1;
  if (kind == kSectionTodo || kind == -1) Refill(kPreviewTodoList, storeChanged);
  if (kind == kSectionAnniversary || kind == -1) Refill(kPreviewAnniversaryList, storeChanged);
  if (kind == kSectionPlanner || kind == -1) Refill(kPreviewPlannerList, storeChanged);
  if (kind == kSectionExpenses || kind == -1) Refill(kPreviewExpensesList, storeChanged);
}

// The state is kept even without a pane, and one created later draws its button to match.
void SetPreviewEnlarged(bool enlarged) {
  Pane().enlarged = enlarged;
  RepaintButton(Pane().window, 0);
}
