// The year planner's view model: the project bars of the shown year (drawn in table order, the
// later over the earlier), the day marks that the other sections' stores set, the selected
// bar, the range of days chosen with the mouse and the drag of a bar. Nothing of it is written
// to disk; projects change through the planner project store only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sections/planner_geometry.h"
#include "store/engine/dates.h"
#include "store/records/planner_day_marks.h"
#include "store/sections/planner_store.h"

// The parts of a bar that a press can hit.
enum PlannerPart : int {
  kPlannerPartNone = 0,
  kPlannerPartBody = 2,
  kPlannerPartStart = 3,
  kPlannerPartEnd = 4,
  kPlannerPartLink = 5,
};

// Which stores mark the days: the order of the options' switches.
struct PlannerMarkSwitches {
  bool calendar = false, todo = false, notes = false, expenses = false, anniversaries = false;
  bool Any() const { return calendar || todo || notes || expenses || anniversaries; }
};

// Days chosen with the mouse: the press day and the day where the selection ended (either may
// come first).
struct PlannerRange {
  DateRecord start{-1, -1, -1};
  DateRecord end{-1, -1, -1};
  int band = 2;
  bool IsSet() const { return start.day != -1 && end.day != -1; }
  // The two ends in day order.
  DateRecord First() const;
  DateRecord Last() const;
};

// Steps the date one day on (the record is packed: the step works on aligned copies); the new
// day index, or -1 at the end of the supported dates (the date stays).
int NextPlannerDay(DateRecord* date);

// The first and last day of a bar within a year; false when it has none there.
bool GetPlannerVisibleSpan(const PlannerProjectRecord& record, int year, DateRecord* first,
                           DateRecord* last);

// The length of the % complete line in one day cell of a bar, from the band's left: the whole
// cell up to the day where the line ends, a part of that one (at least a third), 0 after it.
// A cell of no width draws no line.
int PlannerCompletionLength(const PlannerProjectRecord& record, int dayIndex, int cellWidth);

// Moves the project to another year keeping its span of years (pasting it into the year
// shown). A 29 February that the new year lacks becomes the 28th; an end past the last
// supported year becomes 31 December of it.
void MovePlannerProjectToYear(PlannerProjectRecord* record, int year);

// One step of a drag: the anchor day (where the bar was hit) goes to (day, month) of the
// anchor's year and the bar follows by the part that was hit: the body moves both ends and
// takes the band, a handle moves its own end (never past the other end).
void ApplyPlannerDrag(PlannerProjectRecord* record, int part, DateRecord* anchor, int day,
                      int month, int band);

// The texts of the tip window (their formats come from the string table).
struct PlannerTipFormats {
  std::string day;             // "%s, %s, %d, %d"
  std::string barDay;          // date - key
  std::string barDayPercent;   // date ( n% ) - key
  std::string barSpan;         // start - end - key
  std::string barSpanPercent;  // start - end ( n% ) - key
  std::string range;           // first - last
  std::string keyDaysOne;      // "%d day %s"
  std::string keyDaysMany;     // "%d days %s"
};
std::string FormatPlannerDate(const std::string& format, int year, int month, int day);
std::string PlannerDayTip(const PlannerTipFormats& formats, int year, int month, int day);
std::string PlannerBarDayTip(const PlannerTipFormats& formats, const PlannerProjectRecord& record,
                             const DateRecord& day, const std::string& keyName, bool percent);
std::string PlannerBarSpanTip(const PlannerTipFormats& formats, const PlannerProjectRecord& record,
                              const std::string& keyName, bool percent);
std::string PlannerRangeTip(const PlannerTipFormats& formats, const PlannerRange& range);
std::string PlannerKeyTip(const PlannerTipFormats& formats, int days, const std::string& keyName);

class PlannerYearModel {
 public:
  PlannerYearModel();

  int shownYear = 2003;
  int selected = -1;
  DateRecord anchor{-1, -1, -1};
  PlannerRange range;
  PlannerRect addButton;  // where "Add" was last drawn; empty when it was not
  int scheme = 0;

  int Count() const { return count_; }
  PlannerProjectBar& Bar(int index) { return bars_[static_cast<std::size_t>(index)]; }
  const PlannerProjectBar& Bar(int index) const { return bars_[static_cast<std::size_t>(index)]; }
  const PlannerProjectBar* SelectedBar() const;
  PlannerProjectBar* SelectedBar();
  const PlannerDayMark& Mark(int dayOfYear) const { return marks_[dayOfYear]; }

  // Clears the table, reads the projects of the shown year and sorts them by row byte, then
  // by end day; the count.
  int LoadBars();
  // Clears the five flags of every day and lets each switched-on store mark its days.
  void FillMarks(const PlannerMarkSwitches& switches);
  void ClearSelectionAndRange();
  // The entry of a project id (first in table order), or -1.
  int FindId(std::int32_t id) const;

  // The bar under the point: the selected bar first, then from the last drawn to the first.
  // Sets the anchor to the day hit. -1 when none.
  int HitTestBars(const PlannerGrid& grid, int x, int y, int* part);
  // Counts how many bars of each row byte cover each day of the shown year; IsOverlapped
  // answers from that count until the next call.
  void CountOverlaps();
  // True when another bar with the same row byte covers the day of the shown year (0 for
  // 1 January) of the entry.
  bool IsOverlapped(int entry, int dayOfYear) const;
  // The days of every loaded project of the key (each counts its whole span).
  int KeyDays(int key) const;
  // A range from the day over the default duration (stopping at the end of the supported
  // dates), in the band.
  void SetRangeFrom(int day, int month, int duration, int band);
  // True when every day of the range lies in the shown year (the "Add" button shows then).
  bool RangeInShownYear() const;

 private:
  std::vector<PlannerProjectBar> bars_;
  int count_ = 0;
  PlannerDayMark marks_[kPlannerYearRows] = {};
  // Per row byte, how many bars cover each day of the shown year.
  std::vector<std::pair<int, std::vector<std::uint16_t>>> coverage_;
};
