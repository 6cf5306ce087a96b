// The map pane "LinkShow": paints the model of link_map.h off screen at the geometry of
// link_map_geometry.h, and turns clicks, keys and scroll bars into selections, deletions and
// go-tos.
#include "links/ui/link_map_pane.h"

#include <algorithm>
#include <string>

#include "links/link_map.h"
#include "links/link_map_geometry.h"
#include "links/link_map_text.h"
#include "links/linking_mode.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_go_to.h"
#include "links/ui/link_item_dialog.h"
#include "links/ui/link_items.h"
#include "links/ui/link_manager.h"
#include "shell/common/color_math.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

namespace {

constexpr char kMapClass[] = "LinkShow";
constexpr UINT_PTR kSelectionTimer = 100;
constexpr UINT kSelectionTimerMs = 200;
constexpr int kTextInset = 3;
constexpr int kBlockBelow = 12;
// DrawBoxTexts cuts a longer block to this many bytes before DrawTextA has to break it into lines.
constexpr int kMaxBlockText = 500;
constexpr COLORREF kFrameBlue = RGB(0, 0, 255);
constexpr COLORREF kSelectedFill = RGB(255, 192, 192);
constexpr COLORREF kConnectorRed = RGB(255, 0, 0);
constexpr int kArrowLength = 5;

// Per column: shading from, shading to, the block's colour.
struct ColumnColours {
  COLORREF from;
  COLORREF to;
  COLORREF text;
};
constexpr ColumnColours kColumnColours[kLinkMapColumnCount] = {
    {RGB(204, 144, 182), RGB(250, 232, 244), RGB(129, 69, 107)},
    {RGB(165, 191, 85), RGB(221, 237, 171), RGB(90, 116, 10)},
    {RGB(225, 143, 55), RGB(250, 226, 206), RGB(141, 71, 15)},
    {RGB(150, 128, 192), RGB(227, 220, 242), RGB(75, 53, 117)},
    {RGB(225, 186, 75), RGB(255, 240, 200), RGB(150, 111, 0)},
    {RGB(161, 174, 219), RGB(235, 241, 249), RGB(86, 99, 124)},
};
constexpr const char* kHeadings[kLinkMapColumnCount] = {"c a l e n d a r", "t o  d o",
                                                        "p l a n n e r",   "a d d r e s s",
                                                        "n o t e s",       "f i l e / u r l"};

// The state of one pane window: SetUpMapPane allocates it, the window's extra bytes hold the
// pointer, and OnDestroy frees it. The entry states in the model decide how the boxes are painted
// and which connectors are drawn; the view carries the size, the scroll position and the heading
// height.
struct MapPane {
  LinkMapModel model;
  MapView view;
  HFONT headingFont = nullptr;
  HFONT itemFont = nullptr;
  HFONT smallFont = nullptr;
  // Written on WM_MOUSEMOVE and read on WM_SETCURSOR. Windows sends WM_SETCURSOR before the move
  // it belongs to, so the cursor follows the previous move.
  bool overBox = false;
};

// Null until SetUpMapPane has stored the pointer and again after OnDestroy has cleared it. The
// window must be of the LinkShow class, since the value at offset 0 is taken as a MapPane
// unchecked.
MapPane* PaneOf(HWND pane) {
  return reinterpret_cast<MapPane*>(GetWindowLongPtrA(pane, 0));
}

// A negative height asks for that character height in pixels, without the internal leading; a
// positive one would mean the whole cell.
HFONT MakeFont(int height, int weight, const char* face) {
  return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

// Both bars are set from one structure, so only the maximum and the position change before the
// second call. No page size is given, so the maximum itself is the last position the thumb can
// reach.
void SetScrollBars(HWND window, const MapPane& p) {
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, 0, MapVerticalMax(p.model),
                  0,           p.view.vertical,     0};
  SetScrollInfo(window, SB_VERT, &info, TRUE);
  info.nMax = kMapLastColumnPosition;
  info.nPos = p.view.horizontal;
  SetScrollInfo(window, SB_HORZ, &info, TRUE);
}

// The view goes back to the origin before SetScrollBars, which copies the position from it. The
// project is passed by value, so callers may hand in p.model.project although LoadLinkMap gets
// that same model to fill.
void Reload(HWND window, MapPane& p, std::int32_t project) {
  LoadLinkMap(&p.model, project);
  p.view.horizontal = 0;
  p.view.vertical = 0;
  SetScrollBars(window, p);
  InvalidateRect(window, nullptr, FALSE);
}

// Draws the first line and the text block below it. With an inset of 3 and a line of 12, the first
// text runs from top + 3 to top + 15 and the block from top + 17 to bottom - 2. The font selected
// last stays in the DC; Paint puts the old one back.
void DrawBoxTexts(HDC dc, const MapPane& p, const MapBox& box, int column, const LinkMapEntry& e,
                  bool deleting) {
  MapBoxText text = LinkMapBoxText(p.model.columns[column].section, e.position);
  if (text.block.size() > kMaxBlockText) text.block.resize(kMaxBlockText);
  SetBkMode(dc, TRANSPARENT);
  RECT first = {box.left + kTextInset, box.top + kTextInset, box.right - kTextInset,
                box.top + kTextInset + kBlockBelow};
  SelectObject(dc, p.itemFont);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, text.first.c_str(), -1, &first,
            DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  RECT block = {box.left + kTextInset, box.top + kTextInset + kBlockBelow + 2,
                box.right - kTextInset, box.bottom - 2};
  SelectObject(dc, p.smallFont);
  // Black goes with the plain fills of DrawLinkMapBox: a selected box outside delete mode and a
  // linked box. A box crossed out in delete mode keeps its gradient, so its block keeps the
  // column's colour.
  const bool dark = (e.state == kMapEntrySelected && !deleting) || e.state == kMapEntryLinked;
  SetTextColor(dc, dark ? RGB(0, 0, 0) : kColumnColours[column].text);
  // DT_EDITCONTROL leaves out a last line that would fit only in part, so no half-cut text shows
  // at the bottom of the box.
  DrawTextA(dc, text.block.c_str(), -1, &block,
            DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | DT_EDITCONTROL);
}

void FrameBox(HDC dc, const RECT& rect) {
  HBRUSH blue = CreateSolidBrush(kFrameBlue);
  FrameRect(dc, &rect, blue);
  DeleteObject(blue);
}

// Paints in layers: gradient, frame, the fill for the state, texts, cross and the frame again. The
// slot must be valid, because the entry is fetched without a check.
void DrawLinkMapBox(HDC dc, const MapPane& p, const LinkMapSlot& slot, bool deleting) {
  const LinkMapEntry& e = p.model.at(slot);
  MapBox box = MapBoxAt(p.view, slot);
  RECT rect = {box.left, box.top, box.right, box.bottom};
  FillGradient(dc, rect, kColumnColours[slot.column].from, kColumnColours[slot.column].to,
               kGradientBottomUp);
  FrameBox(dc, rect);
  const bool chosen = e.state == kMapEntrySelected || e.state == kMapEntryMarked;
  // The fill is inset by one pixel so that it leaves the blue frame standing. In delete mode a
  // selected or marked box is not filled but gets the red cross further down, which shows it as
  // about to go.
  if (chosen && !deleting) {
    RECT inside = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    HBRUSH fill = CreateSolidBrush(kSelectedFill);
    FillRect(dc, &inside, fill);
    DeleteObject(fill);
  } else if (e.state == kMapEntryLinked) {
    RECT inside = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  DrawBoxTexts(dc, p, box, slot.column, e, deleting);
  if (chosen && deleting) {
    HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, red);
    MoveToEx(dc, rect.left + 2, rect.top + 2, nullptr);
    LineTo(dc, rect.right - 2, rect.bottom - 2);
    MoveToEx(dc, rect.right - 2, rect.top + 2, nullptr);
    LineTo(dc, rect.left + 2, rect.bottom - 2);
    // The pen must be out of the DC before DeleteObject, as GDI does not delete an object that is
    // still selected.
    SelectObject(dc, old);
    DeleteObject(red);
  }
  FrameBox(dc, rect);
}

// Draws the line through the points and an arrowhead at the last one. The connector must have at
// least one point.
void DrawLinkConnector(HDC dc, const MapPoint& from, const MapPoint& to) {
  MapConnector connector = LinkMapConnector(from.x, from.y, to.x, to.y);
  HPEN pen = CreatePen(PS_SOLID, 1, kConnectorRed);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, connector.points[0].x, connector.points[0].y, nullptr);
  for (std::size_t i = 1; i < connector.points.size(); ++i) {
    LineTo(dc, connector.points[i].x, connector.points[i].y);
  }
  const MapPoint tip = connector.points.back();
  // The head is a stack of vertical strokes, each two pixels taller than the one before. LineTo
  // leaves out its end pixel, hence the + 1. With the tip at (100, 50) and arrow 1, k = 0 paints
  // one pixel at x = 100 and k = 5 paints y = 45 to 55 at x = 95; the sign of arrow decides to
  // which side the head opens.
  for (int k = 0; k <= kArrowLength; ++k) {
    int x = tip.x - k * connector.arrow;
    MoveToEx(dc, x, tip.y - k, nullptr);
    LineTo(dc, x, tip.y + k + 1);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Joins the one selected box that FindLinkMapState returns with every linked box, so without a
// selection nothing is drawn.
void DrawLinkConnectors(HDC dc, const MapPane& p) {
  LinkMapSlot selected = FindLinkMapState(p.model, kMapEntrySelected);
  if (!selected.valid()) return;
  // Linked entries outside the visible rows are not skipped, so their lines may run beyond the box
  // area. The clip region keeps them off the headings and the rule beneath.
  HRGN clip = CreateRectRgn(0, p.view.heading + 5, p.view.width, p.view.height);
  SelectClipRgn(dc, clip);
  const MapPoint from = MapAnchor(p.view, selected);
  for (int c = 0; c < kLinkMapColumnCount; ++c) {
    const auto& entries = p.model.columns[c].entries;
    for (int r = 0; r < static_cast<int>(entries.size()); ++r) {
      if (entries[r].state == kMapEntryLinked)
        DrawLinkConnector(dc, from, MapAnchor(p.view, {c, r}));
    }
  }
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
}

// Composes the whole picture in a memory bitmap and copies it in one step, so the window never
// shows a half-drawn map. The client size is taken afresh each time, because the geometry
// functions work from p.view.
void Paint(HWND window, HDC target, MapPane& p) {
  RECT client;
  GetClientRect(window, &client);
  p.view.width = client.right;
  p.view.height = client.bottom;
  HDC dc = CreateCompatibleDC(target);
  // Compatible with the target and not with dc: a new memory DC holds a monochrome bitmap, and a
  // bitmap made to match it would lose the colours. The minimum of 1 covers an empty client area.
  HBITMAP bitmap = CreateCompatibleBitmap(target, std::max<int>(client.right, 1),
                                          std::max<int>(client.bottom, 1));
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  // This one saved font is enough for all later font changes, also those in DrawBoxTexts, because
  // it is the one restored at the end.
  HGDIOBJ oldFont = SelectObject(dc, p.smallFont);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF light = LightenColor(face, 50);
  const int h = p.view.heading;
  FillGradient(dc, {0, h, client.right + 5, client.bottom + 10}, face, light, kGradientBottomUp);
  FillGradient(dc, {0, 0, client.right + 5, h + 10}, face, light, kGradientTopDown);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, p.headingFont);
  SetTextColor(dc, RGB(0, 0, 0));
  for (int c = 0; c < kLinkMapColumnCount; ++c) {
    int x = MapColumnX(p.view, c);
    TextOutA(dc, x, 5, kHeadings[c],
             static_cast<int>(std::char_traits<char>::length(kHeadings[c])));
    DrawColorLine(dc, x, h + 3, x + kMapColumnWidth, h + 3, face);
  }
  const bool deleting = IsLinkManagerDeleting();
  // Starts at the first row scrolled into view and stops at the bottom edge. The entries of a
  // column fill its rows from 0 without gaps, so the first row in which no column has an entry
  // ends the loop as well.
  for (int row = p.view.vertical; MapRowY(p.view, row) < client.bottom; ++row) {
    bool any = false;
    for (int c = 0; c < kLinkMapColumnCount; ++c) {
      if (row >= static_cast<int>(p.model.columns[c].entries.size())) continue;
      any = true;
      DrawLinkMapBox(dc, p, {c, row}, deleting);
    }
    if (!any) break;
  }
  // Drawn after the boxes, so that the lines lie on top of them.
  DrawLinkConnectors(dc, p);
  BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// UpdateWindow paints at once instead of waiting for the message loop. DeleteClickedLink relies on
// this to show the crossed-out box before its question opens.
void Redraw(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// The first selected link item, read at its position.
bool SelectedLinkItem(const MapPane& p, LinkItemRecord* item, std::int32_t* position) {
  const int column = LinkMapColumnOf(kSectionLinkItem);
  for (const LinkMapEntry& e : p.model.columns[column].entries) {
    if (e.state != kMapEntrySelected) continue;
    *position = e.position;
    // Only the first selected entry counts. A short read is reported as no selection, although the
    // position has been set by then.
    return ReadItemRecord(item, e.position, sizeof *item) == sizeof *item;
  }
  return false;
}

// Nothing is stored when no link item is selected or the dialog returns false. After an update the
// same project is loaded again, which also scrolls the map back to its origin.
void EditSelectedLinkItem(HWND window, MapPane& p) {
  LinkItemRecord item{};
  std::int32_t position = -1;
  if (!SelectedLinkItem(p, &item, &position)) return;
  if (!ShowLinkItemDialog(window, &item, kLinkDialogEdit)) return;
  TheLinkItemStore().UpdateLinkItem(item);
  Reload(window, p, p.model.project);
}

// For a link item the map stays in use afterwards, so it shows the wait cursor and is then
// reloaded and repainted. For the other sections nothing of the pane is touched once
// GoToLinkedItem returns.
void GoToMapEntry(HWND window, MapPane& p, const LinkMapSlot& slot) {
  SetLastLinkProjectIndex(GetLinkManagerProjectIndex());
  const LinkMapEntry entry = p.model.at(slot);
  const int section = p.model.columns[slot.column].section;
  if (section != kSectionLinkItem) {
    GoToLinkedItem(section, entry.id, entry.position);
    return;
  }
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  GoToLinkedItem(section, entry.id, entry.position);
  SetCursor(old);
  Reload(window, p, p.model.project);
  UpdateWindow(window);
  Sleep(100);
}

// A click in delete mode on a box linked with the selection: that one link is deleted after
// the question; true when the click is used up.
bool DeleteClickedLink(HWND window, MapPane& p, const LinkMapSlot& slot) {
  // The mark does two jobs: DrawLinkMapBox crosses the box out while the question is open, and
  // DeleteMarkedLink, which gets only the model, can tell by it which link is meant.
  p.model.at(slot).state = kMapEntryMarked;
  Redraw(window);
  if (AskYesNoById(window, IDS_DELETE_ONE_LINK_ASK)) {
    int result = DeleteMarkedLink(&p.model);
    // Both 1 and -1 use up the click and reload the map; -1 shows the failure message first. With
    // another result or the answer No, the box becomes linked again and false lets OnButtonDown go
    // on.
    if (result == 1 || result == -1) {
      if (result == -1) ShowInfoById(window, IDS_LINK_DELETE_FAILED);
      Reload(window, p, p.model.project);
      return true;
    }
  }
  p.model.at(slot).state = kMapEntryLinked;
  return false;
}

// Serves both mouse buttons. A click beside the boxes clears all states, and with them the
// connectors.
void OnButtonDown(HWND window, MapPane& p, int x, int y) {
  SetFocus(window);
  LinkMapSlot slot = HitLinkMapBox(p.model, p.view, x, y);
  if (!slot.valid()) {
    ClearLinkMapStates(&p.model);
    Redraw(window);
    return;
  }
  if (IsLinkManagerDeleting() && p.model.at(slot).state == kMapEntryLinked &&
      DeleteClickedLink(window, p, slot)) {
    return;
  }
  // Also reached when DeleteClickedLink returns false, so after a refused deletion the clicked box
  // becomes the new selection.
  SelectLinkMapEntry(&p.model, slot);
  Redraw(window);
}

// Takes the positions as they are; callers must bring them into range first.
void ScrollTo(HWND window, MapPane& p, int horizontal, int vertical) {
  p.view.horizontal = horizontal;
  p.view.vertical = vertical;
  SetScrollBars(window, p);
  InvalidateRect(window, nullptr, FALSE);
}

// Besides real scroll messages, the arrow and page keys and the mouse wheel come through here with
// the matching SB_ codes, so one set of limits serves them all.
void OnVerticalScroll(HWND window, MapPane& p, int code) {
  int rows = 0;
  switch (code) {
    case SB_LINEUP:
      rows = -1;
      break;
    case SB_LINEDOWN:
      rows = 1;
      break;
    case SB_PAGEUP:
      rows = -MapPageRows(p.view);
      break;
    case SB_PAGEDOWN:
      rows = MapPageRows(p.view);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      if (p.model.LargestCount() == 1) return;
      // The position is asked from the scroll bar because the message itself carries only 16 bits
      // of it.
      SCROLLINFO info{sizeof info, SIF_TRACKPOS};
      GetScrollInfo(window, SB_VERT, &info);
      // With 8 entries in the longest column the row is held within 0 to 7. The inner max keeps
      // the upper bound at 0 for an empty map, since std::clamp needs a lower bound that is not
      // above the upper one.
      ScrollTo(window, p, p.view.horizontal,
               std::clamp(info.nTrackPos, 0, std::max(p.model.LargestCount() - 1, 0)));
      return;
    }
    default:
      return;
  }
  ScrollTo(window, p, p.view.horizontal, ScrollMapRows(p.model, p.view, rows));
}

void OnHorizontalScroll(HWND window, MapPane& p, int code) {
  int columns = 0;
  switch (code) {
    case SB_LINELEFT:
      columns = -1;
      break;
    case SB_LINERIGHT:
      columns = 1;
      break;
    case SB_PAGELEFT:
      columns = -MapPageColumns(p.view);
      break;
    case SB_PAGERIGHT:
      columns = MapPageColumns(p.view);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      SCROLLINFO info{sizeof info, SIF_TRACKPOS};
      GetScrollInfo(window, SB_HORZ, &info);
      // The same limit that SetScrollBars gives the bar as its maximum.
      ScrollTo(window, p, std::clamp(info.nTrackPos, 0, kMapLastColumnPosition), p.view.vertical);
      return;
    }
    default:
      return;
  }
  ScrollTo(window, p, ScrollMapColumns(p.view, columns), p.view.vertical);
}

// Does nothing when no box has the position, so an old selection then stays. BringMapSlotIntoView
// may change the scroll position, which is why the scroll bars are set only after it.
void SelectPosition(HWND window, MapPane& p, std::int32_t position) {
  LinkMapSlot slot = FindLinkMapPosition(p.model, position);
  if (!slot.valid()) return;
  SelectLinkMapEntry(&p.model, slot);
  BringMapSlotIntoView(p.model, &p.view, slot);
  SetScrollBars(window, p);
  Redraw(window);
}

// The map's context menu commands go to the Links window as its own.
int ManagerCommandOf(int command) {
  switch (command) {
    case IDM_EDIT_NEW_LINK:
      return IDC_MANAGER_NEW;
    case IDM_EDIT_DELETE_LINK:
      return IDM_DELETE_ONE_LINK;
    case IDM_EDIT_DELETE_ALL_LINKS:
      return IDM_DELETE_ALL_LINKS;
    case IDM_EDIT_PROJECTS:
      return IDC_MANAGER_PROJECTS;
    case IDM_EDIT_SEARCH_LINKS:
      return IDC_MANAGER_SEARCH;
    default:
      return 0;
  }
}

// The reload command carries the project in lParam and the select command the record position; the
// key commands are turned into scroll codes.
void OnCommand(HWND window, MapPane& p, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  switch (command) {
    case IDM_MAP_RELOAD:
      Reload(window, p, static_cast<std::int32_t>(lParam));
      return;
    case IDM_MAP_SELECT_POSITION:
      SelectPosition(window, p, static_cast<std::int32_t>(lParam));
      return;
    case IDM_KEY_UP:
      OnVerticalScroll(window, p, SB_LINEUP);
      return;
    case IDM_KEY_DOWN:
      OnVerticalScroll(window, p, SB_LINEDOWN);
      return;
    case IDM_KEY_PREVIOUS_PAGE:
      OnVerticalScroll(window, p, SB_PAGEUP);
      return;
    case IDM_KEY_NEXT_PAGE:
      OnVerticalScroll(window, p, SB_PAGEDOWN);
      return;
    case IDM_KEY_LEFT:
      OnHorizontalScroll(window, p, SB_LINELEFT);
      return;
    case IDM_KEY_RIGHT:
      OnHorizontalScroll(window, p, SB_LINERIGHT);
      return;
    case IDM_EDIT_LINK_ITEM:
      EditSelectedLinkItem(window, p);
      return;
  }
  if (int managerCommand = ManagerCommandOf(command)) {
    // Posted and not sent, so this handler has returned before the Links window acts on the
    // command.
    PostMessageA(GetParent(window), WM_COMMAND, managerCommand, 0);
  }
}

// Runs every 200 ms and matches the tool bar's Edit button to the selection, so the code that
// changes the selection need not do it. It leaves the button alone in other sections, in delete
// mode and while there is no tool bar.
void OnTimer(const MapPane& p) {
  if (GetActiveSection() != kSectionLinks || IsLinkManagerDeleting() || !Shell().toolBar) return;
  LinkItemRecord item{};
  std::int32_t position = -1;
  EnableEditButton(
      Shell().toolBar,
      static_cast<int>(SelectedLinkItem(p, &item, &position) ? kIconBarEnabled : kIconBarDisabled));
}

void SetUpMapPane(HWND window) {
  auto* p = new MapPane;
  // Stored before the rest of the set-up, because calls such as SetFocus send messages to this
  // window, and LinkMapWndProc handles them only once PaneOf finds the pane.
  SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(p));
  p->headingFont = MakeFont(-11, FW_BOLD, "Arial");
  p->itemFont = MakeFont(-11, FW_BOLD, "MS Sans Serif");
  p->smallFont = MakeFont(-11, FW_NORMAL, "MS Sans Serif");
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, p->smallFont);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  // The heading strip follows the small font: with a text height of 13 it is 17, which puts the
  // rule under the headings at y = 20 and the top of the connectors' clip region at 22.
  p->view.heading = metrics.tmHeight + 4;
  RECT client;
  GetClientRect(window, &client);
  p->view.width = client.right;
  p->view.height = client.bottom;
  Reload(window, *p, GetLinkManagerProject());
  SetTimer(window, kSelectionTimer, kSelectionTimerMs, nullptr);
  SetFocus(window);
}

