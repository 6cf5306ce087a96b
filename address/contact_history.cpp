#include "address/contact_history.h"

#include <cstdlib>
#include <memory>

#include "platform/profile.h"
#include "store/engine/user_settings.h"

namespace {

constexpr char kSettingsSection[] = "Address";
constexpr char kSortKey[] = "HistorySort";
constexpr int kSortByDate = 1;

// calloc: the room is zero-filled by the system as it is first touched, not all at once.
struct FreeRecords {
  void operator()(HistoryRecord* records) const { std::free(records); }
};
std::unique_ptr<HistoryRecord, FreeRecords> g_records;
int g_loadedCount = 0;
std::int32_t g_shownAddress = kNoAddressShownYet;
int g_sortOrder = kSortByDate;

}  // namespace

int InitHistory() {
  g_loadedCount = 0;
  g_shownAddress = kNoAddressShownYet;
  const std::string& settings = GetUserSettingsFile();
  g_sortOrder = settings.empty()
                    ? kSortByDate
                    : ReadProfileInt(settings, kSettingsSection, kSortKey, kSortByDate);
  g_records.reset(
      static_cast<HistoryRecord*>(std::calloc(kHistoryCapacity, sizeof(HistoryRecord))));
  return g_records ? 1 : 0;
}

int CloseHistory() {
  g_records.reset();
  g_loadedCount = 0;
  const std::string& settings = GetUserSettingsFile();
  if (!settings.empty()) WriteProfileInt(settings, kSettingsSection, kSortKey, g_sortOrder);
  return 1;
}

HistoryRecord* GetLoadedHistory(int* count) {
  *count = g_records ? g_loadedCount : 0;
  return g_records.get();
}

int GetHistorySortOrder() {
  return g_sortOrder;
}
