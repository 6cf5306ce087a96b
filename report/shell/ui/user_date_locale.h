// The date names and pictures of the user's locale, for CDateTime's formatting.
#pragma once

#include "report/shell/date_locale.h"

// The user's weekday and month names, designators and short date, long date and time
// pictures; an entry the system cannot give keeps its English value (an empty one stays
// empty: a 24-hour locale's designators).
DateLocale ReadUserDateLocale();
