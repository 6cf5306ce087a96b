/*
 * Checks the growing city and country tables and the file they are loaded from and saved to. Most
 * tests build an image in memory, write it to a temporary city.dat, load it and compare the tables
 * or the bytes saved back. The layout they rely on is a 4-byte country count, 50-byte country
 * slots, a 4-byte city count and 704-byte city records. The tables are shared state, and building
 * an image empties them, so an image has to be made before the load whose result is examined.
 */
#include "globe/city_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "globe/city_tables.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"

namespace {

// The years and biases differ from what loading puts there (2031, 0 and -60), so a test can tell
// that loading changed them. The name is copied unchecked and must fit its field.
CityRecord MakeCity(const char* name, int country) {
  CityRecord city = {};
  std::strcpy(city.name, name);
  city.countryIndex = country;
  city.latitude = 48.5;
  city.longitude = 2.25;
  city.ruleKind = kFixedDateRule;
  city.timeZone.standardDate.year = 1998;
  city.timeZone.daylightDate.year = 1998;
  city.timeZone.standardBias = 7;
  city.timeZone.daylightBias = 9;
  city.markX = -1;
  return city;
}

// A city file image of the countries and cities given.
std::vector<std::uint8_t> Image(const std::vector<std::string>& countries, int cities) {
  // Clears the tables before and after, so whatever a test had loaded is gone. Two countries and
  // three cities give 4 + 100 + 4 + 2112 = 2220 bytes.
  ClearCityTables();
  for (const std::string& name : countries) AddCountryName(name.c_str());
  for (int i = 0; i < cities; ++i) AddCity(MakeCity(("City " + std::to_string(i)).c_str(), 0));
  std::vector<std::uint8_t> image = BuildCityImage();
  ClearCityTables();
  return image;
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

LocalDateTime In2031() {
  return {2031, 5, 1, 12, 0, 0, 4};
}

class CityFileTest : public ::testing::Test {
 protected:
  // Loading stamps the current year into fixed-date rules, so the clock is pinned for the year
  // checks to hold.
  void SetUp() override { SetClockOverride(In2031); }
  void TearDown() override {
    SetClockOverride(nullptr);
    ClearCityTables();
  }
  TestFolder folder_{"cities"};
  // Built from folder_, which must therefore stay declared above it.
  std::string path_ = folder_.File("city.dat");
};

TEST_F(CityFileTest, TablesGrowInStepsAndKeepTheirRecords) {
  ClearCityTables();
  for (int i = 0; i < 200; ++i) AddCity(MakeCity(("C" + std::to_string(i)).c_str(), i % 3));
  // City capacity grows by 200: exactly 200 records still fit, and the next one makes it 400 with
  // the earlier records intact.
  EXPECT_EQ(GetCityCapacity(), 200);
  AddCity(MakeCity("The 201st", 0));
  EXPECT_EQ(GetCityCapacity(), 400);
  EXPECT_EQ(GetCityCount(), 201);
  EXPECT_STREQ(GetCity(0)->name, "C0");
  EXPECT_STREQ(GetCity(199)->name, "C199");
  EXPECT_STREQ(GetCity(200)->name, "The 201st");
  EXPECT_EQ(GetCity(201), nullptr);

  // Countries grow by 100, so the 101st name takes the capacity to 200. Each 60-letter name keeps
  // 49 letters and a NUL in its 50-byte slot.
  for (int i = 0; i < 101; ++i) AddCountryName(std::string(60, 'a' + i % 26).c_str());
  EXPECT_EQ(GetCountryCapacity(), 200);
  EXPECT_EQ(std::strlen(GetCountryName(100)), 49u) << "a name is cut to its slot";
  // Past the end a country name is an empty text, whereas GetCity returns null.
  EXPECT_STREQ(GetCountryName(101), "");
}

TEST_F(CityFileTest, SaveAndLoadRoundTripAndNormalise) {
  WriteWholeFile(path_, AsText(Image({"Afghanistan", "France"}, 3)));
  ASSERT_EQ(LoadCityFile(path_, {}), CityLoadResult::kLoaded);
  EXPECT_EQ(GetCurrentCity(), -1);
  ASSERT_EQ(GetCityCount(), 3);
  EXPECT_STREQ(GetCountryName(1), "France");
  const CityRecord* city = GetCity(2);
  EXPECT_EQ(city->workLongitude, 2.25) << "longitude first";
  EXPECT_EQ(city->workLatitude, 48.5);
  EXPECT_EQ(city->timeZone.standardDate.year, 2031) << "fixed dates take the current year";
  EXPECT_EQ(city->timeZone.daylightDate.year, 2031);
  EXPECT_EQ(city->timeZone.standardBias, 0);
  EXPECT_EQ(city->timeZone.daylightBias, -60);

  // GetCity hands out the table's own record, so this change reaches the next save.
  GetCity(1)->markX = 40;
  ASSERT_EQ(SaveCityFile(path_), CitySaveResult::kSaved);
  std::string saved = ReadWholeFile(path_);
  ASSERT_EQ(saved.size(), 4 + 2 * 50 + 4 + 3 * 704u);
  CityRecord stored;
  // Cities start at 4 + 2 x 50 + 4 = 108, so 108 + 704 is the record of city 1. It is copied out
  // because a byte offset in a string need not be aligned for the struct.
  std::memcpy(&stored, saved.data() + 108 + 704, sizeof stored);
  EXPECT_EQ(stored.markX, 40);
  EXPECT_EQ(stored.timeZone.daylightDate.year, 2031);
}

TEST_F(CityFileTest, AMissingFileIsMadeFromTheBuiltInCopy) {
  std::vector<std::uint8_t> builtIn = Image({"Egypt"}, 2);
  ASSERT_EQ(LoadCityFile(path_, builtIn), CityLoadResult::kLoaded);
  EXPECT_EQ(ReadWholeFile(path_), AsText(builtIn)) << "byte for byte";
  EXPECT_EQ(GetCityCount(), 2);

  // Just the two zero counts, 8 bytes. An existing file is used even when it holds nothing; the
  // built-in copy does not replace it.
  std::vector<std::uint8_t> empty = Image({}, 0);
  WriteWholeFile(path_, AsText(empty));
  EXPECT_EQ(LoadCityFile(path_, builtIn), CityLoadResult::kLoaded);
  EXPECT_EQ(GetCityCount(), 0) << "zero cities and countries load into empty tables";
  EXPECT_EQ(GetCountryCount(), 0);
}

TEST_F(CityFileTest, AFileThatCannotBeMadeLeavesEmptyTables) {
  std::string inMissingFolder = folder_.File("gone/city.dat");
  WriteWholeFile(path_, AsText(Image({"Egypt"}, 2)));
  ASSERT_EQ(LoadCityFile(path_, {}), CityLoadResult::kLoaded);
  EXPECT_EQ(LoadCityFile(inMissingFolder, Image({"Egypt"}, 1)), CityLoadResult::kUnavailable);
  EXPECT_EQ(GetCityCount(), 0);
  EXPECT_EQ(GetCountryCount(), 0);
  // The refusal comes from the failed load, not from the path: after a good load the same path
  // gives kCannotOpen below.
  EXPECT_EQ(SaveCityFile(inMissingFolder), CitySaveResult::kNotLoaded) << "no empty table saved";
  WriteWholeFile(path_, AsText(Image({"Egypt"}, 2)));
  ASSERT_EQ(LoadCityFile(path_, {}), CityLoadResult::kLoaded);
  EXPECT_EQ(SaveCityFile(inMissingFolder), CitySaveResult::kCannotOpen);
}

// A save cut short leaves the file it replaces, and a table that did not load whole is never
// written back over the file it came from.
TEST_F(CityFileTest, TheFileIsReplacedWholeOrNotAtAll) {
  const std::vector<std::uint8_t> good = Image({"Chile", "Peru"}, 3);
  WriteWholeFile(path_, AsText(good));
  ASSERT_EQ(LoadCityFile(path_, {}), CityLoadResult::kLoaded);
  AddCity(MakeCity("Lima", 1));
  // Taken before the failing save, so the retry also proves that the failure left the tables
  // unchanged.
  const std::vector<std::uint8_t> changed = BuildCityImage();
  ArmFileFault(2, FaultMode::FailOperation);  // the write of the new file
  EXPECT_EQ(SaveCityFile(path_), CitySaveResult::kShortWrite);
  DisarmFileFault();
  EXPECT_EQ(ReadWholeFile(path_), AsText(good));
  // The new contents go to a ".new" file first, and a failed write must not leave it behind.
  EXPECT_FALSE(NameExists(path_ + ".new"));
  ASSERT_EQ(SaveCityFile(path_), CitySaveResult::kSaved);
  EXPECT_EQ(ReadWholeFile(path_), AsText(changed));

  // Ten bytes short, so the third city is incomplete. The refusal to save holds even after another
  // city is added in memory, and the cut file stays as it was.
  const std::string cut = AsText(good).substr(0, good.size() - 10);
  WriteWholeFile(path_, cut);
  ASSERT_EQ(LoadCityFile(path_, {}), CityLoadResult::kShortRead);
  AddCity(MakeCity("Lima", 1));
  EXPECT_EQ(SaveCityFile(path_), CitySaveResult::kNotLoaded);
  EXPECT_EQ(ReadWholeFile(path_), cut);
}

TEST_F(CityFileTest, DamagedFilesAreCutAtTheDamage) {
  std::vector<std::uint8_t> good = Image({"Chile", "Peru"}, 3);
  // Takes the image by value, so good stays whole for the other cases. The country count is at 0
  // and, with two countries, the city count at 4 + 2 x 50 = 104.
  auto withCount = [](std::vector<std::uint8_t> image, std::size_t at, std::int32_t count) {
    std::memcpy(image.data() + at, &count, sizeof count);
    return image;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> image;
    CityLoadResult result;
    int countries, cities;
  };
  // A country count beyond the file reads the slots that fit, and then no cities.
  const int slotsInFile = static_cast<int>((good.size() - 4) / 50);
  // For the false country count, (2220 - 4) / 50 gives 44 slots, which swallow the city data. A
  // false city count still yields the three whole records, and a negative count yields no entries;
  // both report a short read.
  const Case cases[] = {
      {"whole", good, CityLoadResult::kLoaded, 2, 3},
      {"empty file", {}, CityLoadResult::kShortRead, 0, 0},
      {"cut inside the last city", std::vector<std::uint8_t>(good.begin(), good.end() - 10),
       CityLoadResult::kShortRead, 2, 2},
      {"cut before the city count", std::vector<std::uint8_t>(good.begin(), good.begin() + 104),
       CityLoadResult::kShortRead, 2, 0},
      {"country count lies", withCount(good, 0, 1000000), CityLoadResult::kShortRead, slotsInFile,
       0},
      {"negative country count", withCount(good, 0, -5), CityLoadResult::kShortRead, 0, 0},
      {"city count lies", withCount(good, 104, 0x7FFFFFFF), CityLoadResult::kShortRead, 2, 3},
      {"negative city count", withCount(good, 104, -1), CityLoadResult::kShortRead, 2, 0},
  };
  // The cases run on the same tables without clearing them, so each load must replace what the
  // previous one left.
  for (const Case& c : cases) {
    WriteWholeFile(path_, AsText(c.image));
    EXPECT_EQ(LoadCityFile(path_, {}), c.result) << c.what;
    EXPECT_EQ(GetCountryCount(), c.countries) << c.what;
    EXPECT_EQ(GetCityCount(), c.cities) << c.what;
  }
}

TEST_F(CityFileTest, TextsEndInsideTheirSlotsAndCountryIndexesAreChecked) {
  ClearCityTables();
  AddCountryName("Peru");
  // Index 5 is out of range with a single country, as is -2 below; loading turns both into -1, for
  // which the country name is empty.
  CityRecord lying = MakeCity("x", 5);
  // Filled to the last byte, the texts have no NUL. Loading ends them inside their fields, leaving
  // 59 and 255 characters.
  std::memset(lying.name, 'N', sizeof lying.name);
  std::memset(lying.webAddress, 'w', sizeof lying.webAddress);
  AddCity(lying);
  AddCity(MakeCity("Lima, Peru", 0));
  AddCity(MakeCity("Nowhere", -2));
  std::vector<std::uint8_t> image = BuildCityImage();
  // Patched in the image because AddCountryName cuts a name to its slot. Offset 4 is the first
  // slot, right after the count.
  std::memset(image.data() + 4, 'P', 50);  // the country slot without its NUL
  WriteWholeFile(path_, AsText(image));

  ASSERT_EQ(LoadCityFile(path_, {}), CityLoadResult::kLoaded);
  EXPECT_EQ(std::strlen(GetCountryName(0)), 49u);
  EXPECT_EQ(std::strlen(GetCity(0)->name), 59u);
  EXPECT_EQ(std::strlen(GetCity(0)->webAddress), 255u);
  EXPECT_EQ(GetCity(0)->countryIndex, -1);
  EXPECT_STREQ(GetCityCountryName(0), "");
  EXPECT_EQ(GetCity(1)->countryIndex, 0);
  EXPECT_EQ(GetCity(2)->countryIndex, -1);
}

}  // namespace
