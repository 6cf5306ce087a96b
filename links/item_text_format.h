// The shell's texts of dates, times and planner keys that the record clipboard and the link
// labels write; the ui layer installs the user's regional forms. Unset, dates are "d/m/yyyy",
// times "HH:MM" and key names empty.
#pragma once

#include <functional>
#include <string>

#include "platform/hook_table.h"

struct ItemTextFormatHooks {
  // The date with its weekday, in the user's order.
  std::function<std::string(int day, int month, int year)> weekdayDate;
  // The short numeric date, in the user's order.
  std::function<std::string(int day, int month, int year)> shortDate;
  // A time (hour 0..11 with the AM/PM flag 1 or 2), in the user's clock.
  std::function<std::string(int hour, int minute, int flag)> time;
  // The name of a planner colour key.
  std::function<std::string(int key)> plannerKeyName;
};

std::string FormatWeekdayDateText(int day, int month, int year);
std::string FormatShortDateText(int day, int month, int year);
std::string FormatTimeText(int hour, int minute, int flag);
std::string PlannerKeyNameText(int key);
