/*
 * Builds delimited text lines in a string that the caller owns and reuses. Fields are appended one
 * by one, each followed by a delimiter, and ending the line trades the last delimiter for CR LF.
 * Whether a field is written depends on its display name being among the chosen ones, which the
 * header line and the data lines both test in the same way. Dates follow one order shared by the
 * whole program. The remaining helpers format times and convert line breaks for export and back.
 */
#include "store/sections/export_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Shared by all exports; ExportDateOrderScope changes it for a while and puts it back.
int g_dateOrder = kExportMonthFirst;

struct FieldName {
  int id;
  const char* name;
};

// Names repeat across sections, such as "Date" for 3000, 3042 and 3050, so a name identifies a
// field only within its section's id range.
constexpr FieldName kFieldNames[] = {
    {3000, "Date"},
    {3001, "Start Time"},
    {3002, "End Time"},
    {3003, "Alarm Info"},
    {3004, "Alarm Lead-time"},
    {3005, "All day event"},
    {3006, "Description"},
    {3020, "Start Date"},
    {3021, "End Date"},
    {3022, "% Complete"},
    {3023, "Completion Date"},
    {3024, "Priority"},
    {3025, "Category"},
    {3026, "Description"},
    {3027, "Notes"},
    {3030, "Start Date"},
    {3031, "End Date"},
    {3032, "Planner Color"},
    {3033, "%Complete"},
    {3034, "Row"},
    {3035, "Description"},
    {3040, "Text Title"},
    {3041, "Color"},
    {3042, "Date"},
    {3043, "Text"},
    {3050, "Date"},
    {3051, "Icon"},
    {3052, "Description"},
};

// The column ids of a section, first and last.
struct SectionColumns {
  int section;
  int first;
  int last;
};
constexpr SectionColumns kSectionColumns[] = {
    {130, 3040, 3043}, {150, 3000, 3006}, {151, 3020, 3027}, {152, 3050, 3052}, {153, 3030, 3035},
};

// The fixed field-name line of the to-do print data.
constexpr int kTodoPrintFields[] = {kFieldTodoStartDate, kFieldTodoEndDate,
                                    kFieldTodoCompletionDate, kFieldTodoPriority,
                                    kFieldTodoDescription};

}  // namespace

const char* ExportFieldName(int stringId) {
  for (const FieldName& field : kFieldNames)
    if (field.id == stringId) return field.name;
  return nullptr;
}

// The options hold names, not ids: a chosen "Description" answers 1 for 3006, 3026, 3035 and 3052
// alike.
int IsExportFieldChosen(const ExchangeOptions& options, int stringId) {
  const char* name = ExportFieldName(stringId);
  if (!name) return 0;
  for (const auto& chosen : options.names)
    if (chosen[0] != '\0' && std::strncmp(chosen, name, kExchangeNameSize) == 0) return 1;
  return 0;
}

int AppendExportField(std::string* line, const ExchangeOptions& options, std::string_view value,
                      bool delimiter) {
  bool qualified = options.qualifier != kNoQualifier;
  std::size_t doubled =
      qualified
          ? static_cast<std::size_t>(std::count(value.begin(), value.end(), options.qualifier))
          : 0;
  // The 3 covers two qualifiers and a delimiter, and is counted even when they are not written.
  // With a double quote as qualifier, the value a"b needs 3 + 1 + 3 = 7 bytes. Testing before
  // anything is appended keeps the line unchanged on failure.
  if (line->size() + value.size() + doubled + 3 > static_cast<std::size_t>(kExportLineSize))
    return -1;
  if (qualified) {
    line->push_back(options.qualifier);
    if (doubled == 0) {
      line->append(value);
    } else {
      for (char c : value) {
        if (c == options.qualifier) line->push_back(c);
        line->push_back(c);
      }
    }
    line->push_back(options.qualifier);
  } else {
    line->append(value);
  }
  if (delimiter) line->push_back(options.delimiter);
  return 1;
}

