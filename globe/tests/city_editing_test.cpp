/*
 * Checks the text rules behind editing a city: how names lose and regain their country, which
 * population texts are accepted, and how the facts text is laid out. The last test uses the shared
 * city tables and clears them before and after.
 */
#include "globe/city_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "globe/city_tables.h"

namespace {

TEST(CityEditingTest, NamesAreShownWithoutTheCountryAndStoredWithIt) {
  CityRecord city = {};
  struct Case {
    const char* stored;
    const char* shown;
  } shown[] = {{"Springfield, Utopia", "Springfield"},
               {"Washington, D.C. , United States", "Washington, D.C."},
               {"Nowhere", "Nowhere"},
               {"", ""}};
  // The cut is at the last comma, so "Washington, D.C." keeps its own, and the blank left before
  // the cut goes too.
  for (const Case& c : shown) {
    SetCityField(city.name, c.stored);
    EXPECT_EQ(EditableCityName(city), c.shown) << c.stored;
  }

  EXPECT_EQ(TrimCityName("Springfield  "), "Springfield");
  EXPECT_EQ(TrimCityName("   "), "") << "blanks alone are no name";
  EXPECT_EQ(StoredCityName("Springfield", "Utopia"), "Springfield, Utopia");
  std::string longName(58, 'x');
  // 58 letters and the comma fill all 59 places, so the blank and the country are lost.
  std::string stored = StoredCityName(longName, "Utopia");
  EXPECT_EQ(stored.size(), kStoredCityNameLength);
  EXPECT_EQ(stored, longName + ",");
  SetCityField(city.name, std::string(80, 'y'));
  EXPECT_EQ(GetCityField(city.name), std::string(59, 'y')) << "the field keeps its NUL";
}

TEST(CityEditingTest, APopulationMustBeginWithAWholeNumber) {
  struct Case {
    const char* typed;
    bool accepted;
  } cases[] = {{"5000 people", true}, {"about 5000", false}, {"", false},
               {"  12", true},        {"-5", false},         {"1.2 million", true}};
  // Leading blanks are skipped but a sign is refused; "1.2 million" passes on its leading 1.
  for (const Case& c : cases) EXPECT_EQ(BeginsWithWholeNumber(c.typed), c.accepted) << c.typed;
}

TEST(CityEditingTest, TheFactsTextNamesEveryField) {
  ClearCityTables();
  AddCountryName("Utopia");
  // The zeroed countryIndex selects Utopia, the first country added.
  CityRecord city = {};
  SetCityField(city.name, "Springfield, Utopia");
  SetCityField(city.currency, "Dollar");
  SetCityField(city.population, "30000");
  SetCityField(city.language, "English");
  SetCityField(city.areaCode, "217");
  SetCityField(city.countryCode, "1");
  SetCityField(city.webAddress, " ");
  AddCity(city);
  EXPECT_EQ(
      CityFactsText(*GetCity(0)),
      "Name: Springfield, Utopia\r\nCountry: Utopia\r\nCurrency: Dollar\r\nPopulation: "
      "30000\r\nLanguage: English\r\nCity Phone Code: 217\r\nCountry Phone Code: 1\r\nURL:  ");
  // The lone blank stored as the address appears in the facts text but is offered for editing as
  // empty.
  EXPECT_EQ(EditableWebAddress(*GetCity(0)), "");
  ClearCityTables();
}

}  // namespace
