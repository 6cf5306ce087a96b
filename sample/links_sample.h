// The links of the sample database: link items, each linked with an appointment, a to-do item,
// a note, a planner project or a contact, and links between two such items.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the link items of the [Links] section and links each with the item its first field
// names (an appointment by its date and start time, a to-do item by the start of its text, a
// note, planner project or contact by "note: ", "planner: " or "contact: "); a line of kind
// "record" links the item with the one its path field names. False with a message naming the line
// that cannot be read or stored.
bool AddLinksSample(const SampleSection& section, std::string* error);
