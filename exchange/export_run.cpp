#include "exchange/export_run.h"
#include "exchange/all_todo_items.h"

#include <cstring>
#include <map>

#include "address/address_base.h"
#include "exchange/calendar_export.h"
#include "exchange/print_data.h"
#include "platform/file_io.h"
#include "sections/note_folders.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/note_exchange.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_exchange.h"

namespace {

struct SectionFields {
  int section;
  int first;
  int last;
};
constexpr SectionFields kSectionFields[] = {{kSectionNotes, 3040, 3043},
                                            {kSectionCalendar, 3000, 3006},
                                            {kSectionTodo, 3020, 3026},
                                            {kSectionAnniversary, 3050, 3052},
                                            {kSectionPlanner, 3030, 3035}};

std::string Text(const char* text, std::size_t size) {
  return std::string(text, strnlen(text, size));
}

bool IsNameChosen(const ExchangeOptions& options, const std::string& name) {
  for (const auto& chosen : options.names)
    if (chosen[0] != '\0' && Text(chosen, kExchangeNameSize) == name) return true;
  return false;
}

}  // namespace

std::vector<std::string> ExportFieldsOf(const ExchangeOptions& options) {
  std::vector<std::string> fields;
  if (options.section == kSectionAddressBook) {
    AddressGroup group;
    if (!FindAddressGroupByName(Text(options.group, kExchangeGroupSize), &group)) return fields;
    for (int i = 0; i < kGroupFieldCount && group.slots[i].name[0] != '\0'; ++i)
      fields.push_back(Text(group.slots[i].name, kGroupNameSize));
    return fields;
  }
  for (const SectionFields& section : kSectionFields)
    if (section.section == options.section)
      for (int id = section.first; id <= section.last; ++id)
        fields.emplace_back(ExportFieldName(id));
  return fields;
}

int ExportSection(ExchangeOptions* options, int dateOrder) {
  ExportDateOrderScope order(dateOrder);
  switch (options->section) {
    case kSectionNotes:
      return ExportNoteFile(*options);
    case kSectionCalendar:
      return ExportCalendarFile(*options);
    case kSectionTodo:
      return WithAllTodoItems(
          [options](TodoStore& store) { return ExportTodoFile(store, *options); }, 0);
    case kSectionAnniversary:
      return ExportAnniversaryFile(*options);
    case kSectionPlanner:
      return ExportPlannerFile(options);
    case kSectionAddressBook:
      return ExportAddressGroupFile(*options);
    default:
      return 0;
  }
}

std::string MapLegacyAddressLabel(const std::string& label) {
  static const std::map<std::string, std::string> kColumns = {
      {"(G) Title", "Title"},
      {"(G) Name", "Name"},
      {"(H) Street Address", "Home Street"},
      {"(H) City", "Home City"},
      {"(H) State/Province", "Home State"},
      {"(H) Country", "Home Country"},
      {"(H) Zip/Postal Code", "Home Zip/Postal"},
      {"(H) E-mail", "Home E-mail"},
      {"(H) Phone", "Home Phone"},
      {"(H) Fax", "Home Fax"},
      {"(H) Mobile", "Home Mobile"},
      {"(H) Web", "Home Web"},
      {"(W) Job Title", "Job Title"},
      {"(W) Company", "Company"},
      {"(W) Street Address", "Business Street"},
      {"(W) City", "Business City"},
      {"(W) State/Province", "Business State"},
      {"(W) Country", "Business Country"},
      {"(W) Zip/Postal Code", "Business Zip/Postal"},
      {"(W) E-mail", "Business E-mail"},
      {"(W) Phone", "Business Phone"},
      {"(W) Fax", "Business Fax"},
      {"(W) Mobile", "Business Mobile"},
      {"(W) Web", "Business Web"},
  };
  auto found = kColumns.find(label);
  return found == kColumns.end() ? label : found->second;
}

int ExportAddressGroupFile(const ExchangeOptions& options) {
  AddressGroup group;
  if (!FindAddressGroupByName(Text(options.group, kExchangeGroupSize), &group)) return 0;
  std::vector<int> slots;
  for (int i = 0; i < kGroupFieldCount && group.slots[i].name[0] != '\0'; ++i)
    if (IsNameChosen(options, Text(group.slots[i].name, kGroupNameSize))) slots.push_back(i);
  FileHandle file = CreateNewFile(options.file);
  if (file == kNoFile) return 0;
  std::string line;
  bool sound = !slots.empty();
  if (sound && options.headerFlag != 0) {
    for (int slot : slots)
      sound =
          sound && AppendExportField(
                       &line, options,
                       MapLegacyAddressLabel(Text(group.slots[slot].name, kGroupNameSize))) == 1;
    sound = sound && EndExportLine(&line) == 1 && WriteExportText(file, line);
  }
  int count = 0;
  if (sound)
    WalkAddressGroup(group, kAddressNameIndex, "", [&](const AddressRecord& record) {
      line.clear();
      for (int slot : slots) {
        std::string value = Text(record.fields[slot], kAddressFieldSize);
        ReplaceCarriageReturns(&value);
        if (AppendExportField(&line, options, value) != 1) return false;
      }
      if (EndExportLine(&line) != 1 || !WriteExportText(file, line)) return false;
      ++count;
      return true;
    });
  CloseFile(file);
  return count;
}
