/*
 * Tracks which of the page's mouse targets is lit and turns a press and a release into a command.
 * Moves, presses and releases go through TrackPoint, which keeps at most one entry hot and appends
 * each rectangle whose look changed to the caller's list. Press remembers the rectangle it lit,
 * and Release gives a command only when the hot rectangle is still that one.
 */
#include "app/home/home_hot_targets.h"

HomeHotTargets::HomeHotTargets() {
  for (int i = 0; i < kHomeHotTargetCount; ++i) entries_[i].command = kHomeFirstCommand + i;
}

void HomeHotTargets::SetRect(int entry, const HomeRect& rect) {
  if (entry >= 0 && entry < kHomeHotTargetCount) entries_[entry].rect = rect;
}

void HomeHotTargets::SetDayButtons(const HomeElementRects& elements) {
  SetRect(kHotToday, elements[kElementToday]);
  SetRect(kHotTomorrow, elements[kElementTomorrow]);
  SetRect(kHotYesterday, elements[kElementYesterday]);
  SetRect(kHotPrevDay, elements[kElementPrevDay]);
  SetRect(kHotNextDay, elements[kElementNextDay]);
}

int HomeHotTargets::HotEntry() const {
  for (int i = 0; i < kHomeHotTargetCount; ++i) {
    if (entries_[i].hot) return i;
  }
  return -1;
}

int HomeHotTargets::EntryAt(int x, int y) const {
  for (int i = 0; i < kHomeHotTargetCount; ++i) {
    if (entries_[i].rect.Contains(x, y)) return i;
  }
  return -1;
}

void HomeHotTargets::ClearHot(std::vector<HomeRect>* changed) {
  for (Entry& entry : entries_) {
    if (!entry.hot) continue;
    entry.hot = false;
    changed->push_back(entry.rect);
  }
}

void HomeHotTargets::TrackPoint(int x, int y, std::vector<HomeRect>* changed) {
  int entry = EntryAt(x, y);
  if (entry >= 0) {
    // A move within the lit target appends nothing, so it causes no repaint.
    if (entries_[entry].hot) return;
    ClearHot(changed);
    entries_[entry].hot = true;
    changed->push_back(entries_[entry].rect);
    return;
  }
  int hot = HotEntry();
  if (hot >= 0 && entries_[hot].rect.Contains(x, y)) return;
  ClearHot(changed);
}

void HomeHotTargets::Track(int x, int y, std::vector<HomeRect>* changed) {
  if (!pressed_) TrackPoint(x, y, changed);
}

bool HomeHotTargets::Press(int x, int y, std::vector<HomeRect>* changed) {
  TrackPoint(x, y, changed);
  int hot = HotEntry();
  if (hot < 0) return false;
  pressed_ = true;
  pressedRect_ = entries_[hot].rect;
  return true;
}

int HomeHotTargets::Release(int x, int y, std::vector<HomeRect>* changed) {
  // Copied first, because pressedRect_ is reset before the comparison.
  HomeRect pressedOn = pressedRect_;
  pressed_ = false;
  ClearHot(changed);
  TrackPoint(x, y, changed);
  pressedRect_ = kNoHomeRect;
  int hot = HotEntry();
  // Rectangles are compared, not indexes: a target moved by SetRect during the press gives 0.
  // After EndPress the remembered one is kNoHomeRect, which contains no point and so can't match a
  // hot entry.
  if (hot < 0 || !(entries_[hot].rect == pressedOn)) return 0;
  return entries_[hot].command;
}
