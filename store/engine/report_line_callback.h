// The search's hit collector: while the search dialog runs a section's report writer (it
// installs the collector around that one run), the writer hands each line (at most 200
// characters) to it instead of writing its report file. Null when no search runs.
#pragma once

#include "platform/hook_table.h"

using ReportLineCallback = void (*)(const char* line);

struct ReportLineHooks {
  ReportLineCallback collectLine = nullptr;
};
