// The detail pane ("MetaProcClass") of the address window: the selected contact as a full card
// (heading with the name and picture, every field of its group, e-mail, web and phone values as
// links) or, without a selection, the field labels of the current group; the coloured strip
// above it; its scrolling; and the colour switch. The rows come from LayoutDetailCard, so the
// painting and the link hit tests always agree.
#include <windowsx.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "address/address_detail_layout.h"
#include "address/address_groups.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_actions.h"
#include "address/ui/picture_window.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/picture_file.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/mail_and_print.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"

namespace {

// Draws the address window's card from shared state: the selected contact or tab in AddressView()
// and the scroll position in g_pane. Painting, hit testing and the scroll range each build the
// rows afresh through CurrentRows, so no row list can go stale, but a change of contact, tab or
// font needs a repaint. A paint also records the photo's rectangle, which later mouse messages
// test. CreateAddressPane comes first and resets g_pane; the other entry points work on
// AddressView().pane and leave the window alone while it is null. After the card changes,
// ResetDetailScroll returns to the top and recomputes the range.
constexpr char kPaneClass[] = "MetaProcClass";
// Palette 1 stands for no group; PaintStrip gives group indexes 0..5 the palettes 2..7.
constexpr int kBuiltInPalette = 1;
// Fields 0..23 have fixed labels in the string table, used when no group record supplies names.
constexpr int kStandardFieldCount = 24;
constexpr int kFlashMs = 80;
constexpr COLORREF kLinkColor = RGB(0, 0, 255);

// The background colour sets while colour is on: fill, triangle, first and second ellipse;
// set 0 for "All" without a selection, else the group number 1..6.
constexpr COLORREF kColorSets[7][4] = {
    {RGB(0xE8, 0xD0, 0xCE), RGB(0xC3, 0xD2, 0xE9), RGB(0xC3, 0xD2, 0xE9), RGB(0xED, 0xBD, 0xB5)},
    {RGB(0xCD, 0xFF, 0xCB), RGB(0x95, 0xFF, 0xA4), RGB(0xE7, 0xFF, 0xEC), RGB(0xCF, 0xE6, 0xFF)},
    {RGB(0xFF, 0xEE, 0x7D), RGB(0xFF, 0xD8, 0x51), RGB(0xFF, 0xFF, 0xC0), RGB(0xF7, 0xA5, 0x08)},
    {RGB(0xCB, 0xD0, 0xFF), RGB(0xB7, 0xBE, 0xFF), RGB(0xE6, 0xE6, 0xFF), RGB(0xFF, 0xC0, 0xC0)},
    {RGB(0xC0, 0xFF, 0xFF), RGB(0x80, 0xFF, 0xFF), RGB(0xEB, 0xFF, 0xFF), RGB(0x00, 0xC0, 0xC0)},
    {RGB(0xFC, 0xE4, 0xFE), RGB(0xF8, 0xC0, 0xFA), RGB(0xFE, 0xF1, 0xFF), RGB(0xC1, 0xFF, 0xE1)},
    {RGB(0xEC, 0xEC, 0xEC), RGB(0xE1, 0xDF, 0xDF), RGB(0xFF, 0xFF, 0xFF), RGB(0xDB, 0x00, 0x00)}};

// What the pane remembers between messages. There is one instance, so only one pane can exist at a
// time, and CreateAddressPane sets it back to these defaults.
struct PaneState {
  int scroll = 0;      // in lines
  int lineHeight = 0;  // of "W" in the dialog font, measured once
  int painted = 1;     // 0 after a scroll: the strip is drawn again only by a full paint
  // Client coordinates of the thumbnail as last painted; a left edge of -1 means that no photo is
  // on show, so HitDetailLinks skips it.
  RECT photoMark = {-1, -1, -1, -1};
  // The answer of the last hit test, kept because WM_SETCURSOR carries no client coordinates of
  // its own.
  HCURSOR cursor = nullptr;
};
PaneState g_pane;

HFONT DialogFont() {
  return Shell().fonts.sans11;
}
// The larger font may be missing; measuring and drawing both go through this function, so they
// fall back together and the row heights still fit.
HFONT SectionFont() {
  return Shell().fonts.sans14Bold ? Shell().fonts.sans14Bold : Shell().fonts.sans11Bold;
}
HFONT NameFont() {
  return AddressView().arialFont ? AddressView().arialFont : Shell().fonts.sans11Bold;
}

// The heights of texts in the pane's fonts, on a device context of the pane.
class GdiMeasure : public DetailMeasure {
 public:
  explicit GdiMeasure(HDC dc) : dc_(dc) {}
  int LabelHeight(const std::string& text) const override {
    return Height(DialogFont(), text, 0, DT_SINGLELINE);
  }
  int ValueHeight(const std::string& text, int width) const override {
    return Height(DialogFont(), text, width, DT_WORDBREAK);
  }
  int NameHeight(const std::string& text) const override {
    return Height(NameFont(), text, 0, DT_SINGLELINE);
  }
  int SectionHeight() const override { return Height(SectionFont(), "Home", 0, DT_SINGLELINE); }
  int IconHeight() const override { return 16; }

