// Resource names and string ids of the globe, shared by globe.rc and the C++.
#pragma once

// The city file's messages.
#define IDS_CITY_READ_ERROR 3180        // "Unable to read city data"
#define IDS_CITY_WRITE_ERROR 3181       // "Unable to write city data"
#define IDS_CITY_FILE_UNAVAILABLE 3182  // the city file can be neither opened nor created
#define IDS_CITY_SAVE_UNAVAILABLE 3183  // the city file cannot be opened for writing

#ifndef RC_INVOKED
// The built-in city file, written byte for byte when "city.dat" is missing (the .rc writes
// the same names as bare words).
constexpr const char kCityFileResourceType[] = "TXT";
constexpr const char kCityFileResourceName[] = "IDR_CITYDAT";
#endif
