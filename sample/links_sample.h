// The link items of the sample database, each linked with an appointment or a to-do item.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the link items of the [Links] section and links each with its appointment (found by
// its date and start time) or to-do item (by the start of its text), raising that item's link
// field; false with a message naming
// the line that cannot be read or stored.
bool AddLinksSample(const SampleSection& section, std::string* error);
