// Fuzz target of the date-time value: any sixteen bytes as its fields, stepped by any number of
// days and months, the rest of the input parsed as a date and a time and used as a picture.
// Nothing may read or write outside a table, overflow or loop; formatting stays within its
// buffer and steps keep the month in range.
#include <cstdlib>
#include <cstring>
#include <string>

#include "report/shell/date_time.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  CDateTime value;
  SystemTimeFields& fields = value.Fields();
  for (std::uint16_t* field : {&fields.year, &fields.month, &fields.dayOfWeek, &fields.day,
                               &fields.hour, &fields.minute, &fields.second, &fields.millisecond}) {
    int low = input.Byte();
    int high = input.Byte();
    *field = static_cast<std::uint16_t>(low | (high << 8));
  }
  int days = static_cast<int>(input.U32());
  int months = static_cast<int>(input.U32());
  std::string text(input.Rest());

  CDateTime stepped = value;
  if (stepped.GetDayOfWeek() < 1 || stepped.GetDayOfWeek() > 7) std::abort();
  stepped.AddDays(days);
  stepped.AddMonths(months);
  if (stepped.Month() < 1 || stepped.Month() > 12) std::abort();
  CDateTime start = value;
  start.SetMonthStart();
  if (start.Day() != 1) std::abort();

  CDateTime parsed = value;
  parsed.ParseDate(text.c_str());
  parsed.ParseTime(text.c_str());
  for (const CDateTime* date : {&value, &stepped, &parsed}) {
    if (std::strlen(date->FormatDate(text.c_str())) > kDateTextMaxLength) std::abort();
    if (std::strlen(date->FormatTime(text.c_str())) > kDateTextMaxLength) std::abort();
    date->FormatLongDate();
  }
  return 0;
}