 private:
  // DT_CALCRECT only measures and draws nothing. A width of 0 or less becomes 1000, which does not
  // affect the height of single-line text; wrapped values pass their real column width. The flags
  // must match those used for drawing, or rows would overlap or leave gaps.
  int Height(HFONT font, const std::string& text, int width, UINT format) const {
    HGDIOBJ old = SelectObject(dc_, font);
    RECT box = {0, 0, width > 0 ? width : 1000, 0};
    DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &box,
              format | DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc_, old);
    return box.bottom - box.top;
  }
  HDC dc_;
};

// The group the pane shows (0..5), or -1 for the built-in group of "All".
int ShownGroupIndex() {
  // Records and tabs count groups from 1, the group table from 0: a record of group 3 gives index
  // 2, and so does tab 3. Tab 0 is "All" and gives -1, as does a record whose group number is out
  // of range.
  const AddressViewState& v = AddressView();
  if (v.recordSelected) {
    return v.current.group >= 1 && v.current.group <= kAddressGroupCount ? v.current.group - 1 : -1;
  }
  return v.currentTab >= 1 ? v.currentTab - 1 : -1;
}

// Falls back to the standard labels when there is no group or its record cannot be read. The group
// starts zeroed, so the slots from 24 on have empty names in that case.
AddressGroup ShownGroup(int index) {
  AddressGroup group{};
  if (index >= 0 && GetAddressGroup(index, &group) == 1) return group;
  for (int slot = 0; slot < kStandardFieldCount; ++slot) {
    LoadText(group.slots[slot].name, IDS_ADDRESS_STANDARD_FIELD_FIRST + slot, kGroupNameSize);
  }
  return group;
}

int LineHeight(HDC dc) {
  // At least 1, because ComputeCardScrollRange divides by it. The value is kept until the pane is
  // created again, so a change of dialog font needs g_pane.lineHeight set back to 0.
  if (g_pane.lineHeight == 0) g_pane.lineHeight = std::max(1, GdiMeasure(dc).LabelHeight("W"));
  return g_pane.lineHeight;
}

// The rows of the card the pane shows now.
std::vector<DetailRow> CurrentRows(HDC dc, int right) {
  const AddressViewState& v = AddressView();
  const int index = ShownGroupIndex();
  const AddressGroup group = ShownGroup(index);
  // A null record makes the layout produce the labels of the group alone.
  const AddressRecord* record = v.recordSelected ? &v.current : nullptr;
  const bool picture = record && record->picture[0] != '\0';
  // The layout works in pixels while the scroll counts lines: scroll 3 with a line height of 16
  // shifts the rows by 48 pixels.
  return LayoutDetailCard(group, index, record, picture, right, g_pane.scroll * LineHeight(dc),
                          GdiMeasure(dc));
}

