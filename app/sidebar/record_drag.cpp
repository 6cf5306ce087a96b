/*
 * Follows a record dragged over the side bar as a small state machine that makes no window calls.
 * Begin arms it, Move reports what the window has to change, and End turns the release point into
 * a drop kind. The caller passes the basket's rectangle each time, so the basket may move during a
 * drag.
 */
#include "app/sidebar/record_drag.h"

#include "shell/common/view_preferences.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"

namespace {

constexpr int kBasketLowestTop = 245;
constexpr int kAnniversaryBasketTop = 290;

bool Inside(const GridRect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

int BasketDeleteCommand(int code) {
  switch (code) {
    case kSectionNotes:
      return 1006;
    case kNoteFolderDragCode:
      return 1002;
    case kSectionCalendar:
      return 8;
    case kSectionTodo:
      return 12;
    case kSectionAnniversary:
      return 7;
    case kSectionPlanner:
      return 2;
    case kSectionAddressBook:
      return 19;
    case kSectionExpenses:
      return 102;
    default:
      return 0;
  }
}

// The minimum tops win over the bottom margin. With clientBottom 280 and a picture height of 40,
// the top would be 225, so 245 is used and the rectangle ends at 289, below the client area.
GridRect BasketRect(int clientRight, int clientBottom, int pictureHeight, int page) {
  int top = clientBottom - pictureHeight - 15;
  if (top < kBasketLowestTop) top = kBasketLowestTop;
  if (page == kSectionAnniversary && top < kAnniversaryBasketTop) top = kAnniversaryBasketTop;
  return {3, top, clientRight - 6, top + pictureHeight + 4};
}

void BasketPictureOrigin(const GridRect& basket, int pictureWidth, int pictureHeight, int* x,
                         int* y) {
  *x = basket.left + (basket.right - basket.left) / 2 - pictureWidth / 2;
  *y = basket.bottom - pictureHeight - 2;
}

// Only arms the drag; the cursor change waits for the first Move, so a plain click ends without
// any effect.
void RecordDrag::Begin(int code) {
  code_ = code;
  state_ = kStarted;
  overBasket_ = false;
  overPhone_ = false;
}

DragMove RecordDrag::Move(int x, int y, const GridRect& basket) {
  DragMove move;
  if (state_ == kStarted) {
    move.takeCaptureCursor = true;
    state_ = kMoving;
  }
  if (state_ != kMoving) return move;
  bool inBasket = Inside(basket, x, y);
  // Reported only when the pointer crosses the basket's edge, so the lid is not started again on
  // each move inside.
  if (inBasket != overBasket_) {
    move.lid = inBasket ? LidMove::kOpen : LidMove::kClose;
    overBasket_ = inBasket;
  }
  if (code_ == kSectionAddressBook) {
    bool onPhone = Inside(kPhoneZone, x, y);
    if (onPhone != overPhone_) {
      move.phone = onPhone ? PhoneMove::kHighlight : PhoneMove::kPlain;
      overPhone_ = onPhone;
    }
  }
  move.trackNoteFolder = code_ == kNoteFolderDragCode;
  move.trackAnniversaryMonth = code_ == kSectionAnniversary;
  return move;
}

DragDrop RecordDrag::End(int x, int y, const GridRect& basket) {
  DragDrop drop;
  if (state_ == kNone) return drop;
  // Read before the state is cleared, because it separates a real drag from a click.
  bool moved = state_ == kMoving;
  state_ = kNone;
  overBasket_ = false;
  overPhone_ = false;
  if (!moved) return drop;
  drop.restoreCursor = true;
  if (code_ == kSectionAddressBook && Inside(kPhoneZone, x, y)) {
    drop.kind = DropKind::kPhone;
  } else if (Inside(basket, x, y)) {
    // The basket is tested before the section's own targets. A code without a delete command
    // leaves kNothing, though the cursor is still restored.
    drop.deleteCommand = BasketDeleteCommand(code_);
    if (drop.deleteCommand) drop.kind = DropKind::kBasket;
  } else if (code_ == kSectionCalendar) {
    drop.kind = DropKind::kCalendarDay;
  } else if (code_ == kNoteFolderDragCode) {
    drop.kind = DropKind::kNoteFolder;
  } else if (code_ == kSectionAnniversary) {
    drop.kind = DropKind::kAnniversaryMonth;
  }
  return drop;
}

bool CalendarDropDate(int dayUnderPointer, int shownMonth, int shownYear, int currentDay,
                      int currentMonth, int currentYear) {
  if (dayUnderPointer <= 0) return false;
  // A real date can still have no place in the day index, so both tests are needed.
  if (!IsValidDate(dayUnderPointer, shownMonth, shownYear) ||
      GetDayIndex(shownYear, shownMonth, dayUnderPointer) < 0) {
    return false;
  }
  return dayUnderPointer != currentDay || shownMonth != currentMonth || shownYear != currentYear;
}

// The result is held until the setting is back, so the sound the caller plays afterwards follows
// the user's choice.
bool MoveSilently(bool (*move)(void* context), void* context) {
  int sound = ReadSound();
  WriteSound(0);
  bool moved = move(context);
  WriteSound(sound);
  return moved;
}
