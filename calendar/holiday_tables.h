// Reading the holiday files for the holidays dialog and the calendar store: the header and the
// country table of either file (the database's "holidays_header.dat" holds the user's marks),
// and the holiday table of the program's "holidays.dat". Each opens its file for the one
// operation.
#pragma once

#include <vector>

#include "store/sections/holiday_files.h"

// 1 when all 16 header bytes were read, else 0.
int ReadHolidayHeader(HolidayFileHeader* header, HolidayFile which);
// The country records of that file (its header's count); empty when there are none or they
// cannot be read whole.
std::vector<HolidayCountry> ReadCountryTable(HolidayFile which);
// Writes the country records back at their place (as many as the file's header counts, and
// never more than the table holds); true when all were written.
bool WriteCountryTable(const std::vector<HolidayCountry>& countries, HolidayFile which);
// The holiday records of "holidays.dat"; empty when they cannot be read whole.
std::vector<HolidayRecord> ReadHolidayTable();
// The number of marked countries.
int CountSelectedCountries(const std::vector<HolidayCountry>& countries);
// A database file made from another "holidays.dat" (other counts or years) no longer describes
// the holiday table: it is made again from the program's file, each country keeping its mark by
// country number. True when the database's file now matches the program's.
bool RefreshHolidayHeaderFile();
