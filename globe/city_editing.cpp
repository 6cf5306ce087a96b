/*
 * Turns city record fields into the texts the dialogs show, and typed text back into a form that
 * fits the record. Editing takes the country off a stored name and storing puts it on again, so
 * the two must agree on the comma between them. Nothing here changes a record.
 */
#include "globe/city_editing.h"

#include <cctype>

#include "globe/city_tables.h"

std::string CityFactsText(const CityRecord& city) {
  const char* country = GetCountryName(city.countryIndex);
  return "Name: " + GetCityField(city.name) + "\r\nCountry: " + country +
         "\r\nCurrency: " + GetCityField(city.currency) +
         "\r\nPopulation: " + GetCityField(city.population) +
         "\r\nLanguage: " + GetCityField(city.language) +
         "\r\nCity Phone Code: " + GetCityField(city.areaCode) +
         "\r\nCountry Phone Code: " + GetCityField(city.countryCode) +
         "\r\nURL: " + GetCityField(city.webAddress);
}

std::string TrimCityName(const std::string& typed) {
  std::size_t end = typed.find_last_not_of(' ');
  return end == std::string::npos ? "" : typed.substr(0, end + 1);
}

std::string EditableCityName(const CityRecord& city) {
  std::string name = GetCityField(city.name);
  // Searching from the end keeps commas inside the name: "Washington, D.C., USA" becomes
  // "Washington, D.C.".
  std::size_t comma = name.rfind(',');
  if (comma != std::string::npos) name.resize(comma);
  return TrimCityName(name);
}

std::string StoredCityName(const std::string& name, const std::string& country) {
  std::string stored = name + ", " + country;
  // 59 characters leave room for the NUL in the 60-byte name; the country's end is lost first.
  if (stored.size() > kStoredCityNameLength) stored.resize(kStoredCityNameLength);
  return stored;
}

bool BeginsWithWholeNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // The cast matters: isdigit is undefined for a negative char, which an accented ANSI letter can
  // be.
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

std::string EditableWebAddress(const CityRecord& city) {
  std::string address = GetCityField(city.webAddress);
  return address == " " ? "" : address;
}
