#include "globe/city_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "globe/city_tables.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/replace_file.h"

namespace {

// Whether the tables hold the whole city file: only then may they replace it.
bool g_loadedWhole = false;

constexpr std::size_t kCountSize = sizeof(std::int32_t);

std::int32_t ReadCount(const std::uint8_t* data) {
  std::int32_t value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

template <std::size_t N>
void EndText(char (&text)[N]) {
  text[N - 1] = '\0';
}

// The texts of a record read from a file end inside their slots, and its country index names
// a slot or none.
void CleanCity(CityRecord* city, int countryCount) {
  EndText(city->name);
  EndText(city->population);
  EndText(city->currency);
  EndText(city->language);
  EndText(city->areaCode);
  EndText(city->countryCode);
  EndText(city->webAddress);
  EndText(city->timeZone.standardName);
  EndText(city->timeZone.daylightName);
  if (city->countryIndex < 0 || city->countryIndex >= countryCount) city->countryIndex = -1;
}

// Everything the file holds; false when it cannot be opened. A failing read keeps what came
// before it.
bool ReadFileImage(const std::string& path, std::vector<std::uint8_t>* bytes) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  bytes->clear();
  std::uint8_t buffer[16384];
  for (;;) {
    std::int32_t got = ReadFileBytes(file, buffer, static_cast<std::int32_t>(sizeof buffer));
    if (got <= 0) break;
    bytes->insert(bytes->end(), buffer, buffer + got);
  }
  CloseFile(file);
  return true;
}

}  // namespace

std::string GetCityFilePath() {
  return MakeDatabasePath(kCityFileName);
}

bool ReadCityImage(const std::uint8_t* data, std::size_t size) {
  if (size < kCountSize) return false;
  std::int32_t countries = ReadCount(data);
  if (countries < 0) return false;
  std::size_t at = kCountSize;
  std::size_t fit = (size - at) / kCountrySlotSize;
  std::size_t take = std::min(static_cast<std::size_t>(countries), fit);
  for (std::size_t i = 0; i < take; ++i, at += kCountrySlotSize) {
    char slot[kCountrySlotSize];
    std::memcpy(slot, data + at, kCountrySlotSize);
    slot[kCountrySlotSize - 1] = '\0';
    AddCountryName(slot);
  }
  if (take < static_cast<std::size_t>(countries)) return false;

  if (size - at < kCountSize) return false;
  std::int32_t cities = ReadCount(data + at);
  at += kCountSize;
  if (cities < 0) return false;
  fit = (size - at) / sizeof(CityRecord);
  take = std::min(static_cast<std::size_t>(cities), fit);
  for (std::size_t i = 0; i < take; ++i, at += sizeof(CityRecord)) {
    CityRecord city;
    std::memcpy(&city, data + at, sizeof city);
    CleanCity(&city, countries);
    AddCity(city);
  }
  return take == static_cast<std::size_t>(cities);
}

std::vector<std::uint8_t> BuildCityImage() {
  std::vector<std::uint8_t> image;
  auto append = [&image](const void* bytes, std::size_t size) {
    auto* from = static_cast<const std::uint8_t*>(bytes);
    image.insert(image.end(), from, from + size);
  };
  std::int32_t countries = GetCountryCount();
  append(&countries, sizeof countries);
  for (int i = 0; i < countries; ++i) {
    char slot[kCountrySlotSize] = {};
    const std::string_view name = GetCountryName(i);  // kept zero-ended
    std::memcpy(slot, name.data(), std::min(name.size(), kCountrySlotSize - 1));
    append(slot, sizeof slot);
  }
  std::int32_t cities = GetCityCount();
  append(&cities, sizeof cities);
  for (int i = 0; i < cities; ++i) append(GetCity(i), sizeof(CityRecord));
  return image;
}

CityLoadResult LoadCityFile(const std::string& path, const std::vector<std::uint8_t>& builtIn) {
  ClearCityTables();
  g_loadedWhole = false;
  std::vector<std::uint8_t> bytes;
  bool opened = ReadFileImage(path, &bytes);
  // Only a missing file is recreated: one that exists but cannot be opened keeps its data.
  // Made beside and put in place whole: a crash never leaves a part of the built-in cities.
  if (!opened && !NameExists(path) &&
      ReplaceFileContents(path, builtIn.data(), static_cast<std::int32_t>(builtIn.size())))
    opened = ReadFileImage(path, &bytes);
  if (!opened) return CityLoadResult::kUnavailable;
  bool complete = ReadCityImage(bytes.data(), bytes.size());
  NormalizeCities();
  g_loadedWhole = complete;
  return complete ? CityLoadResult::kLoaded : CityLoadResult::kShortRead;
}

CitySaveResult SaveCityFile(const std::string& path) {
  if (!g_loadedWhole) return CitySaveResult::kNotLoaded;
  // Written beside the file and put in its place whole: a crash while saving leaves the old
  // file, never an empty or half-written one.
  const std::string fresh = path + ".new";
  FileHandle file = CreateNewFile(fresh);
  if (file == kNoFile) return CitySaveResult::kCannotOpen;
  std::vector<std::uint8_t> image = BuildCityImage();
  auto size = static_cast<std::int32_t>(image.size());
  bool written = WriteFileBytes(file, image.data(), size) == size && FlushIfSafe(file, 1) == 1;
  written = CloseFile(file) != 0 && written;
  if (written && RenameFileByName(fresh, path)) return CitySaveResult::kSaved;
  DeleteFileByName(fresh);
  return CitySaveResult::kShortWrite;
}
