// Fuzz target of the city file "city.dat": the input is loaded as the database's city file,
// every city's local time and country are read, and the tables are saved again.
#include <cstdint>
#include <string>
#include <string_view>

#include "globe/city_file.h"
#include "globe/city_tables.h"
#include "globe/world_time.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzFolder() + "/city.dat";
  WriteFuzzFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  LoadCityFile(path, {});
  SystemDateTime utc = {};
  utc.year = 2024;
  utc.month = 3;
  utc.day = 31;
  utc.hour = 1;
  for (int i = 0; i < GetCityCount(); ++i) {
    CityLocalTimeAt(*GetCity(i), utc);
    GetCityCountryName(i);
  }
  SaveCityFile(path);
  ClearCityTables();
  return 0;
}
