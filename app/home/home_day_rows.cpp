/*
 * Works out row positions, to-do states, colours and planner bars for the Home page from plain
 * numbers, without drawing or reading a store. Row heights derive from the line height, so the
 * layout scales with the font.
 */
#include "app/home/home_day_rows.h"

#include <algorithm>

int HomeRowHeight(int list, int lineHeight) {
  switch (list) {
    case kHomeCalendarList:
      return 2 * lineHeight + 4;
    case kHomeTodoList:
      return 2 * lineHeight + 3;
    case kHomeAnniversaryList:
      return 2 * lineHeight + 7;
    // Planner rows, and any other list number, get three lines: 53 pixels for a line height of 16.
    default:
      return 3 * lineHeight + 5;
  }
}

HomeBoxRows LayOutHomeBoxRows(const HomeRect& box, int list, int rowCount, int lineHeight,
                              int titleHeight) {
  HomeBoxRows result;
  int height = HomeRowHeight(list, lineHeight);
  int top = box.top + titleHeight + 10;
  // A row is added as long as its top lies within the box, so the last one may reach below it.
  // With top 30, height 36 and bottom 100, rows start at 30 and 66; the next top, 102, ends the
  // loop and sets overflow, even if only two rows were asked for.
  for (int i = 0; i < rowCount && top <= box.bottom; ++i) {
    result.rows.push_back({box.left, top, box.right, top + height});
    top += height;
  }
  result.overflow = top > box.bottom;
  return result;
}

HomeRect HomeMoreArrowRect(const HomeRect& box, int pictureWidth, int pictureHeight) {
  return {box.right - pictureWidth, box.bottom - pictureHeight - 1, box.right, box.bottom};
}

HomeTodoStatus GetHomeTodoStatus(int percentComplete, int startIndex, int endIndex, int today) {
  // Completion outranks the dates. For an item from day 10 to 12, day 9 is future, 12 current and
  // 13 overdue.
  if (percentComplete == 100) return HomeTodoStatus::kCompleted;
  if (startIndex <= today && today <= endIndex) return HomeTodoStatus::kCurrent;
  if (today < startIndex) return HomeTodoStatus::kFuture;
  return HomeTodoStatus::kOverdue;
}

HomeTodoColors GetHomeTodoColors(HomeTodoStatus status) {
  switch (status) {
    case HomeTodoStatus::kCompleted:
      return {MakeColor(192, 192, 0), MakeColor(172, 172, 0)};
    case HomeTodoStatus::kCurrent:
      return {MakeColor(0, 192, 0), MakeColor(0, 120, 0)};
    case HomeTodoStatus::kFuture:
      return {MakeColor(64, 64, 255), MakeColor(20, 20, 200)};
    default:
      return {MakeColor(192, 0, 0), MakeColor(220, 0, 0)};
  }
}

HomePlannerBar LayOutHomePlannerBar(const HomeRect& row, int lineHeight, int days, int longestDays,
                                    int percentComplete) {
  longestDays = std::max(longestDays, 1);
  // Multiplied in 64 bits to avoid overflow. A row 200 wide with 5 of 20 days gives 50; very short
  // projects still get 10.
  int length = static_cast<int>(static_cast<long long>(row.Width()) * days / longestDays);
  length = std::max(length, 10);
  HomePlannerBar result;
  result.bar = {row.left, row.top, row.left + length, row.top + lineHeight};
  result.inner = {row.left, row.top, row.left, row.top + lineHeight};
  if (percentComplete >= 1 && percentComplete <= 100) {
    // For a line height of 16 the inset is 6, leaving an inner bar 4 high. Percentages outside 1
    // to 100 keep the zero width set above.
    int inset = static_cast<int>(lineHeight / 2.5);
    result.inner = {row.left, row.top + inset, row.left + length * percentComplete / 100,
                    row.top + lineHeight - inset};
  }
  return result;
}

int HomeAnniversaryIconResource(int icon) {
  // The resources run opposite to the icons: 1001 gives 3006 and 1007 gives 3000. Other values
  // give 0.
  return icon >= 1001 && icon <= 1007 ? 3006 - (icon - 1001) : 0;
}

const char* HomeTimeIndentSample(bool twelveHourClock) {
  return twelveHourClock ? "0000" : "00";
}
