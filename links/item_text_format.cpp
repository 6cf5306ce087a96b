/*
 * Turns dates, times and planner keys into text through the installed hooks, with a fixed fallback
 * for each hook that is not set. The hooks are looked up in each call and nothing is kept here
 * between calls.
 */
#include "links/item_text_format.h"

#include <cstdio>

#include "store/engine/date_texts.h"

namespace {

// Numbers are not padded: 5, 3, 2024 gives "5/3/2024".
std::string PlainDate(int day, int month, int year) {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d", day, month, year);
  return text;
}

}  // namespace

std::string FormatWeekdayDateText(int day, int month, int year) {
  const ItemTextFormatHooks& format = InstalledHooks<ItemTextFormatHooks>();
  return format.weekdayDate ? format.weekdayDate(day, month, year) : PlainDate(day, month, year);
}

std::string FormatShortDateText(int day, int month, int year) {
  const ItemTextFormatHooks& format = InstalledHooks<ItemTextFormatHooks>();
  return format.shortDate ? format.shortDate(day, month, year) : PlainDate(day, month, year);
}

std::string FormatTimeText(int hour, int minute, int flag) {
  const ItemTextFormatHooks& format = InstalledHooks<ItemTextFormatHooks>();
  if (format.time) return format.time(hour, minute, flag);
  // Eight zeroed bytes hold "HH:MM" with its terminator.
  char text[8] = {};
  FormatTime24(hour, minute, flag, text, sizeof text);
  return text;
}

std::string PlannerKeyNameText(int key) {
  const ItemTextFormatHooks& format = InstalledHooks<ItemTextFormatHooks>();
  // Testing the hook first matters: calling an empty std::function throws.
  return format.plannerKeyName ? format.plannerKeyName(key) : std::string();
}
