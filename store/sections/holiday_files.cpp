#include "store/sections/holiday_files.h"

#include <vector>

#include "store/engine/database_paths.h"
#include "store/engine/open_or_create.h"

namespace {

constexpr std::int32_t kHeaderSize = sizeof(HolidayFileHeader);
constexpr std::int32_t kCountrySize = sizeof(HolidayCountry);

// The header and the country records of the program's file with every mark cleared; false
// when they cannot be read whole or the header does not fit the file.
bool ReadCountryImage(std::vector<HolidayCountry>* countries, HolidayFileHeader* header) {
  FileHandle file = OpenHolidayFile(HolidayFile::kProgram);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  bool ok = ReadFileBytes(file, header, kHeaderSize) == kHeaderSize && header->countryCount >= 0 &&
            header->countryCount <= (length - kHeaderSize) / kCountrySize;
  if (ok) {
    countries->resize(static_cast<std::size_t>(header->countryCount));
    std::int32_t bytes = header->countryCount * kCountrySize;
    ok = bytes == 0 || ReadFileBytes(file, countries->data(), bytes) == bytes;
  }
  CloseFile(file);
  for (HolidayCountry& country : *countries) country.marked = 0;
  return ok;
}

// Fills a new, empty database file from the program's file.
bool FillHeaderFile(FileHandle file) {
  HolidayFileHeader header{};
  std::vector<HolidayCountry> countries;
  if (!ReadCountryImage(&countries, &header)) return false;
  std::int32_t bytes = header.countryCount * kCountrySize;
  return WriteFileBytes(file, &header, kHeaderSize) == kHeaderSize &&
         (bytes == 0 || WriteFileBytes(file, countries.data(), bytes) == bytes);
}

}  // namespace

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
      if (FillHeaderFile(file) && SeekFile(file, 0, kSeekStart) == 0) return file;
      CloseFile(file);
      DeleteFileByName(path);
      return kNoFile;
    default:
      return kNoFile;
  }
}

void EnsureHolidayFiles() {
  FileHandle program = OpenHolidayFile(HolidayFile::kProgram);
  if (program == kNoFile) return;
  CloseFile(program);
  FileHandle database = OpenHolidayFile(HolidayFile::kDatabase);
  if (database != kNoFile) CloseFile(database);
}