std::string Lowered(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for the negative values
  // that accented characters have in a signed char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void FillColor(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void PaintBackground(HDC dc, const RECT& client) {
  const AddressViewState& v = AddressView();
  if (!v.colorOn) {
    FillColor(dc, client, RGB(255, 255, 255));
    return;
  }
  // Tab numbers match the set numbers directly, 0 being "All". A selected contact decides by its
  // own group, whichever tab is open.
  const int set = v.recordSelected ? std::clamp<int>(v.current.group, 0, 6) : v.currentTab;
  const COLORREF* colors = kColorSets[std::clamp(set, 0, 6)];
  const int l = client.left, t = client.top, r = client.right, b = client.bottom;
  FillColor(dc, client, colors[0]);
  // Without a pen the shapes have no outline. Each brush below is deselected before it is deleted,
  // since a GDI object must not be deleted while a device context holds it.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  HBRUSH brush = CreateSolidBrush(colors[1]);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  // A triangle standing on its point: with a client area 450 wide and 310 high its corners are
  // (0,0), (204,0) and (102,258).
  POINT triangle[3] = {{l, t},
                       {static_cast<int>(r / 2.2), t},
                       {static_cast<int>(r / 2.2 / 2.0), static_cast<int>(b / 1.2)}};
  Polygon(dc, triangle, 3);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  brush = CreateSolidBrush(colors[2]);
  SelectObject(dc, brush);
  // Centred on the right edge, so that only its left half shows: with r = 300 it spans 200 to 400.
  Ellipse(dc, r - r / 3, t + 20, r + r / 3, b + 20);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  brush = CreateSolidBrush(colors[3]);
  SelectObject(dc, brush);
  // Centred on the bottom right corner, so that a quarter shows: with b = 300 it runs from 150 to
  // 450 vertically.
  Ellipse(dc, static_cast<int>(r - r / 2.5), b / 2, r + static_cast<int>(r / 2.5), b / 2 + b);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  SelectObject(dc, oldPen);
}

void DrawBoxText(HDC dc, const std::string& text, const DetailBox& box, UINT format) {
  // DT_NOPREFIX keeps an ampersand in a name or value as a character instead of underlining the
  // next one.
  RECT rect = {box.left, box.top, box.right, box.bottom};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

// The thumbnail at the top right of the heading's picture box; it becomes the photo mark.
void DrawThumbnail(HDC dc, const DetailRow& name) {
  PictureFile picture;
  // When the picture cannot be loaded the photo mark stays at -1, so the empty place does not
  // react to the mouse.
  if (picture.LoadPictureFile(AddressPicturePath(AddressView().current).c_str()) != 1) return;
  const int boxHeight = name.pictureBox.bottom - name.pictureBox.top;
  const ThumbnailSize size =
      FitThumbnail(picture.GetPictureWidth(dc), picture.GetPictureHeight(dc), boxHeight);
  if (size.width <= 0 || size.height <= 0) return;
  const int right = name.pictureBox.right - 2;
  // The black rectangle shows as a one-pixel border around the picture. For a box ending at 400
  // with top 10 and a 60 x 80 thumbnail, the frame is 338..398 by 10..90 and the picture 339..397
  // by 11..89.
  RECT frame = {right - size.width, name.pictureBox.top, right, name.pictureBox.top + size.height};
  FillRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inner = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
  picture.DrawPicture(dc, &inner, nullptr);
  g_pane.photoMark = inner;
}

// A 16 x 16 bitmap whose magenta pixels let the background show.
void DrawMaskedIcon(HDC dc, int id, int x, int y) {
  HBITMAP picture = LoadBitmapPicture(Shell().instance, MAKEINTRESOURCEA(id));
  if (!picture) return;
  const int size = 16;
  HDC source = CreateCompatibleDC(dc);
  HDC maskDc = CreateCompatibleDC(dc);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  HGDIOBJ oldSource = SelectObject(source, picture);
  HGDIOBJ oldMask = SelectObject(maskDc, mask);
  // Copying a colour bitmap to a monochrome one turns the pixels equal to the source's background
  // colour into 1 and the others into 0, so this must be set before the mask is made.
  SetBkColor(source, RGB(255, 0, 255));
  BitBlt(maskDc, 0, 0, size, size, source, 0, 0, SRCCOPY);  // 1 where magenta
  // A monochrome source is drawn with the target's text colour for 0 and its background colour for
  // 1. Black and white make the AND below either clear a pixel or keep it.
  const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  // XOR, AND, XOR with the same icon. Under magenta the mask is white, so the two XORs cancel and
  // the background returns; elsewhere the AND leaves black and the last XOR puts down the icon's
  // own pixel.
  BitBlt(dc, x, y, size, size, source, 0, 0, SRCINVERT);
  BitBlt(dc, x, y, size, size, maskDc, 0, 0, SRCAND);
  BitBlt(dc, x, y, size, size, source, 0, 0, SRCINVERT);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);
  SelectObject(maskDc, oldMask);
  SelectObject(source, oldSource);
  DeleteObject(mask);
  DeleteDC(maskDc);
  DeleteDC(source);
  DeleteObject(picture);
}

