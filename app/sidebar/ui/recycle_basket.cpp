// The recycle basket at the side bar's bottom, its animations and the record drag onto it.
#include <cstdio>

#include "address/ui/address_window.h"
#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "calendar/ui/calendar_window.h"
#include "sections/ui/anniversary_window.h"
#include "sections/ui/notes_window.h"
#include "shell/common/busy_wait.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// Draws the basket and the phone zone on the side bar, plays the basket's animations and carries
// out the end of a record drag. A drag starts by noting its source window and taking the mouse
// capture; at its end the drag state turns the release point into a kind of drop, and each kind is
// passed to the window or view concerned. PaintBasket works out the basket's rectangle, which the
// animations and the drop test read from the shared state, so it has to run before them.
constexpr int kBasketWidth = 51;
constexpr int kBasketHeight = 73;
constexpr int kFrameMilliseconds = 60;
constexpr int kMoveSound = 16;
constexpr int kPhoneWidth = 25;  // the picture's offset into the zone

// The caller owns the bitmap and must delete it; null means it could not be loaded. Magenta turns
// white and the two greys take the system's button colours, so the picture blends with the panel.
HBITMAP LoadBasketFrame(int frame) {
  char name[16];
  std::snprintf(name, sizeof name, IDR_BASKET_FRAME_FORMAT, frame);
  HBITMAP picture = LoadBitmapPicture(SidebarInstance(), name);
  if (!picture) return nullptr;
  ReplaceBitmapColor(picture, RGB(0xFF, 0x00, 0xFF), RGB(255, 255, 255));
  ReplaceBitmapColor(picture, RGB(0xC0, 0xC0, 0xC0), GetSysColor(COLOR_BTNFACE));
  ReplaceBitmapColor(picture, RGB(0x80, 0x80, 0x80), GetSysColor(COLOR_BTNSHADOW));
  return picture;
}

void DrawBasketFrame(HDC dc, int frame) {
  HBITMAP picture = LoadBasketFrame(frame);
  if (!picture) return;
  int x = 0, y = 0;
  BasketPictureOrigin(Sidebar().basket, kBasketWidth, kBasketHeight, &x, &y);
  DrawBitmap(dc, picture, x, y);
  DeleteObject(picture);
}

// Each frame stays 60 ms; the animations hold the thread for their length.
void ShowFrames(const int* frames, int count) {
  HWND window = Sidebar().window;
  if (!window) return;
  HDC dc = GetDC(window);
  for (int i = 0; i < count; ++i) {
    DrawBasketFrame(dc, frames[i]);
    // GDI may hold drawing calls back in a batch; without the flush a frame could reach the screen
    // only after its wait.
    GdiFlush();
    WaitMilliseconds(kFrameMilliseconds);
  }
  ReleaseDC(window, dc);
}

// The pointer must lead to three ints in the order day, month, year, as DropOnCalendar lays them
// out.
bool MoveAppointmentQuietly(void* date) {
  const int* d = static_cast<const int*>(date);
  return MoveAppointmentToDate(d[0], d[1], d[2]) == 1;
}

void DropOnCalendar() {
  int day = 0, month = 0, year = 0;
  if (!GetMiniCalendarDayAtCursor(&day, &month, &year)) return;
  const SidebarState& bar = Sidebar();
  // Only the day comes from the cursor. Month and year are the shown ones, since the calendar may
  // show another month than CalendarDate's.
  if (!CalendarDropDate(day, bar.shownMonth, bar.shownYear, CalendarDate.day, CalendarDate.month,
                        CalendarDate.year)) {
    return;
  }
  int date[3] = {day, bar.shownMonth, bar.shownYear};
  if (MoveSilently(MoveAppointmentQuietly, date)) PlayEventSound(kMoveSound);
}

}  // namespace

void PaintBasket(HDC dc) {
  SidebarState& bar = Sidebar();
  RECT client;
  GetClientRect(bar.window, &client);
  // Worked out at each paint, so the basket follows a change of the bar's size.
  bar.basket = BasketRect(client.right, client.bottom, kBasketHeight, bar.pageCode);
  DrawBasketFrame(dc, 0);
}

void AnimateBasketLid(int mode) {
  static const int kOpening[] = {0, 1, 2, 3, 4};
  static const int kClosing[] = {4, 3, 2, 1, 0};
  ShowFrames(mode == 1 ? kOpening : kClosing, 5);
}

void AnimateBasketDrop() {
  // Ends on frame 0, the one PaintBasket draws, so the resting picture stays on the screen. The 14
  // frames hold the thread for about 840 ms.
  static const int kDrop[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 0};
  ShowFrames(kDrop, 14);
}

void DrawPhoneZone(HDC dc, int kind) {
  RECT zone = {kPhoneZone.left, kPhoneZone.top, kPhoneZone.right, kPhoneZone.bottom};
  FillRect(dc, &zone, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  HBITMAP phone = LoadBitmapPicture(SidebarInstance(), IDR_PHONE_PICTURE);
  // Zeroed so that without a picture the text simply starts 2 pixels below the zone's top.
  BITMAP size = {};
  if (phone) {
    GetObjectA(phone, sizeof size, &size);
    DrawBitmap(dc, phone, zone.left + kPhoneWidth, zone.top);
    DeleteObject(phone);
  }
  char text[128] = "";
  if (kind == 1) {
    if (GetSelectedAddressName(text, sizeof text) < 0) text[0] = 0;
  } else {
    LoadText(text, IDS_DRAG_THE_NUMBER, sizeof text);
  }
  if (!text[0]) return;
  RECT below = {zone.left, zone.top + size.bmHeight + 2, zone.right, zone.bottom};
  HGDIOBJ oldFont = Shell().fonts.sans11 ? SelectObject(dc, Shell().fonts.sans11) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, -1, &below, DT_CENTER | DT_NOPREFIX);
  if (oldFont) SelectObject(dc, oldFont);
}

void BeginRecordDrag(HWND source, int code) {
  SidebarState& bar = Sidebar();
  bar.dragSource = source;
  bar.drag.Begin(code);
  // With the capture the bar gets the mouse moves and the button's release even outside its own
  // area.
  if (bar.window) SetCapture(bar.window);
}

void EndRecordDrag(int x, int y) {
  SidebarState& bar = Sidebar();
  // Checked before ReleaseCapture, so a button release without a record drag leaves the capture
  // alone.
  if (!bar.drag.active()) return;
  ReleaseCapture();
  DragDrop drop = bar.drag.End(x, y, bar.basket);
  if (drop.restoreCursor) SetCursor(bar.cursorBeforeDrag);
  switch (drop.kind) {
    case DropKind::kNothing:
      break;
    case DropKind::kPhone: {
      if (bar.page) {
        HDC dc = GetDC(bar.window);
        // Painted straight away rather than by a later WM_PAINT, before the frame is given the
        // call command.
        bar.page->Paint(dc, bar.window);
        ReleaseDC(bar.window, dc);
      }
      CommandToFrame(IDM_PHONE_CALL, 0, true);
      break;
    }
    case DropKind::kBasket:
      if (bar.dragSource) {
        // The source window does the deleting itself; the basket only sends it the command the
        // drag state chose.
        SendMessageA(bar.dragSource, WM_COMMAND, static_cast<WPARAM>(drop.deleteCommand),
                     drop.deleteCommand);
      }
      break;
    case DropKind::kCalendarDay:
      DropOnCalendar();
      break;
    case DropKind::kNoteFolder:
      DropNoteOnFolder(2);
      break;
    case DropKind::kAnniversaryMonth:
      DropAnniversaryOnMonth(2);
      break;
  }
}
