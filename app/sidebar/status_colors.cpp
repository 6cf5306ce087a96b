/*
 * Looks an item's text up in a small table of status words by exact, case-sensitive comparison,
 * and falls back to the system-colour marker for text that is not there.
 */
#include "app/sidebar/status_colors.h"

#include <cstring>

namespace {

struct StatusRow {
  const char* text;
  StatusColors colors;
};

// Platform colour values: red in the low byte.
constexpr StatusRow kStatusRows[] = {
    {"Overdue", {0x0000FF, 0x0000FF, 0x0000FF, true}},
    {"Current", {0x009600, 0xE46254, 0xC81414, true}},
    {"Future", {0xFF0000, 0x41CD97, 0x00963C, true}},
    {"Completed", {0x00ACAC, 0x00C0C0, 0x00ACAC, true}},
};

}  // namespace

StatusColors StatusColorsOf(const char* text) {
  for (const StatusRow& row : kStatusRows) {
    if (std::strcmp(row.text, text) == 0) return row.colors;
  }
  // Separators and letter items end here too.
  return {kDefaultColor, kDefaultColor, kDefaultColor, false};
}

bool IsSeparatorText(const char* text) {
  return std::strcmp(text, "-") == 0;
}
