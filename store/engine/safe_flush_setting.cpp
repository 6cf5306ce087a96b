#include "store/engine/safe_flush_setting.h"

#include <climits>

#include "platform/file_io.h"
#include "platform/profile.h"

namespace {
constexpr char kSection[] = "FileFlush";
constexpr char kKey[] = "flush";
constexpr int kMissing = INT_MIN;
}  // namespace

void ReadSafeFlushSetting(const std::string& usersFile) {
  int value = ReadProfileInt(usersFile, kSection, kKey, kMissing);
  if (value == kMissing) return;
  SetSafeFlush(value == 0 ? 0 : 1);
}

bool WriteSafeFlushSetting(const std::string& usersFile) {
  return WriteProfileInt(usersFile, kSection, kKey, GetSafeFlush());
}
