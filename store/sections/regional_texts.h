// What the section listings (reports, search hits) need of the user's regional settings: the
// shell's FormatPaddedDate, FormatTime and FormatShortDate, passed in by the caller.
#pragma once

#include <cstddef>
#include <functional>

// The regional date and time texts the listings write: the shell's FormatPaddedDate, FormatTime
// and FormatShortDate. Each writes a terminated text cut to size bytes.
struct RegionalTexts {
  // Both numbers padded, then the year and a TAB: "05/03/2004\t".
  void (*paddedDate)(char* buffer, std::size_t size, int day, int month, int year);
  // "09:05 am" or "09:05".
  void (*time)(char* buffer, std::size_t size, int hour, int minute, int flag);
  // "5/3/2004".
  void (*shortDate)(char* buffer, std::size_t size, int day, int month, int year);
  // Day and month padded, in the regional order, then a TAB: "05/03\t" (FormatPaddedDayMonth).
  void (*paddedDayMonth)(char* buffer, std::size_t size, int day, int month) = nullptr;
};

// One hit line of the link search.
using SearchHitCallback = std::function<void(const char* line)>;
