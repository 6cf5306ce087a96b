// The card list in the address window's left column: one page of small cards of the current
// group in the current sort order, and the selection by mouse. Which card lies where comes
// from the address list (address_list.h); this file only paints what it answers.
#include <string>

#include "address/address_base.h"
#include "address/address_card_text.h"
#include "address/address_list.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "shell/common/result_tables.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

constexpr COLORREF kValueColor = RGB(0, 150, 0);
constexpr COLORREF kRuleColor = RGB(0xFF, 0xDC, 0xDC);
// DT_NOPREFIX keeps an ampersand in a name or company as a plain character instead of underlining
// the letter after it; text too wide for its box ends in an ellipsis.
constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

int RowLabelId(CardRowKind kind) {
  switch (kind) {
    case CardRowKind::kName:
      return IDS_ADDRESS_CARD_NAME;
    case CardRowKind::kHomePhone:
      return IDS_ADDRESS_CARD_HOME_PHONE;
    case CardRowKind::kHomeEmail:
      return IDS_ADDRESS_CARD_HOME_EMAIL;
    case CardRowKind::kWorkPhone:
      return IDS_ADDRESS_CARD_WORK_PHONE;
    case CardRowKind::kWorkEmail:
      return IDS_ADDRESS_CARD_WORK_EMAIL;
    case CardRowKind::kCompany:
      return IDS_ADDRESS_CARD_COMPANY;
  }
  // Reached only by a value outside the listed kinds, which then gets the name label.
  return IDS_ADDRESS_CARD_NAME;
}

void DrawPhotoMark(HDC dc, int x, int y) {
  HBITMAP mark = LoadBitmapPicture(Shell().instance, IDB_ADDRESS_PHOTO_MARK);
  if (!mark) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, mark);
  BITMAP info;
  GetObjectA(mark, sizeof info, &info);
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  // The mark has to leave the memory DC before the two are deleted, since a bitmap still selected
  // into a DC cannot be deleted. It is loaded anew for each call, so it is also freed here.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(mark);
}

