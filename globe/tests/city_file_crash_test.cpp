// Crash sweep over "city.dat": made from the built-in cities when it is missing, a city added
// and saved, a city renamed and saved. After a crash (or a power loss) at any file operation the
// next start reads the cities of before the step or of after it, every record whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "globe/city_file.h"
#include "globe/city_tables.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/step_sweep.h"

namespace {

CityRecord MakeNorwegianCity(const char* name, int country) {
  CityRecord city = {};
  std::strcpy(city.name, name);
  city.countryIndex = country;
  city.latitude = 59.5;
  city.longitude = 10.75;
  city.markX = -1;
  return city;
}

std::vector<std::uint8_t> BuiltIn() {
  ClearCityTables();
  AddCountryName("Norway");
  AddCountryName("Chile");
  for (const char* name : {"Bergen", "Oslo", "Valparaiso"}) AddCity(MakeNorwegianCity(name, 0));
  std::vector<std::uint8_t> image = BuildCityImage();
  ClearCityTables();
  return image;
}

std::string Path(const std::string& folder) {
  return JoinPath(folder, kCityFileName);
}

// What the next start reads. The tables of the work go on as they were.
std::string ReadCities(const std::string& folder) {
  const std::vector<std::uint8_t> held = BuildCityImage();
  const CityLoadResult loaded = LoadCityFile(Path(folder), BuiltIn());
  std::string state = loaded == CityLoadResult::kLoaded      ? "whole\n"
                      : loaded == CityLoadResult::kShortRead ? "damaged\n"
                                                             : "unavailable\n";
  for (int i = 0; i < GetCityCount(); ++i)
    state += std::string(GetCity(i)->name) + " in " + GetCityCountryName(i) + "\n";
  ClearCityTables();
  ReadCityImage(held.data(), held.size());
  return state;
}

LocalDateTime FirstOfMay2031() {
  return {2031, 5, 1, 12, 0, 0, 4};
}

TEST(CityFileCrash, TheCityFileIsOldOrNewWholeAfterACrash) {
  SetClockOverride(FirstOfMay2031);
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    StepSweep sweep;
    sweep.name = "city file";
    sweep.maxPoints = 60;
    sweep.model = model;
    sweep.start = [](const std::string&) { ClearCityTables(); };
    sweep.steps = {
        [](const std::string& folder) {
          return LoadCityFile(Path(folder), BuiltIn()) == CityLoadResult::kLoaded;
        },
        [](const std::string& folder) {
          AddCity(MakeNorwegianCity("Tromso", 0));
          return SaveCityFile(Path(folder)) == CitySaveResult::kSaved;
        },
        [](const std::string& folder) {
          std::strcpy(GetCity(0)->name, "Bergen harbour");
          return SaveCityFile(Path(folder)) == CitySaveResult::kSaved;
        },
    };
    sweep.state = ReadCities;
    sweep.drop = ClearCityTables;
    EXPECT_GE(SweepSteps(sweep).crashPoints, 10);
  }
  SetClockOverride(nullptr);
}

}  // namespace
