/*
 * Opens the two holiday files and builds the database's one from the program's. OpenHolidayFile
 * creates a missing database file and fills it with the image from MakeHolidayHeaderImage, which
 * in turn opens the program's file through OpenHolidayFile again. As the files are opened without
 * sharing, the program's file must be closed before the database's is asked for.
 */
#include "store/sections/holiday_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/open_or_create.h"

namespace {

constexpr std::int32_t kHeaderSize = sizeof(HolidayFileHeader);
constexpr std::int32_t kCountrySize = sizeof(HolidayCountry);
constexpr std::int32_t kHolidaySize = sizeof(HolidayRecord);

// Both counts fit the records the file holds after its header.
bool CountsFit(const HolidayFileHeader& header, std::int32_t length) {
  // The sums are made in 64 bits, so huge counts from a damaged file cannot wrap round. Two
  // countries and three holidays need 2 * 55 + 3 * 66 = 308 bytes after the 16 of the header.
  std::int64_t records = std::int64_t{length} - kHeaderSize;
  return header.countryCount >= 0 && header.holidayCount >= 0 &&
         std::int64_t{header.countryCount} * kCountrySize +
                 std::int64_t{header.holidayCount} * kHolidaySize <=
             records;
}

// The header and the country records of the program's file with every mark cleared and the
// years within the calendar's range; false when they cannot be read whole or the counts do not
// fit the file.
bool ReadCountryImage(std::vector<HolidayCountry>* countries, HolidayFileHeader* header) {
  FileHandle file = OpenHolidayFile(HolidayFile::kProgram);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  bool ok = ReadFileBytes(file, header, kHeaderSize) == kHeaderSize && CountsFit(*header, length);
  header->firstYear = std::clamp(header->firstYear, kFirstIndexedYear, kLastIndexedYear);
  header->lastYear = std::clamp(header->lastYear, kFirstIndexedYear, kLastIndexedYear);
  if (ok) {
    countries->resize(static_cast<std::size_t>(header->countryCount));
    // This product cannot overflow: CountsFit has already shown that it is no larger than the
    // file.
    std::int32_t bytes = header->countryCount * kCountrySize;
    ok = bytes == 0 || ReadFileBytes(file, countries->data(), bytes) == bytes;
  }
  CloseFile(file);
  for (HolidayCountry& country : *countries) country.marked = 0;
  return ok;
}

// Fills a new, empty database file from the program's file.
bool FillHeaderFile(FileHandle file) {
  std::string image;
  if (!MakeHolidayHeaderImage(&image)) return false;
  const auto bytes = static_cast<std::int32_t>(image.size());
  return WriteFileBytes(file, image.data(), bytes) == bytes;
}

}  // namespace

bool MakeHolidayHeaderImage(std::string* image) {
  HolidayFileHeader header{};
  std::vector<HolidayCountry> countries;
  if (!ReadCountryImage(&countries, &header)) return false;
  // The header keeps the program file's holidayCount, although no holiday records follow it in the
  // image.
  image->assign(reinterpret_cast<const char*>(&header), kHeaderSize);
  image->append(reinterpret_cast<const char*>(countries.data()),
                countries.size() * sizeof(HolidayCountry));
  return true;
}

FileHandle OpenHolidayFile(HolidayFile which) {
  if (which == HolidayFile::kProgram) {
    return OpenExistingFile(MakeProgramPath(kHolidayFileName), kAccessReadWrite, kShareNone);
  }
  std::string path = MakeDatabasePath(kHolidayHeaderFileName);
  FileHandle file = kNoFile;
  switch (OpenOrCreateFile(path, &file)) {
    case OpenOrCreateResult::kOpened:
      return file;
    case OpenOrCreateResult::kCreated:
      // Filling leaves the file position at the end. The seek lets the caller read from the header
      // on, just as with a file that existed before.
      if (FillHeaderFile(file) && SeekFile(file, 0, kSeekStart) == 0) return file;
      CloseFile(file);
      // A partly filled file left behind would be opened as an existing one next time and never be
      // filled again.
      DeleteFileByName(path);
      return kNoFile;
    default:
      return kNoFile;
  }
}

void EnsureHolidayFiles() {
  FileHandle program = OpenHolidayFile(HolidayFile::kProgram);
  if (program == kNoFile) return;
  // Closed first, because making the database file opens the program's file again, and that would
  // fail while this unshared handle is held.
  CloseFile(program);
  FileHandle database = OpenHolidayFile(HolidayFile::kDatabase);
  if (database != kNoFile) CloseFile(database);
}
