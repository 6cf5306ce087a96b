/*
 * Lists the columns a section can export, runs the section's writer and tests whether a target
 * file can be written. Column names come from the group's own labels for the address book and from
 * fixed id ranges for the other sections. The writing itself happens in the ExportFileWriter
 * passed in or in WriteAddressPrintFile.
 */
#include "exchange/export_run.h"

#include <cstring>

#include "address/address_base.h"
#include "address/store/address_text_export.h"
#include "exchange/print_data.h"
#include "platform/file_io.h"
#include "store/engine/section_codes.h"
#include "store/sections/export_fields.h"

namespace {

// Both ends of the id range count: the notes row, 3040 to 3043, gives four names.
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

// The size bounds the scan, so a label that fills its array without a terminating zero is not read
// past its end.
std::string Text(const char* text, std::size_t size) {
  return std::string(text, strnlen(text, size));
}

}  // namespace

std::vector<std::string> ExportFieldsOf(const ExchangeOptions& options) {
  std::vector<std::string> fields;
  if (options.section == kSectionAddressBook) {
    AddressGroup group;
    if (!FindAddressGroupByName(Text(options.group, kExchangeGroupSize), &group)) return fields;
    for (int i = 0; i < kGroupFieldCount && group.slots[i].name[0] != '\0'; ++i)
      fields.push_back(Text(group.slots[i].name, kGroupNameSize));
    fields.emplace_back(kAddressNotesColumn);  // the contact's attached note
    return fields;
  }
  for (const SectionFields& section : kSectionFields)
    if (section.section == options.section)
      for (int id = section.first; id <= section.last; ++id)
        fields.emplace_back(ExportFieldName(id));
  return fields;
}

int ExportSection(ExchangeOptions* options, int dateOrder, ExportFileWriter write) {
  if (!write) return 0;
  // A named local lives until write has returned; an unnamed temporary would be destroyed before
  // the writer ran.
  ExportDateOrderScope order(dateOrder);
  return write(options);
}

int ExportAddressGroupFile(const ExchangeOptions& options) {
  return WriteAddressPrintFile(options);
}

ExportTarget CheckExportTarget(const std::string& name) {
  std::size_t slash = name.find_last_of("\\/");
  // A bare name without a slash skips this test. The slash stays on the folder, so "C:\a.txt" asks
  // for "C:\" and not "C:".
  if (slash != std::string::npos && !FolderExists(name.substr(0, slash + 1)))
    return ExportTarget::kFolderMissing;
  // This must come before the probe below, which ends by deleting the file it names.
  if (NameExists(name))
    return CheckFileAccess(name) == FileAccessCheck::kOpenable ? ExportTarget::kWritable
                                                               : ExportTarget::kNotWritable;
  FileHandle probe = CreateNewFile(name);
  if (probe == kNoFile) return ExportTarget::kNotWritable;
  CloseFile(probe);
  DeleteFileByName(name);
  return ExportTarget::kWritable;
}
