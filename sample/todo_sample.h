// The to-do items of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the items of the [ToDo] section (with their attached notes) through the global to-do
// store; false with a message naming the line that cannot be read or stored.
bool AddTodoSample(const SampleSection& section, std::string* error);
