// The appointments of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the appointments of the [Calendar] section through the calendar's day list; false
// with a message naming the line that cannot be read or stored.
bool AddCalendarSample(const SampleSection& section, std::string* error);
