#include "exchange/print_data.h"
#include "exchange/all_todo_items.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "address/address_base.h"
#include "address/address_list.h"
#include "exchange/calendar_export.h"
#include "exchange/print_job.h"
#include "platform/file_io.h"
#include "shell/common/text_utils.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_exchange.h"

namespace {

constexpr int kAddressPrintLimit = 10000;
constexpr char kPictureColumn[] = "#vork#";

void PreparePrintOptions(ExchangeOptions* options, int section, const std::string& path) {
  options->section = section;
  options->delimiter = '\0';
  options->qualifier = kNoQualifier;
  options->headerFlag = 1;
  CopyFixedText(options->file, path.c_str());
}

std::string FieldText(const char* text, std::size_t size) {
  return std::string(text, strnlen(text, size));
}

// Compares the first n characters without regard to case, as the address indexes order keys.
int CompareKey(const std::string& key, const std::string& bound, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    int a = std::tolower(static_cast<unsigned char>(i < key.size() ? key[i] : '\0'));
    int b = std::tolower(static_cast<unsigned char>(i < bound.size() ? bound[i] : '\0'));
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
  return 0;
}

int PrintSectionRecords(ExchangeOptions* options, int section) {
  ExportDateOrderScope monthFirst(kExportMonthFirst);  // the report program reads month first
  switch (section) {
    case kSectionCalendar:
      return WriteCalendarPrintFile(*options);
    case kSectionTodo:
      return WithAllTodoItems(
          [options](TodoStore& store) { return WriteTodoPrintFile(store, *options); }, -1);
    case kSectionAnniversary:
      return WriteAnniversaryPrintFile(*options);
    case kSectionPlanner:
      return WritePlannerPrintFile(options);
    default:
      return -1;
  }
}

}  // namespace

int WriteSectionPrintData(ExchangeOptions* options, int section, const std::string& path) {
  PreparePrintOptions(options, section, path);
  SetPrintFieldNames(options, section);
  int count = PrintSectionRecords(options, section);
  if (count < 0 || !CheckPrintDataFile(path, section)) return -1;
  return count;
}

void WalkAddressGroup(const AddressGroup& group, int sortIndex, const std::string& fromKey,
                      const std::function<bool(const AddressRecord&)>& visit) {
  AddressBase& base = TheAddressBase();
  std::uint8_t oldFilter = base.groupFilter, oldSort = base.sortIndex;
  SetAddressGroupFilter(static_cast<std::uint8_t>(group.id + 1));
  SetAddressSortIndex(static_cast<std::uint8_t>(sortIndex));
  if (base.table.SelectIndex(base.sortIndex) == 0) {
    AddressRecord record;
    std::memset(&record, 0, sizeof record);
    CopyFixedText(record.fields[GetSortField(base.sortIndex)], fromKey.c_str());
    int found = fromKey.empty() ? FirstInGroup(&record) : FindFirstInGroup(&record);
    for (; found == 1 && visit(record); found = NextInGroup(&record)) {
    }
    base.table.DeselectIndex();
  }
  SetAddressGroupFilter(oldFilter);
  SetAddressSortIndex(oldSort);
}

int GetCurrentAddressGroup() {
  return TheAddressBase().groupFilter;
}

int GetAddressTableSortIndex() {
  int index = TheAddressBase().sortIndex;
  return index >= 2 && index <= 11 ? index : 2;
}

std::string PrintGroupName(int groupFilter) {
  AddressGroup group;
  if (groupFilter >= 1 && groupFilter <= kAddressGroupCount &&
      GetAddressGroup(groupFilter - 1, &group) == 1 && group.id != -1)
    return FieldText(group.name, kGroupNameSize);
  return FindAddressGroupByName("", &group) ? FieldText(group.name, kGroupNameSize) : "";
}

bool FindAddressGroupByName(const std::string& name, AddressGroup* group) {
  for (int i = 0; i < kAddressGroupCount; ++i) {
    if (GetAddressGroup(i, group) != 1 || group->id == -1) continue;
    if (name.empty() || FieldText(group->name, kGroupNameSize) == name) return true;
  }
  return false;
}

std::vector<AddressRecord> CollectAddressesForPrint(const ExchangeOptions& options,
                                                    const AddressPrintChoice& choice) {
  std::vector<AddressRecord> records;
  AddressRecord record;
  if (choice.range == kCurrentRecord) {
    if (GetSelectedAddress(&record) == 1) records.push_back(record);
    return records;
  }
  AddressGroup group;
  std::string groupName = FieldText(options.group, kExchangeGroupSize);
  if (!FindAddressGroupByName(groupName, &group)) return records;
  int field = GetSortField(choice.sortIndex);
  bool ranged = choice.range == kKeyRange;
  WalkAddressGroup(group, choice.sortIndex, ranged ? choice.fromKey : std::string(),
                   [&](const AddressRecord& contact) {
                     std::string key = FieldText(contact.fields[field], kAddressFieldSize);
                     if (ranged && !choice.toKey.empty() &&
                         CompareKey(key, choice.toKey, choice.toKey.size()) > 0)
                       return false;
                     records.push_back(contact);
                     return records.size() < kAddressPrintLimit;
                   });
  return records;
}

int WriteAddressPrintData(ExchangeOptions* options, const std::vector<AddressRecord>& records,
                          const std::string& path) {
  AddressGroup group;
  if (!FindAddressGroupByName(FieldText(options->group, kExchangeGroupSize), &group)) return -1;
  PreparePrintOptions(options, kSectionAddressBook, path);
  CopyFixedText(options->group, FieldText(group.name, kGroupNameSize).c_str());
  std::memset(options->names, 0, sizeof options->names);
  int labels = 0;
  for (; labels < kGroupFieldCount && group.slots[labels].name[0] != '\0'; ++labels)
    ExpandTypeMarker(FieldText(group.slots[labels].name, kGroupNameSize).c_str(),
                     options->names[labels], kExchangeNameSize);
  CopyFixedText(options->names[labels], kPictureColumn);

  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return -1;
  bool sound = WriteAddressPrintHeader(file, *options) == 1;
  std::string line;
  for (int i = 0; i <= labels; ++i) {
    line += options->names[i];
    line.push_back('\0');
  }
  line.back() = '\r';
  line += "\n";
  sound = sound && WriteExportText(file, line);
  int count = 0;
  for (const AddressRecord& record : records) {
    if (!sound) break;
    line.clear();
    for (int i = 0; i < labels; ++i) {
      std::string value = FieldText(record.fields[i], kAddressFieldSize);
      std::replace(value.begin(), value.end(), '\r', ' ');
      std::replace(value.begin(), value.end(), '\n', ' ');
      line += value;
      line.push_back('\0');
    }
    std::string picture = FieldText(record.picture, kAddressPictureSize);
    if (!picture.empty() && !FileExists(picture)) picture.clear();
    line += picture + "\r\n";
    sound = WriteExportText(file, line);
    ++count;
  }
  CloseFile(file);
  if (!sound || !CheckPrintDataFile(path, kSectionAddressBook)) return -1;
  return count;
}
