// The Reports view's address report: the contacts of one group, in Name order, as the rows of a
// report file (kind 5237) with the chosen columns; the 804-byte header goes in last, with the
// widths measured during the one pass.
#pragma once

#include <cstdint>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "store/records/report_header.h"
#include "store/sections/report_file.h"

// 1 after writing; 0 (kReportFailed) when the group (the header's title) is not found, the
// file cannot be created or written, the Name index cannot be chosen, or nothing lies at or
// after the "from" name (the header still written).
int ExportAddressFile(const char* path, ReportHeader* header);
// The filter value of the group named `groupName`, or -1; fills the header's column count,
// titles and widths from its chosen fields.
int PrepareAddressReportColumns(ReportHeader* header, const char* groupName);
// One row: each chosen field, "---" when empty, CR, LF and TAB as blanks, TAB between the cells
// and CR LF after the last; the column widths grow to the cells. False on a short write.
bool WriteAddressReportRow(ReportFile& report, ReportHeader* header, const AddressRecord& record);
