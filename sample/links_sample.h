// The links of the sample database: link items, each linked with an appointment or a to-do
// item, and links between two such items.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the link items of the [Links] section and links each with its appointment (found by
// its date and start time) or to-do item (by the start of its text); a line of kind "record"
// links the item with the one its path field names. False with a message naming the line that
// cannot be read or stored.
bool AddLinksSample(const SampleSection& section, std::string* error);
