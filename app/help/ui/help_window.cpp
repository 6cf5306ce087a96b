/*
 * Runs one modeless help dialog with two pages, a topic index and a word search, over the shared
 * state g_help. Opening it loads the index for the section in front, and a timer reloads it when
 * another section comes forward. Each list is filled in the order of its vector and a row number
 * serves as the vector index, so vector and list must be refilled together. Choosing a row leads
 * through OpenPage to the viewer. A non-null g_help.window marks the window as open, and closing
 * resets the whole state before the window is destroyed.
 */
#include "app/help/ui/help_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/help/help_index.h"
#include "app/help/ui/help_resource_ids.h"
#include "app/help/ui/help_viewer.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/tool_bar_sets.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr UINT_PTR kFollowTimer = 100;
constexpr UINT kFollowPeriodMs = 500;
// The edit control is limited to this length, and the buffers that read it are sized from it.
constexpr int kMaxQuery = 500;
constexpr int kMoveBand = 90;  // a press above this moves the window
// One picture holds both tabs. OnLeftButton splits it in the middle, so each tab is 70 pixels
// wide.
constexpr int kTabWidth = 140;
constexpr int kTabHeight = 26;
constexpr int kTopicHeight = 16;
constexpr int kSeparatorHeight = 8;
// Gives a separator a list row of its own. DrawIndexItem paints a line there instead of this text.
constexpr char kSeparatorText[] = "sep";
constexpr COLORREF kFrameDark = RGB(200, 200, 200);
constexpr COLORREF kFrameLight = RGB(245, 245, 245);

enum Page { kIndexPage = 1, kSearchPage = 2 };

// The default values describe the closed window; CloseHelpWindow assigns a fresh object to return
// to them.
struct HelpState {
  HWND window = nullptr;
  int page = kIndexPage;
  int section = -1;  // the section the index was built for
  std::string sectionName;
  std::vector<HelpEntry> index;
  std::vector<HelpHit> hits;
};
HelpState g_help;

RECT ControlRect(HWND window, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(window, id), &rect);
  // Passing two points converts both corners of the rectangle from screen to client coordinates.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The frame one pixel outside a control.
RECT FrameAround(HWND window, int id) {
  RECT rect = ControlRect(window, id);
  InflateRect(&rect, 1, 1);
  return rect;
}

// Where the tab picture stands: right below the frame of the page's lower list.
RECT TabRect(HWND window) {
  // The lower list differs between the pages, so the tabs can move when the page changes. Painting
  // and hit testing both ask here and therefore agree.
  RECT frame = FrameAround(window, g_help.page == kIndexPage ? IDC_HELP_INDEX : IDC_HELP_HITS);
  return {frame.left, frame.bottom, frame.left + kTabWidth, frame.bottom + kTabHeight};
}

// Rebuilds the index for the active section when it has an index section; 1 when rebuilt.
bool LoadHelpIndex() {
  int active = InstalledHooks<FrameQueryHooks>().activeSection();
  const char* name = HelpIndexSectionName(active);
  // Leaves before anything is stored, so the previous section's index and name stay in use.
  if (!name) return false;
  g_help.section = active;
  g_help.sectionName = name;
  g_help.index = ReadHelpIndex(GetProgramFolder(), name);
  return true;
}

// Adds a row for every entry, separators included, to keep row numbers equal to indexes in
// g_help.index. The index must be loaded first, because the measuring and drawing handlers look
// rows up in it.
void FillIndexList(HWND window) {
  HWND list = GetDlgItem(window, IDC_HELP_INDEX);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const HelpEntry& entry : g_help.index) {
    const char* text = entry.kind == kHelpSeparator ? kSeparatorText : entry.title.c_str();
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
}

// Checks for the page here because the viewer itself reports nothing when it cannot start.
void OpenPage(HWND window, const std::string& path) {
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    char text[600];
    // The format comes from the text resources and must keep exactly one %s for the path. A longer
    // result is cut to 599 characters and still terminated.
    std::snprintf(text, sizeof text, LoadTextString(IDS_HELP_PAGE_MISSING).c_str(), path.c_str());
    ShowInfo(window, text);
    return;
  }
  StartHelpViewer(path);
}

