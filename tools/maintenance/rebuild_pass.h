// The rebuild pass of the repair tool. For now it leaves the database as it is: the dump is
// written and checked, but nothing is rebuilt from it yet, so the run ends with the database
// unchanged and the main program starts on it again.
#pragma once

#include <string>

#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/pass_progress.h"

// 1.
int RebuildDatabase(const std::string& folder, PassProgress* progress, const DumpSummary& summary);
