// The world clock's two process-wide tables, shared by every globe window and dialog: the
// country names (50-byte slots; their order is part of the data, since a city names its
// country by slot index) and the cities, with the current city. Both grow in fixed steps.
#pragma once

#include <cstdint>

#include "globe/city_records.h"

constexpr int kCountryGrowth = 100;
constexpr int kCityGrowth = 200;

// Empties both tables and sets the current city to none.
void ClearCityTables();

// Appends a copy of the text (cut to 49 characters), growing the table when it is full.
void AddCountryName(const char* name);
int GetCountryCount();
int GetCountryCapacity();
// The name in slot index, or "" for an index outside the table.
const char* GetCountryName(int index);

// Appends a copy of the record, growing the table when it is full.
void AddCity(const CityRecord& city);
int GetCityCount();
int GetCityCapacity();
// The city at index, or null for an index outside the table.
CityRecord* GetCity(int index);
// The name of the city's country, or "" when its index names no slot.
const char* GetCityCountryName(int index);

int GetCurrentCity();  // -1 for none
void SetCurrentCity(int index);

// Prepares every city for the time and globe computations: the working copies of the
// position, the current year in fixed-date rules, standard bias 0 and daylight bias -60.
// The year is the local clock's.
void NormalizeCities();
void NormalizeCitiesForYear(int year);
