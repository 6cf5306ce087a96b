// Builds the program's built-in "city.dat" from the readable city table:
//   citygen TABLE OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "globe/city_file.h"
#include "globe/city_table_text.h"
#include "globe/city_tables.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: citygen TABLE OUTPUT\n";
    return 2;
  }
  // Binary mode hands the parser the file's bytes with their line ends unchanged.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "citygen: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  // The tables are shared state: the parser takes no table argument and BuildCityImage reads what
  // is there, so they are emptied first.
  ClearCityTables();
  if (!ParseCityTable(text.str(), &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::vector<std::uint8_t> image = BuildCityImage();
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
  out.close();
  // Tested after close, because buffered bytes may fail only when flushed. One test covers a
  // failed open, write or close, and the partial output is then removed.
  if (!out) {
    std::cerr << "citygen: cannot write " << argv[2] << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