// Leaves its font and text colour selected: PaintRows selects both again for each name, label or
// field row and restores the original font at the end.
void DrawSection(HDC dc, const DetailRow& row) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, row.valueBox.left, row.valueBox.top, nullptr);
  LineTo(dc, row.valueBox.right, row.valueBox.top);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectObject(dc, SectionFont());
  SetTextColor(dc, RGB(0, 0, 0));
  DrawBoxText(dc, LoadTextString(IDS_ADDRESS_SECTION_FIRST + row.section), row.labelBox,
              DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
  // The grey icons must have the same order as the coloured ones, because the section number is
  // added to either first id.
  const int icon =
      (AddressView().colorOn ? IDB_ADDRESS_SECTION_FIRST : IDB_ADDRESS_SECTION_GREY_FIRST) +
      row.section;
  DrawMaskedIcon(dc, icon, row.pictureBox.left, row.pictureBox.top);
}

void PaintRows(HDC dc, const RECT& client) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, kDetailDividerX, 5, nullptr);
  LineTo(dc, kDetailDividerX, client.bottom);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, DialogFont());
  // Cleared before the rows are drawn, so a mark from the previous contact cannot remain;
  // DrawThumbnail sets it again.
  g_pane.photoMark = {-1, -1, -1, -1};
  for (const DetailRow& row : CurrentRows(dc, client.right)) {
    // Ends the loop at the first row below the pane, which relies on the rows running downwards.
    // Both tops are tested, as label and value have separate boxes.
    if (row.labelBox.top > client.bottom && row.valueBox.top > client.bottom) break;
    switch (row.kind) {
      case DetailRowKind::kName:
        SelectObject(dc, NameFont());
        SetTextColor(dc, RGB(0, 0, 0));
        DrawBoxText(dc, row.value, row.valueBox, DT_SINGLELINE | DT_BOTTOM);
        if (AddressView().current.picture[0] != '\0') DrawThumbnail(dc, row);
        break;
      case DetailRowKind::kLabel:
      case DetailRowKind::kField: {
        SelectObject(dc, DialogFont());
        SetTextColor(dc, RGB(0, 0, 0));
        DrawBoxText(dc, row.label, {0, row.labelBox.top, kDetailLabelRight, client.bottom},
                    DT_SINGLELINE | DT_RIGHT);
        if (row.kind == DetailRowKind::kLabel) break;
        // This decides only the look of a value. What a click does is decided by PassesLinkTest,
        // so a new kind of link needs a change in both.
        const bool link = DetailValueIsLink(row.label, row.value);
        SelectObject(
            dc, link && AddressView().underlineFont ? AddressView().underlineFont : DialogFont());
        SetTextColor(dc, link ? kLinkColor : RGB(0, 0, 0));
        DrawBoxText(dc, row.value.empty() ? " " : row.value, row.valueBox, DT_WORDBREAK);
        break;
      }
      case DetailRowKind::kSection:
        DrawSection(dc, row);
        break;
    }
  }
  SelectObject(dc, oldFont);
}

// The strip above the pane in the palette of the shown group, with the group's name; the
// three strip buttons then repaint in that palette.
void PaintStrip() {
  AddressViewState& v = AddressView();
  const int group = ShownGroupIndex();
  const int palette = group < 0 ? kBuiltInPalette : group + 2;
  char name[kGroupNameSize + 1] = {};
  AddressGroup entry;
  if (group < 0 || GetAddressGroup(group, &entry) != 1) {
    LoadText(name, IDS_ADDRESS_TAB_ALL, sizeof name);
  } else {
    // The buffer is zeroed and one byte of it stays unwritten at the least, so a name that fills
    // its field still ends with a null.
    std::memcpy(name, entry.name, kGroupNameSize - 1);
  }
  // Stored before PaintAddressButtons is called below, as the buttons take their palette from the
  // strip.
  v.stripPalette = palette;
  const CardRect& s = v.layout.strip;
  RECT strip = {s.left, s.top, s.right, s.bottom};
  // The strip belongs to the address window, not to the pane, so it is drawn on that window's
  // device context and in its coordinates.
  HDC dc = GetDC(v.window);
  DrawAddressPalette(dc, strip, palette, false);
  RECT frame = {strip.left - 1, strip.top, strip.right + 1, strip.bottom};
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT text = {strip.left + 6, strip.top, strip.right, strip.bottom};
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11Bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  PaintAddressButtons(dc, true);
  ReleaseDC(v.window, dc);
}

