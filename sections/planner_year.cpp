/*
 * Holds the bars, day marks, selection and range of one planner year and does the date arithmetic
 * behind them. LoadBars reads and sorts the bars, after which CountOverlaps must run before
 * IsOverlapped can answer. HitTestBars finds the bar and part under a point and sets the anchor
 * day, from which ApplyPlannerDrag measures a move. The tip functions fill caller-supplied
 * formats. Dates are compared through day indexes, where a negative value means an invalid date.
 */
#include "sections/planner_year.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "store/engine/date_texts.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_store.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/todo_operations.h"
#include "store/sections/todo_store.h"

namespace {

int IndexOf(const DateRecord& date) {
  return GetDayIndex(date.year, date.month, date.day);
}
int StartIndex(const PlannerProjectRecord& r) {
  return GetDayIndex(r.startYear, r.startMonth, r.startDay);
}
int EndIndex(const PlannerProjectRecord& r) {
  return GetDayIndex(r.endYear, r.endMonth, r.endDay);
}

void ClearBar(PlannerProjectBar* bar) {
  // Zero is a usable value for the fields set below, so they get -1 to mark an empty entry.
  std::memset(bar, 0, sizeof *bar);
  bar->position = -1;
  bar->record.id = -1;
  bar->record.key = static_cast<std::int8_t>(-1);  // 255: no key
  bar->record.linkField = -1;
}

// The day of the year (0 for 1 January) of a date of that year.
int DayOfYear(int year, int month, int day) {
  return GetDayIndex(year, month, day) - GetDayIndex(year, 1, 1);
}

template <typename... Args>
std::string Format(const std::string& format, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, format.c_str(), args...);
  return text;
}

// Both buffers start empty, so a lookup that writes nothing leaves an empty name in the tip.
struct DateNames {
  char weekday[kDateNameSize] = "";
  char month[kDateNameSize] = "";
  DateNames(int year, int month, int day) {
    GetWeekday(year, month, day, weekday);
    GetMonthName(month, this->month);
  }
};

int Percent(const PlannerProjectRecord& record) {
  return std::clamp(static_cast<int>(record.percentComplete), 0, 100);
}

}  // namespace

// The range may run backwards, with start after end; First and Last put the two in order by day
// index.
DateRecord PlannerRange::First() const {
  return IndexOf(end) < IndexOf(start) ? end : start;
}
DateRecord PlannerRange::Last() const {
  return IndexOf(end) < IndexOf(start) ? start : end;
}

// Cuts a bar to the given year: one from 20 December 2002 to 5 January 2003 shows as 1 to 5
// January in 2003. On false, for an invalid date, a reversed bar or no day in the year, first and
// last stay untouched.
bool GetPlannerVisibleSpan(const PlannerProjectRecord& record, int year, DateRecord* first,
                           DateRecord* last) {
  const int start = StartIndex(record), end = EndIndex(record);
  const int yearFirst = GetDayIndex(year, 1, 1), yearLast = GetDayIndex(year, 12, 31);
  if (start < 0 || end < 0 || yearFirst < 0 || end < yearFirst || start > yearLast || end < start)
    return false;
  *first = start < yearFirst ? DateRecord{1, 1, year}
                             : DateRecord{record.startDay, record.startMonth, record.startYear};
  *last = end > yearLast ? DateRecord{31, 12, year}
                         : DateRecord{record.endDay, record.endMonth, record.endYear};
  return true;
}

// Steps the date in place and returns NextDay's result, which callers test for a negative value to
// stop.
int NextPlannerDay(DateRecord* date) {
  int year = date->year, month = date->month, day = date->day;
  const int index = NextDay(&year, &month, &day);
  *date = DateRecord{day, month, year};
  return index;
}

int PlannerCompletionLength(const PlannerProjectRecord& record, int dayIndex, int cellWidth) {
  const int percent = Percent(record);
  const int start = StartIndex(record), end = EndIndex(record);
  if (cellWidth <= 0 || percent <= 0 || start < 0 || end < start) return 0;
  // Spreads the percentage over the bar's whole pixel length. Five days of 20 pixels at 50 percent
  // cover 50 pixels, so two days are full and the third is the partial one. The 64-bit product
  // avoids overflow on long bars.
  const long long covered = static_cast<long long>(end - start + 1) * cellWidth * percent / 100;
  const long long lastDay = start + covered / cellWidth;
  // At 100 percent lastDay falls one past the bar's end, so each of its days is drawn full.
  if (dayIndex < start || dayIndex > lastDay) return 0;
  if (dayIndex < lastDay) return cellWidth;
  // The partial day takes the percentage of a single cell, not the rest of the covered pixels, and
  // at least a third of the cell so that it stays visible.
  const int part = static_cast<int>(cellWidth / (100.0 / percent));
  return std::max(part, cellWidth / 3);
}