// The pointer is cleared before the pane is freed, so messages that still follow WM_DESTROY find
// null and go to DefWindowProcA.
void OnDestroy(HWND window) {
  KillTimer(window, kSelectionTimer);
  MapPane* p = PaneOf(window);
  SetWindowLongPtrA(window, 0, 0);
  if (!p) return;
  DeleteObject(p->headingFont);
  DeleteObject(p->itemFont);
  DeleteObject(p->smallFont);
  delete p;
}

LRESULT CALLBACK LinkMapWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetUpMapPane(window);
    return 0;
  }
  MapPane* p = PaneOf(window);
  // Messages such as WM_NCCREATE arrive before WM_CREATE, when there is no pane yet.
  if (!p) return DefWindowProcA(window, message, wParam, lParam);
  // The casts to short keep the sign of mouse coordinates, which can be negative. For WM_SIZE the
  // same two values are the width and the height.
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_DESTROY:
      OnDestroy(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Paint(window, dc, *p);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased. Paint covers the whole client area anyway, and erasing
      // first would make it flicker.
      return 1;
    case WM_SIZE:
      p->view.width = x;
      p->view.height = y;
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(p->overBox && !IsLinkManagerDeleting()
                      ? LoadCursorA(Shell().instance, "CUR_HANDLE")
                      : GetLinkManagerCursor());
        // TRUE ends the cursor handling here. Outside the client area, as over the scroll bars,
        // the default procedure chooses the cursor.
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      p->overBox = HitLinkMapBox(p->model, p->view, x, y).valid();
      return 0;
    case WM_LBUTTONDOWN:
    // The right button selects as well, so the menu shown on its release fits the box under the
    // pointer.
    case WM_RBUTTONDOWN:
      OnButtonDown(window, *p, x, y);
      return 0;
    // The first press of the double click has already gone through OnButtonDown, so the box is
    // normally selected by now.
    case WM_LBUTTONDBLCLK: {
      SetFocus(window);
      LinkMapSlot slot = HitLinkMapBox(p->model, p->view, x, y);
      if (slot.valid()) GoToMapEntry(window, *p, slot);
      return 0;
    }
    case WM_RBUTTONUP:
      if (!IsLinkManagerDeleting()) {
        ShowLinkMenu(window, IsLinkItemSelectedInMap(window) ? kSelectionItem : kSelectionNone);
      }
      return 0;
    case WM_MOUSEWHEEL: {
      const int turn = GET_WHEEL_DELTA_WPARAM(wParam);
      // One row for each message, however far the wheel was turned: a turn of 240 still moves up
      // by one.
      if (turn >= WHEEL_DELTA) OnVerticalScroll(window, *p, SB_LINEUP);
      if (turn <= -WHEEL_DELTA) OnVerticalScroll(window, *p, SB_LINEDOWN);
      return 0;
    }
    case WM_VSCROLL:
      OnVerticalScroll(window, *p, LOWORD(wParam));
      return 0;
    case WM_HSCROLL:
      OnHorizontalScroll(window, *p, LOWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kSelectionTimer) OnTimer(*p);
      return 0;
    case WM_COMMAND:
      OnCommand(window, *p, wParam, lParam);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateLinkMap(HWND manager, int id) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = LinkMapWndProc;
    // Room for the MapPane pointer at offset 0, which PaneOf reads.
    windowClass.cbWndExtra = sizeof(void*);
    windowClass.hInstance = Shell().instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kMapClass;
    // Set only on success, so a failed registration is tried again on the next call.
    registered = RegisterClassA(&windowClass) != 0;
  }
  // SetUpMapPane runs inside this call and loads GetLinkManagerProject(), so the project must be
  // known beforehand. The pane starts without a size and takes the real one from WM_SIZE.
  return CreateWindowExA(0, kMapClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0, 0,
                         0, manager, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         Shell().instance, nullptr);
}

// The pointer leads into the pane's own state: it ends with the window, and its contents change
// with every reload.
const LinkMapModel* GetLinkMapModel(HWND pane) {
  MapPane* p = pane ? PaneOf(pane) : nullptr;
  return p ? &p->model : nullptr;
}

void ClearLinkMapMarks(HWND pane) {
  MapPane* p = pane ? PaneOf(pane) : nullptr;
  if (!p) return;
  ClearLinkMapStates(&p->model);
  Redraw(pane);
}

bool IsLinkItemSelectedInMap(HWND pane) {
  MapPane* p = pane ? PaneOf(pane) : nullptr;
  if (!p) return false;
  LinkItemRecord item{};
  std::int32_t position = -1;
  return SelectedLinkItem(*p, &item, &position);
}

// Worked out from the present scroll position, so the rectangle of a box scrolled out of sight can
// lie outside the client area.
RECT LinkMapBoxRect(HWND pane, std::int32_t position) {
  MapPane* p = pane ? PaneOf(pane) : nullptr;
  if (!p) return {};
  LinkMapSlot slot = FindLinkMapPosition(p->model, position);
  if (!slot.valid()) return {};
  MapBox box = MapBoxAt(p->view, slot);
  return {box.left, box.top, box.right, box.bottom};
}
