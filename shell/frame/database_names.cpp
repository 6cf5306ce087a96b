#include "shell/frame/database_names.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The folders the installation itself keeps beside the databases.
constexpr const char* kProgramFolders[] = {"Help", "Home Styles", "Web Publisher", "Template",
                                           "backup"};

constexpr const char* kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1",   "COM2",
                                        "COM3", "COM4", "COM5", "COM6", "COM7",   "COM8",
                                        "COM9", "LPT1", "LPT2", "LPT3", "LPT4",   "LPT5",
                                        "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$"};

// The longest tail a database file adds to the database folder: "\backup\" and the longest
// file name of a database ("holidays_header.dat", "pda_calendar.mirror").
constexpr std::size_t kLongestFileTail = 8 + 19;

bool HasForbiddenCharacter(const std::string& name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 || std::strchr("\\/:*?\"<>|", c) != nullptr;
  });
}

bool IsDeviceName(const std::string& name) {
  // "CON" also counts with an extension or trailing blanks ("con.txt", "CON ").
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  return std::any_of(std::begin(kDeviceNames), std::end(kDeviceNames),
                     [&](const char* device) { return SameDatabaseName(stem, device); });
}

bool IsProgramFolderName(const std::string& name) {
  return std::any_of(std::begin(kProgramFolders), std::end(kProgramFolders),
                     [&](const char* folder) { return SameDatabaseName(name, folder); });
}

}  // namespace

bool SameDatabaseName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsUsableDatabaseName(const std::string& name, const std::string& programFolder) {
  if (name.empty() || name.size() > kMaxDatabaseNameLength) return false;
  // Windows drops trailing dots and blanks from folder names, so "x." would be the folder "x";
  // a leading blank is kept but is never what the user meant.
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
  if (HasForbiddenCharacter(name) || IsDeviceName(name) || IsProgramFolderName(name)) return false;
  return programFolder.size() + 1 + name.size() + kLongestFileTail < kMaxPathLength;
}
