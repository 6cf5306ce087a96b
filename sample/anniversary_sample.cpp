/*
 * Checks each line's day, icon and text and inserts it as an anniversary, stopping at the first
 * line that fails.
 */
#include "sample/anniversary_sample.h"

#include <cstdio>

#include "store/engine/dates.h"
#include "store/sections/anniversary_store.h"

bool AddAnniversarySample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 3) return fail("an anniversary needs MM-DD | icon | text");
    int month, day, icon;
    char tail;
    // The extra %c catches trailing characters: "12-25x" converts three values, not two, and is
    // refused. The leap year 1996 lets 02-29 pass.
    if (std::sscanf(line.fields[0].c_str(), "%d-%d%c", &month, &day, &tail) != 2 ||
        IsValidDate(day, month, 1996) != 1)
      return fail("not a day of the year (MM-DD)");
    if (std::sscanf(line.fields[1].c_str(), "%d%c", &icon, &tail) != 1 ||
        icon < kFirstAnniversaryIcon || icon > kLastAnniversaryIcon)
      return fail("not an icon from 1001 to 1007");
    AnniversaryRecord record{0, month, day, icon};
    std::string text = SampleText(line.fields[2]);
    // The length passed counts the terminating null.
    if (InsertAnniversary(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) != 1)
      return fail("cannot be stored");
  }
  return true;
}
