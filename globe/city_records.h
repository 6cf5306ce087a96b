// The records of the city file "city.dat": the system's date-and-time layout, the time zone
// of a city (bias in minutes EAST of UTC, the opposite sign of the system's own time-zone
// record) and the 704-byte city record. Texts are NUL-padded ANSI.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Eight 16-bit fields, as the system keeps a date and time.
struct SystemDateTime {
  std::uint16_t year;
  std::uint16_t month;      // 1..12
  std::uint16_t dayOfWeek;  // 0 Sunday .. 6 Saturday
  std::uint16_t day;        // 1..31
  std::uint16_t hour;
  std::uint16_t minute;
  std::uint16_t second;
  std::uint16_t milliseconds;
};

struct TimeZoneRecord {
  std::int32_t bias;  // local standard time = UTC + bias minutes
  char standardName[64];
  SystemDateTime standardDate;  // when daylight saving time ends
  std::int32_t standardBias;
  char daylightName[64];
  SystemDateTime daylightDate;  // when daylight saving time begins
  std::int32_t daylightBias;
};

struct CityRecord {
  char name[60];  // "Paris, France"
  std::int32_t countryIndex;
  std::int32_t shown;  // on the globe: 1 yes, 0 no
  double latitude;     // degrees, north positive
  double longitude;    // degrees, east positive
  char population[20];
  char currency[50];
  char language[50];
  char areaCode[20];
  char countryCode[20];  // telephone
  char webAddress[256];  // a single blank when there is none
  char reserved[4];
  TimeZoneRecord timeZone;
  std::int32_t ruleKind;  // DaylightRuleKind
  double workLongitude;   // working copies read by the globe (longitude first)
  double workLatitude;
  std::int32_t markX;  // the city's mark at the last painting, -1 when not drawn
  std::int32_t markY;
};
#pragma pack(pop)

static_assert(sizeof(SystemDateTime) == 16);
static_assert(sizeof(TimeZoneRecord) == 172);
static_assert(offsetof(TimeZoneRecord, standardDate) == 68);
static_assert(offsetof(TimeZoneRecord, standardBias) == 84);
static_assert(offsetof(TimeZoneRecord, daylightName) == 88);
static_assert(offsetof(TimeZoneRecord, daylightDate) == 152);
static_assert(offsetof(TimeZoneRecord, daylightBias) == 168);
static_assert(sizeof(CityRecord) == 704);
static_assert(offsetof(CityRecord, countryIndex) == 60);
static_assert(offsetof(CityRecord, shown) == 64);
static_assert(offsetof(CityRecord, latitude) == 68);
static_assert(offsetof(CityRecord, longitude) == 76);
static_assert(offsetof(CityRecord, population) == 84);
static_assert(offsetof(CityRecord, currency) == 104);
static_assert(offsetof(CityRecord, language) == 154);
static_assert(offsetof(CityRecord, areaCode) == 204);
static_assert(offsetof(CityRecord, countryCode) == 224);
static_assert(offsetof(CityRecord, webAddress) == 244);
static_assert(offsetof(CityRecord, reserved) == 500);
static_assert(offsetof(CityRecord, timeZone) == 504);
static_assert(offsetof(CityRecord, ruleKind) == 676);
static_assert(offsetof(CityRecord, workLongitude) == 680);
static_assert(offsetof(CityRecord, workLatitude) == 688);
static_assert(offsetof(CityRecord, markX) == 696);
static_assert(offsetof(CityRecord, markY) == 700);

// How a city's two change dates are read.
enum DaylightRuleKind : std::int32_t {
  kNoDaylightSaving = 0,
  kDayInMonthRule = 1,  // month, weekday, occurrence 1..4 (5, 0 or more: the last), hour, minute
  kFixedDateRule = 2    // month, day, hour, minute; the year is the current one
};

// A country name slot of the city file: at most 49 characters and a NUL.
constexpr std::size_t kCountrySlotSize = 50;
// After normalisation daylight saving time is one hour ahead of standard time.
constexpr std::int32_t kNormalStandardBias = 0;
constexpr std::int32_t kNormalDaylightBias = -60;
