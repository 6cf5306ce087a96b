/*
 * Writes a group's contacts as delimited rows and then completes the file with its header.
 * PrepareAddressReportColumns must run first: it sets the column count that WriteAddressReportRow
 * uses to find the last cell, and the starting widths that the rows then enlarge.
 * ExportAddressFile drives both, counts the rows in the header and passes it to Finish once the
 * walk is over.
 */
#include "address/store/address_report.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "address/address_base.h"
#include "address/store/address_walk.h"
#include "store/engine/fixed_text.h"
#include "store/sections/report_file.h"

int PrepareAddressReportColumns(ReportHeader* header, const char* groupName) {
  AddressGroup group;
  int filter = FindUsedAddressGroup(FixedTextView(groupName, sizeof header->title), &group);
  if (filter == 0) return -1;
  header->columnCount = 0;
  // The position p steps through the choices and the group's slots together, so the loop ends at
  // the first unnamed slot.
  for (int p = 0; p < kReportMaxColumns && group.slots[p].name[0] != '\0'; ++p) {
    int f = header->columnChoice[p];
    // A choice out of range is skipped without leaving a gap: choices 3, -1, 5 give columns 0 and
    // 1.
    if (f < 0 || f >= kGroupFieldCount) continue;
    int column = header->columnCount++;
    CopyFixedText(header->columnTitles[column], LongSlotName(group, f).c_str());
    // The title's length is the least width; rows can only widen the column.
    header->columnWidths[column] =
        static_cast<std::int32_t>(FixedTextView(header->columnTitles[column]).size());
  }
  return filter;
}

bool WriteAddressReportRow(ReportFile& report, ReportHeader* header, const AddressRecord& record) {
  std::string row;
  int written = 0;
  for (int i = 0; i < kReportMaxColumns && written < header->columnCount; ++i) {
    int f = header->columnChoice[i];
    if (f < 0 || f >= kAddressFieldCount) continue;
    std::string cell = FieldOf(record, f);
    if (cell.empty()) cell = "---";
    // These characters delimit cells and rows, so they are replaced before the cell's own
    // delimiter is added.
    std::replace_if(
        cell.begin(), cell.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    ++written;
    // The delimiter is part of the measured cell: "Ann" with its TAB counts 4.
    cell += written == header->columnCount ? "\r\n" : "\t";
    // The header is packed: its widths are read and written by value.
    std::int32_t width = header->columnWidths[written - 1];
    header->columnWidths[written - 1] = std::max(width, static_cast<std::int32_t>(cell.size()));
    row += cell;
  }
  return report.WriteRow(row);
}

int ExportAddressFile(const char* path, ReportHeader* header) {
  header->kind = kReportAddressBook;
  int filter = PrepareAddressReportColumns(header, header->title);
  if (filter < 0) return 0;
  AddressRecord record;
  std::memset(&record, 0, sizeof record);
  // The "from" name goes into the Name index's field as the key where the walk starts.
  CopyFixedText(record.fields[GetSortField(kAddressNameIndex)],
                std::string(FixedTextView(header->findText)).c_str());
  header->rowCount = 0;
  ReportFile report;
  if (!report.Create(path)) return kReportFailed;
  int result = kReportWritten;
  {
    AddressWalkScope walk;
    if (!walk.Choose(static_cast<std::uint8_t>(filter), kAddressNameIndex)) {
      result = kReportFailed;
    } else if (FindFirstInGroup(&record) != 1) {
      result = 0;  // an empty group: the header alone
    } else {
      std::string to(FixedTextView(header->toKey));
      do {
        // Compares no more characters than the end key has, so "Me" still takes in "Meyer" and the
        // walk ends at "Miller".
        if (header->allRecords == kReportKeyRange &&
            CompareAddressKey(FieldOf(record, 1), to, to.size()) > 0)
          break;
        if (!WriteAddressReportRow(report, header, record)) {
          result = kReportFailed;
          break;
        }
        ++header->rowCount;
      } while (NextInGroup(&record) == 1);
    }
  }
  // Finish runs after an empty or failed walk too, but its result counts only when the rows went
  // well.
  const int finished = report.Finish(*header);
  return result == kReportWritten ? finished : result;
}
