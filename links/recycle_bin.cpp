#include "links/recycle_bin.h"

#include <climits>

#include "platform/profile.h"
#include "store/engine/user_settings.h"

namespace {

constexpr char kSettingsSection[] = "Undo";
constexpr char kCapacityKey[] = "nm";
constexpr int kMissing = INT_MIN;

int g_capacity = kDefaultBinCapacity;

}  // namespace

int LoadBinCapacity() {
  const std::string& settings = GetUserSettingsFile();
  int stored = settings.empty()
                   ? kMissing
                   : ReadProfileInt(settings, kSettingsSection, kCapacityKey, kMissing);
  if (stored == kMissing) {
    g_capacity = kDefaultBinCapacity;
    if (!settings.empty()) WriteProfileInt(settings, kSettingsSection, kCapacityKey, g_capacity);
  } else {
    g_capacity = stored >= 1 && stored <= kLargestBinCapacity ? stored : kDefaultBinCapacity;
  }
  return g_capacity;
}

int GetBinCapacity() {
  return g_capacity;
}
