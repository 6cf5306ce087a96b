// The notes of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the notes of the [Notes] section in their folders through the global notes store;
// false with a message naming the line that cannot be read or stored.
bool AddNotesSample(const SampleSection& section, std::string* error);
