// The readable city table from which the program's built-in "city.dat" is made
// (resources/globe/cities.txt): "country NAME" lines in table order, then one city a line,
//   name | country | latitude | longitude | yes/no (shown on the globe) | bias | daylight saving
//   | population | currency | language | area code | country code | web address
// with daylight saving "none" or "Mar last Sun 02:00 - Oct last Sun 02:00" (its beginning and
// its end in local standard time; the occurrence 1st, 2nd, 3rd, 4th or last). Blank lines and
// lines starting with '#' are skipped.
#pragma once

#include <string>

// Appends the table's countries and cities to the city tables. False with a message naming
// the line when a line does not fit the form (a text too long for its slot, an unknown
// country, a number or rule that cannot be read).
bool ParseCityTable(const std::string& text, std::string* error);
