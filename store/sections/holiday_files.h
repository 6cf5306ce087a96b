// The two holiday files. "holidays.dat" of the program folder is shipped with the program: a
// header, C country records and H holiday records. "holidays_header.dat" of the database
// folder holds the header and the country records with the user's marks; it is made from the
// first when it is missing, with every mark cleared. Both are opened without sharing, only for
// one operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_io.h"

#pragma pack(push, 1)
struct HolidayFileHeader {
  std::int32_t countryCount;
  std::int32_t holidayCount;
  std::int32_t firstYear;
  std::int32_t lastYear;
};
struct HolidayCountry {
  std::uint8_t marked;  // 1 when the user chose the country
  std::int32_t country;
  char name[50];
};
struct HolidayRecord {
  std::int32_t country;
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;
  char name[50];
};
#pragma pack(pop)
static_assert(sizeof(HolidayFileHeader) == 16);
static_assert(sizeof(HolidayCountry) == 55);
static_assert(offsetof(HolidayCountry, country) == 1);
static_assert(offsetof(HolidayCountry, name) == 5);
static_assert(sizeof(HolidayRecord) == 66);
static_assert(offsetof(HolidayRecord, name) == 16);

constexpr char kHolidayFileName[] = "holidays.dat";
constexpr char kHolidayHeaderFileName[] = "holidays_header.dat";

enum class HolidayFile { kProgram = 1, kDatabase = 2 };

// Opens one of the files for reading and writing without sharing; the database's file is made
// from the program's when it is missing. kNoFile when the file cannot be opened or made (a
// database file that could not be completed is removed again).
FileHandle OpenHolidayFile(HolidayFile which);

// The bytes of a new database file made from the program's: its header (the years within the
// calendar's range) and its countries, none marked. False when they cannot be read whole.
bool MakeHolidayHeaderImage(std::string* image);

// When the program's "holidays.dat" can be opened, makes sure the database has its
// "holidays_header.dat". A missing "holidays.dat" is not an error.
void EnsureHolidayFiles();
