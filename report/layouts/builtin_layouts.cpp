// The dispatch table of the built-in layouts.
#include "report/layouts/builtin_layouts.h"

#include "report/layouts/layout_entries.h"
#include "report/shell/data_record.h"

namespace {

// Kind and mode together identify a layout: mode "1" alone occurs under five kinds. The mode is
// text, not a number.
struct BuiltinLayout {
  int kind;
  const char* mode;
  LayoutEntry entry;
};

// A new built-in layout needs a row here besides its declaration, or the registry will not hold
// it. No pair of kind and mode occurs twice.
constexpr BuiltinLayout kBuiltinLayouts[] = {
    {kKindCalendar, "1", LayoutCalendar1},
    {kKindCalendar, "2", LayoutCalendar2},
    {kKindCalendar, "3", LayoutCalendar3},
    {kKindCalendar, "4", LayoutCalendar4},
    {kKindCalendar, "5", LayoutCalendar5},
    {kKindCalendar, "6", LayoutCalendar6},
    {kKindCalendar, "7", LayoutCalendar7},
    {kKindCalendar, "8", LayoutCalendar8},
    {kKindCalendar, "10", LayoutCalendar10},
    {kKindCalendar, "11", LayoutCalendar11},
    {kKindCalendar, "12", LayoutCalendar12},
    {kKindToDo, "1", LayoutToDo1},
    {kKindToDo, "2", LayoutToDo2},
    {kKindToDo, "3", LayoutToDo3},
    {kKindToDo, "4", LayoutToDo4},
    {kKindToDo, "5", LayoutToDo5},
    {kKindToDo, "6", LayoutToDo6},
    {kKindToDo, "7", LayoutToDo7},
    {kKindAnniversary, "1", LayoutAnniversary1},
    {kKindAnniversary, "2", LayoutAnniversary2},
    {kKindAnniversary, "3", LayoutAnniversary3},
    {kKindAnniversary, "4", LayoutAnniversary4},
    {kKindAnniversary, "5", LayoutAnniversary5},
    {kKindPlanner, "1", LayoutPlanner1},
    {kKindPlanner, "2", LayoutPlanner2},
    {kKindAddressBook, "1", LayoutAddressBook1},
    {kKindAddressBook, "2", LayoutAddressBook2},
    {kKindAddressBook, "3", LayoutAddressBook3},
    {kKindAddressBook, "4", LayoutAddressBook4},
    {kKindAddressBook, "5", LayoutAddressBook5},
    {kKindAddressBook, "6", LayoutAddressBook6},
};

LayoutRegistry MakeBuiltinLayouts() {
  LayoutRegistry layouts;
  // The mode strings are literals and outlive the registry, so the pointers handed over here stay
  // valid.
  for (const BuiltinLayout& row : kBuiltinLayouts) layouts.Add(row.kind, row.mode, row.entry);
  return layouts;
}

}  // namespace

// The registry is built on the first call, and the language guarantees that this happens once even
// if several threads arrive together. Later calls return the same object, read-only, so callers
// may keep the reference while the program runs.
const LayoutRegistry& BuiltinLayouts() {
  static const LayoutRegistry layouts = MakeBuiltinLayouts();
  return layouts;
}
