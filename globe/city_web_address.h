// The web address of a city, as its clock menu and the web address dialog offer it.
#pragma once

#include <cstddef>

#include "globe/city_records.h"

// The http or "www." address found in the city's web address field (ExtractWebAddress); false
// when the field holds none (a single blank, a file path, another scheme).
bool FindCityWebAddress(const CityRecord& city, char* buffer, std::size_t size);
