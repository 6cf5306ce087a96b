/*
 * Turns each line of a section into a stored link between two items. The first field is resolved
 * by FindItem to a LinkEnd, which holds the id, section and record position of an item. The other
 * end is either a second item found the same way or a link item inserted just before. The items
 * named must therefore be in their stores before AddLinksSample runs. The first line that fails
 * ends the call, and links stored for the lines before it remain.
 */
#include "sample/links_sample.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <vector>

#include "address/address_base.h"
#include "links/link_operations.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/link_item_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/planner_store.h"
#include "store/sections/regional_texts.h"
#include "store/sections/todo_global.h"

namespace {

// The index of a name is the kind number that KindOf returns and the link item stores, so the
// order must match the store's kinds.
constexpr const char* kKindNames[kLinkItemKindCount] = {"file", "url",    "e-mail",
                                                        "fax",  "letter", "comment"};

int KindOf(const std::string& name) {
  for (int kind = 0; kind < kLinkItemKindCount; ++kind) {
    if (name == kKindNames[kind]) return kind;
  }
  return -1;
}

// The appointment that starts at that time on that day ("YYYY-MM-DD HH:MM").
bool FindAppointment(const std::string& field, AppointmentItem* found) {
  int year, month, day, hour, minute;
  char tail;
  // The trailing %c is filled only when something follows the minutes. "2003-04-15 09:30" converts
  // 5 values and passes, while "2003-04-15 09:30x" converts 6 and is refused.
  if (std::sscanf(field.c_str(), "%d-%d-%d %d:%d%c", &year, &month, &day, &hour, &minute, &tail) !=
      5) {
    return false;
  }
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(year, month, day) != 1) return false;
  AppointmentItem item;
  for (int i = 0; list.GetItemAt(&item, i) == 1; ++i) {
    // The stored hour is on a 12-hour clock, with flag 2 adding the second half of the day. Hour 3
    // with flag 2 gives 15, hour 12 with flag 2 gives 12, and hour 12 without it gives 0.
    int hour24 = item.start.hour % 12 + (item.start.flag == 2 ? 12 : 0);
    // Items with a negative record position are passed over, because FindItem puts that position
    // into the link end.
    if (item.recordPosition >= 0 && hour24 == hour && item.start.minute == minute) {
      *found = item;
      return true;
    }
  }
  return false;
}

// The to-do item whose text starts with the words after "to-do: ".
bool FindTodo(const std::string& field, TodoItem* found) {
  const std::string prefix = "to-do: ";
  if (field.compare(0, prefix.size(), prefix) != 0) return false;
  std::string start = field.substr(prefix.size());
  TodoStore& store = TheTodoStore();
  store.SetTodoFilterAll(false);
  store.ReloadTodoList();
  TodoItem item;
  for (int i = 0; i < store.Count() && store.GetTodoItemAt(&item, i) == 1; ++i) {
    // Only as many characters as the field gives are compared, so "to-do: Call" finds "Call Anna".
    // The first match in list order wins.
    if (item.recordPosition >= 0 && std::strncmp(item.text, start.c_str(), start.size()) == 0) {
      *found = item;
      return true;
    }
  }
  return false;
}

// The first hit "position id ..." of a store's text search for what follows the prefix.
bool FindBySearch(const std::string& field, const std::string& prefix, int section, LinkEnd* end) {
  if (field.compare(0, prefix.size(), prefix) != 0) return false;
  // The search gets its own copy of the words, and a vector adds no terminator by itself.
  std::vector<char> search(field.begin() + static_cast<long>(prefix.size()), field.end());
  search.push_back('\0');
  bool found = false;
  auto take = [&](const char* line) {
    long position = 0;
    long id = 0;
    // The callback cannot stop the search, so later hits are ignored once one is taken. A line
    // starting "120 45" gives position 120 and id 45.
    if (found || std::sscanf(line, "%ld %ld", &position, &id) != 2) return;
    *end = LinkEnd{static_cast<std::int32_t>(id), section, static_cast<std::int32_t>(position)};
    found = true;
  };
  if (section == kSectionNotes) {
    SearchNotes(search.data(), take);
  } else {
    const RegionalTexts texts{
        [](char* b, std::size_t n, int d, int m, int y) {
          std::snprintf(b, n, "%d/%d/%d", d, m, y);
        },
        [](char* b, std::size_t n, int h, int m, int) { std::snprintf(b, n, "%02d:%02d", h, m); },
        [](char* b, std::size_t n, int d, int m, int y) {
          std::snprintf(b, n, "%d/%d/%d", d, m, y);
        }};
    SearchPlannerProjects(search.data(), 1994, 1, 1, 2035, 1, 1, take, texts);
  }
  return found;
}

