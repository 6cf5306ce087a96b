// The places of the Home page that answer the mouse: the 17 entries of the hot-target table
// (header links, day buttons, box titles, more-arrows), each with the command it posts. At most
// one is hot; a click counts only when the button comes up over the target it went down on.
#pragma once

#include <vector>

#include "app/home/home_layout.h"

enum HomeHotTarget {
  kHotFirstLink = 0,  // 0..3: the header links
  kHotToday = 4,
  kHotTomorrow = 5,
  kHotYesterday = 6,
  kHotPrevDay = 7,
  kHotNextDay = 8,
  kHotCalendarTitle = 9,
  kHotTodoTitle = 10,
  kHotAnniversaryTitle = 11,
  kHotPlannerTitle = 12,
  kHotCalendarMore = 13,
  kHotTodoMore = 14,
  kHotAnniversaryMore = 15,
  kHotPlannerMore = 16,
  kHomeHotTargetCount = 17
};

// Entry i posts command kHomeFirstCommand + i to the page.
constexpr int kHomeFirstCommand = 100;
constexpr HomeRect kNoHomeRect = {-1, -1, -1, -1};

class HomeHotTargets {
 public:
  HomeHotTargets();

  void SetRect(int entry, const HomeRect& rect);
  // Entries 4..8 from the day-button elements.
  void SetDayButtons(const HomeElementRects& elements);
  const HomeRect& Rect(int entry) const { return entries_[entry].rect; }
  int Command(int entry) const { return entries_[entry].command; }
  bool IsHot(int entry) const { return entries_[entry].hot; }
  // The hot entry, or -1.
  int HotEntry() const;
  // The entry under the point, or -1 (the first in table order).
  int EntryAt(int x, int y) const;

  // The rectangles to repaint are appended to `changed` by each of these.
  // A mouse move (not tracked while the button is pressed).
  void Track(int x, int y, std::vector<HomeRect>* changed);
  // Clears whatever is hot.
  void ClearHot(std::vector<HomeRect>* changed);
  // Button down: true when it went down on a target (the caller then captures the mouse).
  bool Press(int x, int y, std::vector<HomeRect>* changed);
  // Button up: the command of the target clicked, or 0 when the button came up elsewhere.
  int Release(int x, int y, std::vector<HomeRect>* changed);
  // A reload of the lists ends a press without a click.
  void EndPress() {
    pressed_ = false;
    pressedRect_ = kNoHomeRect;
  }
  bool pressed() const { return pressed_; }
  const HomeRect& pressedRect() const { return pressedRect_; }

 private:
  struct Entry {
    bool hot = false;
    int command = 0;
    HomeRect rect = kNoHomeRect;
  };
  void TrackPoint(int x, int y, std::vector<HomeRect>* changed);
  Entry entries_[kHomeHotTargetCount];
  bool pressed_ = false;
  HomeRect pressedRect_ = kNoHomeRect;
};
