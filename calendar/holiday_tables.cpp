/*
 * Reads the holiday files and rewrites the country marks. Both files start with a header whose
 * count says how many country records follow; in the program's file the holiday records come after
 * them. The table readers check the counts against the file's length and give back a whole table
 * or nothing. Writers change an image of the file in memory and hand it to ReplaceCountries.
 * RefreshHolidayHeaderFile compares the two headers and, when they differ, builds a new database
 * image and carries the marks over.
 */
#include "calendar/holiday_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/replace_file.h"

namespace {

constexpr std::int32_t kHeaderSize = sizeof(HolidayFileHeader);
constexpr std::int32_t kCountrySize = sizeof(HolidayCountry);

// Reads count records of type T at the position, checking first that the file holds them.
template <typename T>
std::vector<T> ReadRecords(FileHandle file, std::int32_t position, std::int32_t count) {
  std::vector<T> records;
  std::int32_t length = GetFileLength(file);
  // The count is held against the remaining length divided by the record size, since multiplying
  // first could overflow 32 bits. With 84 bytes left and 20-byte records 4 fit, so a count of 5
  // gives an empty result. Testing the position first keeps the difference from going negative.
  if (count <= 0 || position > length ||
      count > (length - position) / static_cast<std::int32_t>(sizeof(T)))
    return records;
  records.resize(static_cast<std::size_t>(count));
  std::int32_t bytes = count * static_cast<std::int32_t>(sizeof(T));
  // A short read drops what was already filled in, so a caller gets all the records or none.
  if (SeekFile(file, position, kSeekStart) != position ||
      ReadFileBytes(file, records.data(), bytes) != bytes)
    records.clear();
  return records;
}

bool ReadHeaderOf(FileHandle file, HolidayFileHeader* header) {
  return SeekFile(file, 0, kSeekStart) == 0 &&
         ReadFileBytes(file, header, kHeaderSize) == kHeaderSize;
}

// The file's path by which.
std::string HolidayFilePath(HolidayFile which) {
  return which == HolidayFile::kProgram ? MakeProgramPath(kHolidayFileName)
                                        : MakeDatabasePath(kHolidayHeaderFileName);
}

// Puts the countries (as many as the header counts, never more than there are) over the file's
// image and replaces the file with it whole: a crash leaves the old marks or the new ones.
bool ReplaceCountries(std::string image, const std::vector<HolidayCountry>& countries,
                      HolidayFile which) {
  HolidayFileHeader header{};
  if (image.size() < sizeof header) return false;
  std::memcpy(&header, image.data(), sizeof header);
  // Cast to size_t, a negative count would become huge and std::min would pick the whole vector.
  if (header.countryCount < 0) return false;
  const std::size_t count =
      std::min(static_cast<std::size_t>(header.countryCount), countries.size());
  // The size test above keeps this unsigned subtraction from wrapping round. Without room for all
  // count records the memcpy would write past the image's end.
  if ((image.size() - kHeaderSize) / kCountrySize < count) return false;
  if (count > 0) std::memcpy(image.data() + kHeaderSize, countries.data(), count * kCountrySize);
  return ReplaceFileContents(HolidayFilePath(which), image.data(),
                             static_cast<std::int32_t>(image.size()));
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
  // The lower bound of 0 keeps a negative length from turning into a huge string size.
  std::string image(static_cast<std::size_t>(std::max(0, GetFileLength(file))), '\0');
  const auto length = static_cast<std::int32_t>(image.size());
  const bool read = length >= kHeaderSize && ReadFileBytes(file, image.data(), length) == length;
  // The handle is closed before ReplaceCountries puts a new file at the same path.
  CloseFile(file);
  return read && ReplaceCountries(std::move(image), countries, which);
}

std::vector<HolidayRecord> ReadHolidayTable() {
  FileHandle file = OpenHolidayFile(HolidayFile::kProgram);
  if (file == kNoFile) return {};
  HolidayFileHeader header;
  std::vector<HolidayRecord> holidays;
  // The count is bounded before it is multiplied, so the position of the first holiday record
  // cannot overflow and stays inside the file.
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
  // Marks play no part in this comparison, so a user's changes to them cause no rebuild.
  if (program.countryCount == database.countryCount &&
      program.holidayCount == database.holidayCount && program.firstYear == database.firstYear &&
      program.lastYear == database.lastYear)
    return true;
  // The new file is made whole beside the old one, so that a crash keeps the user's marks.
  const std::vector<HolidayCountry> previous = ReadCountryTable(HolidayFile::kDatabase);
  std::string image;
  if (!MakeHolidayHeaderImage(&image)) return false;
  std::vector<HolidayCountry> countries((image.size() - kHeaderSize) / kCountrySize);
  if (countries.empty()) return false;
  std::memcpy(countries.data(), image.data() + kHeaderSize, countries.size() * kCountrySize);
  // Matching by number keeps the marks right when countries are added or change places. A country
  // without an earlier record keeps the mark the new image gave it.
  for (HolidayCountry& country : countries) {
    for (const HolidayCountry& old : previous) {
      if (old.country == country.country) country.marked = old.marked == 1 ? 1 : 0;
    }
  }
  return ReplaceCountries(std::move(image), countries, HolidayFile::kDatabase);
}
