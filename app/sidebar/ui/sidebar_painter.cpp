// How the side bar's owner-drawn lists and buttons look, and DrawControlFrame.
#include <cstring>

#include "app/sidebar/status_colors.h"
#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "shell/common/color_math.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/section_registry.h"
#include "store/engine/today.h"
#include "store/records/note_colors.h"

namespace {

// The three key colours that the recolouring below looks for in the loaded pictures. A picture's
// pixels must match them exactly to be replaced.
constexpr COLORREF kKeyLightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kKeyDarkGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kKeyWhite = RGB(0xFF, 0xFF, 0xFF);

// The looks an item can be drawn in. A selected item that is drawn whole gets two of them, one
// over the other, so the selected drawing may rely on the normal one lying beneath it.
enum Pass { kPassNormal, kPassSelected, kPassDeselected };

// The passes a draw request asks for, in order.
int PassesOf(const DRAWITEMSTRUCT* item, Pass passes[2]) {
  // At most two passes come out, since the last two conditions exclude each other on selected. A
  // whole draw of a selected item gives normal, then selected; ODA_SELECT alone on an unselected
  // item gives deselected; a pure focus change gives 0 and draws nothing.
  int count = 0;
  bool whole = item->itemAction & ODA_DRAWENTIRE;
  bool selection = item->itemAction & ODA_SELECT;
  bool selected = item->itemState & ODS_SELECTED;
  if (whole) passes[count++] = kPassNormal;
  if (selected && (whole || selection)) passes[count++] = kPassSelected;
  if (!selected && selection) passes[count++] = kPassDeselected;
  return count;
}

std::string ItemText(const DRAWITEMSTRUCT* item) {
  // Buttons have no list text, and an item ID of -1 stands for an empty list box.
  if (item->CtlType != ODT_LISTBOX || item->itemID == static_cast<UINT>(-1)) return "";
  LRESULT length = SendMessageA(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0);
  // LB_ERR is -1, so this catches a failed request as well as an empty item.
  if (length <= 0) return "";
  // LB_GETTEXT also writes a terminating zero, so the buffer is one longer than the text; the
  // resize below drops it again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void Fill(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Text(HDC dc, const std::string& text, RECT rect, COLORREF color, UINT format) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  // DT_VCENTER works only together with DT_SINGLELINE, so the callers can pass it alone.
  // DT_NOPREFIX keeps an ampersand in the text from turning into an underline.
  DrawTextA(dc, text.c_str(), -1, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

// A picture at the item's (0, 0) with its key colours replaced.
// A picture at the item's (0, 0) with its key colours replaced; white first, so that a face
// lightened to white keeps its colour.
void DrawKeyedPicture(HDC dc, HBITMAP picture, const RECT& at, COLORREF lightGrey, COLORREF white,
                      COLORREF darkGrey) {
  // Takes over the picture and deletes it after drawing, so the caller must not use the handle
  // again. The replacements run one after another: a colour written by one step is replaced again
  // if it equals the key of a later step.
  if (!picture) return;
  ReplaceBitmapColor(picture, kKeyWhite, white);
  ReplaceBitmapColor(picture, kKeyDarkGrey, darkGrey);
  ReplaceBitmapColor(picture, kKeyLightGrey, lightGrey);
  DrawBitmap(dc, picture, at.left, at.top);
  DeleteObject(picture);
}

// The four quarter buttons rely on consecutive IDs for both controls and bitmaps: the button at
// IDC_SB_QUARTER_FIRST + 2 gets bitmap IDB_QUARTER_1 + 2. A button ID not tested here ends at the
// mail merge picture.
HBITMAP LoadButtonPicture(HDC dc, int id) {
  if (id >= IDC_SB_QUARTER_FIRST && id < IDC_SB_QUARTER_FIRST + 4) {
    return LoadBitmapPicture(SidebarInstance(),
                             MAKEINTRESOURCEA(IDB_QUARTER_1 + id - IDC_SB_QUARTER_FIRST));
  }
  if (id == IDC_SB_EXPENSE_REPORT) {
    return LoadBitmapPicture(SidebarInstance(), MAKEINTRESOURCEA(IDB_EXPENSE_REPORT));
  }
  if (id == IDC_SB_EXPENSE_TOTALS) {
    return LoadBitmapPicture(SidebarInstance(), MAKEINTRESOURCEA(IDB_EXPENSE_TOTALS));
  }
  return LoadDibResource(dc, "DIBITMAP", IDR_MAIL_MERGE_PICTURE);
}

void DrawPictureButton(const DRAWITEMSTRUCT* item, Pass pass) {
  HDC dc = item->hDC;
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // The selected pass only adds a frame to the picture already on screen. The deselected pass
  // wipes that frame off by drawing the whole picture again, now with the plain button face for
  // light grey.
  switch (pass) {
    case kPassNormal:
      DrawKeyedPicture(dc, LoadButtonPicture(dc, static_cast<int>(item->CtlID)), item->rcItem,
                       LightenColor(face, 10), shadow, shadow);
      break;
    case kPassSelected: {
      RECT rect = item->rcItem;
      // The right and bottom of rcItem lie just outside the item, so an item from 0 to 40 is
      // framed from 0 to 39.
      rect.right -= 1;
      rect.bottom -= 1;
      DrawSunkenFrame(dc, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNHIGHLIGHT));
      break;
    }
    case kPassDeselected:
      DrawKeyedPicture(dc, LoadButtonPicture(dc, static_cast<int>(item->CtlID)), item->rcItem, face,
                       GetSysColor(COLOR_BTNHIGHLIGHT), shadow);
      break;
  }
}

void DrawTodoPicture(const DRAWITEMSTRUCT* item) {
  HDC dc = item->hDC;
  // The choice follows the page code, which SwitchSidebarPage sets before it makes the page, so
  // the picture is right from the first draw.
  bool custom = Sidebar().pageCode == kPageTodoCustom;
  HBITMAP picture =
      LoadDibResource(dc, "DIBITMAP", custom ? IDR_TODO_CUSTOM_PICTURE : IDR_TODO_ALL_PICTURE);
  if (!picture) return;
  if (!custom) ReplaceBitmapColor(picture, kKeyDarkGrey, kKeyWhite);
  DrawBitmap(dc, picture, 0, 0);
  DeleteObject(picture);
}

// The planner years, letters and digits: flat items, the chosen one raised on white.
void DrawPickerItem(const DRAWITEMSTRUCT* item, Pass pass) {
  HDC dc = item->hDC;
  RECT rect = item->rcItem;
  std::string text = ItemText(item);
  const UINT centred = DT_CENTER | DT_VCENTER;
  if (pass == kPassSelected) {
    // In the year list the leftmost pixel column is left out of the white fill.
    RECT white = rect;
    if (item->CtlID == IDC_SB_YEAR) white.left += 1;
    Fill(dc, white, RGB(255, 255, 255));
    RECT frame = {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    DrawRaisedFrame(dc, frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    Text(dc, text, rect, RGB(0, 0, 0), centred);
    return;
  }
  // The fill covers the whole item before the rectangle shrinks, so the frame of an earlier
  // selection disappears.
  Fill(dc, rect, GetSysColor(COLOR_BTNFACE));
  InflateRect(&rect, -1, -1);
  // An item of 19 by 19 has its text centred in 1..18 both ways when deselected, but in 2..19
  // across and 2..18 down in the normal pass, so the text sits slightly further right and down.
  if (pass == kPassNormal) {
    rect.left += 1;
    rect.top += 1;
    rect.right += 1;
  }
  Text(dc, text, rect, RGB(0, 0, 0), centred);
}

// kDefaultColor marks a colour the status table leaves open; the system colour then takes its
// place.
COLORREF OrSystem(ColorValue color, int systemColor) {
  return color == kDefaultColor ? GetSysColor(systemColor) : color;
}

// The to-do filter lists: status words in their colours, separators as lines.
void DrawFilterItem(const DRAWITEMSTRUCT* item, Pass pass) {
  HDC dc = item->hDC;
  RECT rect = item->rcItem;
  std::string text = ItemText(item);
  StatusColors colors = StatusColorsOf(text.c_str());
  if (pass == kPassSelected) {
    // A separator never looks selected: the line from the normal pass simply stays.
    if (IsSeparatorText(text.c_str())) return;
    Fill(dc, rect, OrSystem(colors.selectedFill, COLOR_HIGHLIGHT));
    RECT at = rect;
    at.left += 3;
    // Status words get white ink when selected; other words use the system's highlight text
    // colour.
    Text(dc, text, at, colors.statusWord ? RGB(255, 255, 255) : GetSysColor(COLOR_HIGHLIGHTTEXT),
         DT_VCENTER);
    return;
  }
  Fill(dc, rect, GetSysColor(COLOR_WINDOW));
  if (IsSeparatorText(text.c_str())) {
    // The line runs at half height: an item from 0 to 15 has it at 7.
    int y = (rect.top + rect.bottom) / 2;
    DrawColorLine(dc, rect.left, y, rect.right, y, GetSysColor(COLOR_WINDOWTEXT));
    return;
  }
  ColorValue ink = pass == kPassNormal ? colors.normalText : colors.deselectedText;
  RECT at = rect;
  at.left += 3;
  Text(dc, text, at, OrSystem(ink, COLOR_WINDOWTEXT), DT_VCENTER);
}

void DrawColorItem(const DRAWITEMSTRUCT* item, Pass pass) {
  HDC dc = item->hDC;
  RECT rect = item->rcItem;
  // The item's position in the list is the colour's number, so the list must be filled in the
  // order GetNoteColor counts.
  COLORREF color = GetNoteColor(static_cast<int>(item->itemID));
  Fill(dc, rect, color);
  RECT at = rect;
  at.left += 2;
  Text(dc, ItemText(item), at, RGB(0, 0, 0), DT_VCENTER);
  // The fill above has already removed an old frame, so the other two passes need nothing more.
  if (pass == kPassSelected) {
    RECT frame = rect;
    InflateRect(&frame, -1, -1);
    DrawPatternFrame(dc, frame, color);
  }
}

// The Today button: a leaf of a tear-off calendar with today's date.
void DrawTodayLeaf(const DRAWITEMSTRUCT* item) {
  HDC dc = item->hDC;
  int page = Sidebar().pageCode;
  COLORREF color = GetSectionColor(TodayLeafSection(page));
  // A section colour of 0 means no leaf at all, not even the outline.
  if (color == 0) return;
  RECT rect = item->rcItem;
  // The top row stays free, and the white leaf starts at top + 7, so the coloured band shows in
  // the six rows top + 1 to top + 6.
  RECT band = {rect.left, rect.top + 1, rect.right, rect.bottom};
  Fill(dc, band, color);
  RECT leaf = {rect.left, rect.top + 7, rect.right, rect.bottom};
  Fill(dc, leaf, RGB(255, 255, 255));
  int year = 0, month = 0, day = 0;
  // Without a date the leaf stays blank, but its outline and rings are still drawn.
  if (GetToday(&year, &month, &day) == 1) {
    char shortMonth[8] = "";
    LoadText(shortMonth, IDS_MONTH_SHORT_BASE + month, sizeof shortMonth);
    bool singleLine = false;
    std::string text = TodayLeafText(page, day, shortMonth, year, &singleLine);
    RECT at = {rect.left, rect.top + 8, rect.right, rect.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // Only a single line can be centred vertically by DrawText; text of several lines starts at
    // the top.
    if (singleLine) {
      DrawTextA(dc, text.c_str(), -1, &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
      DrawTextA(dc, text.c_str(), -1, &at, DT_CENTER);
    }
  }
  // The outline: right and bottom doubled inside, top and left single.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // Rectangle leaves out its right and bottom coordinates, so its edges lie at right - 1 and
  // bottom - 1 and the lines below double them at - 2. LineTo omits its end point, hence the left
  // - 1.
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  MoveToEx(dc, rect.right - 2, rect.top, nullptr);
  LineTo(dc, rect.right - 2, rect.bottom - 2);
  LineTo(dc, rect.left - 1, rect.bottom - 2);
  SelectObject(dc, oldBrush);
  // The two rings that hold the leaf.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
  // Each ring is three pixels long, top to top + 2. On a leaf 40 wide they stand at columns 6 and
  // 33, with six columns outside each.
  MoveToEx(dc, rect.left + 6, rect.top, nullptr);
  LineTo(dc, rect.left + 6, rect.top + 3);
  MoveToEx(dc, rect.right - 7, rect.top, nullptr);
  LineTo(dc, rect.right - 7, rect.top + 3);
  SelectObject(dc, oldPen);
}

}  // namespace

void MeasureSidebarItem(MEASUREITEMSTRUCT* item) {
  // Controls without a case keep the size Windows has filled in.
  switch (item->CtlID) {
    case IDC_SB_YEAR:
      item->itemHeight = static_cast<UINT>(SidebarMeasureL() + 6);
      break;
    case IDC_SB_LETTERS:
    case IDC_SB_DIGITS:
      item->itemWidth = 19;
      item->itemHeight = 19;
      break;
    case IDC_SB_CATEGORY:
    case IDC_SB_PRIORITY:
    case IDC_SB_STATUS:
      item->itemHeight = static_cast<UINT>(SidebarSmallLineHeight() + 2);
      break;
  }
}

void DrawSidebarItem(const DRAWITEMSTRUCT* item) {
  int id = static_cast<int>(item->CtlID);
  if (item->CtlType == ODT_BUTTON && id == IDC_SB_TODAY) {
    // Selection and focus changes leave the leaf as it is.
    if (item->itemAction & ODA_DRAWENTIRE) DrawTodayLeaf(item);
    return;
  }
  if (item->CtlType == ODT_BUTTON && id == IDC_SB_TODO_PICTURE) {
    DrawTodoPicture(item);
    return;
  }
  Pass passes[2];
  int count = PassesOf(item, passes);
  // Text draws with whatever font the DC holds, so the small font is selected once around all
  // passes and the old one put back. The Today leaf returns earlier and keeps the DC's own font.
  HGDIOBJ oldFont = SelectObject(item->hDC, SidebarSmallFont());
  for (int i = 0; i < count; ++i) {
    if (item->CtlType == ODT_BUTTON) {
      DrawPictureButton(item, passes[i]);
    } else if (id == IDC_SB_YEAR || id == IDC_SB_LETTERS || id == IDC_SB_DIGITS) {
      DrawPickerItem(item, passes[i]);
    } else if (id == IDC_SB_STATUS || id == IDC_SB_CATEGORY || id == IDC_SB_PRIORITY) {
      DrawFilterItem(item, passes[i]);
    } else if (id == IDC_SB_COLORS) {
      DrawColorItem(item, passes[i]);
    }
  }
  SelectObject(item->hDC, oldFont);
}

void DrawControlFrame(HDC dc, HWND parent, HWND control, int mode) {
  if (!control) return;
  RECT rect;
  GetWindowRect(control, &rect);
  // With a count of 2 the rectangle is converted as two points, from screen coordinates to those
  // of the parent, in whose DC the frame is drawn.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  // Only left and top move, as right and bottom already lie just outside: a control from 10 to 50
  // is framed from 9 to 50.
  rect.left -= 1;
  rect.top -= 1;
  ColorValue shadow = GetSysColor(COLOR_BTNSHADOW);
  DrawSunkenFrame(dc, rect, shadow, shadow);
  if (mode == 0) return;
  // Mode 2 puts the raised frame two pixels further out, 9..50 becoming 7..52; any other mode
  // except 0 uses four.
  InflateRect(&rect, mode == 2 ? 2 : 4, mode == 2 ? 2 : 4);
  DrawRaisedFrame(dc, rect);
}
