// The suggestion lists of the calendar, the to-do list and the planner: ready-made texts kept
// as the records of each section's option file ("toremin2.op", "task2.op", "planner2.op"),
// behind the section's option header.
#pragma once

#include <cstddef>

// The suggestions a new option file starts with, in the order they are added.
constexpr std::size_t kDefaultSuggestionCount = 48;
extern const char* const kDefaultSuggestions[kDefaultSuggestionCount];
// A suggestion holds at most this many characters.
constexpr std::size_t kSuggestionLength = 199;
