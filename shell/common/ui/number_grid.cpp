/*
 * Draws a block of numbered cells into the owner's window and turns clicks into a new current
 * number. The state is an index from 0, and the number shown or reported is that index plus the
 * first number. Drawing stores the rectangle it was given, and a click is tested against that
 * rectangle with the same layout call, so the grid must have been drawn before clicks can find
 * their cells. A new choice is reported to the owner as WM_COMMAND.
 */
#include "shell/common/ui/number_grid.h"

#include "shell/common/color_math.h"
#include "shell/common/number_grid_layout.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"

namespace {

constexpr int kNameCapacity = 254;
constexpr int kCellPaddingX = 2;
constexpr int kFaceDarkening = 30;
constexpr int kNumberOffsetX = 10;
constexpr int kNumberOffsetY = 6;
constexpr int kTitleOffsetX = -1;
constexpr int kTitleOffsetY = -17;
constexpr COLORREF kTitleColor = RGB(0, 0, 255);

}  // namespace

void NumberGrid::InitNumberGrid(HWND owner, const char* title, const char* cellBitmap,
                                const char* secondBitmap, int firstNumber, int count) {
  owner_ = owner;
  title_ = title ? title : "";
  cellBitmap_ = std::string(cellBitmap ? cellBitmap : "").substr(0, kNameCapacity);
  secondBitmap_ = std::string(secondBitmap ? secondBitmap : "").substr(0, kNameCapacity);
  firstNumber_ = firstNumber;
  count_ = count;
  currentIndex_ = 0;
  HBITMAP bitmap = LoadBitmapPicture(GetModuleHandleA(nullptr), cellBitmap_.c_str());
  BITMAP size = {};
  // The size starts zeroed, so without a bitmap the cells become 2 wide and 0 high.
  if (bitmap) GetObjectA(bitmap, sizeof size, &size);
  DeleteGdiObject(bitmap);
  cellWidth_ = size.bmWidth + kCellPaddingX;
  cellHeight_ = size.bmHeight;
}

int NumberGrid::SelectNumberGridCell(int number, int notify) {
  if (number == current()) return 0;
  // With a first number of 1, choosing 5 stores index 4. The index is set before the message goes
  // out, so an owner that asks for the current number while handling it gets the new one.
  currentIndex_ = number - firstNumber_;
  if (notify == 1) SendMessageA(owner_, WM_COMMAND, static_cast<WPARAM>(number), 0);
  return 1;
}

void NumberGrid::DrawNumberGrid(HDC dc, const RECT& rect) {
  rect_ = rect;
  int oldMode = SetBkMode(dc, TRANSPARENT);
  HFONT small = CreateSmallFont(FW_BOLD, FALSE);
  HGDIOBJ oldFont = SelectObject(dc, small);
  COLORREF oldText = GetTextColor(dc);
  ColorValue face = GetSysColor(COLOR_BTNFACE);
  ColorValue shadow = GetSysColor(COLOR_BTNSHADOW);
  auto cells = LayOutNumberGrid(rect.left, rect.top, rect.right, rect.bottom, cellWidth_,
                                cellHeight_, count_);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    // The current cell has its gradient turned round and its number moved one pixel right and
    // down, which makes it look pressed.
    bool isCurrent = i == currentIndex_;
    RECT cell = {cells[i].left, cells[i].top, cells[i].left + cellWidth_,
                 cells[i].top + cellHeight_};
    FillGradient(dc, cell, DarkenColor(face, kFaceDarkening), face,
                 isCurrent ? kGradientTopDown : kGradientBottomUp);
    RECT frame = {cell.left, cell.top, cell.right - 1, cell.bottom - 1};
    DrawRaisedFrame(dc, frame, shadow, shadow);
    std::string number = std::to_string(firstNumber_ + i);
    int shift = isCurrent ? 1 : 0;
    SetTextColor(dc, isCurrent ? RGB(255, 255, 255) : RGB(0, 0, 0));
    TextOutA(dc, cell.left + kNumberOffsetX + shift, cell.top + kNumberOffsetY + shift,
             number.c_str(), static_cast<int>(number.size()));
  }

  HFONT normal = CreateSansSerifFont(FW_NORMAL, -11, 0, FALSE);
  SelectObject(dc, normal);
  // Opaque text fills its background with the face colour. This matters when a click redraws the
  // grid over the old title without erasing first.
  SetBkMode(dc, OPAQUE);
  COLORREF oldBack = SetBkColor(dc, face);
  SetTextColor(dc, kTitleColor);
  std::string title = NumberGridTitle(title_, firstNumber_, currentIndex_, count_);
  TextOutA(dc, rect.left + kTitleOffsetX, rect.top + kTitleOffsetY, title.c_str(),
           static_cast<int>(title.size()));
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);
  // The old font must be back in the context before the two created here are deleted, because a
  // selected GDI object must not be deleted.
  SelectObject(dc, oldFont);
  SetBkMode(dc, oldMode);
  DeleteGdiObject(normal);
  DeleteGdiObject(small);
}

void NumberGrid::InvalidateNumberGrid(const RECT& rect) const {
  RECT painted = rect;
  // The offset is negative, so the top moves up: 100 becomes 83.
  painted.top += kTitleOffsetY;  // the title that names the current number
  InvalidateRect(owner_, &painted, TRUE);
}

int NumberGrid::ClickNumberGrid(LPARAM point) {
  // The cast to short keeps the sign: a low word of 0xFFFF is x = -1, not 65535.
  int x = static_cast<short>(LOWORD(point));
  int y = static_cast<short>(HIWORD(point));
  auto cells = LayOutNumberGrid(rect_.left, rect_.top, rect_.right, rect_.bottom, cellWidth_,
                                cellHeight_, count_);
  int index = NumberGridCellAt(cells, cellWidth_, cellHeight_, count_, x, y);
  if (index == kGridAllCellsPassed) return 1;
  if (index == kGridOutOfRows) return -1;
  // This test comes after the hit test, so a click that misses the cells still gives 1 while the
  // current number lies outside the grid.
  if (!CurrentIsInside()) return -2;
  if (index == currentIndex_) return 1;
  currentIndex_ = index;
  HDC dc = GetDC(owner_);
  // Drawn directly rather than by invalidating, so the new choice is on screen before the owner
  // handles the command.
  DrawNumberGrid(dc, rect_);
  ReleaseDC(owner_, dc);
  SetFocus(owner_);
  SendMessageA(owner_, WM_COMMAND, static_cast<WPARAM>(firstNumber_ + index), 0);
  return 1;
}
