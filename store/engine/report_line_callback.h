// The search's hit collector: while the search dialog runs a section's report writer (it
// installs the collector around that one run), the writer hands each line (at most 200
// characters) to it instead of writing its report file. Null when no search runs.
#pragma once

#include <cstddef>

#include "platform/hook_table.h"

// A hit line's size with its NUL, and the most of an item's text that one carries.
constexpr std::size_t kHitLineSize = 200;
constexpr std::size_t kHitTextChars = 98;

using ReportLineCallback = void (*)(const char* line);

struct ReportLineHooks {
  ReportLineCallback collectLine = nullptr;
};
