// One run of a converter on a database folder, after its dialog is up: the pass state must be
// readable (the converters neither test nor write its value), then the old database is dumped.
// The marker and the start of the repair tool follow about 1.5 s later (the program's dialog).
#pragma once

#include <string>

#include "tools/maintenance/old_formats.h"
#include "tools/maintenance/pass_progress.h"

// True when the dump was written; the pass text then reads "Start Util...".
bool RunConversion(const std::string& folder, const OldVersion& version, PassProgress* progress);
