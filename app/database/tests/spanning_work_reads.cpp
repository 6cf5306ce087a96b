// What a start reads of the sweep's database: whole records, or by names.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "app/database/tests/spanning_work_steps.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "store/engine/intent_journal.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/expense_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_global.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_global.h"

namespace {

// A whole record as a short text: its bytes' hash.
template <typename Record>
std::string Whole(const Record& record) {
  char text[16];
  // The hash takes every byte of the record, so a difference in a field that no line prints still
  // changes the text. A blank and eight hex digits make nine characters, which fit the buffer with
  // the closing zero.
  std::snprintf(text, sizeof text, " %08x", IntentHash(&record, sizeof record));
  return text;
}

// Calls visit for every link record of the table.
template <typename Visit>
void ForEachLink(Visit&& visit) {
  // The index and the current record belong to the shared link table, so visit must not move in
  // that table: Next goes on from where it stands. If the index cannot be selected, nothing is
  // visited, and a record that cannot be read is skipped.
  RecordTable& links = TheLinkTable();
  LinkRecord link{};
  if (links.SelectIndex(kLinkIndexRecordNumber) != 0) return;
  if (links.First(&link) == 0) do
      if (links.ReadCurrent(&link) == 0) visit(link);
    while (links.Next() != -1);
  links.DeselectIndex();
}

}  // namespace

// Needs an open database. The lines stay in the order in which the stores give their records, so a
// changed order counts as a difference too. Reading also changes shared state: the address and
// to-do filters stay as set here, and the calendar list stays on the last day read.
std::string ReadDatabase() {
  std::string text;
  SetAddressGroupFilter(kAllAddressGroups);
  AddressRecord contact{};
  TheAddressBase().table.SelectIndex(kAddressNameIndex);
  for (int f = FirstInGroup(&contact); f == 1; f = NextInGroup(&contact))
    text += std::string("contact ") + contact.fields[1] + Whole(contact) + "\n";
  TheAddressBase().table.DeselectIndex();
  for (int folder : {0, 1}) {
    TheNoteStore().SelectNoteFolder(folder);
    NoteRecord note{};
    for (int i = 0; TheNoteStore().GetNoteAt(&note, i) == 1; ++i)
      text += std::string("note ") + note.title + Whole(note) + "\n";
  }
  // The folder choice is kept in the shared note store, so folder 0 is put back after the loop.
  TheNoteStore().SelectNoteFolder(0);
  ForEachLink([&text](const LinkRecord& link) {
    text += "link " + std::to_string(link.a.id) + ">" + std::to_string(link.b.id) + " " +
            std::to_string(link.project) + Whole(link) + "\n";
  });
  LinkProjectStore projects;
  projects.OpenLinkProjectStore();
  for (const LinkProjectEntry& entry : projects.ListLinkProjects())
    text += std::string("project ") + entry.project.name + Whole(entry.project) + "\n";
  CalendarDayList& day = CalendarRecordSet();
  // Seventeen days are read, 14 to 30 with both ends. An appointment that a step puts on another
  // day does not show in the text, so steps must keep to these days.
  for (int date = 14; date <= 30; ++date) {
    AppointmentItem appointment{};
    day.SetDate(2003, 4, date);
    for (int i = 0; day.GetItemAt(&appointment, i) == 1; ++i) {
      // A series finished after a crash may store an occurrence in another free place of the
      // item file: the record is whole, its place is not part of it.
      appointment.recordPosition = 0;
      text += std::string("appointment ") + appointment.text + Whole(appointment) + "\n";
    }
  }
  TheTodoStore().SetTodoFilterAll(false);
  // The reload follows the filter change, so that the loop walks a list made under that filter.
  TheTodoStore().ReloadTodoList();
  TodoItem todo = MakeEmptyTodoItem();
  for (int i = 0; TheTodoStore().GetTodoItemAt(&todo, i) == 1; ++i)
    text += std::string("todo ") + todo.text + Whole(todo) + "\n";
  for (const std::string& entry : AnniversaryMonthEntries(6, 2003))
    text += "anniversary " + entry + "\n";
  // Static keeps this large array off the stack. Old entries remain from one call to the next, so
  // only the first count entries may be read.
  static PlannerProjectBar bars[1095];
  for (int i = 0, count = ReadPlannerProjectsOfYear(2003, bars); i < count; ++i)
    text += std::string("planner ") + bars[i].text + Whole(bars[i].record) + "\n";
  // Without an expense store there are simply no expense lines.
  if (ExpenseStore* expenses = TheExpenseStore())
    for (int i = 0; i < expenses->GetExpenseCount(); ++i)
      text += std::string("expense ") + expenses->GetExpenseRecords()[i].typeName +
              Whole(expenses->GetExpenseRecords()[i]) + "\n";
  std::vector<BinRecord> bin;
  ReadBinRecords(&bin);
  for (const BinRecord& record : bin)
    text += "bin " + std::to_string(IntentHash(record.bytes.data(), record.bytes.size())) + "\n";
  return text;
}