// Stores the page first, since Paint and TabRect read it. The whole window is then redrawn because
// heading, frames and tab picture all depend on the page.
void ShowPage(HWND window, int page) {
  g_help.page = page;
  bool index = page == kIndexPage;
  ShowWindow(GetDlgItem(window, IDC_HELP_INDEX), index ? SW_SHOW : SW_HIDE);
  for (int id : {IDC_HELP_QUERY, IDC_HELP_FIND, IDC_HELP_HITS})
    ShowWindow(GetDlgItem(window, id), index ? SW_HIDE : SW_SHOW);
  if (!index) SetFocus(GetDlgItem(window, IDC_HELP_QUERY));
  InvalidateRect(window, nullptr, TRUE);
}

void Find(HWND window) {
  char query[kMaxQuery + 1] = {};
  GetDlgItemTextA(window, IDC_HELP_QUERY, query, sizeof query);
  // An empty query leaves the earlier hits and their rows as they are.
  if (!query[0]) return;
  // The search runs on the window's own thread, so the wait cursor stays until the list is filled.
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  g_help.hits = SearchHelpTopics(GetProgramFolder(), query);
  HWND list = GetDlgItem(window, IDC_HELP_HITS);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const HelpHit& hit : g_help.hits) {
    std::string line = hit.section + " :: " + hit.title;
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  SetCursor(previous);
}

// Enter typed into the search words: the line break goes and the search runs.
void OnQueryChanged(HWND window) {
  HWND edit = GetDlgItem(window, IDC_HELP_QUERY);
  // Room for the longest query, the two characters of a line break and the terminator: 503 bytes.
  char query[kMaxQuery + 3] = {};
  GetWindowTextA(edit, query, sizeof query);
  std::string text = query;
  std::size_t lineBreak = text.find_first_of("\r\n");
  // Ordinary typing ends here. So would a change notice caused by the text set below, which no
  // longer contains a break; this keeps the handler from repeating itself.
  if (lineBreak == std::string::npos) return;
  // Enter pressed in the middle of the words joins the two halves: "ab\r\ncd" becomes "abcd".
  std::string kept;
  for (char c : text)
    if (c != '\r' && c != '\n') kept += c;
  SetWindowTextA(edit, kept.c_str());
  // Replacing the text moves the caret to the start, so it is put back at the end for further
  // typing.
  SendMessageA(edit, EM_SETSEL, kept.size(), kept.size());
  // Posted rather than sent, so the search starts after the edit control has finished handling its
  // own change.
  PostMessageA(window, WM_COMMAND, IDC_HELP_FIND, 0);
}

// A rectangle outline as wide as the window grows downwards over it, drawn and erased step by
// step with an inverting pen.
void PlayOpeningEffect(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  HDC screen = GetDC(nullptr);
  // R2_NOT inverts the pixels under the pen, so drawing the same outline twice restores the
  // screen. The null brush keeps the inside untouched.
  int oldMode = SetROP2(screen, R2_NOT);
  HGDIOBJ oldBrush = SelectObject(screen, GetStockObject(NULL_BRUSH));
  // A window 100 pixels high gets outlines of 30, 60 and 90; one lower than 30 gets none. Each
  // step holds up the thread for at least the sleep below.
  for (int height = 30; height <= rect.bottom - rect.top; height += 30) {
    Rectangle(screen, rect.left, rect.top, rect.right, rect.top + height);
    Sleep(5);
    Rectangle(screen, rect.left, rect.top, rect.right, rect.top + height);
  }
  SelectObject(screen, oldBrush);
  SetROP2(screen, oldMode);
  ReleaseDC(nullptr, screen);
}

// With the main tool bar up, the window hangs from the bottom-left corner of its Help button.
void PlaceUnderToolBar(HWND window) {
  MainToolBar* toolBar = Shell().toolBar;
  RECT button;
  // Without a tool bar or a Help button the window keeps the position it was created at.
  if (!toolBar || !toolBar->window() || !toolBar->GetItemRect(kToolHelp, &button)) return;
  POINT corner = {button.left, button.bottom};
  // The button's rectangle is relative to the tool bar, while a top-level window is placed in
  // screen coordinates.
  ClientToScreen(toolBar->window(), &corner);
  SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The caller owns the font and must delete it once it is no longer selected into a device context.
HFONT TimesFont(int height) {
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                     OUT_STROKE_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, 12, "Times New Roman");
}

