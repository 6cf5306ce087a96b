#include "calendar/holiday_tables.h"

#include <algorithm>

#include "store/engine/database_paths.h"
#include "store/engine/dates.h"

namespace {

constexpr std::int32_t kHeaderSize = sizeof(HolidayFileHeader);
constexpr std::int32_t kCountrySize = sizeof(HolidayCountry);

// Reads count records of type T at the position, checking first that the file holds them.
template <typename T>
std::vector<T> ReadRecords(FileHandle file, std::int32_t position, std::int32_t count) {
  std::vector<T> records;
  std::int32_t length = GetFileLength(file);
  if (count <= 0 || position > length ||
      count > (length - position) / static_cast<std::int32_t>(sizeof(T)))
    return records;
  records.resize(static_cast<std::size_t>(count));
  std::int32_t bytes = count * static_cast<std::int32_t>(sizeof(T));
  if (SeekFile(file, position, kSeekStart) != position ||
      ReadFileBytes(file, records.data(), bytes) != bytes)
    records.clear();
  return records;
}

bool ReadHeaderOf(FileHandle file, HolidayFileHeader* header) {
  return SeekFile(file, 0, kSeekStart) == 0 &&
         ReadFileBytes(file, header, kHeaderSize) == kHeaderSize;
}

}  // namespace

int ReadHolidayHeader(HolidayFileHeader* header, HolidayFile which) {
  FileHandle file = OpenHolidayFile(which);
  if (file == kNoFile) return 0;
  bool read = ReadHeaderOf(file, header);
  CloseFile(file);
  return read ? 1 : 0;
}

std::vector<HolidayCountry> ReadCountryTable(HolidayFile which) {
  FileHandle file = OpenHolidayFile(which);
  if (file == kNoFile) return {};
  HolidayFileHeader header;
  std::vector<HolidayCountry> countries;
  if (ReadHeaderOf(file, &header))
    countries = ReadRecords<HolidayCountry>(file, kHeaderSize, header.countryCount);
  CloseFile(file);
  return countries;
}

bool WriteCountryTable(const std::vector<HolidayCountry>& countries, HolidayFile which) {
  FileHandle file = OpenHolidayFile(which);
  if (file == kNoFile) return false;
  HolidayFileHeader header;
  bool written = false;
  if (ReadHeaderOf(file, &header) && header.countryCount >= 0) {
    std::int32_t count = std::min(header.countryCount, static_cast<std::int32_t>(countries.size()));
    written = SeekFile(file, kHeaderSize, kSeekStart) == kHeaderSize &&
              (count == 0 || WriteFileBytes(file, countries.data(), count * kCountrySize) ==
                                 count * kCountrySize);
  }
  CloseFile(file);
  return written;
}

std::vector<HolidayRecord> ReadHolidayTable() {
  FileHandle file = OpenHolidayFile(HolidayFile::kProgram);
  if (file == kNoFile) return {};
  HolidayFileHeader header;
  std::vector<HolidayRecord> holidays;
  if (ReadHeaderOf(file, &header) && header.countryCount >= 0 &&
      header.countryCount <= (GetFileLength(file) - kHeaderSize) / kCountrySize)
    holidays = ReadRecords<HolidayRecord>(file, kHeaderSize + header.countryCount * kCountrySize,
                                          header.holidayCount);
  CloseFile(file);
  return holidays;
}

int CountSelectedCountries(const std::vector<HolidayCountry>& countries) {
  return static_cast<int>(std::count_if(countries.begin(), countries.end(),
                                        [](const HolidayCountry& c) { return c.marked == 1; }));
}

bool RefreshHolidayHeaderFile() {
  HolidayFileHeader program{}, database{};
  if (ReadHolidayHeader(&program, HolidayFile::kProgram) != 1 ||
      ReadHolidayHeader(&database, HolidayFile::kDatabase) != 1)
    return false;
  // The database's file holds the years cut to the calendar's range.
  program.firstYear = std::clamp(program.firstYear, kFirstIndexedYear, kLastIndexedYear);
  program.lastYear = std::clamp(program.lastYear, kFirstIndexedYear, kLastIndexedYear);
  if (program.countryCount == database.countryCount &&
      program.holidayCount == database.holidayCount && program.firstYear == database.firstYear &&
      program.lastYear == database.lastYear)
    return true;
  const std::vector<HolidayCountry> previous = ReadCountryTable(HolidayFile::kDatabase);
  if (!DeleteFileByName(MakeDatabasePath(kHolidayHeaderFileName))) return false;
  std::vector<HolidayCountry> countries = ReadCountryTable(HolidayFile::kDatabase);
  if (countries.empty()) return false;
  for (HolidayCountry& country : countries) {
    for (const HolidayCountry& old : previous) {
      if (old.country == country.country) country.marked = old.marked == 1 ? 1 : 0;
    }
  }
  return WriteCountryTable(countries, HolidayFile::kDatabase);
}
