// The lines a report writer hands to the search's hit collector (ReportLineHooks) in a test, in
// order. Shared by the test files: a fixture that collects empties it after each test.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> g_lines;

inline void CollectLine(const char* line) {
  g_lines.push_back(line);
}
