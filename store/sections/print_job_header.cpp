/*
 * Builds the opening lines of a print data file in one string and hands them to the file in a
 * single write. The options' section picks a table row that supplies the name and field count, and
 * both range dates pass through one formatter. The time interval is state shared by the whole
 * program: it must be set before the header is written, keeps its value until set again, and
 * starts as 0.
 */
#include "store/sections/print_job_header.h"

#include <cstdio>
#include <string>

namespace {

int g_interval = 0;

void PaddedDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%02d/%02d/%04d", day, month, year);
}

struct PrintKind {
  int section;
  const char* name;
  int fieldCount;
};
constexpr PrintKind kPrintKinds[] = {
    {150, "Calendar", 7}, {151, "ToDo", 5}, {152, "Anniversary", 3}, {153, "Planner", 6}};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

void SetPrintTimeInterval(int interval) {
  g_interval = interval;
}

int GetPrintTimeInterval() {
  return g_interval;
}

int WritePrintJobHeader(FileHandle file, const ExchangeOptions& options) {
  const PrintKind* kind = nullptr;
  for (const PrintKind& candidate : kPrintKinds)
    if (candidate.section == options.section) kind = &candidate;
  // An unlisted section is refused before any byte reaches the file.
  if (!kind) return -1;
  char from[64] = {}, to[64] = {};
  auto formatDate = InstalledHooks<PrintDateHooks>().formatDate;
  // Without an installed hook, 3 to 9 March 2004 becomes "03/03/2004 to 09/03/2004" in the second
  // caption.
  if (!formatDate) formatDate = PaddedDate;
  formatDate(from, sizeof from, options.fromDay, options.fromMonth, options.fromYear);
  formatDate(to, sizeof to, options.toDay, options.toMonth, options.toYear);
  const std::string crlf = "\r\n";
  std::string header = "Ver 1" + crlf;
  header += "Name " + Quoted(kind->name) + crlf;
  header += "Mlen 2000" + crlf;
  header += "Template " + Quoted("tpl.izv") + crlf;
  header += "NPage\t2" + crlf;
  header += "NFld\t" + std::to_string(kind->fieldCount) + crlf;
  header += "TimeInterval " + std::to_string(g_interval) + crlf;
  header += Quoted("Naslov1") + " " + Quoted(kind->name) + crlf;
  header += Quoted("Naslov2") + " " + Quoted(std::string(from) + " to " + to) + crlf;
  auto size = static_cast<std::int32_t>(header.size());
  // A short write counts as failed too.
  return WriteFileBytes(file, header.data(), size) == size ? 1 : -1;
}