// The contact named so (its "Name" field), after "contact: ".
bool FindContact(const std::string& field, LinkEnd* end) {
  const std::string prefix = "contact: ";
  if (field.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string name = field.substr(prefix.size());
  AddressBase& base = TheAddressBase();
  // Both settings belong to the address base and outlast this call, so they are saved here and put
  // back whether or not the contact is found. The filter is widened to all groups so that the walk
  // is not limited to the group chosen before.
  const std::uint8_t filter = base.groupFilter;
  const std::uint8_t sort = base.sortIndex;
  base.groupFilter = kAllAddressGroups;
  bool found = false;
  if (base.table.SelectIndex(kAddressNameIndex) == 0) {
    AddressRecord record{};
    // After a match NextInGroup still runs once before the condition is tested, which is why the
    // end is filled inside the body and not from the record after the loop.
    for (int more = FirstInGroup(&record); more == 1 && !found; more = NextInGroup(&record)) {
      if (FixedTextView(record.fields[1]) != name) continue;
      *end = LinkEnd{record.uniqueId, kSectionAddressBook, record.recordNumber};
      found = true;
    }
    base.table.DeselectIndex();
  }
  base.groupFilter = filter;
  base.sortIndex = sort;
  return found;
}

// The item the field names: an appointment (by its date and start time), a to-do item (by
// "to-do: " and the start of its text), a note ("note: " and words of its title), a planner
// project ("planner: " and words of its text) or a contact ("contact: " and its name).
bool FindItem(const std::string& field, LinkEnd* end) {
  // Each finder turns down a field without its own prefix or date form before it touches a store,
  // so at most one of them really searches.
  if (FindBySearch(field, "note: ", kSectionNotes, end) ||
      FindBySearch(field, "planner: ", kSectionPlanner, end) || FindContact(field, end)) {
    return true;
  }
  AppointmentItem appointment;
  TodoItem todo;
  if (FindAppointment(field, &appointment)) {
    *end = LinkEnd{appointment.uniqueId, kSectionCalendar, appointment.recordPosition};
    return true;
  }
  if (FindTodo(field, &todo)) {
    *end = LinkEnd{todo.id, kSectionTodo, todo.recordPosition};
    return true;
  }
  return false;
}

}  // namespace

bool AddLinksSample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    // Builds the message with the line's number and returns false, so that a check can report and
    // leave in one statement.
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 5)
      return fail("a link item needs item | kind | project | description | path");
    LinkEnd from{};
    if (!FindItem(line.fields[0], &from)) return fail("no item of the sample is named so");
    int project = -1;
    char tail;
    if (std::sscanf(line.fields[2].c_str(), "%d%c", &project, &tail) != 1 || project < 0 ||
        project > 1)
      return fail("the project is 0 (Daily Project) or 1 (Business Project)");
    // A "record" line creates no link item: its path field names the second item, and its
    // description is not used.
    if (line.fields[1] == "record") {
      LinkEnd to{};
      if (!FindItem(line.fields[4], &to)) return fail("the second item is not in the sample");
      if (StoreLinkPair(from, to, project) != 1) return fail("the link cannot be stored");
      continue;
    }
    LinkItemRecord item{};
    item.kind = KindOf(line.fields[1]);
    if (item.kind < 0) return fail("not a kind of link item");
    // Refusing a size equal to the array leaves room for the terminator.
    if (line.fields[3].empty() || line.fields[3].size() >= sizeof item.description)
      return fail("a description of 1 to 499 characters");
    if (line.fields[4].size() >= sizeof item.path) return fail("a path of at most 259 characters");
    CopyFixedText(item.description, line.fields[3].c_str());
    // A lone "-" stands for an empty path.
    CopyFixedText(item.path, line.fields[4] == "-" ? "" : line.fields[4].c_str());
    std::int32_t position = -1;
    // The item has to be inserted first, since the link's other end is made from its unique id and
    // the position returned here.
    if (TheLinkItemStore().InsertLinkItem(&item, &position) != 1)
      return fail("the link item cannot be stored");
    LinkEnd to{item.uniqueId, kSectionLinkItem, position};
    if (StoreLinkPair(from, to, project) != 1) return fail("the link cannot be stored");
  }
  return true;
}
