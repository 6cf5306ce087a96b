/*
 * Picks a database name from the numbered list in the users file, by exact name or by the
 * "default" mark.
 */
#include "tools/quickentry/quick_entry_user.h"

#include "platform/profile.h"
#include "shell/frame/database_names.h"

namespace {

constexpr std::size_t kNameMax = 255;

std::string Read(const std::string& file, const std::string& section, const std::string& key) {
  return ReadProfileText(file, section, key, "").substr(0, kNameMax);
}

}  // namespace

// A line that is too long also becomes "", which FindQuickEntryUser takes as a request for the
// default.
std::string ReadUserArgument(const std::string& commandLine) {
  if (commandLine.empty() || commandLine.size() > kQuickEntryArgumentMax) return "";
  return commandLine;
}

// A missing LASTUSER counts as 0 and finds nothing; empty numbers are skipped. The first match
// decides: if its folder is unusable, the search ends.
int FindQuickEntryUser(const std::string& usersFile, const std::string& programFolder,
                       const std::string& argument, std::string* user) {
  int last = ReadProfileInt(usersFile, "USERS", "LASTUSER", 0);
  for (int i = 1; i <= last; ++i) {
    std::string name = Read(usersFile, "USERS", std::to_string(i));
    if (name.empty()) continue;
    bool chosen = argument.empty() ? !Read(usersFile, name, "default").empty() : name == argument;
    if (!chosen) continue;
    // A name that is no plain folder of the program folder names no database to write to.
    if (!IsUsableDatabaseName(name, programFolder)) return 0;
    *user = name;
    return 1;
  }
  return 0;
}