void MovePlannerProjectToYear(PlannerProjectRecord* record, int year) {
  // The distance in years is kept: a bar from 28 December 2002 to 3 January 2003 moved to 2004
  // ends in 2005.
  const int span = record->endYear - record->startYear;
  auto fit = [](int day, int month, int y) {
    // A year outside the indexed range becomes the nearest day inside it. Otherwise the day is
    // limited to the month's length, so 29 February turns into the 28th in a common year.
    if (y > kLastIndexedYear) y = kLastIndexedYear, month = 12, day = 31;
    if (y < kFirstIndexedYear) y = kFirstIndexedYear, month = 1, day = 1;
    month = std::clamp(month, 1, 12);
    return DateRecord{std::clamp(day, 1, GetDaysInMonth(y, month)), month, y};
  };
  const DateRecord start = fit(record->startDay, record->startMonth, year);
  const DateRecord end = fit(record->endDay, record->endMonth, year + span);
  record->startDay = start.day, record->startMonth = start.month, record->startYear = start.year;
  record->endDay = end.day, record->endMonth = end.month, record->endYear = end.year;
}

void ApplyPlannerDrag(PlannerProjectRecord* record, int part, DateRecord* anchor, int day,
                      int month, int band) {
  // The target day is taken in the anchor's year, so the pointer cannot carry the drag into
  // another year, though the bar itself may reach over its ends.
  const int to = GetDayIndex(anchor->year, month, day), from = IndexOf(*anchor);
  if (to < 0 || from < 0) return;
  if (part == kPlannerPartBody) {
    // Dragging the body also moves the bar to another band; dragging an end leaves the band alone.
    record->row = static_cast<std::int8_t>(band);
    int steps = to - from;
    // Whole days, one at a time, so that the 366-slot day index never lands on a missing day.
    int y = anchor->year, m = anchor->month, d = anchor->day;
    // Counts real calendar days between anchor and target, signed by direction. The index
    // difference in steps serves for its sign alone.
    int days = 0;
    while (steps > 0 && NextDay(&y, &m, &d) >= 0 && GetDayIndex(y, m, d) <= to) ++days;
    while (steps < 0 && PrevDay(&y, &m, &d) >= 0 && GetDayIndex(y, m, d) >= to) --days;
    // The record is packed: its dates are stepped in aligned copies.
    int sy = record->startYear, sm = record->startMonth, sd = record->startDay;
    int ey = record->endYear, em = record->endMonth, ed = record->endDay;
    // Both ends take the same number of day steps, which carries them over month and year ends
    // together.
    for (; days > 0; --days) {
      NextDay(&sy, &sm, &sd);
      NextDay(&ey, &em, &ed);
    }
    for (; days < 0; ++days) {
      PrevDay(&sy, &sm, &sd);
      PrevDay(&ey, &em, &ed);
    }
    record->startYear = sy, record->startMonth = sm, record->startDay = sd;
    record->endYear = ey, record->endMonth = em, record->endDay = ed;
  } else if (part == kPlannerPartStart) {
    record->startDay = day, record->startMonth = month;
    // A start dragged past the end stops on the end date, leaving a one-day bar. The year is
    // copied too, since the bar may end in another year.
    if (EndIndex(*record) < StartIndex(*record)) {
      record->startDay = record->endDay, record->startMonth = record->endMonth;
      record->startYear = record->endYear;
    }
  } else if (part == kPlannerPartEnd) {
    record->endDay = day, record->endMonth = month;
    // The mirror case: an end dragged before the start stops on the start date.
    if (EndIndex(*record) < StartIndex(*record)) {
      record->endDay = record->startDay, record->endMonth = record->startMonth;
      record->endYear = record->startYear;
    }
  }
  // The next call measures from here, so each mouse move applies just the distance since the last
  // one.
  anchor->day = day, anchor->month = month;
}

// The format receives weekday, month name, day and year in that order, as text, text, number,
// number.
std::string FormatPlannerDate(const std::string& format, int year, int month, int day) {
  DateNames names(year, month, day);
  return Format(format, names.weekday, names.month, day, year);
}

std::string PlannerDayTip(const PlannerTipFormats& formats, int year, int month, int day) {
  return FormatPlannerDate(formats.day, year, month, day);
}

std::string PlannerBarDayTip(const PlannerTipFormats& formats, const PlannerProjectRecord& record,
                             const DateRecord& day, const std::string& keyName, bool percent) {
  DateNames names(day.year, day.month, day.day);
  // The percent format gets two more arguments before the key name: the number and a '%'
  // character, so it needs a number and a character placeholder there.
  if (percent)
    return Format(formats.barDayPercent, names.weekday, names.month, day.day, day.year,
                  Percent(record), '%', keyName.c_str());
  return Format(formats.barDay, names.weekday, names.month, day.day, day.year, keyName.c_str());
}

