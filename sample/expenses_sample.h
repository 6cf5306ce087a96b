// The expenses of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Adds the expenses of the [Expenses] section to the open database's expense store; false with a
// message naming the line that cannot be read or stored.
bool AddExpensesSample(const SampleSection& section, std::string* error);