void PaintPane(HWND pane) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(pane, &paint);
  RECT client;
  GetClientRect(pane, &client);
  ShowAddressHistory();
  if (!AddressView().recordSelected && IsPictureWindowOpen()) ShowPictureHint(false);
  HDC memory = CreateCompatibleDC(dc);
  // The card is composed off screen and copied in one step to avoid flicker. If the memory context
  // or the bitmap cannot be made, the same painting goes straight to the screen.
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, client.right, client.bottom) : nullptr;
  HDC target = bitmap ? memory : dc;
  HGDIOBJ old = bitmap ? SelectObject(memory, bitmap) : nullptr;
  PaintBackground(target, client);
  PaintRows(target, client);
  if (bitmap) {
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  if (memory) DeleteDC(memory);
  EndPaint(pane, &paint);
  // A scroll clears the flag for one paint, as the strip does not change with the scroll position.
  // It is set again right after, so the next paint of another cause includes the strip.
  if (g_pane.painted && AddressView().window) PaintStrip();
  g_pane.painted = 1;
}

enum class LinkKind { kEmail, kWeb, kPhone };

// Whether the value passes the click test of a link kind (compared in small letters).
bool PassesLinkTest(LinkKind kind, const DetailRow& row) {
  const std::string value = Lowered(row.value);
  // The extracted text is discarded; only the success counts, because the dialogs receive the
  // contact and the field number instead.
  char found[kAddressFieldSize + 1];
  switch (kind) {
    case LinkKind::kEmail:
      return IsEmailText(value.c_str()) &&
             ExtractEmailAddress(value.c_str(), found, kAddressFieldSize) == 1;
    case LinkKind::kWeb:
      return IsWebText(value.c_str());
    case LinkKind::kPhone:
      return IsPhoneLabel(row.label.c_str()) &&
             ExtractPhoneNumber(value.c_str(), found, kAddressFieldSize) == 1;
  }
  return false;
}

void Flash(HWND pane, const DetailRow& row) {
  HDC dc = GetDC(pane);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old =
      SelectObject(dc, AddressView().underlineFont ? AddressView().underlineFont : DialogFont());
  // The last colour is the link colour, so the value ends up looking as it was painted. There are
  // three pauses of 80 ms, which hold up the window's thread for about a quarter of a second
  // before the dialog opens.
  const COLORREF colors[] = {RGB(255, 255, 255), kLinkColor, RGB(255, 255, 255), kLinkColor};
  for (std::size_t i = 0; i < std::size(colors); ++i) {
    SetTextColor(dc, colors[i]);
    DrawBoxText(dc, row.value, row.valueBox, DT_WORDBREAK);
    if (i + 1 < std::size(colors)) Sleep(kFlashMs);
  }
  SelectObject(dc, old);
  ReleaseDC(pane, dc);
}

// The link tests in the order e-mail, web, phone, photo; mode 1 hovers (hand cursor), mode 2
// clicks. 1 for a hit.
int HitDetailLinks(HWND pane, int x, int y, int mode) {
  AddressViewState& v = AddressView();
  // Every test starts from the arrow, so moving off a link takes the hand away.
  g_pane.cursor = v.arrow;
  if (!v.recordSelected) return 0;
  RECT client;
  GetClientRect(pane, &client);
  HDC dc = GetDC(pane);
  // Laid out again with the present width and scroll, so the boxes are those of the card on
  // screen.
  const std::vector<DetailRow> rows = CurrentRows(dc, client.right);
  ReleaseDC(pane, dc);
  // The kind is the outer loop, which gives it priority: a value that passes both the e-mail and
  // the web test opens as e-mail.
  for (LinkKind kind : {LinkKind::kEmail, LinkKind::kWeb, LinkKind::kPhone}) {
    for (const DetailRow& row : rows) {
      if (row.kind != DetailRowKind::kField) continue;
      const DetailBox& box = row.valueBox;
      // Left and top belong to the box, right and bottom do not: a box from 100 to 200 takes x
      // from 100 to 199.
      if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) continue;
      if (!PassesLinkTest(kind, row)) continue;
      if (mode == 1) {
        g_pane.cursor = v.hand;
      } else {
        Flash(pane, row);
        switch (kind) {
          case LinkKind::kEmail:
            ShowContactMailDialog(v.window, &v.current, row.field);
            break;
          case LinkKind::kWeb:
            ShowContactWebDialog(v.window, &v.current, row.field);
            break;
          case LinkKind::kPhone:
            ShowContactCallDialog(v.window, &v.current, row.field);
            break;
        }
      }
      return 1;
    }
  }
  const RECT& mark = g_pane.photoMark;
  if (mark.left >= 0 && x >= mark.left && x < mark.right && y >= mark.top && y < mark.bottom) {
    if (mode == 1) {
      g_pane.cursor = v.hand;
    } else {
      // Posted rather than sent, so the window acts on it after this mouse message is finished.
      PostMessageA(v.window, WM_COMMAND, IDC_ADDRESS_PHOTO, 0);
    }
    return 1;
  }
  return 0;
}

