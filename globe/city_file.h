// The city file "city.dat" of the database folder: an int32 country count, the 50-byte
// country slots, an int32 city count and the 704-byte city records, little-endian, no header.
// Loading replaces the tables of city_tables.h; the ui layer shows what went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr const char kCityFileName[] = "city.dat";

// The database folder's city file.
std::string GetCityFilePath();

enum class CityLoadResult {
  kLoaded,
  kShortRead,   // damaged: the tables keep what was read before the damage
  kUnavailable  // neither opened nor recreated: the tables are empty
};

// Reads the city file into the tables (the current city becomes none) and normalises them. A
// missing file is first written from builtIn byte for byte, beside it and then put in its place.
// Counts are checked against the file's size, every text is cut at its slot's last byte, and a
// country index that names no slot becomes -1.
CityLoadResult LoadCityFile(const std::string& path, const std::vector<std::uint8_t>& builtIn);

// Appends the countries and cities of a city file image to the tables; false when the image
// is damaged (a count that is negative or larger than the bytes that follow), with what came
// before the damage appended.
bool ReadCityImage(const std::uint8_t* data, std::size_t size);
// The tables as a city file image.
std::vector<std::uint8_t> BuildCityImage();

enum class CitySaveResult {
  kSaved,
  kCannotOpen,  // nothing written
  kShortWrite,  // not saved; the file is as it was
  kNotLoaded    // the tables did not load whole: writing them would lose what the file holds
};
// Writes the tables beside the file and puts them in its place, so that the file is always
// either the old one or the new one whole.
CitySaveResult SaveCityFile(const std::string& path);
