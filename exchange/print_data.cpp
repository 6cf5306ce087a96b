/*
 * Produces the print data files and picks the groups and contacts that go into them. Both write
 * functions set the options for print data, let a writer make the file and then read it back with
 * CheckPrintDataFile before they return the count. For addresses, CollectAddressesForPrint gathers
 * the contacts first and WriteAddressPrintData then writes them, both going by the group name in
 * the options.
 */
#include "exchange/print_data.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/store/address_text_export.h"
#include "exchange/print_job.h"
#include "platform/file_io.h"
#include "shell/common/text_utils.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/export_fields.h"

namespace {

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

}  // namespace

int WriteSectionPrintData(ExchangeOptions* options, int section, const std::string& path,
                          PrintDataWriter write) {
  PreparePrintOptions(options, section, path);
  SetPrintFieldNames(options, section);
  int count = -1;
  if (write) {
    ExportDateOrderScope monthFirst(kExportMonthFirst);  // the report program reads month first
    count = write(options);
  }
  // WritePlannerPrintFile answers 0 when it cannot make the file as well as when no project
  // matches; the read back turns a missing file into -1.
  if (count < 0 || !CheckPrintDataFile(path, section)) return -1;
  return count;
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
  // The filter counts from 1 and the groups from 0, so filter 3 reads group 2. A filter outside
  // the range, such as 50 for all groups, falls through to the first used group.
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

std::vector<PrintRecordEntry> CollectAddressesForPrint(const ExchangeOptions& options,
                                                       const AddressPrintChoice& choice) {
  std::vector<PrintRecordEntry> entries;
  if (choice.range == kCurrentRecord) {
    AddressRecord record;
    if (GetSelectedAddress(&record) != 1) return entries;
    PrintRecordEntry entry;
    entry.record = std::make_unique<AddressRecord>(record);
    entry.recordNumber = record.recordNumber;
    entries.push_back(std::move(entry));
    return entries;
  }
  bool ranged = choice.range == kKeyRange;
  // Keys left in the choice count only for a key range; otherwise both bounds go in empty.
  CollectAddressRange(FieldText(options.group, kExchangeGroupSize), choice.sortIndex,
                      ranged ? choice.fromKey : std::string(),
                      ranged ? choice.toKey : std::string(), &entries);
  return entries;
}

int WriteAddressPrintData(ExchangeOptions* options, const std::vector<PrintRecordEntry>& entries,
                          const std::string& path) {
  AddressGroup group;
  // Looked up before the options change, so an unknown group leaves them as they were.
  if (!FindAddressGroupByName(FieldText(options->group, kExchangeGroupSize), &group)) return -1;
  PreparePrintOptions(options, kSectionAddressBook, path);
  std::string name = FieldText(group.name, kGroupNameSize);
  // An empty group name has now become the first used group's, and WriteAddressPrintHeader puts it
  // into the caption, so it must be stored before the file is written.
  CopyFixedText(options->group, name.c_str());
  int written = 0;
  WriteSelectedAddressPrintFile(options, entries, name, WriteAddressPrintHeader, &written);
  if (!CheckPrintDataFile(path, kSectionAddressBook)) return -1;
  return written;
}