LRESULT CALLBACK AddressPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
  AddressViewState& v = AddressView();
  // The signed macros matter, since coordinates can be negative on a screen left of or above the
  // main one. The values mean a position only in mouse messages; for the wheel they are screen
  // coordinates.
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      g_pane.cursor = LoadCursorA(nullptr, IDC_ARROW);
      return 0;
    case WM_SIZE:
      // A new width wraps the values differently and so changes the height of the card.
      ComputeCardScrollRange();
      return 0;
    case WM_PAINT:
      PaintPane(pane);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole pane
    case WM_SETCURSOR:
      SetCursor(g_pane.cursor ? g_pane.cursor : v.arrow);
      // The pane takes the focus as soon as the mouse is over it, except while the user is in the
      // search box or a MAPI session is open.
      if (GetFocus() != v.searchBox && !InstalledHooks<MailAndPrintHooks>().isMapiSessionOpen())
        SetFocus(pane);
      return TRUE;
    case WM_VSCROLL:
      // The thumb position is signed 16 bit. SB_THUMBTRACK is ignored by ScrollDetailPane, so a
      // dragged thumb moves the card only when it is released.
      ScrollDetailPane(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL: {
      POINT at = {x, y};
      ScreenToClient(pane, &at);
      RECT client;
      GetClientRect(pane, &client);
      if (!PtInRect(&client, at)) return 0;
      const int code = static_cast<short>(HIWORD(wParam)) >= WHEEL_DELTA ? SB_LINEUP : SB_LINEDOWN;
      for (int i = 0; i < 3; ++i) ScrollDetailPane(code, 0);
      return 0;
    }
    case WM_MOUSEMOVE:
      HitDetailLinks(pane, x, y, 1);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(pane);
      HitDetailLinks(pane, x, y, 2);
      return 0;
    case WM_LBUTTONDBLCLK:
      // The first press of a double click has already arrived as WM_LBUTTONDOWN and gone through
      // the link test.
      PostMessageA(v.window, WM_COMMAND, v.recordSelected ? IDC_ADDRESS_EDIT : IDC_ADDRESS_NEW, 0);
      return 0;
    case WM_RBUTTONUP:
      SetFocus(pane);
      ShowAddressMenu(v.window, v.recordSelected, v.current.linkField);
      return 0;
  }
  return DefWindowProcA(pane, message, wParam, lParam);
}

}  // namespace

std::string AddressPicturePath(const AddressRecord& record) {
  // The length is bounded because a path that fills the field need not end with a null.
  std::string path(record.picture, strnlen(record.picture, kAddressPictureSize));
  const std::string lowered = Lowered(path);
  for (int n = 1; n <= 6; ++n) {
    const std::string sample = "vork" + std::to_string(n) + ".bmp";
    // A path that contains one of the six sample names, in any case, loses its folder and is
    // looked up through the database path: "C:\Old\VORK3.BMP" becomes
    // MakeDatabasePath("vork3.bmp"). Other paths are returned unchanged.
    if (lowered.find(sample) != std::string::npos) return MakeDatabasePath(sample);
  }
  return path;
}

// E-mail and web addresses are recognised by the value alone; a number counts only under a
// telephone label, so that digits in other fields, such as a postal code, do not become links.
bool DetailValueIsLink(const std::string& label, const std::string& value) {
  char found[kAddressFieldSize + 1];
  const char* text = value.c_str();
  return ExtractEmailAddress(text, found, kAddressFieldSize) == 1 ||
         ExtractWebAddress(text, found, kAddressFieldSize) == 1 ||
         (IsPhoneLabel(label.c_str()) && ExtractPhoneNumber(text, found, kAddressFieldSize) == 1);
}

