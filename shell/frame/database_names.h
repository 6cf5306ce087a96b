// Which texts may name a database. A database name is also the name of its folder inside the
// program folder, so a name must stay one plain folder name there: no separators, drive or
// parent references, no device names, none of the program's own folders, and short enough that
// every file of the database (also in its "backup" folder) keeps a path below 260 characters.
#pragma once

#include <string>

constexpr std::size_t kMaxDatabaseNameLength = 255;
constexpr std::size_t kMaxPathLength = 260;

// True when the name can be a database folder of that program folder.
bool IsUsableDatabaseName(const std::string& name, const std::string& programFolder);

// Names compare without regard to case (as folder names do).
bool SameDatabaseName(const std::string& a, const std::string& b);
