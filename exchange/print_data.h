// Writing the print data of one print section into a file for the report program: a section's
// writer with the print settings of the options, and the address book's print data of a range
// of contacts.
#pragma once

#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/store/address_range.h"
#include "store/records/exchange_options.h"

// A section's print data writer, which its row names: writes the options' file, the version-1
// print header first, and answers the number of records, or -1. Each stands beside this file:
// WriteCalendarPrintFile (calendar_export.h), WriteAllTodoItemsPrintFile (all_todo_items.h),
// WriteAnniversaryPrintFile (anniversary_export.h), WritePlannerPrintFile (planner_export.h, the
// whole years of the options).
using PrintDataWriter = int (*)(ExchangeOptions* options);

// Sets the options for print data of the section (code, file, NUL, no qualifier, field-name
// line, the section's print field list) and writes it with the section's writer, dates month
// first. The number of records, or -1 without a writer or when the file could not be written or
// does not read back as sound print data.
int WriteSectionPrintData(ExchangeOptions* options, int section, const std::string& path,
                          PrintDataWriter write);

// Which contacts an address print takes.
enum AddressRange { kCurrentRecord = 0, kAllRecords = 1, kKeyRange = 2 };
struct AddressPrintChoice {
  AddressRange range = kAllRecords;
  std::string fromKey, toKey;  // kKeyRange: from the first key to the last (empty: no bound)
  int sortIndex = 2;           // 2..11
};
// The contacts of the group (named in the options) for the choice, at most 10000, in the sort
// order up to the last key; the current record alone for kCurrentRecord (none when nothing is
// selected). The address table's group filter, sort index and positions are restored afterwards.
std::vector<PrintRecordEntry> CollectAddressesForPrint(const ExchangeOptions& options,
                                                       const AddressPrintChoice& choice);
// The address book's print data of the contacts: the group's labels spelled out and the picture
// column "#vork#" as the names, the version-3 head, the field-name line and a line per contact
// (CR and LF made blanks, the picture's path last, empty when the file is missing). The number
// of contacts, or -1 when the group is unknown, the file cannot be written or reads back wrong.
int WriteAddressPrintData(ExchangeOptions* options, const std::vector<PrintRecordEntry>& entries,
                          const std::string& path);

// The address table's group filter: 1..6 for the one group it has open, 50 for all groups.
int GetCurrentAddressGroup();
// The address table's sort index, 2..11 (2, Name, while none is set).
int GetAddressTableSortIndex();
// The print group of the dialog: the open group's name, or the first used group's.
std::string PrintGroupName(int groupFilter);
// The group of that name (first used group for an empty name); false when none is.
bool FindAddressGroupByName(const std::string& name, AddressGroup* group);