HWND CreateAddressPane(HWND window) {
  static bool registered = false;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  if (!registered) {
    WNDCLASSA wc = {};
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK, on which Edit and New by double
    // click depend.
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = AddressPaneProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kPaneClass;
    // Stays false after a failure, so the next call tries the registration again.
    registered = RegisterClassA(&wc) != 0;
  }
  // Must come before CreateWindowExA, because WM_CREATE arrives during that call and stores the
  // cursor in g_pane.
  g_pane = PaneState{};
  return CreateWindowExA(0, kPaneClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 0, 0, window,
                         nullptr, instance, nullptr);
}

void FocusAddressPane() {
  if (AddressView().pane) SetFocus(AddressView().pane);
}

void RepaintAddressPane() {
  // Only marks the pane for painting; no erase is asked for, as the paint covers the whole client
  // area.
  if (AddressView().pane) InvalidateRect(AddressView().pane, nullptr, FALSE);
}

void ComputeCardScrollRange() {
  HWND pane = AddressView().pane;
  if (!pane) return;
  RECT client;
  GetClientRect(pane, &client);
  HDC dc = GetDC(pane);
  const int saved = g_pane.scroll;
  // The layout reads the scroll from g_pane, so it is zero while the full height is measured and
  // then put back; an early return between the two would lose the user's position.
  g_pane.scroll = 0;
  const int height = DetailCardHeight(CurrentRows(dc, client.right), 0);
  g_pane.scroll = saved;
  // The division drops a partial line, which the 2 extra lines make up for: a height of 500 with
  // lines of 16 gives 31 + 2 = 33.
  const int lines = height / LineHeight(dc) + 2;
  ReleaseDC(pane, dc);
  SetScrollRange(pane, SB_VERT, 0, lines, FALSE);
}

void ScrollDetailPane(int code, int position) {
  HWND pane = AddressView().pane;
  if (!pane) return;
  int scroll = g_pane.scroll;
  switch (code) {
    case SB_LINEUP:
      scroll -= 1;
      break;
    case SB_LINEDOWN:
      scroll += 1;
      break;
    case SB_PAGEUP:
      scroll -= 5;
      break;
    case SB_PAGEDOWN:
      scroll += 5;
      break;
    case SB_THUMBPOSITION:
      scroll = position;
      break;
    default:
      return;
  }
  int low = 0, high = 0;
  GetScrollRange(pane, SB_VERT, &low, &high);
  g_pane.scroll = std::clamp(scroll, 0, std::max(high, 0));
  // Must be cleared before UpdateWindow, which runs the paint at once.
  g_pane.painted = 0;
  InvalidateRect(pane, nullptr, FALSE);
  UpdateWindow(pane);
  SetScrollPos(pane, SB_VERT, g_pane.scroll, TRUE);
}

// For a card whose content has changed. Unlike ScrollDetailPane it does not clear the painted
// flag, so the strip can follow the new contact or group in the next paint.
void ResetDetailScroll() {
  HWND pane = AddressView().pane;
  if (!pane) return;
  // Wine takes about 10 ms to draw the bar: drawn only when its thumb moves (at the top it stays
  // there whatever the new range, the thumb's size does not depend on it).
  const bool thumbMoves = GetScrollPos(pane, SB_VERT) != 0;
  g_pane.scroll = 0;
  ComputeCardScrollRange();
  InvalidateRect(pane, nullptr, FALSE);
  if (thumbMoves) SetScrollPos(pane, SB_VERT, 0, TRUE);
}

int GetDetailScroll() {
  return g_pane.scroll;
}

void ToggleAddressColor() {
  // Any stored value other than 1 counts as off, so switching from it turns the colour on.
  const int on = ReadAddressBackground() == 1 ? 0 : 1;
  WriteAddressBackground(on);
  ShowAddressColorState();
}

// Reads the stored preference back into colorOn, which PaintBackground and DrawSection consult,
// and passes it on to the colour button and the history. It can also be called without a change,
// to bring the window in line with the preference.
void ShowAddressColorState() {
  AddressViewState& v = AddressView();
  v.colorOn = ReadAddressBackground() == 1 ? 1 : 0;
  if (v.window) RedrawAddressButton(v.window, IDC_ADDRESS_COLOR);
  SetHistoryColorMode(v.colorOn);
}
