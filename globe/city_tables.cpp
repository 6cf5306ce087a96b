/*
 * Holds the country names and cities in one static object that is created on first use and reached
 * by every function here through Tables(). The data is appended first, then the cities are
 * normalised, which fills the working positions that later computations read. Pointers handed out
 * by the getters point into the tables and last only until an append makes the table grow or the
 * tables are cleared.
 */
#include "globe/city_tables.h"

#include <cstring>
#include <vector>

#include "platform/system.h"

namespace {

struct CountrySlot {
  char text[kCountrySlotSize];
};

struct CityTables {
  std::vector<CountrySlot> countries;
  int countryCapacity = 0;
  std::vector<CityRecord> cities;
  int cityCapacity = 0;
  int current = -1;
};

CityTables& Tables() {
  static CityTables tables;
  return tables;
}

// Grows the table by step when it is full, copying the slots into the larger array.
template <typename T>
void MakeRoom(std::vector<T>& table, int& capacity, int step) {
  // The first city raises the capacity from 0 to 200 and the 201st raises it to 400. The capacity
  // is counted here and not taken from the vector, so GetCityCapacity reports exact steps.
  if (static_cast<int>(table.size()) < capacity) return;
  capacity += step;
  std::vector<T> larger;
  larger.reserve(static_cast<std::size_t>(capacity));
  larger.assign(table.begin(), table.end());
  table.swap(larger);
}

}  // namespace

void ClearCityTables() {
  Tables() = CityTables();
}

void AddCountryName(const char* name) {
  CityTables& t = Tables();
  MakeRoom(t.countries, t.countryCapacity, kCountryGrowth);
  // The zeroed slot keeps its last byte zero, since strncpy copies at most 49 characters and adds
  // no terminator to a longer name.
  CountrySlot slot = {};
  std::strncpy(slot.text, name ? name : "", kCountrySlotSize - 1);
  t.countries.push_back(slot);
}

int GetCountryCount() {
  return static_cast<int>(Tables().countries.size());
}
int GetCountryCapacity() {
  return Tables().countryCapacity;
}

const char* GetCountryName(int index) {
  if (index < 0 || index >= GetCountryCount()) return "";
  return Tables().countries[static_cast<std::size_t>(index)].text;
}

void AddCity(const CityRecord& city) {
  CityTables& t = Tables();
  MakeRoom(t.cities, t.cityCapacity, kCityGrowth);
  t.cities.push_back(city);
}

int GetCityCount() {
  return static_cast<int>(Tables().cities.size());
}
int GetCityCapacity() {
  return Tables().cityCapacity;
}

CityRecord* GetCity(int index) {
  if (index < 0 || index >= GetCityCount()) return nullptr;
  return &Tables().cities[static_cast<std::size_t>(index)];
}

const char* GetCityCountryName(int index) {
  const CityRecord* city = GetCity(index);
  return city ? GetCountryName(city->countryIndex) : "";
}

int GetCurrentCity() {
  return Tables().current;
}
void SetCurrentCity(int index) {
  Tables().current = index;
}

void NormalizeCities() {
  NormalizeCitiesForYear(GetLocalDateTime().year);
}

void NormalizeCitiesForYear(int year) {
  for (CityRecord& city : Tables().cities) {
    city.workLongitude = city.longitude;
    city.workLatitude = city.latitude;
    if (city.ruleKind == kFixedDateRule) {
      city.timeZone.standardDate.year = static_cast<std::uint16_t>(year);
      city.timeZone.daylightDate.year = static_cast<std::uint16_t>(year);
    }
    // These overwrite whatever biases the record came with, for both kinds of rule.
    city.timeZone.standardBias = kNormalStandardBias;
    city.timeZone.daylightBias = kNormalDaylightBias;
  }
}
