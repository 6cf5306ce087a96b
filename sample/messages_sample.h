// The messages other users left in the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Delivers the messages of the [Messages] section to the open database's own box, keeping those
// marked "saved"; false with a message naming the line that cannot be read or delivered.
bool AddMessagesSample(const SampleSection& section, std::string* error);
