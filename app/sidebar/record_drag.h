// The recycle basket's place and the record drag onto the side bar: what each mouse move and
// the release do. The window code carries the outcomes out (lid animation, cursor, commands).
#pragma once

#include "shell/frame/month_grid.h"

// The notes view's second drag source: a note that can also be dropped on a note folder.
constexpr int kNoteFolderDragCode = 131;

// The command (wParam and lParam) that deletes a section's selected record when it is
// dropped into the basket; 0 for a code without one.
int BasketDeleteCommand(int code);

// The basket's rectangle in side-bar client coordinates: 15 pixels above the bottom, never
// above y 245, on the Anniversary page never above 290 (below its quarter buttons).
GridRect BasketRect(int clientRight, int clientBottom, int pictureHeight, int page);
// Where a basket picture is drawn: centred across, 2 pixels above the bottom.
void BasketPictureOrigin(const GridRect& basket, int pictureWidth, int pictureHeight, int* x,
                         int* y);

// The phone zone: addresses dropped there are dialled. It lies outside the side bar.
constexpr GridRect kPhoneZone = {-100, -100, -1, -1};

enum class LidMove { kNone, kOpen, kClose };
enum class PhoneMove { kNone, kHighlight, kPlain };

struct DragMove {
  bool takeCaptureCursor = false;  // the first move of the drag
  LidMove lid = LidMove::kNone;
  PhoneMove phone = PhoneMove::kNone;
  bool trackNoteFolder = false;
  bool trackAnniversaryMonth = false;
};

enum class DropKind {
  kNothing,          // no drag, or released without a move
  kPhone,            // an address on the phone zone
  kBasket,           // deleteCommand to the source
  kCalendarDay,      // an appointment onto a day of the month calendar
  kNoteFolder,       // a note onto a note folder
  kAnniversaryMonth  // an anniversary onto a month list
};

struct DragDrop {
  DropKind kind = DropKind::kNothing;
  bool restoreCursor = false;
  int deleteCommand = 0;
};

class RecordDrag {
 public:
  void Begin(int code);
  // A mouse move over the side bar at (x, y) with the basket where it is now.
  DragMove Move(int x, int y, const GridRect& basket);
  // The left button's release; the drag ends whatever the outcome.
  DragDrop End(int x, int y, const GridRect& basket);

  bool active() const { return state_ != kNone; }
  bool moving() const { return state_ == kMoving; }
  int code() const { return code_; }
  bool overBasket() const { return overBasket_; }

 private:
  enum State { kNone, kStarted, kMoving };
  State state_ = kNone;
  int code_ = 0;
  bool overBasket_ = false;
  bool overPhone_ = false;
};

// Where an appointment dropped on the month calendar goes: the day under the pointer in the
// month and year the side bar shows. False (nothing moves) off the days, for a date that does
// not exist, or for the date the calendar already shows.
bool CalendarDropDate(int dayUnderPointer, int shownMonth, int shownYear, int currentDay,
                      int currentMonth, int currentYear);

// Moves an appointment with event sounds off and puts the [Sound] setting back as it was:
// move() answers true when it moved the appointment. True when the move happened (the caller
// then plays the move's own sound).
bool MoveSilently(bool (*move)(void* context), void* context);