std::string PlannerBarSpanTip(const PlannerTipFormats& formats, const PlannerProjectRecord& record,
                              const std::string& keyName, bool percent) {
  DateNames a(record.startYear, record.startMonth, record.startDay);
  DateNames b(record.endYear, record.endMonth, record.endDay);
  if (percent)
    return Format(formats.barSpanPercent, a.weekday, a.month, record.startDay, record.startYear,
                  b.weekday, b.month, record.endDay, record.endYear, Percent(record), '%',
                  keyName.c_str());
  return Format(formats.barSpan, a.weekday, a.month, record.startDay, record.startYear, b.weekday,
                b.month, record.endDay, record.endYear, keyName.c_str());
}

// Goes through First and Last so that a range dragged backwards still reads from the earlier to
// the later day.
std::string PlannerRangeTip(const PlannerTipFormats& formats, const PlannerRange& range) {
  DateRecord first = range.First(), last = range.Last();
  DateNames a(first.year, first.month, first.day), b(last.year, last.month, last.day);
  return Format(formats.range, a.weekday, a.month, first.day, first.year, b.weekday, b.month,
                last.day, last.year);
}

std::string PlannerKeyTip(const PlannerTipFormats& formats, int days, const std::string& keyName) {
  return Format(days == 1 ? formats.keyDaysOne : formats.keyDaysMany, days, keyName.c_str());
}

// The buffer has its full size from the start, because LoadBars hands its raw address to the
// reader.
PlannerYearModel::PlannerYearModel() : bars_(kPlannerYearBars) {
  for (PlannerProjectBar& bar : bars_) ClearBar(&bar);
}

// Null when nothing is selected or the index lies beyond the bars now loaded.
const PlannerProjectBar* PlannerYearModel::SelectedBar() const {
  return selected >= 0 && selected < count_ ? &Bar(selected) : nullptr;
}
PlannerProjectBar* PlannerYearModel::SelectedBar() {
  return selected >= 0 && selected < count_ ? &Bar(selected) : nullptr;
}

int PlannerYearModel::LoadBars() {
  for (PlannerProjectBar& bar : bars_) ClearBar(&bar);
  // The clamp turns a negative result into an empty list.
  count_ = std::clamp(ReadPlannerProjectsOfYear(shownYear, bars_.data()), 0, kPlannerYearBars);
  // Sorts by band and then by end date; the stable sort keeps bars that tie in the order they were
  // read. The selected index is not adjusted, so a caller that wants the same bar must look it up
  // again with FindId.
  std::stable_sort(bars_.begin(), bars_.begin() + count_,
                   [](const PlannerProjectBar& a, const PlannerProjectBar& b) {
                     if (a.record.row != b.record.row) return a.record.row < b.record.row;
                     return EndIndex(a.record) < EndIndex(b.record);
                   });
  // The old counts belong to the previous bars, so IsOverlapped answers false until CountOverlaps
  // runs again.
  coverage_.clear();
  return count_;
}

void PlannerYearModel::FillMarks(const PlannerMarkSwitches& switches) {
  for (PlannerDayMark& mark : marks_) {
    // Cleared first, so a section that is switched off leaves no marks from an earlier fill.
    mark.calendar = mark.todo = mark.expenses = mark.anniversaries = mark.notes = 0;
  }
  if (switches.calendar) CalendarStore::GetYearDayMarks(shownYear, marks_);
  if (switches.todo) {
    // A local store is opened and filtered just for this count, then closed again. It has to be
    // reloaded after the filter is set and before the days are marked.
    TodoStore todos;
    todos.OpenTodoStore(false, false, kTodoStoreCapacity);
    todos.SetTodoFilterAll(false);
    todos.ReloadTodoList();
    MarkTodoDays(todos, shownYear, marks_);
    todos.CloseTodoStore();
  }
  // The expense store may be absent, in which case its marks stay 0.
  if (switches.expenses && TheExpenseStore()) TheExpenseStore()->MarkExpenseDays(shownYear, marks_);
  if (switches.anniversaries) MarkAnniversaryDays(shownYear, marks_);
  if (switches.notes) MarkNoteDays(shownYear, marks_);
}

void PlannerYearModel::ClearSelectionAndRange() {
  selected = -1;
  range = PlannerRange{};
  addButton = PlannerRect{};
}

int PlannerYearModel::FindId(std::int32_t id) const {
  for (int i = 0; i < count_; ++i) {
    if (Bar(i).record.id == id) return i;
  }
  return -1;
}

