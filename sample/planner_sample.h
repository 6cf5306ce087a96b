// The planner projects of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the projects of the [Planner] section; false with a message naming the line that cannot
// be read or stored.
bool AddPlannerSample(const SampleSection& section, std::string* error);
