// The export driver: the fields the wizard offers for a section and the writing of the chosen
// section's file, and the address book's export of one group.
#pragma once

#include <string>
#include <vector>

#include "store/records/exchange_options.h"

// The field names of a section in column order; for the address book the labels of the group
// named in the options (slot order, up to the first empty one).
std::vector<std::string> ExportFieldsOf(const ExchangeOptions& options);

// A section's export writer, which its row names (writeExportFile): writes the options' file
// with the chosen fields and answers the number of records written. Each stands beside this
// file: ExportCalendarFile (calendar_export.h), ExportAllTodoItems (all_todo_items.h),
// ExportAnniversaryFile (anniversary_export.h), ExportPlannerFile (planner_export.h), and below
// it ExportNoteFile (store/sections/note_exchange.h) and WriteAddressPrintFile
// (address/store/address_text_export.h).
using ExportFileWriter = int (*)(ExchangeOptions* options);

// Writes the options' file with the section's writer, dates in the given order
// (kExportMonthFirst or kExportDayFirst); the number of records written, 0 without a writer.
int ExportSection(ExchangeOptions* options, int dateOrder, ExportFileWriter write);

// Writes the contacts of the group named in the options in name order, the chosen labels in
// slot order (their column names on the field-name line) and the attached note when "Notes" is
// chosen; the number written, 0 when the group is unknown or the file cannot be made.
int ExportAddressGroupFile(const ExchangeOptions& options);

// Whether an export can write the named file: its folder must exist and the file must be
// creatable there (or, when it exists, open for writing). Nothing is left behind by the check.
enum class ExportTarget { kWritable, kFolderMissing, kNotWritable };
ExportTarget CheckExportTarget(const std::string& name);
