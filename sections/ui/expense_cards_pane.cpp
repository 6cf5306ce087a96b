/*
 * Shows the store's expenses as cards on a drawn floor, with the current one's detail form above,
 * and turns mouse, wheel and scroll bar input into selections and commands. ExpenseCardsProc
 * receives the messages; edits are not made here but posted to the parent window. The single
 * pane's state is in g_pane, while the records, their order and the current index belong to the
 * expense store. Geometry is worked out again from the client size before painting and hit
 * testing, so both use the same layout. The exported functions change the scroll row, scheme or
 * selection and then invalidate what has to be redrawn.
 */
#include "sections/ui/expense_cards_pane.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "sections/ui/expense_details.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/color_math.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/expense_store.h"

namespace {

constexpr char kPaneClass[] = "ExpensesWorkClass";
constexpr UINT_PTR kButtonTimer = 1000;
constexpr UINT kButtonTimerMs = 200;

// State of the one pane. A null window means that it does not exist; the scheme and scroll row can
// still be set then, though WM_CREATE puts the row back to 0.
struct CardPane {
  HWND window = nullptr;
  int scrollRow = 0;
  ExpenseCardLayout layout{};
  // WM_SIZE and InvalidateCards() fill this with the whole card area, not with the outline of one
  // card.
  RECT selected{};  // repainted when the selection changes
  int scheme = 0;
};
CardPane g_pane;

RECT ToRect(const CardRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// Needs a live window. DrawCard and HitCard read the stored layout, so it must be renewed before
// either relies on it after a size change.
void Relayout() {
  RECT client;
  GetClientRect(g_pane.window, &client);
  g_pane.layout = LayoutExpenseCards(client.right, client.bottom);
}

// Also refreshes g_pane.layout as a side effect.
RECT CardAreaRect() {
  Relayout();
  return ToRect(ExpenseCardArea(g_pane.layout));
}

// Gives 0 when there is no store or no record array, so a count above 0 also tells the caller that
// both may be used.
int Count() {
  ExpenseStore* store = TheExpenseStore();
  return store && store->GetExpenseRecords() ? store->GetExpenseCount() : 0;
}

void SetScrollRange() {
  // This function hides the Windows function of the same name inside the namespace; the
  // five-argument one is still found because its first argument is an HWND, whose type is global.
  // The range is set without redrawing, as SetScrollPos redraws the bar once afterwards. Equal
  // limits, as with a last row of 0, make Windows hide the bar.
  SetScrollRange(g_pane.window, SB_VERT, 0, LastExpenseRow(Count()), FALSE);
  SetScrollPos(g_pane.window, SB_VERT, g_pane.scrollRow, TRUE);
}

void InvalidateDetails() {
  RECT details = GetExpensePaneDetailRect(g_pane.window);
  InvalidateRect(g_pane.window, &details, FALSE);
}

void InvalidateCards() {
  RECT area = CardAreaRect();
  InvalidateRect(g_pane.window, &area, FALSE);
  g_pane.selected = area;
}

std::string ShortDate(const ExpenseRecord& r) {
  char date[40];
  FormatShortDate(date, sizeof date, r.day, r.month, r.year);
  return date;
}

// Paints from back to front: shadow, face, frames, header strip, text. The face reaches 5 pixels
// beyond the card's rectangle on each side, and a selected card gets a second frame another 4
// pixels out.
void DrawCard(HDC dc, const PlacedExpenseCard& card, const ExpenseRecord& r, bool selected,
              const ExpenseScheme& scheme, HFONT font, int lineHeight) {
  RECT c = ToRect(card.rect);
  RECT s = c;
  InflateRect(&s, 5, 5);
  const double w = g_pane.layout.cardWidth, h = g_pane.layout.cardHeight;
  if (card.shadow) {
    // The shadow is a triangle leaning to the left. For a 100 by 80 card whose enlarged face spans
    // x 95 to 205 with its bottom at 285, the corners are (95, 285), (75, 253) and (171, 253). The
    // face is painted afterwards and covers the part that lies under it.
    POINT shadow[3] = {{s.left, s.bottom},
                       {static_cast<int>(s.left - w / 5), static_cast<int>(s.bottom - h / 2.5)},
                       {static_cast<int>(s.right - w / 3), static_cast<int>(s.bottom - h / 2.5)}};
    HBRUSH brush = CreateSolidBrush(scheme.colour[5]);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, shadow, 3);
    // The pen and brush are selected out again before the brush is deleted, because GDI does not
    // delete a brush that is still selected into a device context.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
  }
  const ExpenseCardColours colours = GetExpenseCardColours(r.colour);
  FillGradient(dc, s, DarkenColor(colours.light, 10), LightenColor(colours.light, 50),
               kGradientTopDown);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  FrameRect(dc, &s, black);
  if (selected) {
    RECT outer = s;
    InflateRect(&outer, 4, 4);
    FrameRect(dc, &outer, black);
  }
  RECT header{c.left, c.top, c.right, c.top + lineHeight + 2};
  HBRUSH strong = CreateSolidBrush(colours.strong);
  FillRect(dc, &header, strong);
  DeleteObject(strong);
  FrameRect(dc, &header, black);

  std::string amount =
      std::string(FixedTextView(r.currency)) + std::string(FixedTextView(r.amount));
  std::string type(FixedTextView(r.typeName)), date = ShortDate(r);
  std::string lines[3];
  // The value the cards are sorted by goes into the header line. Sorting by account leaves the
  // date out, as there are just three lines; the default branch serves the date order.
  switch (GetExpenseSortOrder()) {
    case kExpenseByTotal:
      lines[0] = amount, lines[1] = type, lines[2] = date;
      break;
    case kExpenseByType:
      lines[0] = type, lines[1] = date, lines[2] = amount;
      break;
    case kExpenseByAccount:
      lines[0] = std::string(FixedTextView(r.account)), lines[1] = type, lines[2] = amount;
      break;
    default:
      lines[0] = date, lines[1] = type, lines[2] = amount;
  }
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  // The 5 extra pixels come once, below the header. With a card top of 100 and a line height of 13
  // the lines start at 101, 119 and 132.
  int tops[3] = {c.top + 1, c.top + 1 + lineHeight + 5, c.top + 1 + 2 * lineHeight + 5};
  for (int i = 0; i < 3; ++i) {
    SetTextColor(dc, i == 0 ? RGB(255, 255, 255) : colours.text);
    RECT line{c.left + 3, tops[i], c.right - 2, tops[i] + lineHeight};
    DrawTextA(dc, lines[i].c_str(), -1, &line,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  SelectObject(dc, oldFont);
}

// Draws the entire pane into the given context, whether that is the off-screen bitmap or the
// screen, starting with the background because the cards and the form lie on top of it.
void PaintCards(HDC dc, int width, int height) {
  const ExpenseScheme scheme = GetExpensePaneScheme();
  RECT all{0, 0, width, height};
  // The gradient's bands stop where the colour reaches its end colour, which can be above the
  // bottom: the rest of the (black) off-screen bitmap gets that end colour first.
  HBRUSH end = CreateSolidBrush(scheme.colour[1]);
  FillRect(dc, &all, end);
  DeleteObject(end);
  FillGradient(dc, all, scheme.colour[0], scheme.colour[1], kGradientTopDown);
  // A trapezoid, wide at the bottom and narrower at the back. For a pane of 500 by 350 it runs
  // from x 5 to 495 at y 350 and from x 100 to 400 at y 200 (350 / 1.7 - 5, cut to a whole
  // number).
  POINT floor[5] = {{5, height},
                    {width - 5, height},
                    {width - width / 5, static_cast<int>(height / 1.7 - 5)},
                    {width / 5, static_cast<int>(height / 1.7 - 5)},
                    {5, height}};
  HBRUSH floorBrush = CreateSolidBrush(scheme.colour[2]);
  HGDIOBJ oldBrush = SelectObject(dc, floorBrush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Polygon(dc, floor, 5);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(floorBrush);

  ExpenseStore* store = TheExpenseStore();
  ExpenseRecord current{};
  bool hasCurrent = store && store->GetCurrentExpense(&current);
  if (Count() > 0) {
    HFONT bold = CreateSmallFont(FW_BOLD, FALSE);
    HFONT normal = CreateSmallFont(FW_NORMAL, FALSE);
    // The normal font just supplies the line height; the card text itself is drawn in bold.
    int lineHeight = GetLineHeight(dc, normal);
    PlacedExpenseCard cards[kExpenseCardsShown];
    int placed = PlaceExpenseCards(g_pane.layout, g_pane.scrollRow, Count(), cards);
    for (int i = 0; i < placed; ++i) {
      // The placed index counts in the store's present order, so it can be compared directly with
      // the current index to find the selected card.
      DrawCard(dc, cards[i], store->GetExpenseRecords()[cards[i].index],
               cards[i].index == store->GetCurrentExpenseIndex(), scheme, bold, lineHeight);
    }
    DeleteGdiObject(bold);
    DeleteGdiObject(normal);
  }
  if (hasCurrent) {
    DrawExpenseDetails(g_pane.window, dc, current, nullptr);
  } else {
    ExpenseRecord blank{};
    GetToday(&blank.year, &blank.month, &blank.day);
    CopyFixedText(blank.currency, " ");
    CopyFixedText(blank.amount, " ");
    CopyFixedText(blank.typeName, " ");
    // With the blank flag the form shows its labels without a date and without the rows that
    // depend on the expense type.
    DrawExpenseDetails(g_pane.window, dc, blank, nullptr, true);
  }
}

// The whole pane is composed off screen and copied in one step to avoid flicker. BeginPaint limits
// the copy to the invalidated region, so small invalidations change just that part of the screen.
void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  Relayout();
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  if (memory && bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    PaintCards(memory, client.right, client.bottom);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    // The bitmap has to be selected out of the memory context before it can be deleted below.
    SelectObject(memory, old);
  } else {
    // Without an off-screen bitmap the pane is drawn straight to the screen.
    PaintCards(dc, client.right, client.bottom);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(window, &paint);
}

// The lowest 10 pixels of the form do not react: with a bottom edge of 150, y 139 is inside and y
// 140 is not, as PtInRect leaves out the bottom edge.
bool InDetailArea(int x, int y) {
  RECT active = GetExpensePaneDetailRect(g_pane.window);
  active.bottom -= 10;
  POINT point{x, y};
  return PtInRect(&active, point) != FALSE;
}

// Makes the card under the point current; false when there is none.
bool HitCard(int x, int y) {
  Relayout();
  int index = HitTestExpenseCards(g_pane.layout, g_pane.scrollRow, Count(), x, y);
  if (index < 0) return false;
  // The index comes from the store's own count, so the store exists here. The whole pane is
  // repainted because both the card frames and the detail form change.
  TheExpenseStore()->SetCurrentExpenseIndex(index);
  InvalidateRect(g_pane.window, nullptr, FALSE);
  return true;
}

bool HasCurrent() {
  ExpenseRecord record;
  return TheExpenseStore() && TheExpenseStore()->GetCurrentExpense(&record);
}

// Posting lets the mouse or menu handler finish before the parent acts, for instance by opening a
// dialog.
void PostToWindow(int command) {
  PostMessageA(GetParent(g_pane.window), WM_COMMAND, command, 0);
}

void OnCommand(int command) {
  switch (command) {
    case IDM_EDIT_NEW:
      PostToWindow(IDM_EXPENSE_NEW);
      return;
    case IDM_EDIT_EDIT:
      PostToWindow(IDM_EXPENSE_EDIT);
      return;
    case IDM_EDIT_DELETE:
      PostToWindow(IDM_EXPENSE_DELETE);
      return;
    case IDM_EDIT_SEARCH:
      PostToWindow(IDM_SEARCH_KEY);
      return;
    case IDM_UNDO_DELETE:
    case IDM_CUT:
    case IDM_COPY:
    case IDM_PASTE:
      PostToWindow(command);
      return;
  }
}

void OnRightButtonUp(int x, int y) {
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  // HitCard comes first for its side effect: a card under the pointer becomes current before the
  // menu opens for it. The form counts as an item only while an expense is current; otherwise the
  // selection is cleared.
  bool onItem = HitCard(x, y) || (InDetailArea(x, y) && HasCurrent());
  if (!onItem) ClearExpenseSelection();
  ShowExpenseMenu(g_pane.window, onItem ? kSelectionItem : kSelectionNone);
}

// A press on a card selects it and may start a drag, a press on the form edits the current expense
// or asks for a new one, and a press elsewhere clears the selection.
void OnLeftButtonDown(int x, int y) {
  if (HitCard(x, y)) {
    InstalledHooks<RecordDragHooks>().beginRecordDrag(GetParent(g_pane.window), kSectionExpenses);
    InvalidateDetails();
  } else if (InDetailArea(x, y)) {
    PostToWindow(HasCurrent() ? IDM_EXPENSE_EDIT : IDM_EXPENSE_NEW);
  } else {
    ClearExpenseSelection();
  }
}

int ScrollRequest(int code) {
  switch (code) {
    case SB_LINEUP:
      return kScrollLineUp;
    case SB_LINEDOWN:
      return kScrollLineDown;
    case SB_PAGEUP:
      return kScrollPageUp;
    case SB_PAGEDOWN:
      return kScrollPageDown;
  }
  // Codes such as SB_ENDSCROLL have no request; the caller skips negative results.
  return -1;
}

LRESULT CALLBACK ExpenseCardsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_CREATE:
      g_pane.window = window;
      g_pane.scrollRow = 0;
      // A newly made pane starts in date order, whatever order the store had before.
      if (TheExpenseStore()) TheExpenseStore()->SortExpenses(kExpenseByDate);
      SetScrollRange();
      SetTimer(window, kButtonTimer, kButtonTimerMs, nullptr);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kButtonTimer);
      g_pane.window = nullptr;
      return 0;
    case WM_TIMER:
      // The tool bar's Edit and Delete follow whether an expense is current.
      if (wParam == kButtonTimer && TheExpenseStore() && GetActiveSection() == kSectionExpenses) {
        EnableRecordButtons(Shell().toolBar, HasCurrent() ? kIconBarEnabled : kIconBarDisabled);
      }
      return 0;
    case WM_SIZE:
      Relayout();
      g_pane.selected = CardAreaRect();
      return 0;
    case WM_ERASEBKGND:
      // Claims that the background is erased: Paint covers the whole client area itself, and a
      // separate erase would flicker.
      return 1;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_SETCURSOR:
      // Keeps the cursor chosen in WM_MOUSEMOVE, which default processing could replace.
      if (LOWORD(lParam) == HTCLIENT) return TRUE;
      break;
    case WM_MOUSEMOVE:
      SetCursor(InDetailArea(x, y) ? LoadCursorA(Shell().instance, IDR_HAND_CURSOR)
                                   : LoadCursorA(nullptr, IDC_ARROW));
      // Wheel messages go to the window with the focus, so hovering over the pane is enough to
      // scroll it.
      if (GetFocus() != window) SetFocus(window);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(x, y);
      return 0;
    case WM_LBUTTONDBLCLK:
      PostToWindow(HitCard(x, y) ? IDM_EXPENSE_EDIT : IDM_EXPENSE_NEW);
      return 0;
    case WM_RBUTTONUP:
      OnRightButtonUp(x, y);
      return 0;
    case WM_MOUSEWHEEL:
      // Any turn counts, by its direction: fine-grained wheels send less than 120 at a time.
      if (short delta = static_cast<short>(HIWORD(wParam)); delta != 0) {
        ScrollExpensePane(delta > 0 ? kScrollLineUp : kScrollLineDown);
      }
      return 0;
    case WM_VSCROLL:
      if (LOWORD(wParam) == SB_THUMBPOSITION || LOWORD(wParam) == SB_THUMBTRACK) {
        // Thumb messages carry the new position in the high word, so the row is set directly, but
        // never beyond the last row.
        g_pane.scrollRow = std::min(static_cast<int>(HIWORD(wParam)), LastExpenseRow(Count()));
        InvalidateCards();
        SetScrollRange();
      } else if (int request = ScrollRequest(LOWORD(wParam)); request >= 0) {
        ScrollExpensePane(request);
      }
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateExpenseCardsPane(HWND parent) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ExpenseCardsProc;
    wc.hInstance = Shell().instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPaneClass;
    // The flag is set only on success, so a failed registration is tried again at the next call.
    registered = RegisterClassA(&wc) != 0;
  }
  return CreateWindowExA(0, kPaneClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(IDC_EXPENSE_CARDS), Shell().instance, nullptr);
}

// Works from the given pane's present size and leaves g_pane.layout untouched.
RECT GetExpensePaneDetailRect(HWND pane) {
  RECT client;
  GetClientRect(pane, &client);
  return ToRect(ExpenseDetailPanelRect(LayoutExpenseCards(client.right, client.bottom)));
}

ExpenseScheme GetExpensePaneScheme() {
  // Built anew on each call, so a change of the system colours shows at the next paint.
  if (g_pane.scheme == kExpenseSchemeNone) {
    return MakeNoneExpenseScheme(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  return GetExpenseScheme(g_pane.scheme);
}

// An index out of range falls back to scheme 0. The choice is kept even without a window and is
// used when the pane is next painted.
void SetExpensePaneScheme(int scheme) {
  g_pane.scheme = scheme >= 0 && scheme < kExpenseSchemeCount ? scheme : 0;
  if (g_pane.window) InvalidateRect(g_pane.window, nullptr, FALSE);
}

// ScrollExpenseRow gets the count so that the new row can be fitted to the records. The bar is
// updated last, from the row just stored.
void ScrollExpensePane(int request) {
  if (!g_pane.window) return;
  g_pane.scrollRow = ScrollExpenseRow(g_pane.scrollRow, request, Count());
  InvalidateCards();
  SetScrollRange();
}

void ResetExpensePaneScroll() {
  g_pane.scrollRow = 0;
  if (!g_pane.window) return;
  SetScrollRange();
  InvalidateCards();
  InvalidateDetails();
}

// Index -1 stands for no current expense. It is set even when the pane does not exist, as the
// selection belongs to the store.
void ClearExpenseSelection() {
  if (TheExpenseStore()) TheExpenseStore()->SetCurrentExpenseIndex(-1);
  if (!g_pane.window) return;
  InvalidateDetails();
  InvalidateRect(g_pane.window, &g_pane.selected, FALSE);
  InvalidateCards();
}

// Call it after the records have changed. Without a window it still drops the current expense.
void RefreshExpensesView() {
  ExpenseStore* store = TheExpenseStore();
  if (!g_pane.window) {
    if (store) store->SetCurrentExpenseIndex(-1);
    return;
  }
  if (store && store->GetCurrentExpenseIndex() >= 0) {
    g_pane.scrollRow = ExpensePageRow(store->GetCurrentExpenseIndex());
  }
  // Fewer records can leave the old row beyond the end: row 6 becomes 4 when 4 is now the last
  // row.
  g_pane.scrollRow = std::min(g_pane.scrollRow, LastExpenseRow(Count()));
  SetScrollRange();
  InvalidateCards();
  InvalidateDetails();
}
