/*
 * Provides the steps around a print job: the date span, the section and its field names, the
 * address book's print header, the check of a finished file and the arguments for the report
 * program. The field names travel in the options, where WriteAddressPrintHeader reads them up to
 * the first empty one. CheckPrintDataFile expects the layout that WriteAddressPrintHeader writes,
 * line for line, so the two must change together.
 */
#include "exchange/print_job.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "links/record_kind.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/sections/export_fields.h"

namespace {

constexpr int kMonday = 1;

const char* PrintKindName(int section) {
  const RecordKind* kind = FindRecordKind(section);
  return kind ? kind->printName : nullptr;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

// An invalid date leaves both ends untouched. After a failed day step they may hold a half-moved
// date, so use them only when the answer is true. A period not listed gives the single day.
bool PrintPeriodRange(int period, const PrintDate& date, PrintDate* from, PrintDate* to) {
  if (!IsValidDate(date.day, date.month, date.year)) return false;
  *from = *to = date;
  switch (period) {
    case kPeriodWeek:
      // Steps back to Monday, across a month or year end if need be: Wednesday 15 May 2024 starts
      // its week on 13 May.
      while (GetWeekday(from->year, from->month, from->day, nullptr) != kMonday)
        if (PrevDay(&from->year, &from->month, &from->day) < 0) return false;
      *to = *from;
      for (int i = 0; i < 7; ++i)
        if (NextDay(&to->year, &to->month, &to->day) < 0) return false;
      return true;
    case kPeriodMonth:
      from->day = 1;
      to->day = GetDaysInMonth(date.year, date.month);
      return true;
    case kPeriodYear:
      from->day = from->month = 1;
      to->day = 31;
      to->month = 12;
      return true;
    default:
      return true;
  }
}

int PrintSectionFor(int activeSection) {
  switch (activeSection) {
    case kSectionAnniversary:
    case kSectionPlanner:
    case kSectionAddressBook:
      return activeSection;
    default:
      return kSectionCalendar;
  }
}

int SetPrintFieldNames(ExchangeOptions* options, int section) {
  // Clearing all names first keeps those of an earlier, longer section from staying behind the new
  // ones, since an empty name marks the end for WriteAddressPrintHeader.
  std::memset(options->names, 0, sizeof options->names);
  const RecordKind* kind = FindRecordKind(section);
  if (!kind || !kind->printFields) return 0;
  const int* first = kind->printFields;
  const int count = kind->printFieldCount;
  for (int i = 0; i < count; ++i)
    std::snprintf(options->names[i], kExchangeNameSize, "%s", ExportFieldName(first[i]));
  return count;
}

FontSpec MakeFontSpec(std::int32_t height, std::int32_t weight) {
  FontSpec font;
  font.height = height;
  font.weight = weight;
  return font;
}

std::string FontSpecText(const FontSpec& font) {
  char buffer[160];
  // With 32-bit values the longest text is 13 numbers of 11 characters and a blank each, 156
  // characters and the NUL, so 160 bytes hold it. The last blank parts the numbers from the quoted
  // face.
  std::snprintf(buffer, sizeof buffer, "%ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d ",
                static_cast<long>(font.height), static_cast<long>(font.width),
                static_cast<long>(font.escapement), static_cast<long>(font.orientation),
                static_cast<long>(font.weight), font.italic, font.underline, font.strikeOut,
                font.charSet, font.outPrecision, font.clipPrecision, font.quality,
                font.pitchAndFamily);
  return buffer + Quoted(font.face);
}

int WriteAddressPrintHeader(FileHandle file, const ExchangeOptions& options) {
  std::vector<std::string> names;
  for (const auto& name : options.names) {
    if (name[0] == '\0') break;
    names.emplace_back(name, strnlen(name, kExchangeNameSize));
  }
  std::string group(options.group, strnlen(options.group, kExchangeGroupSize));
  std::string caption = Quoted("Address Book (" + group + ")");
  const std::string crlf = "\r\n";
  // This first NFld counts the names and the caption entry before them, the one after NPage the
  // names alone: 3 names give NFld 4 and then NFld 3.
  std::string header = "Ver 3" + crlf + "Name " + Quoted("Address Book") + crlf + "Mlen 2000" +
                       crlf + "NTemplate 1" + crlf + "Type 2" + crlf + "NFld " +
                       std::to_string(names.size() + 1) + crlf + "Name " + Quoted("Card style") +
                       crlf;
  header += Quoted("Address Book") + " " + caption + " 1600 140 1600 140 " +
            FontSpecText(MakeFontSpec(130)) + crlf;
  for (std::size_t i = 0; i < names.size(); ++i) {
    header += Quoted(names[i]) + " " + Quoted(names[i]);
    header += i == 0 ? " 300 40 500 50 " + FontSpecText(MakeFontSpec(40, 700))
                     : " 300 32 500 32 " + FontSpecText(MakeFontSpec(30));
    header += crlf;
  }
  header += "NPage 1" + crlf + "NFld " + std::to_string(names.size()) + crlf + caption + " " +
            caption + crlf;
  auto size = static_cast<std::int32_t>(header.size());
  return WriteFileBytes(file, header.data(), size) == size ? 1 : -1;
}

bool CheckPrintDataFile(const std::string& path, int section) {
  const char* kind = PrintKindName(section);
  if (!kind) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool address = section == kSectionAddressBook;
  std::string start = std::string(address ? "Ver 3" : "Ver 1") + "\r\nName \"" + kind + "\"\r\n";
  if (bytes.rfind(start, 0) != 0) return false;
  // The field-name line follows the second caption (the one caption of the address book): the
  // header ends with the line of the caption named by the last quoted pair before it.
  std::string lastHeaderLine = address ? "NPage 1\r\n" : "\"Naslov2\" ";
  std::size_t at = bytes.find(lastHeaderLine);
  if (at == std::string::npos) return false;
  // For addresses this search ends at the NFld line and the next one at the caption line; other
  // sections need one search, as the "Naslov2" line is itself the last.
  std::size_t headerEnd = bytes.find("\r\n", at + lastHeaderLine.size());
  if (address && headerEnd != std::string::npos)  // past NFld: the caption line
    headerEnd = bytes.find("\r\n", headerEnd + 2);
  if (headerEnd == std::string::npos) return false;
  // The field-name line must be complete with its CR LF; records are not required, so a file
  // without them passes.
  return bytes.find("\r\n", headerEnd + 2) != std::string::npos;
}

bool MakeReportProgramArguments(const std::vector<std::string>& shortPaths,
                                std::vector<std::string>* arguments) {
  arguments->clear();
  for (const std::string& path : shortPaths) {
    // The paths are passed on without quotes, so one with a blank, tab or quote is refused. One
    // such path empties the whole list, while no paths at all give true and an empty list.
    if (path.empty() || path.find_first_of(" \t\"") != std::string::npos) {
      arguments->clear();
      return false;
    }
    arguments->push_back(path);
  }
  return true;
}
