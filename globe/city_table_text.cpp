/*
 * Reads a text table of countries and cities into the city tables, line by line. A country line
 * adds a name and remembers its index, and a city line is split at the bars, checked into a fresh
 * record and then added. Countries must therefore stand above the cities that name them. The first
 * bad line ends the reading with its number and the reason, while rows added before it stay in the
 * tables.
 */
#include "globe/city_table_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "globe/city_tables.h"

namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kOccurrences[] = {"1st", "2nd", "3rd", "4th", "last"};
constexpr std::size_t kCityFields = 13;

std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// getline gives no part after a closing separator, so that empty part is added by hand: "a|b|"
// yields "a", "b" and "". An empty line yields no parts.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(line);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(Trim(part));
  if (!line.empty() && line.back() == separator) parts.push_back("");
  return parts;
}

template <std::size_t N>
bool CopyText(const std::string& text, char (&slot)[N]) {
  // One byte is kept for the NUL, so the 60-byte name takes 59 characters. A longer text is
  // refused, not cut, and leaves the slot as it was.
  if (text.size() >= N) return false;
  std::memset(slot, 0, N);
  std::memcpy(slot, text.data(), text.size());
  return true;
}

bool ReadNumber(const std::string& text, double* value) {
  // Without this test an empty field would pass as 0, since strtod would stop at once on the
  // closing NUL.
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

int IndexOf(const char* const* names, int count, const std::string& name) {
  for (int i = 0; i < count; ++i) {
    if (name == names[i]) return i;
  }
  return -1;
}

// "Mar last Sun 02:00" into a day-in-month change date.
bool ReadChange(const std::string& text, SystemDateTime* date) {
  // "Mar last Sun 02:00" gives month 3, day 5, dayOfWeek 0, hour 2 and minute 0. In such a rule
  // the day field holds the occurrence, with 5 for the last.
  std::vector<std::string> words;
  std::stringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  if (words.size() != 4) return false;
  int month = IndexOf(kMonths, 12, words[0]);
  int occurrence = IndexOf(kOccurrences, 5, words[1]);
  int weekday = IndexOf(kWeekdays, 7, words[2]);
  int hour = 0, minute = 0;
  char extra = 0;
  // The extra %c catches text after the minutes: "02:00x" converts three items instead of two and
  // is refused.
  if (month < 0 || occurrence < 0 || weekday < 0 ||
      std::sscanf(words[3].c_str(), "%d:%d%c", &hour, &minute, &extra) != 2 || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59)
    return false;
  *date = {};
  date->month = static_cast<std::uint16_t>(month + 1);
  date->dayOfWeek = static_cast<std::uint16_t>(weekday);
  date->day = static_cast<std::uint16_t>(occurrence + 1);
  date->hour = static_cast<std::uint16_t>(hour);
  date->minute = static_cast<std::uint16_t>(minute);
  return true;
}

bool ReadRule(const std::string& text, CityRecord* city) {
  if (text == "none") {
    city->ruleKind = kNoDaylightSaving;
    return true;
  }
  // The dash needs a blank on both sides. The change before it starts daylight saving time, the
  // one after it ends it.
  std::size_t dash = text.find(" - ");
  if (dash == std::string::npos) return false;
  city->ruleKind = kDayInMonthRule;
  return ReadChange(text.substr(0, dash), &city->timeZone.daylightDate) &&
         ReadChange(text.substr(dash + 3), &city->timeZone.standardDate);
}

// One city line into a record; an empty text names the failing field.
std::string ReadCity(const std::vector<std::string>& f, const std::map<std::string, int>& countries,
                     CityRecord* city) {
  *city = {};
  if (!CopyText(f[0], city->name) || f[0].empty()) return "city name";
  auto country = countries.find(f[1]);
  if (country == countries.end()) return "country";
  city->countryIndex = country->second;
  if (f[4] != "yes" && f[4] != "no") return "shown (yes or no)";
  city->shown = f[4] == "yes" ? 1 : 0;
  double bias = 0, latitude = 0, longitude = 0;
  if (!ReadNumber(f[2], &latitude) || latitude < -90 || latitude > 90) return "latitude";
  if (!ReadNumber(f[3], &longitude) || longitude < -180 || longitude > 180) return "longitude";
  city->latitude = latitude;  // (the record is packed: no pointers into it)
  city->longitude = longitude;
  // The bias is in minutes east of UTC and must be whole: 330 passes, 330.5 does not.
  if (!ReadNumber(f[5], &bias) || bias < -720 || bias > 840 || bias != static_cast<int>(bias))
    return "bias";
  city->timeZone.bias = static_cast<std::int32_t>(bias);
  if (!ReadRule(f[6], city)) return "daylight saving";
  if (!CopyText(f[7], city->population)) return "population";
  if (!CopyText(f[8], city->currency)) return "currency";
  if (!CopyText(f[9], city->language)) return "language";
  if (!CopyText(f[10], city->areaCode)) return "area code";
  if (!CopyText(f[11], city->countryCode)) return "country code";
  // A record marks a missing web address with a single blank, so an empty field is stored as one.
  if (!CopyText(f[12].empty() ? std::string(" ") : f[12], city->webAddress)) return "web address";
  city->timeZone.standardBias = kNormalStandardBias;
  city->timeZone.daylightBias = kNormalDaylightBias;
  // The working copies start out equal to the real position, and -1 marks a city not yet drawn.
  city->workLongitude = city->longitude;
  city->workLatitude = city->latitude;
  city->markX = -1;
  city->markY = -1;
  return "";
}

}  // namespace

bool ParseCityTable(const std::string& text, std::string* error) {
  std::map<std::string, int> countries;
  std::stringstream stream(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // text.
  for (int number = 1; std::getline(stream, line); ++number) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& what) {
      *error = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    if (line.rfind("country ", 0) == 0) {
      std::string name = Trim(line.substr(8));
      if (name.empty() || name.size() >= kCountrySlotSize) return fail("country name");
      // The count before the name is added is the index it will get, so this must come before
      // AddCountryName. A name given twice stops here and is not added again.
      if (!countries.emplace(name, GetCountryCount()).second) return fail("country twice");
      AddCountryName(name.c_str());
      continue;
    }
    std::vector<std::string> fields = Split(line, '|');
    while (fields.size() < kCityFields) fields.push_back("");
    if (fields.size() != kCityFields) return fail("more fields than a city has");
    CityRecord city;
    std::string wrong = ReadCity(fields, countries, &city);
    if (!wrong.empty()) return fail("cannot read the " + wrong);
    AddCity(city);
  }
  return true;
}
