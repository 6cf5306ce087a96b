// What the city dialogs decide without a window: the facts text of a city, the name shown
// in the editor and the name stored from it, and the check of a typed population.
#pragma once

#include <string>

#include "globe/city_records.h"

// The longest stored city name ("%s, %s" of the name and the country).
constexpr std::size_t kStoredCityNameLength = 59;

// "Name: ...\r\nCountry: ...\r\n..." with the city's name, country, currency, population,
// language, phone codes and web address.
std::string CityFactsText(const CityRecord& city);

// The name without its last comma and what follows, and without trailing blanks.
std::string EditableCityName(const CityRecord& city);
// The typed name without trailing blanks ("" when nothing is left).
std::string TrimCityName(const std::string& typed);
// "<name>, <country>" cut to 59 characters.
std::string StoredCityName(const std::string& name, const std::string& country);
// Whether the text begins with a whole number (blanks before it allowed): "5000 people" yes,
// "about 5000" no.
bool BeginsWithWholeNumber(const std::string& text);
// The web address as the editor shows it: empty for the single blank that means none.
std::string EditableWebAddress(const CityRecord& city);

// Copies the text into a NUL-padded field, cut to the field's size less one.
template <std::size_t N>
void SetCityField(char (&field)[N], const std::string& text) {
  std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (std::size_t i = 0; i < N; ++i) field[i] = i < n ? text[i] : '\0';
}
template <std::size_t N>
std::string GetCityField(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n]) ++n;
  return std::string(field, n);
}
