// The holiday countries the sample database has chosen.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Marks the countries of the [Holidays] section in the database's "holidays_header.dat" (made
// from the program folder's "holidays.dat"); false with a message when that file is missing or
// a line names no country of it.
bool AddHolidaysSample(const SampleSection& section, std::string* error);