int AppendLineEnd(std::string* line) {
  if (line->size() + 2 > static_cast<std::size_t>(kExportLineSize)) return -1;
  line->append("\r\n");
  return 1;
}

bool WriteExportText(FileHandle file, const std::string& text) {
  auto size = static_cast<std::int32_t>(text.size());
  return WriteFileBytes(file, text.data(), size) == size;
}

int EndExportLine(std::string* line) {
  // A single character can only be the delimiter of one empty unqualified field, so such a line
  // counts as having no content.
  if (line->size() <= 1) return -1;
  // The last character is cut without a look at it, so the last field must have been appended with
  // its delimiter.
  line->pop_back();
  return AppendLineEnd(line);
}

// On -1 the line may hold the fields that did fit, so it must not be written. With no field chosen
// it stays empty and EndExportLine refuses it.
int BuildExportLine(std::string* line, const ExchangeOptions& options,
                    std::span<const ExportField> fields, bool everyField) {
  line->clear();
  for (const auto& [id, value] : fields)
    if ((everyField || IsExportFieldChosen(options, id)) &&
        AppendExportField(line, options, value) != 1)
      return -1;
  return EndExportLine(line);
}

void SetExportDateOrder(int order) {
  // Any value other than day first falls back to month first.
  g_dateOrder = order == kExportDayFirst ? kExportDayFirst : kExportMonthFirst;
}

int GetExportDateOrder() {
  return g_dateOrder;
}

std::string FormatExportDate(int day, int month, int year) {
  char buffer[40];
  if (g_dateOrder == kExportDayFirst)
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", day, month, year);
  else
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", month, day, year);
  return buffer;
}

std::string FormatExportTime(int hour, int minute, int flag) {
  // Only hour 0 with flag 2 changes: 0:30 becomes "12:30pm", while with flag 1 it stays "00:30am".
  if (hour == 0 && flag == 2) hour = 12;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d%s", hour, minute, flag == 1 ? "am" : "pm");
  return buffer;
}

void ReplaceCarriageReturns(char* text, std::int32_t length) {
  for (std::int32_t i = 0; i < length; ++i)
    if (text[i] == '\r') text[i] = ' ';
}

void ReplaceCarriageReturns(std::string* text) {
  ReplaceCarriageReturns(text->data(), static_cast<std::int32_t>(text->size()));
}

// Export turns "a\r\nb" into "a \nb", and this turns it back. A blank that really stood before a
// bare LF is replaced in the same way, as the two cannot be told apart.
std::string ExpandLineBreaks(std::string_view text) {
  std::string out;
  // Twice the length is the worst case, a text made of bare line feeds alone.
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool bareLineFeed = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    if (bareLineFeed) {
      if (!out.empty() && out.back() == ' ')
        out.back() = '\r';  // the blank that export made of the CR
      else
        out.push_back('\r');
    }
    out.push_back(text[i]);
  }
  return out;
}

std::int32_t WriteExportHeaderLine(const ExchangeOptions& options, std::string* line,
                                   bool todoPrint) {
  line->clear();
  if (options.headerFlag == 0) return 0;
  std::vector<int> ids;
  if (todoPrint && options.section == 151) {
    ids.assign(std::begin(kTodoPrintFields), std::end(kTodoPrintFields));
  } else {
    // Walking the ids upwards gives the section's column order, whatever the order of the chosen
    // names. An unknown section adds no ids, and the empty line then yields -1.
    for (const SectionColumns& columns : kSectionColumns) {
      if (columns.section != options.section) continue;
      for (int id = columns.first; id <= columns.last; ++id)
        if (IsExportFieldChosen(options, id)) ids.push_back(id);
    }
  }
  for (int id : ids)
    if (AppendExportField(line, options, ExportFieldName(id)) != 1) return -1;
  if (EndExportLine(line) != 1) return -1;
  return static_cast<std::int32_t>(line->size());
}