int PlannerYearModel::HitTestBars(const PlannerGrid& grid, int x, int y, int* part) {
  // Tests a bar day by day over its visible span. On a hit it sets part and the anchor day; on a
  // miss it changes neither.
  auto test = [&](int entry) {
    const PlannerProjectRecord& r = Bar(entry).record;
    DateRecord day, last;
    if (!GetPlannerVisibleSpan(r, shownYear, &day, &last)) return false;
    const bool oneDay = StartIndex(r) == EndIndex(r);
    for (;;) {
      PlannerRect band = PlannerBand(PlannerDayCell(grid, day.year, day.month, day.day), r.row);
      // One pixel more on each side makes the bar's edges easier to catch. It is taken back before
      // the handles are measured.
      band.left -= 1, band.right += 1;
      if (band.Contains(x, y)) {
        anchor = day;
        band.left += 1, band.right -= 1;
        const bool isStart =
            day.day == r.startDay && day.month == r.startMonth && day.year == r.startYear;
        const bool isEnd = day.day == r.endDay && day.month == r.endMonth && day.year == r.endYear;
        // The outer quarters act as handles: in a band 20 pixels wide, the first 5 of the start
        // day and the last 5 of the end day.
        const int quarter = band.Width() / 4;
        // The link comes first because its icon can overlap the end handle, and on a one-day bar
        // the start handle too. Start then wins over end.
        if (isEnd && r.linkField != -1 && PlannerLinkIconRect(band, oneDay, true).Contains(x, y)) {
          *part = kPlannerPartLink;
        } else if (isStart && x < band.left + quarter) {
          *part = kPlannerPartStart;
        } else if (isEnd && x >= band.right - quarter) {
          *part = kPlannerPartEnd;
        } else {
          *part = kPlannerPartBody;
        }
        return true;
      }
      if (IndexOf(day) >= IndexOf(last)) return false;
      NextPlannerDay(&day);
    }
  };
  // The selected bar is tried first, so it keeps the pointer where others cover it. The rest run
  // backwards, so that later entries win.
  if (selected >= 0 && selected < count_ && test(selected)) return selected;
  for (int i = count_ - 1; i >= 0; --i) {
    if (i != selected && test(i)) return i;
  }
  *part = kPlannerPartNone;
  return -1;
}

void PlannerYearModel::CountOverlaps() {
  coverage_.clear();
  for (int i = 0; i < count_; ++i) {
    const PlannerProjectRecord& r = Bar(i).record;
    DateRecord first, last;
    if (!GetPlannerVisibleSpan(r, shownYear, &first, &last)) continue;
    // Counters are kept per row value, so bars in different bands do not count as overlapping.
    auto row = std::find_if(coverage_.begin(), coverage_.end(),
                            [&](const auto& entry) { return entry.first == r.row; });
    if (row == coverage_.end()) {
      coverage_.emplace_back(r.row, std::vector<std::uint16_t>(kPlannerYearRows, 0));
      // Adding an entry may move the vector's storage, so the iterator is taken anew.
      row = coverage_.end() - 1;
    }
    const int to = DayOfYear(last.year, last.month, last.day);
    // Both ends are included. Two bars in the same band from 3 to 5 March and 5 to 8 March leave 2
    // on the 5th and 1 on the other days.
    for (int d = DayOfYear(first.year, first.month, first.day); d <= to; ++d) ++row->second[d];
  }
}

bool PlannerYearModel::IsOverlapped(int entry, int dayOfYear) const {
  if (dayOfYear < 0 || dayOfYear >= kPlannerYearRows) return false;
  const int row = Bar(entry).record.row;
  for (const auto& [key, days] : coverage_) {
    // The bar itself counts as 1, so 2 means at least one other bar shares the day and band.
    if (key == row) return days[static_cast<std::size_t>(dayOfYear)] >= 2;
  }
  return false;
}

int PlannerYearModel::KeyDays(int key) const {
  int days = 0;
  for (int i = 0; i < count_; ++i) {
    const PlannerProjectRecord& r = Bar(i).record;
    // Adds full lengths, both ends included: 3 to 5 March is 3 days. Days outside the shown year
    // count as well, and days shared by two bars count twice.
    if (r.key == key && StartIndex(r) >= 0 && EndIndex(r) >= 0)
      days += EndIndex(r) - StartIndex(r) + 1;
  }
  return days;
}

void PlannerYearModel::SetRangeFrom(int day, int month, int duration, int band) {
  range.start = DateRecord{day, month, shownYear};
  range.end = range.start;
  range.band = band;
  // A duration of 1 or less leaves a one-day range. Three days from 30 December run on to 1
  // January, which RangeInShownYear then rejects.
  for (int i = 1; i < duration; ++i) {
    if (NextPlannerDay(&range.end) < 0) break;
  }
}

bool PlannerYearModel::RangeInShownYear() const {
  // Both ends are checked, as the end can pass into the next year while the start stays in this
  // one.
  return range.IsSet() && range.start.year == shownYear && range.end.year == shownYear;
}