// Describes the items by names instead of ids and positions, and sorts the lines at the end, so
// that two databases with the same items can give the same text although their ids or record order
// differ. Bin lines are the exception: they are still hashes of the raw bytes. Contacts, notes,
// appointments and projects must be read before the links, which look up their names.
std::string ReadDatabaseByNames() {
  std::vector<std::string> lines;
  // The items' names by section and id, for the ends of the links.
  std::map<std::pair<std::int32_t, std::int32_t>, std::string> names;
  // The link field is printed with the item, so an item whose field changed gives another line
  // even when its name is the same.
  auto line = [&lines](const std::string& text, std::int32_t linkField) {
    lines.push_back(text + " links " + std::to_string(linkField));
  };
  SetAddressGroupFilter(kAllAddressGroups);
  AddressRecord contact{};
  TheAddressBase().table.SelectIndex(kAddressNameIndex);
  for (int f = FirstInGroup(&contact); f == 1; f = NextInGroup(&contact)) {
    names[{kSectionAddressBook, std::int32_t{contact.uniqueId}}] = contact.fields[1];
    line(std::string("contact ") + contact.fields[1], contact.linkField);
  }
  TheAddressBase().table.DeselectIndex();
  for (int folder : {0, 1}) {
    TheNoteStore().SelectNoteFolder(folder);
    NoteRecord note{};
    for (int i = 0; TheNoteStore().GetNoteAt(&note, i) == 1; ++i) {
      names[{kSectionNotes, std::int32_t{note.id}}] = note.title;
      line(std::string("note ") + note.title + " in " + std::to_string(folder), note.linkField);
    }
  }
  TheNoteStore().SelectNoteFolder(0);
  CalendarDayList& day = CalendarRecordSet();
  for (int date = 14; date <= 30; ++date) {
    AppointmentItem appointment{};
    day.SetDate(2003, 4, date);
    for (int i = 0; day.GetItemAt(&appointment, i) == 1; ++i) {
      // The day is part of the name because the occurrences of a series can share one text: "Swim"
      // on day 15 becomes "Swim on 15", and a link to it tells which occurrence it means.
      const std::string name = std::string(appointment.text) + " on " + std::to_string(date);
      names[{kSectionCalendar, std::int32_t{appointment.uniqueId}}] = name;
      const RecurrenceRule& rule = appointment.rule;
      line("appointment " + name + " at " + std::to_string(appointment.start.hour) + " rule " +
               std::to_string(rule.kind) + " " + std::to_string(rule.firstDay) + ".." +
               std::to_string(rule.lastDay),
           appointment.linkField);
    }
  }
  LinkProjectStore projects;
  projects.OpenLinkProjectStore();
  std::map<std::int32_t, std::string> projectNames;
  for (const LinkProjectEntry& entry : projects.ListLinkProjects()) {
    projectNames[std::int32_t{entry.project.id}] = entry.project.name;
    lines.push_back(std::string("project ") + entry.project.name);
  }
  // Only contacts, notes and appointments are entered in names. An end in another section, such as
  // a to-do, or one whose item was not found, becomes "?" and its section code, so the link still
  // gives a line.
  auto nameOf = [&names](const LinkEnd& end) {
    auto found = names.find({std::int32_t{end.section}, std::int32_t{end.id}});
    return found != names.end() ? found->second : "?" + std::to_string(end.section);
  };
  ForEachLink([&](const LinkRecord& link) {
    // A link whose project is not in the list shows "?" in place of the project's name.
    auto project = projectNames.find(std::int32_t{link.project});
    lines.push_back("link " + nameOf(link.a) + " > " + nameOf(link.b) + " in " +
                    (project != projectNames.end() ? project->second : "?"));
  });
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  TodoItem todo = MakeEmptyTodoItem();
  for (int i = 0; TheTodoStore().GetTodoItemAt(&todo, i) == 1; ++i)
    line(std::string("todo ") + todo.text, todo.linkField);
  for (const std::string& entry : AnniversaryMonthEntries(6, 2003)) {
    AnniversaryRecord record{};
    // Only the text that the parser returns goes into the line; the record it fills is dropped. A
    // null result gives a line with nothing after "anniversary ".
    const char* text = ParseAnniversaryListText(entry.c_str(), &record);
    lines.push_back(std::string("anniversary ") + (text ? text : ""));
  }
  static PlannerProjectBar bars[1095];
  for (int i = 0, count = ReadPlannerProjectsOfYear(2003, bars); i < count; ++i)
    line(std::string("planner ") + bars[i].text, bars[i].record.linkField);
  if (ExpenseStore* expenses = TheExpenseStore())
    for (int i = 0; i < expenses->GetExpenseCount(); ++i) {
      const ExpenseRecord& expense = expenses->GetExpenseRecords()[i];
      lines.push_back(std::string("expense ") + expense.typeName + " " + expense.amount);
    }
  std::vector<BinRecord> bin;
  ReadBinRecords(&bin);
  for (const BinRecord& record : bin)
    lines.push_back("bin " + std::to_string(IntentHash(record.bytes.data(), record.bytes.size())));
  // Sorting takes away the order of the stores. Equal lines are kept, so an item stored twice
  // still differs from one stored once.
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& each : lines) text += each + "\n";
  return text;
}

bool Has(const std::string& state, const std::string& start) {
  // The first test looks at the very start of the state, the second after each line break, so a
  // match inside a line does not count. It is a match of the beginning only: "contact Ann" is also
  // found in a line "contact Anna".
  return state.rfind(start, 0) == 0 || state.find("\n" + start) != std::string::npos;
}
int BinCount(const std::string& state) {
  int count = 0;
  for (std::size_t at = state.find("bin "); at != std::string::npos;
       at = state.find("\nbin ", at + 1))
    ++count;
  return count;
}

int Count(const std::string& state, const std::string& start) {
  int count = 0;
  // Every hit is visited, but only one at the start of a line adds 1. For "note " in "note a\ntodo
  // note b\n" the hits are at 0 and 12; a blank stands before the second, so the count is 1.
  for (std::size_t at = state.find(start); at != std::string::npos; at = state.find(start, at + 1))
    count += at == 0 || state[at - 1] == '\n';
  return count;
}
