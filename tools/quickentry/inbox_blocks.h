// The blocks the quick-entry tools append to a database's inbox file: the section's stored
// fixed part, zeros, the text's length (NUL included) at size - 204, zeros; the text follows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kAnniversaryInboxSize = 270;
constexpr int kPlannerInboxSize = 289;
constexpr char kAnniversaryInboxName[] = "Anniver.ext";
constexpr char kPlannerInboxName[] = "Planner.ext";
constexpr int kQuickEntryTextMax = 1000;  // characters of a description

struct QuickDate {
  int day = 0, month = 0, year = 0;
};

// The anniversary block: month, day and icon (1001..1007).
std::vector<char> MakeAnniversaryBlock(int month, int day, int icon, const std::string& text);
// The planner project block: colour 1, the two dates, row 1.
std::vector<char> MakePlannerBlock(const QuickDate& start, const QuickDate& end,
                                   const std::string& text);
// The text as written after the block: at most 1000 characters and the NUL.
std::string InboxText(const std::string& text);

// The planner's order check: the end's day index not below the start's.
bool PlannerDatesInOrder(const QuickDate& start, const QuickDate& end);

// "%d/%d/%d" in the date order: month first when monthFirst, else day first.
std::string FormatQuickDate(const QuickDate& date, bool monthFirst);
