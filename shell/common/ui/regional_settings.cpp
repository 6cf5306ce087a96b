/*
 * Hands the regional format and the string table's am/pm words to the formatting code, again
 * whenever the system reports a relevant change.
 */
#include "shell/common/ui/regional_settings.h"

#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"

namespace {
constexpr int kDayPeriodCapacity = 10;  // at most 9 characters
}

void LoadRegionalFormat() {
  LoadRegionalFormatAs(LookUpRegionalFormat());
}

void LoadRegionalFormatAs(const RegionalFormat& format) {
  char am[kDayPeriodCapacity];
  char pm[kDayPeriodCapacity];
  LoadText(am, IDS_AM, sizeof am);
  LoadText(pm, IDS_PM, sizeof pm);
  // If either word is missing, the pair set so far stays in use.
  if (am[0] && pm[0]) SetDayPeriodWords(am, pm);
  SetRegionalFormat(format);
}

bool OnRegionalSettingChange(LPARAM section) {
  const char* name = reinterpret_cast<const char*>(section);
  if (name && lstrcmpiA(name, "intl") != 0) return false;
  LoadRegionalFormat();
  return true;
}
