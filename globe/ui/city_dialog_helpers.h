// What the city dialogs share: the help button, the country filter and the city list.
#pragma once

#include <windows.h>

// Opens the help file on the key of string id.
void OpenCityHelp(HWND dialog, int stringId);
// Combo IDC_CITY_COUNTRY: "All states" and then every country (entry i + 1 is country i).
void FillCountryFilter(HWND dialog);
// The country chosen in the filter, -1 for all.
int GetFilterCountry(HWND dialog);
// Fills a list with the cities of the country (-1 all) whose shown flag passes (-1 any), each
// with its city index as data.
void FillCityList(HWND list, int country, int shown);
// The city index of the list's selected entry, -1 for none.
int GetSelectedCity(HWND list);
// Puts the facts of the city (none: empty) in static IDC_CITY_FACTS.
void ShowCityFacts(HWND dialog, int city);
