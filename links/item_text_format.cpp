#include "links/item_text_format.h"

#include <cstdio>
#include <utility>

#include "store/engine/date_texts.h"

namespace {

ItemTextFormat g_format;

std::string PlainDate(int day, int month, int year) {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d", day, month, year);
  return text;
}

}  // namespace

void SetItemTextFormat(ItemTextFormat format) {
  g_format = std::move(format);
}

std::string FormatWeekdayDateText(int day, int month, int year) {
  return g_format.weekdayDate ? g_format.weekdayDate(day, month, year)
                              : PlainDate(day, month, year);
}

std::string FormatShortDateText(int day, int month, int year) {
  return g_format.shortDate ? g_format.shortDate(day, month, year) : PlainDate(day, month, year);
}

std::string FormatTimeText(int hour, int minute, int flag) {
  if (g_format.time) return g_format.time(hour, minute, flag);
  char text[8] = {};
  FormatTime24(hour, minute, flag, text, sizeof text);
  return text;
}

std::string PlannerKeyNameText(int key) {
  return g_format.plannerKeyName ? g_format.plannerKeyName(key) : std::string();
}