// The picture is drawn in five key colours that stand for system colours. It is loaded and
// recoloured at each paint, so it follows the user's current scheme. If it cannot be loaded, the
// tabs are left undrawn.
void DrawTabPicture(HDC dc, const RECT& tab, const char* name) {
  HBITMAP bitmap = LoadDibResource(dc, "DIBITMAP", name);
  if (!bitmap) return;
  const struct {
    COLORREF key;
    int system;
  } keys[] = {{RGB(255, 0, 0), COLOR_BTNFACE},
              {RGB(0, 0, 255), COLOR_BTNHIGHLIGHT},
              {RGB(0, 255, 0), COLOR_BTNSHADOW},
              {RGB(0, 0, 0), COLOR_BTNTEXT},
              {RGB(0, 255, 255), COLOR_GRAYTEXT}};
  for (const auto& k : keys) ReplaceBitmapColor(bitmap, k.key, GetSysColor(k.system));
  DrawBitmap(dc, bitmap, tab.left, tab.top);
  DeleteObject(bitmap);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT band = {0, 0, 20, client.bottom};
  FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

  DrawDibResource(dc, 30, 10, "DIBITMAP", "krst.bmp");
  DrawColorLine(dc, 30, 90, client.right - 10, 90, RGB(0, 0, 0));

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  HFONT large = TimesFont(40);
  HFONT heading = TimesFont(25);
  HFONT small = CreateSmallFont(FW_NORMAL, FALSE);
  HGDIOBJ old = SelectObject(dc, large);
  std::string title = LoadTextString(IDS_HELP_HEADING);
  TextOutA(dc, 120, 10, title.c_str(), static_cast<int>(title.size()));
  SelectObject(dc, small);
  RECT introduction = {120, 52, client.right - 10, 88};
  std::string text = LoadTextString(IDS_HELP_INTRODUCTION);
  DrawTextA(dc, text.c_str(), -1, &introduction, DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, heading);
  // On the index page the heading stays empty until a section with an index has been in front.
  std::string name =
      g_help.page == kIndexPage ? g_help.sectionName : LoadTextString(IDS_HELP_SEARCH_HEADING);
  TextOutA(dc, 30, 95, name.c_str(), static_cast<int>(name.size()));
  // A font must not be deleted while it is selected, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(large);
  DeleteObject(heading);
  DeleteObject(small);

  if (g_help.page == kIndexPage) {
    DrawSunkenFrame(dc, FrameAround(window, IDC_HELP_INDEX), kFrameDark, kFrameLight);
    DrawTabPicture(dc, TabRect(window), "help_search1.bmp");
  } else {
    DrawSunkenFrame(dc, FrameAround(window, IDC_HELP_QUERY), kFrameDark, kFrameLight);
    DrawSunkenFrame(dc, FrameAround(window, IDC_HELP_HITS), kFrameDark, kFrameLight);
    DrawTabPicture(dc, TabRect(window), "help_search2.bmp");
  }
  EndPaint(window, &paint);
}