// Returns the text height from DrawTextA, which DrawCard uses to place whatever comes below.
int DrawCardText(HDC dc, const std::string& text, int left, int top, int right, int bottom,
                 UINT format) {
  RECT box = {left, top, right, bottom};
  return DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

// Callback for ForEachShownCard; context is the HDC that PaintAddressCards handed over. Everything
// under the header is placed from the header's measured height, so a change of font moves the
// rule, the rows and the photo mark together.
void DrawCard(void* context, const CardRect& card, const AddressRecord& record) {
  HDC dc = static_cast<HDC>(context);
  const ShellFonts& fonts = Shell().fonts;
  const CardText text = MakeCardText(record, TheAddressBase().sortIndex);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  HGDIOBJ oldFont = SelectObject(dc, fonts.sans11Bold);
  const int headerHeight = DrawCardText(dc, text.header, card.left + 3, card.top, card.right,
                                        card.bottom, kOneLine | DT_WORDBREAK);
  // The rule stops 22 pixels before the right edge, clear of the link icon that starts 15 pixels
  // from it.
  DrawColorLine(dc, card.left, card.top + headerHeight + 2, card.right - 22,
                card.top + headerHeight + 2, kRuleColor);
  SelectObject(dc, fonts.small9);
  const int x = card.left + 20;
  // Values start two fifths of the way across the row area. With card.left 0 and card.right 200, x
  // is 20, the area is 178 wide and valueX is 20 + 71 = 91.
  const int valueX = x + static_cast<int>((card.right - 2 - x) / 2.5);
  const std::string empty = LoadTextString(IDS_ADDRESS_CARD_EMPTY);
  int y = card.top + headerHeight + 4;
  int previousHeight = 0;
  for (std::size_t i = 0; i < text.rows.size(); ++i) {
    // The height of the row before stands in for this one's. With card.bottom 100 and rows 12
    // high, a row at y 87 is drawn and one at 88 is not. The first row has no such estimate and is
    // drawn regardless.
    if (i > 0 && y + previousHeight >= card.bottom) break;  // the rest is cut off
    const CardRow& row = text.rows[i];
    SetTextColor(dc, RGB(0, 0, 0));
    DrawCardText(dc, LoadTextString(RowLabelId(row.kind)), x, y, card.right - 2, card.bottom,
                 kOneLine);
    SetTextColor(dc, kValueColor);
    previousHeight = DrawCardText(dc, row.empty ? empty : row.value, valueX, y, card.right - 2,
                                  card.bottom, kOneLine);
    y += previousHeight;
  }
  SelectObject(dc, oldFont);
  DrawLinkIcon(dc, card.right - 15, card.top, record.linkField);
  if (record.picture[0] != '\0') DrawPhotoMark(dc, card.left + 3, card.top + headerHeight + 4);
}

// The bar's range and position are the list's, set with every painting of the cards (the
// window's first paint included) and repainted when they changed.
void SyncScrollBar() {
  AddressViewState& v = AddressView();
  if (!v.scrollBar.window) return;
  const ResultList& list = GetAddressList();
  // Compared before the two setters below, while the bar still holds its old values; afterwards
  // there would be no difference left to find.
  const bool changed = v.scrollBar.range != list.count || v.scrollBar.position != list.top;
  SetScrollBarRange(&v.scrollBar, list.count, false);
  SetScrollBarPosition(&v.scrollBar, list.top, changed);
}

void FillWhite(HDC dc, int left, int top, int right, int bottom) {
  RECT box = {left, top, right, bottom};
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// The hit test on the card list with the selection change, drawing on the window.
int HitCards(HWND window, int x, int y, AddressRecord* hit, int keepSelection) {
  // The highlight callback draws during the hit test itself, so a window DC is needed even though
  // this is no paint message.
  const CardRect& list = AddressView().layout.cardList;
  HDC dc = GetDC(window);
  int part = HitTestAddressCards(dc, hit, list.left, list.top, list.right, list.bottom, x, y,
                                 DrawAddressCardHighlight, keepSelection);
  ReleaseDC(window, dc);
  return part;
}

}  // namespace

void DrawAddressCardHighlight(void* context, const CardRect& card, const AddressRecord&, int state,
                              int) {
  HDC dc = static_cast<HDC>(context);
  // Both states use the same rectangle, so the white frame covers exactly what the selection frame
  // drew. It reaches one pixel above the card, which is why PaintAddressCards clears from list.top
  // - 1.
  RECT frame = {card.left, card.top - 1, card.right - 2, card.bottom};
  if (state == 1) {
    DrawPatternFrame(dc, frame, kDefaultColor);
  } else {
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
}

void PaintAddressCards(HDC dc) {
  const CardRect& list = AddressView().layout.cardList;
  FillWhite(dc, list.left, list.top - 1, list.right + 1, list.bottom);
  FillWhite(dc, list.right, list.top, list.right + 13, list.bottom - 18);
  ForEachShownCard(dc, list.left, list.top, list.right, list.bottom, DrawCard,
                   DrawAddressCardHighlight);
  SyncScrollBar();
}

void RepaintAddressCards(HWND window) {
  if (!window) return;
  HDC dc = GetDC(window);
  PaintAddressCards(dc);
  ReleaseDC(window, dc);
}

// Asks which part of a card lies at the point, with keepSelection set and the record found
// dropped; ClickAddressCard is the call that selects.
int HitAddressCardMarks(HWND window, int x, int y) {
  AddressRecord hit;
  return HitCards(window, x, y, &hit, 1);
}

// Returns 1 when a card was hit, else 0. A miss clears the selection only in mode -1, which the
// Escape command sends with the point (-1, -1); in other modes a miss changes nothing here. Mode 2
// is the left click, needed to open the links dialog or to pick a link end.
int ClickAddressCard(HWND window, int x, int y, int mode) {
  AddressViewState& v = AddressView();
  AddressRecord hit;
  int part = HitCards(window, x, y, &hit, 0);
  if (part == kCardHitNothing) {
    if (mode == -1) {
      HDC dc = GetDC(window);
      ClearAddressSelection(dc, DrawAddressCardHighlight);
      ReleaseDC(window, dc);
      if (v.recordSelected) {
        SetRecordButtons(false);
        v.recordSelected = 0;
        ResetDetailScroll();
      }
      FocusAddressPane();
    }
    return 0;
  }
  // Set before any of the steps below, because the window's other commands take the shown contact
  // from current and recordSelected.
  v.current = hit;
  v.recordSelected = 1;
  if (part == kCardHitPictureMark) {
    ShowAddressPicture(window);
    // Lets the Photo button's next press close the picture window instead of opening it again.
    v.photoShown = 1;
  }
  UpdatePictureCaption();
  // The link mark is tested first, so a left click on it opens the dialog and starts neither a
  // drag nor a link end. The pane and cards are repainted beforehand to show the new selection by
  // the time the dialog appears. A click on the picture mark still goes on to the drag or link
  // branches.
  if (part == kCardHitLinkMark && mode == 2) {
    RepaintAddressPane();
    RepaintAddressCards(window);
    ShowItemLinksDialog(window, kSectionAddressBook, hit.uniqueId, hit.recordNumber);
  } else if (!Shell().linking) {
    InstalledHooks<RecordDragHooks>().beginRecordDrag(window, kSectionAddressBook);
  } else if (mode == 2) {  // a left click while linking: a link end
    LinkItemClicked(kSectionAddressBook, hit.uniqueId, hit.recordNumber);
  }
  SetRecordButtons(true);
  ShowSortKeyInSearchBox();
  ResetDetailScroll();
  FocusAddressPane();
  RepaintAddressCards(window);
  return 1;
}
