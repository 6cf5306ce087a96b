/*
 * Sets the marked flag of chosen countries in the holiday database file. The header and the whole
 * country table are read into memory, the first field of each section line is looked up as a
 * country number, and the table is written back in one go. A line that matches no country returns
 * before that write, so no mark reaches the file.
 */
#include "sample/holidays_sample.h"

#include <cstdlib>
#include <vector>

#include "store/sections/holiday_files.h"

namespace {

constexpr std::int32_t kHeaderSize = sizeof(HolidayFileHeader);
constexpr std::int32_t kCountrySize = sizeof(HolidayCountry);

}  // namespace

bool AddHolidaysSample(const SampleSection& section, std::string* error) {
  FileHandle file = OpenHolidayFile(HolidayFile::kDatabase);
  if (file == kNoFile) {
    *error = "no holidays_header.dat: the program folder needs holidays.dat";
    return false;
  }
  HolidayFileHeader header{};
  std::vector<HolidayCountry> countries;
  // Dividing the file's remaining bytes bounds the count before it sizes the vector, without a
  // product that could overflow.
  bool ok = ReadFileBytes(file, &header, kHeaderSize) == kHeaderSize && header.countryCount > 0 &&
            header.countryCount <= (GetFileLength(file) - kHeaderSize) / kCountrySize;
  if (ok) {
    countries.resize(static_cast<std::size_t>(header.countryCount));
    ok = ReadFileBytes(file, countries.data(), header.countryCount * kCountrySize) ==
         header.countryCount * kCountrySize;
  }
  for (const SampleLine& line : section.lines) {
    if (!ok) break;
    const std::int32_t number = std::atoi(line.fields.empty() ? "" : line.fields[0].c_str());
    bool found = false;
    for (HolidayCountry& country : countries) {
      // Marks are only ever set here, so countries already marked stay so.
      if (country.country == number) country.marked = 1, found = true;
    }
    if (!found) {
      *error = "line " + std::to_string(line.number) + ": no such holiday country";
      CloseFile(file);
      return false;
    }
  }
  // Reading moved the position past the table, so the write must first return to the first
  // country.
  ok = ok && SeekFile(file, kHeaderSize, kSeekStart) == kHeaderSize &&
       WriteFileBytes(file, countries.data(), header.countryCount * kCountrySize) ==
           header.countryCount * kCountrySize;
  CloseFile(file);
  if (!ok) *error = "holidays_header.dat cannot be read or written";
  return ok;
}
