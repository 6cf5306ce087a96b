/*
 * Turns a text table of holiday rules into dated records and into the bytes of a holiday file.
 * Parsing reads the table line by line into countries and rules, each rule belonging to the
 * country line above it. Expansion then works out each rule's date for every year asked for,
 * leaves out years in which it has none, and sorts the result by date. The file builder runs that
 * expansion itself and puts a header and the countries in front, so a caller only needs a parsed
 * table and a range of years.
 */
#include "calendar/holiday_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "store/engine/dates.h"
#include "store/sections/recurrence_dates.h"

namespace {

constexpr const char* kWeekdayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Carriage returns count as blanks, so lines ending in CR LF parse like those ending in LF alone.
std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Gives 1 for Mon to 7 for Sun, the numbering GetIsoWeekday is compared with, and 0 for an unknown
// name. Case matters.
int ParseWeekday(const std::string& token) {
  for (int i = 0; i < 7; ++i)
    if (token == kWeekdayNames[i]) return i + 1;
  return 0;
}

// "MM-DD" (or "YYYY-MM-DD" when year is given).
bool ParseMonthDay(const std::string& token, int* month, int* day, int* year = nullptr) {
  // Takes up any character after the number: "12-25x" then fills three fields instead of two and
  // is refused.
  char rest = 0;
  if (year)
    return std::sscanf(token.c_str(), "%d-%d-%d%c", year, month, day, &rest) == 3 &&
           IsValidDate(*day, *month, *year);
  // Checked against 2000, a leap year, so that "02-29" is accepted; HolidayDateOf leaves it out in
  // years without that day.
  return std::sscanf(token.c_str(), "%d-%d%c", month, day, &rest) == 2 &&
         IsValidDate(*day, *month, 2000);
}

bool ParseInt(const std::string& token, int* value) {
  char rest = 0;
  return std::sscanf(token.c_str(), "%d%c", value, &rest) == 1;
}

// The rule part of a line (before "|"); false when it cannot be read.
bool ParseRule(std::istringstream& words, const std::string& kind, HolidayRule* rule) {
  std::string a, b, c;
  if (kind == "date") {
    rule->kind = HolidayRuleKind::kDate;
    if (!(words >> a) || !ParseMonthDay(a, &rule->month, &rule->day)) return false;
  } else if (kind == "easter") {
    rule->kind = HolidayRuleKind::kEaster;
    if (!(words >> a) || !ParseInt(a, &rule->offset)) return false;
  } else if (kind == "weekday") {
    // The words come as count, weekday, month: "weekday 4 Thu 11" is the fourth Thursday of
    // November, and "last" in place of the count is stored as -1.
    rule->kind = HolidayRuleKind::kWeekday;
    if (!(words >> a >> b >> c)) return false;
    rule->weekday = ParseWeekday(b);
    if (a == "last")
      rule->nth = -1;
    else if (!ParseInt(a, &rule->nth) || rule->nth < 1 || rule->nth > 5)
      return false;
    if (!ParseInt(c, &rule->month) || rule->month < 1 || rule->month > 12 || !rule->weekday)
      return false;
  } else if (kind == "onafter" || kind == "onbefore") {
    rule->kind = kind == "onafter" ? HolidayRuleKind::kOnOrAfter : HolidayRuleKind::kOnOrBefore;
    if (!(words >> a >> b)) return false;
    rule->weekday = ParseWeekday(a);
    if (!rule->weekday || !ParseMonthDay(b, &rule->month, &rule->day)) return false;
  } else if (kind == "once") {
    rule->kind = HolidayRuleKind::kOnce;
    int year = 0;
    if (!(words >> a) || !ParseMonthDay(a, &rule->month, &rule->day, &year)) return false;
    // A one-year range lets the year check at the top of HolidayDateOf limit the rule to its own
    // date.
    rule->firstYear = rule->lastYear = year;
  } else {
    return false;
  }
  // Modifiers.
  while (words >> a) {
    if (a == "sun-1" || a == "sun+1") {
      // The Sunday shift is stored in offset, which an Easter rule already uses for its distance
      // in days, so only fixed dates may carry it.
      if (rule->kind != HolidayRuleKind::kDate) return false;
      rule->offset = a == "sun-1" ? -1 : 1;
    } else if (a == "years" && rule->kind != HolidayRuleKind::kOnce) {
      // Both ends are inclusive and both must be given, as in "years 1990-2005". A "once" rule may
      // not have this modifier, because its range comes from its date.
      if (!(words >> b) ||
          std::sscanf(b.c_str(), "%d-%d", &rule->firstYear, &rule->lastYear) != 2 ||
          rule->firstYear > rule->lastYear)
        return false;
    } else {
      return false;
    }
  }
  return true;
}

// Always returns false, so a parser can report and leave in one statement. A null error pointer
// just drops the message.
bool Fail(std::string* error, int line, const char* what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

}  // namespace

// Integer arithmetic only. For 2000: a = 5, b = 20, c = 0, h = 29, l = 3 and m = 0, so the sum is
// 146; 146 / 31 = 4 and 146 % 31 + 1 = 23, giving April 23.
void GetEasterSunday(int year, int* month, int* day) {
  // The anonymous Gregorian computus.
  int a = year % 19, b = year / 100, c = year % 100;
  int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  // Days from March 21 to the paschal full moon, before the correction by m.
  int h = (19 * a + b - d - g + 15) % 30;
  int i = c / 4, k = c % 4;
  // Days to add so that the result falls on the Sunday after that moon.
  int l = (32 + 2 * e + 2 * i - h - k) % 7;
  // Is 1 only in the rare years whose date would come out too late, and then takes a week off.
  int m = (a + 11 * h + 22 * l) / 451;
  *month = (h + l - 7 * m + 114) / 31;
  *day = (h + l - 7 * m + 114) % 31 + 1;
}

// The outputs are written only on success. The date is worked out in local copies, since the day
// steps can change year and month as well as the day.
bool HolidayDateOf(const HolidayRule& rule, int year, int* month, int* day) {
  if (year < rule.firstYear || year > rule.lastYear) return false;
  // Kept because PrevDay and NextDay may carry year over a year's end; the check at the end
  // compares against it.
  const int ruleYear = year;
  int m = rule.month, d = rule.day;
  switch (rule.kind) {
    case HolidayRuleKind::kDate:
      if (!IsValidDate(d, m, year)) return false;
      // The shift applies only when the date falls on a Sunday: "date 12-25 sun+1" gives December
      // 26 in 2022, where the 25th is a Sunday, and stays on the 25th in 2023.
      if (rule.offset != 0 && GetIsoWeekday(year, m, d) == 7) {
        if (rule.offset < 0 ? PrevDay(&year, &m, &d) < 0 : NextDay(&year, &m, &d) < 0) return false;
      }
      break;
    case HolidayRuleKind::kOnce:
      break;
    case HolidayRuleKind::kEaster: {
      GetEasterSunday(year, &m, &d);
      // At most one of the two loops runs, depending on the sign. With Easter on April 23, 2000,
      // offset 1 gives April 24 and offset -2 gives April 21.
      for (int i = 0; i < rule.offset; ++i) NextDay(&year, &m, &d);
      for (int i = 0; i > rule.offset; --i) PrevDay(&year, &m, &d);
      break;
    }
    case HolidayRuleKind::kWeekday:
      d = FindWeekdayInMonth(year, m, rule.weekday, rule.nth);
      // A fifth weekday does not exist in every month, and the rule then has no holiday that year.
      if (d == 0) return false;
      break;
    // The start day itself counts: "onafter Sat 06-20" stays on June 20 in 2020, a Saturday, and
    // moves to June 26 in 2021.
    case HolidayRuleKind::kOnOrAfter:
      while (GetIsoWeekday(year, m, d) != rule.weekday)
        if (NextDay(&year, &m, &d) < 0) return false;
      break;
    case HolidayRuleKind::kOnOrBefore:
      while (GetIsoWeekday(year, m, d) != rule.weekday)
        if (PrevDay(&year, &m, &d) < 0) return false;
      break;
  }
  // A holiday that a shift would move into another year is not one of this year's.
  if (year != ruleYear || !IsValidDate(d, m, year)) return false;
  *month = m;
  *day = d;
  return true;
}

// The table is emptied first, and on failure it keeps whatever was read before the bad line, so it
// should be used only when the answer is true.
bool ParseHolidayTable(const std::string& text, HolidayTable* table, std::string* error) {
  *table = HolidayTable{};
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // text.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::size_t hash = line.find('#');
    // A '#' starts a comment anywhere in the line, so a name cannot contain one.
    if (hash != std::string::npos) line.erase(hash);
    if (Trim(line).empty()) continue;
    std::size_t bar = line.find('|');
    if (bar == std::string::npos) return Fail(error, number, "no '|' before the name");
    std::string name = Trim(line.substr(bar + 1));
    // Strictly less than the field size, so the copies in the fixed record keep their NUL.
    if (name.empty() || name.size() >= sizeof(HolidayRecord::name))
      return Fail(error, number, "the name is empty or longer than 49 characters");
    std::istringstream words(line.substr(0, bar));
    std::string kind;
    words >> kind;
    if (kind == "country") {
      std::string code, extra;
      HolidayCountry country{};
      if (!(words >> code) || !ParseInt(code, &country.country) || (words >> extra) ||
          country.country < 2)
        return Fail(error, number, "a country needs a number of 2 or more");
      for (const HolidayCountry& known : table->countries)
        if (known.country == country.country) return Fail(error, number, "country number repeats");
      std::memcpy(country.name, name.c_str(), name.size());
      table->countries.push_back(country);
      continue;
    }
    if (table->countries.empty()) return Fail(error, number, "a holiday before any country");
    HolidayRule rule;
    // A rule belongs to the latest country line, so the order of lines in the table matters.
    rule.country = table->countries.back().country;
    rule.name = name;
    if (!ParseRule(words, kind, &rule)) return Fail(error, number, "the rule cannot be read");
    table->rules.push_back(rule);
  }
  if (table->countries.empty()) return Fail(error, 0, "the table names no country");
  return true;
}

