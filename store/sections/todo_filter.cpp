/*
 * Decides which to-do records a filter lets through and in what order the loaded items stand.
 * PassesTodoFilter works on the stored record and asks the text source only for a custom search,
 * while CompareTodoItems works on loaded items, whose text is already held. Dates are turned into
 * day indexes, so spans and orders come down to comparing integers. Apart from the custom filter,
 * which follows the user's three keys, each kind puts open items before completed ones.
 */
#include "store/sections/todo_filter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "store/engine/fixed_text.h"
#include "store/sections/quick_sort.h"

namespace {

constexpr int kSortTextLength = 500;

int DayOf(int year, int month, int day) {
  return GetDayIndex(year, month, day);
}
int StartOf(const TodoRecord& r) {
  return DayOf(r.startYear, r.startMonth, r.startDay);
}
int EndOf(const TodoRecord& r) {
  return DayOf(r.endYear, r.endMonth, r.endDay);
}
int StartOf(const TodoItem& r) {
  return DayOf(r.startYear, r.startMonth, r.startDay);
}
int EndOf(const TodoItem& r) {
  return DayOf(r.endYear, r.endMonth, r.endDay);
}

// The span from..to (day indexes) overlaps the record's start..end.
bool Overlaps(const TodoRecord& record, int from, int to) {
  // Both ends count: an item from 28 March to 1 April overlaps April, because it ends on the first
  // day of the span.
  return EndOf(record) >= from && StartOf(record) <= to;
}

char FoldCase(char c) {
  // Folds A to Z only, independent of the locale, so an accented capital stays different from its
  // small letter.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldedText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = FoldCase(c);
  return out;
}

bool PassesLetter(const TodoFilter& filter, const TodoRecord& record) {
  // An item without a category has no letter and passes only when the filter names the
  // uncategorized group.
  if (record.category[0] == '\0') return FixedTextView(filter.category) == kUncategorized;
  // Just the first letter counts, so 'b' lets both "Bank" and "business" through. Only the
  // record's side is folded, so the filter's category has to start with a small letter.
  return FoldCase(record.category[0]) == filter.category[0];
}

bool PassesStatus(std::uint8_t status, const TodoRecord& record, int today) {
  // The three open states cannot overlap: ended before today, running today, or starting after
  // today. The remaining status takes the completed items, whatever their dates.
  bool open = !IsTodoCompleted(record.percentComplete);
  switch (status) {
    case kTodoStatusOverdue:
      return open && EndOf(record) < today;
    case kTodoStatusCurrent:
      return open && StartOf(record) <= today && EndOf(record) >= today;
    case kTodoStatusFuture:
      return open && StartOf(record) > today;
    default:
      return !open;
  }
}

// The from and to day indexes of the custom date window.
void CustomWindow(const TodoCustomFilter& custom, const DateRecord& today, int* from, int* to) {
  // Working copies, because NextDay advances its arguments in place.
  int year = today.year, month = today.month, day = today.day;
  switch (custom.dateWindow) {
    case kTodoWindowToday:
      *from = *to = DayOf(year, month, day);
      return;
    case kTodoWindowNextSevenDays:
      *from = DayOf(year, month, day);
      // Takes seven steps from today, so the window holds today and the seven days after it: 15
      // April gives 15 to 22 April. A negative result from NextDay ends it early.
      for (int step = 0; step < 7 && NextDay(&year, &month, &day) >= 0; ++step) {
      }
      *to = DayOf(year, month, day);
      return;
    case kTodoWindowThisMonth:
      *from = DayOf(year, month, 1);
      *to = DayOf(year, month, GetDaysInMonth(year, month));
      return;
    default:
      *from = DayOf(custom.fromYear, custom.fromMonth, custom.fromDay);
      *to = DayOf(custom.toYear, custom.toMonth, custom.toDay);
  }
}

bool PassesCustomCategory(const TodoCustomFilter& custom, const TodoRecord& record) {
  if (custom.allCategories != 0) return true;
  std::string_view category = FixedTextView(record.category);
  for (const auto& name : custom.categories) {
    std::string_view wanted = FixedTextView(name);
    // An unused name is skipped, or it would match an item without a category.
    if (wanted.empty()) continue;
    if (wanted == category || (wanted == kUncategorized && category.empty())) return true;
  }
  return false;
}

bool PassesCustomPriority(const TodoCustomFilter& custom, const TodoRecord& record) {
  // For a completed item only its own switch counts; the priority is not looked at.
  if (IsTodoCompleted(record.percentComplete)) return custom.completedAllowed != 0;
  // Priorities start at 1 and the array at 0, so the range is checked before the index is formed.
  if (record.priority < 1 || record.priority > kTodoPriorityCount) return false;
  return custom.priorityAllowed[record.priority - 1] != 0;
}

bool PassesCustomText(const TodoCustomFilter& custom, const TodoTextSource& source) {
  std::string_view wanted = FixedTextView(custom.searchText);
  if (wanted.empty()) return true;
  std::string text;
  int read = source ? source(&text) : -1;
  // An item whose text cannot be had stays visible, whereas a result of 0 hides it.
  if (read < 0) return true;
  if (read == 0) return false;
  // Both sides are folded and the match may lie anywhere, so "call" finds "Recall Bob".
  return FoldedText(text).find(FoldedText(wanted)) != std::string::npos;
}

bool PassesCustom(const TodoCustomFilter& custom, const TodoRecord& record, const DateRecord& today,
                  const TodoTextSource& text) {
  if (custom.dateWindow != kTodoWindowNone) {
    int from, to;
    CustomWindow(custom, today, &from, &to);
    if (!Overlaps(record, from, to)) return false;
  }
  // The text test comes last because it may have to fetch the text; the cheaper tests settle many
  // items before it.
  return PassesCustomCategory(custom, record) && PassesCustomPriority(custom, record) &&
         PassesCustomText(custom, text);
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

int CompareFolded(const char* a, const char* b, std::size_t limit) {
  for (std::size_t i = 0; i < limit; ++i) {
    // Compared as unsigned, so characters above 127 sort after the ASCII letters and not before
    // them.
    auto ca = static_cast<unsigned char>(FoldCase(a[i]));
    auto cb = static_cast<unsigned char>(FoldCase(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
    // Both texts end here together. A text that ends earlier has already lost to the other's next
    // character and sorts first.
    if (ca == 0) return 0;
  }
  return 0;
}

int CompareText(const TodoItem& a, const TodoItem& b) {
  // The smaller of the two limits keeps the comparison inside the item's text array.
  return CompareFolded(a.text, b.text, std::min<std::size_t>(kSortTextLength, sizeof a.text));
}
int CompareCategory(const TodoItem& a, const TodoItem& b) {
  return CompareFolded(a.category, b.category, sizeof a.category);
}
int CompareStart(const TodoItem& a, const TodoItem& b) {
  return Sign(StartOf(a) - StartOf(b));
}
int CompareEnd(const TodoItem& a, const TodoItem& b) {
  return Sign(EndOf(a) - EndOf(b));
}
int ComparePriority(const TodoItem& a, const TodoItem& b) {
  return Sign(a.priority - b.priority);
}

// Completed items after open ones; two completed ones by completion date. 0 when this rule
// does not decide.
int CompareCompletion(const TodoItem& a, const TodoItem& b) {
  bool doneA = IsTodoCompleted(a.percentComplete), doneB = IsTodoCompleted(b.percentComplete);
  if (doneA != doneB) return doneA ? 1 : -1;
  if (!doneA) return 0;
  if (a.completionYear != b.completionYear) return Sign(a.completionYear - b.completionYear);
  if (a.completionMonth != b.completionMonth) return Sign(a.completionMonth - b.completionMonth);
  return Sign(a.completionDay - b.completionDay);
}

int CompareByCustomKey(std::int32_t key, const TodoItem& a, const TodoItem& b) {
  switch (key) {
    case kTodoSortCompletionAndPriority: {
      bool doneA = IsTodoCompleted(a.percentComplete), doneB = IsTodoCompleted(b.percentComplete);
      if (doneA != doneB) return doneA ? 1 : -1;
      // Two completed items tie here, which leaves the decision to the next key; unlike
      // CompareCompletion, this does not look at their completion dates.
      return doneA ? 0 : ComparePriority(a, b);
    }
    case kTodoSortStart:
      return CompareStart(a, b);
    case kTodoSortEnd:
      return CompareEnd(a, b);
    case kTodoSortText:
      return CompareText(a, b);
    case kTodoSortPercent:
      return Sign(a.percentComplete - b.percentComplete);
    case kTodoSortCategory:
      return CompareCategory(a, b);
    default:
      return 0;
  }
}

int CompareCustom(const TodoCustomFilter& custom, const TodoItem& a, const TodoItem& b) {
  for (int k = 0; k < 2; ++k) {
    int order = CompareByCustomKey(custom.sortKeys[k], a, b);
    if (order != 0) return order;
  }
  int order = CompareByCustomKey(custom.sortKeys[2], a, b);
  // A full tie gives 1 and not 0, so two items never compare as equal, whichever is passed first.
  return order != 0 ? order : 1;
}

// The first criterion that tells the items apart decides.
template <typename... Criteria>
int FirstDifference(const TodoItem& a, const TodoItem& b, Criteria... criteria) {
  int order = 0;
  ((order = order != 0 ? order : criteria(a, b)), ...);
  return order;
}

}  // namespace

TodoCustomFilter MakeDefaultTodoCustomFilter(const DateRecord& today) {
  TodoCustomFilter custom;
  // The zero fill leaves the search text and the other category names empty, which the tests above
  // take as not set.
  std::memset(&custom, 0, sizeof custom);
  custom.sortKeys[0] = kTodoSortStart;
  custom.sortKeys[1] = kTodoSortEnd;
  custom.sortKeys[2] = kTodoSortCompletionAndPriority;
  custom.dateWindow = kTodoWindowNone;
  // These dates have no effect while the window is none; they give the user today's date to start
  // from.
  custom.fromDay = custom.toDay = today.day;
  custom.fromMonth = custom.toMonth = today.month;
  custom.fromYear = custom.toYear = today.year;
  custom.allCategories = 1;
  CopyFixedText(custom.categories[0], kUncategorized);
  for (int p = 0; p < kTodoPriorityCount; ++p) custom.priorityAllowed[p] = 1;
  custom.completedAllowed = 1;
  return custom;
}

bool PassesTodoFilter(const TodoFilter& filter, const TodoRecord& record, const DateRecord& today,
                      const TodoTextSource& text) {
  int todayIndex = DayOf(today.year, today.month, today.day);
  switch (filter.kind) {
    case kTodoFilterLetter:
      return PassesLetter(filter, record);
    case kTodoFilterStatus:
      return PassesStatus(filter.status, record, todayIndex);
    case kTodoFilterPriority:
      // Completed items never pass here, even when their priority is the one asked for.
      return !IsTodoCompleted(record.percentComplete) && record.priority == filter.priority;
    case kTodoFilterAll:
      return true;
    case kTodoFilterDay: {
      // One day is a span whose two ends are the same.
      int day = DayOf(filter.dayYear, filter.dayMonth, filter.day);
      return Overlaps(record, day, day);
    }
    case kTodoFilterCustom:
      return PassesCustom(filter.custom, record, today, text);
    // Takes the month filter and any unknown kind: the span is the whole month, such as 1 to 28
    // February 2003.
    default:
      return Overlaps(record, DayOf(filter.year, filter.month, 1),
                      DayOf(filter.year, filter.month, GetDaysInMonth(filter.year, filter.month)));
  }
}

int CompareTodoItems(const TodoFilter& filter, const TodoItem& a, const TodoItem& b) {
  // The completion rule below does not apply to the custom filter, where completion counts only if
  // it is one of the chosen keys.
  if (filter.kind == kTodoFilterCustom) return CompareCustom(filter.custom, a, b);
  int order = CompareCompletion(a, b);
  if (order != 0) return order;
  switch (filter.kind) {
    case kTodoFilterMonth:
    case kTodoFilterAll:
      return FirstDifference(a, b, CompareStart, ComparePriority, CompareText);
    case kTodoFilterLetter:
      return FirstDifference(a, b, CompareCategory, CompareStart, CompareText);
    case kTodoFilterStatus:
      return FirstDifference(a, b, CompareStart, CompareText);
    default:
      return FirstDifference(a, b, ComparePriority, CompareStart, CompareText);
  }
}

void SortTodoItems(const TodoFilter& filter, TodoItem* items, int count) {
  // Under the custom filter a tied pair compares as 1 both ways round, so a sort put in its place
  // must not depend on a strict order.
  QuickSort(items, count, [&filter](const TodoItem& a, const TodoItem& b) {
    return CompareTodoItems(filter, a, b);
  });
}
