// Builds "holidays.dat" from the readable holiday table:
//   holidaygen TABLE OUTPUT [FIRST-YEAR LAST-YEAR]
// The years default to the whole calendar range, 1994 to 2035.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "calendar/holiday_rules.h"
#include "store/engine/dates.h"

// Returns 2 for bad arguments and 1 when reading, parsing or writing fails. The table is parsed in
// full before the output is opened, so a faulty table leaves an existing output file as it was.
int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: holidaygen TABLE OUTPUT [FIRST-YEAR LAST-YEAR]\n";
    return 2;
  }
  // Text that is not a number becomes 0 in atoi, and the range check below then refuses it.
  int firstYear = argc == 5 ? std::atoi(argv[3]) : kFirstIndexedYear;
  int lastYear = argc == 5 ? std::atoi(argv[4]) : kLastIndexedYear;
  if (firstYear < kFirstIndexedYear || lastYear > kLastIndexedYear || firstYear > lastYear) {
    std::cerr << "holidaygen: the years must lie in " << kFirstIndexedYear << ".."
              << kLastIndexedYear << "\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "holidaygen: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  HolidayTable table;
  std::string error;
  if (!ParseHolidayTable(text.str(), &table, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::vector<char> bytes = BuildHolidayFile(table, firstYear, lastYear);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the stream has to be tested after it to catch a late
  // write error; a partly written file is then removed.
  out.close();
  if (!out) {
    std::cerr << "holidaygen: cannot write " << argv[2] << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
