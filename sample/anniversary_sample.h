// The anniversaries of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the anniversaries of the [Anniversaries] section; false with a message naming the line
// that cannot be read or stored.
bool AddAnniversarySample(const SampleSection& section, std::string* error);
