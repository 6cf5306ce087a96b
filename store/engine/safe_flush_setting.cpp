/*
 * Carries the flush flag between the profile file and the running program, with -1 passed along
 * for a missing key so that applying it changes nothing.
 */
#include "store/engine/safe_flush_setting.h"

#include <climits>

#include "platform/file_io.h"
#include "platform/profile.h"

namespace {
constexpr char kSection[] = "FileFlush";
constexpr char kKey[] = "flush";
// A default other than 0, so that a missing key is told from a stored 0.
constexpr int kMissing = INT_MIN;
}  // namespace

void ReadSafeFlushSetting(const std::string& usersFile) {
  ApplySafeFlushValue(ReadSafeFlushValue(usersFile));
}

int ReadSafeFlushValue(const std::string& usersFile) {
  int value = ReadProfileInt(usersFile, kSection, kKey, kMissing);
  if (value == kMissing) return -1;
  return value == 0 ? 0 : 1;
}

void ApplySafeFlushValue(int value) {
  if (value >= 0) SetSafeFlush(value);
}

bool WriteSafeFlushSetting(const std::string& usersFile) {
  return WriteProfileInt(usersFile, kSection, kKey, GetSafeFlush());
}
