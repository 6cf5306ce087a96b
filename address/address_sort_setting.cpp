/*
 * Passes the sort index through one check both when it is read and when it is written, so a value
 * without a sort field becomes the Name index.
 */
#include "address/address_sort_setting.h"

#include "address/address_base.h"
#include "address/address_settings.h"
#include "platform/profile.h"
#include "store/engine/user_settings_file.h"

namespace {

int ValidSortIndex(int sortIndex) {
  return GetSortField(sortIndex) != 0 ? sortIndex : kAddressNameIndex;
}

}  // namespace

int ReadAddressSortSetting() {
  const std::string& file = GetUserSettingsFile();
  // Without a settings file the Name order applies.
  if (file.empty()) return kAddressNameIndex;
  return ValidSortIndex(ReadProfileInt(file, kAddressSettingsSection, "Sort", kAddressNameIndex));
}

void WriteAddressSortSetting(int sortIndex) {
  const std::string& file = GetUserSettingsFile();
  if (!file.empty())
    WriteProfileInt(file, kAddressSettingsSection, "Sort", ValidSortIndex(sortIndex));
}
