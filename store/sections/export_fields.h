// The field writers every section's export and print writer builds its lines with, and the
// field names of each section in its own column order. A line is fields of qualifier, value,
// qualifier and delimiter; the last delimiter gives way to CR LF; at most 42000 bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_io.h"
#include "store/records/exchange_options.h"

// String ids of the field names.
constexpr int kFieldCalendarFirst = 3000;  // "Date" .. "Description" (3000..3006)
constexpr int kFieldTodoStartDate = 3020;
constexpr int kFieldTodoEndDate = 3021;
constexpr int kFieldTodoPercent = 3022;
constexpr int kFieldTodoCompletionDate = 3023;
constexpr int kFieldTodoPriority = 3024;
constexpr int kFieldTodoCategory = 3025;
constexpr int kFieldTodoDescription = 3026;
constexpr int kFieldTodoNotes = 3027;
constexpr int kFieldPlannerFirst = 3030;      // "Start Date" .. "Description" (3030..3035)
constexpr int kFieldNotesFirst = 3040;        // "Text Title" .. "Text" (3040..3043)
constexpr int kFieldAnniversaryFirst = 3050;  // "Date", "Icon", "Description" (3050..3052)

// The text of a field-name string id; null for an id that names no field.
const char* ExportFieldName(int stringId);

// 1 when the field's name is among the options' chosen names (100 characters compared).
int IsExportFieldChosen(const ExchangeOptions& options, int stringId);
// Appends qualifier, value, qualifier and, when asked, the delimiter; a qualifier inside the
// value is written twice, as every reader of delimited text expects. -1 (line unchanged) when
// the line would pass 42000 bytes with 3 to spare; 1.
int AppendExportField(std::string* line, const ExchangeOptions& options, std::string_view value,
                      bool delimiter = true);
// Appends CR LF; -1 when the line would pass 42000 bytes.
int AppendLineEnd(std::string* line);
// Writes a built line (or any text) whole; false on a short write.
bool WriteExportText(FileHandle file, const std::string& text);
// Cuts the last delimiter and appends CR LF; -1 for a line without a field or too long.
int EndExportLine(std::string* line);
// One field of a line: the string id of its name and its text.
using ExportField = std::pair<int, std::string>;
// Builds the line anew of the fields the options chose, in their order (of every field when
// everyField: print data). -1 when a field does not fit or none was chosen; 1.
int BuildExportLine(std::string* line, const ExchangeOptions& options,
                    std::span<const ExportField> fields, bool everyField = false);
// The order of the numbers in exported dates. Files that are read back by the text import are
// written in the user's regional order (the one the import reads); print data for the report
// program is always month first, the default.
constexpr int kExportMonthFirst = 1;
constexpr int kExportDayFirst = 2;
void SetExportDateOrder(int order);
int GetExportDateOrder();
// Sets the order for the life of the scope and restores the previous one.
class ExportDateOrderScope {
 public:
  explicit ExportDateOrderScope(int order) : previous_(GetExportDateOrder()) {
    SetExportDateOrder(order);
  }
  ~ExportDateOrderScope() { SetExportDateOrder(previous_); }
  ExportDateOrderScope(const ExportDateOrderScope&) = delete;
  ExportDateOrderScope& operator=(const ExportDateOrderScope&) = delete;

 private:
  int previous_;
};
// "%d/%d/%d": month/day/year, or day/month/year in the day-first order.
std::string FormatExportDate(int day, int month, int year);
// "09:05am": hour and minute with two digits, "am" for the flag 1, else "pm"; hour 0 with the PM
// flag is written as 12.
std::string FormatExportTime(int hour, int minute, int flag);
// Every CR among the first length bytes becomes a blank.
void ReplaceCarriageReturns(char* text, std::int32_t length);
void ReplaceCarriageReturns(std::string* text);
// An exported text back in its own form: a bare LF after the blank that export made of a CR
// becomes CR LF again; any other bare LF gets a CR in front of it.
std::string ExpandLineBreaks(std::string_view text);

// The field-name line of the options' section (the chosen names in the section's column order,
// each once) with its CR LF; for the to-do print data the fixed five names. Its length, 0 when
// the options ask for no such line, -1 when it names no field or the section has no columns.
std::int32_t WriteExportHeaderLine(const ExchangeOptions& options, std::string* line,
                                   bool todoPrint = false);