void DrawIndexItem(const DRAWITEMSTRUCT& item) {
  // A list box without rows can ask for item -1 to show its focus; there is no entry to draw then.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= g_help.index.size()) return;
  const HelpEntry& entry = g_help.index[item.itemID];
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (entry.kind == kHelpSeparator) {
    int middle = (rect.top + rect.bottom) / 2;
    DrawColorLine(dc, rect.left, middle, rect.right, middle, RGB(240, 240, 240));
    return;
  }
  DrawDibResource(dc, rect.left + 2, rect.top + 1, "DIBITMAP",
                  entry.kind == kHelpGlobalTopic ? "help_dot2.bmp" : "help_dot.bmp");
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  // The highlight starts 16 pixels in, so the dot keeps its white ground; the text begins 4 pixels
  // further right.
  RECT text = {rect.left + 16, rect.top, rect.right, rect.bottom};
  FillRect(dc, &text, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  text.left = rect.left + 20;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextA(dc, entry.title.c_str(), -1, &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS);
}

// Sets up the dialog in an order that matters: the index is loaded before its rows are added, and
// the window is placed before the opening effect reads its position.
BOOL InitHelpWindow(HWND window) {
  g_help.page = kIndexPage;
  g_help.window = window;
  LoadHelpIndex();
  FillIndexList(window);
  PlaceUnderToolBar(window);
  PlayOpeningEffect(window);
  SetTimer(window, kFollowTimer, kFollowPeriodMs, nullptr);
  SendDlgItemMessageA(window, IDC_HELP_QUERY, EM_LIMITTEXT, kMaxQuery, 0);
  ShowPage(window, kIndexPage);
  SetFocus(GetDlgItem(window, IDCANCEL));
  // FALSE tells the dialog manager to keep the focus set above instead of choosing a control
  // itself.
  return FALSE;
}

void OnCommand(HWND window, int id, int code) {
  switch (id) {
    case IDC_HELP_INDEX:
      if (code == LBN_SELCHANGE) {
        LRESULT chosen = SendDlgItemMessageA(window, id, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives a negative value when nothing is selected. Separators can be selected
        // like other rows but have no page to open.
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < g_help.index.size() &&
            g_help.index[chosen].kind != kHelpSeparator)
          OpenPage(window, g_help.index[chosen].path);
      }
      break;
    case IDC_HELP_HITS:
      if (code == LBN_SELCHANGE) {
        LRESULT chosen = SendDlgItemMessageA(window, id, LB_GETCURSEL, 0, 0);
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < g_help.hits.size())
          OpenPage(window, g_help.hits[chosen].path);
      }
      break;
    case IDC_HELP_QUERY:
      if (code == EN_CHANGE) OnQueryChanged(window);
      break;
    case IDC_HELP_FIND:
      Find(window);
      break;
    case IDC_HELP_START_PAGE:
      StartHelpViewer(HelpPagePath(GetProgramFolder(), kHelpStartPage));
      break;
    case IDOK:
    case IDCANCEL:
      CloseHelpWindow();
      break;
  }
}

void OnLeftButton(HWND window, POINT point) {
  RECT tab = TabRect(window);
  if (PtInRect(&tab, point)) {
    // With the tabs starting at x = 30, a press at 99 shows the index and one at 100 the search.
    ShowPage(window, point.x < tab.left + kTabWidth / 2 ? kIndexPage : kSearchPage);
  } else if (point.y < kMoveBand) {
    // Pretending that a caption was pressed lets Windows run its usual move loop for a window that
    // has none.
    ReleaseCapture();
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
  }
}

INT_PTR CALLBACK HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return InitHelpWindow(window);
    case WM_TIMER:
      // The index is reloaded only when the section differs. If the new section has no index, the
      // old topics stay and the next tick tries again.
      if (wParam == kFollowTimer &&
          InstalledHooks<FrameQueryHooks>().activeSection() != g_help.section && LoadHelpIndex()) {
        FillIndexList(window);
        InvalidateRect(window, nullptr, TRUE);
      }
      return TRUE;
    case WM_PAINT:
      Paint(window);
      return TRUE;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      bool separator =
          item->itemID < g_help.index.size() && g_help.index[item->itemID].kind == kHelpSeparator;
      item->itemHeight = separator ? kSeparatorHeight : kTopicHeight;
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawIndexItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      // For colour messages a dialog procedure returns the brush directly; it fills the list's
      // background.
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_LBUTTONDOWN:
      OnLeftButton(window,
                   {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return TRUE;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

// A second call while the window is open does nothing. The handle is stored by InitHelpWindow
// during creation, not from the result here.
void ShowHelpWindow(HWND frame) {
  if (g_help.window) return;
  HWND window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HELP_WINDOW),
                                   frame, HelpWindowProc, 0);
  if (window) ShowWindow(window, SW_SHOW);
}

void CloseHelpWindow() {
  if (!g_help.window) return;
  HWND window = g_help.window;
  KillTimer(window, kFollowTimer);
  // Reset before destruction, so messages that arrive while the window goes down find empty lists,
  // and a nested close returns at once. The handle was copied because this clears it.
  g_help = HelpState{};
  DestroyWindow(window);
}

int IsHelpWindowOpen() {
  return g_help.window ? 1 : 0;
}

HWND GetHelpWindow() {
  return g_help.window;
}
