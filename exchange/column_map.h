// The column map of the text import: the targets a section offers, the target number of a
// name, the required targets, and the address book's default map from the file's column names
// through lists of aliases.
#pragma once

#include <string>
#include <vector>

#include "store/records/exchange_options.h"

// The composed targets of the address book (the importer joins or splits them).
constexpr int kTargetFirstName = -17566;
constexpr int kTargetLastName = -17567;
constexpr int kTargetName = -17568;
constexpr int kTargetMiddleName = -17569;
constexpr int kTargetBusinessStreet = -17570;
constexpr int kTargetBusinessStreet2 = -17571;
constexpr int kTargetBusinessStreet3 = -17572;
constexpr int kTargetHomeStreet = -17573;
constexpr int kTargetHomeStreet2 = -17574;
constexpr int kTargetHomeStreet3 = -17575;
constexpr int kTargetNotes = -17576;
constexpr int kTargetIgnored = -1;

// The target names of the options' section in target order (1-based numbers); for the address
// book the 32 standard names and the user labels of the group named in the options.
std::vector<std::string> ImportTargetsOf(const ExchangeOptions& options);
// The target number of a name in the options' section; -1 when none has that name.
int GetTargetFieldIndex(const ExchangeOptions& options, const std::string& name);
// 0 when the texts are equal with every blank removed and case ignored (at most n characters
// compared), else non-zero.
int MatchColumnName(const std::string& a, const std::string& b, std::size_t n = 100);
// True when the targets hold the section's required ones: calendar and notes 1 and 2; to-do,
// anniversary and planner 1; the address book any one field.
bool HasRequiredTargets(int section, const std::vector<int>& targets);
// The address book's default map: for each column name of the file's first line the target
// name it gets from the aliases (or the standard names and the group's labels), "" for none;
// a target goes to the leftmost column that matched it.
std::vector<std::string> DefaultAddressMap(const ExchangeOptions& options,
                                           const std::vector<std::string>& columns);