// Both years are included; a first year after the last gives an empty list.
std::vector<HolidayRecord> ExpandHolidayTable(const HolidayTable& table, int firstYear,
                                              int lastYear) {
  std::vector<HolidayRecord> holidays;
  for (int year = firstYear; year <= lastYear; ++year) {
    for (const HolidayRule& rule : table.rules) {
      // Zeroed, so the name copied without its NUL below is still terminated and the unused bytes
      // are the same on every run.
      HolidayRecord record{};
      if (!HolidayDateOf(rule, year, &record.month, &record.day)) continue;
      record.country = rule.country;
      record.year = year;
      std::memcpy(record.name, rule.name.c_str(), rule.name.size());
      holidays.push_back(record);
    }
  }
  // Stable, so holidays on the same day keep the order of their rules in the table.
  std::stable_sort(
      holidays.begin(), holidays.end(), [](const HolidayRecord& a, const HolidayRecord& b) {
        return GetDayIndex(a.year, a.month, a.day) < GetDayIndex(b.year, b.month, b.day);
      });
  return holidays;
}

// The layout is the header, then all countries, then all holidays, with nothing between them; the
// two counts in the header tell a reader where each part ends.
std::vector<char> BuildHolidayFile(const HolidayTable& table, int firstYear, int lastYear) {
  std::vector<HolidayRecord> holidays = ExpandHolidayTable(table, firstYear, lastYear);
  HolidayFileHeader header{static_cast<std::int32_t>(table.countries.size()),
                           static_cast<std::int32_t>(holidays.size()), firstYear, lastYear};
  std::vector<char> bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  // Taken by value, so clearing the mark affects the file and not the caller's table.
  for (HolidayCountry country : table.countries) {
    country.marked = 0;
    const char* raw = reinterpret_cast<const char*>(&country);
    bytes.insert(bytes.end(), raw, raw + sizeof country);
  }
  for (const HolidayRecord& holiday : holidays) {
    // Structures are written exactly as they lie in memory, so changing a field's size or order in
    // them changes the file format.
    const char* raw = reinterpret_cast<const char*>(&holiday);
    bytes.insert(bytes.end(), raw, raw + sizeof holiday);
  }
  return bytes;
}
