// Which database the quick-entry tools write to: the one named on the command line, or the one
// marked default in the users file "orgusers.ini".
#pragma once

#include <string>

constexpr std::size_t kQuickEntryArgumentMax = 257;

// The whole command line when it is 1..257 characters long, else "".
std::string ReadUserArgument(const std::string& commandLine);

// Looks through [USERS] 1..LASTUSER of the users file: with an argument, the name equal to it
// exactly (case-sensitive); without one, the first name whose section has a non-empty "default".
// The name must also be one plain folder of the program folder (IsUsableDatabaseName). 1 with
// the user set, else 0.
int FindQuickEntryUser(const std::string& usersFile, const std::string& programFolder,
                       const std::string& argument, std::string* user);
