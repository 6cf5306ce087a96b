// What the address table asks of the program around it. The table itself never opens a window
// or reaches into other sections: the program installs these hooks at start-up, tests install
// their own, and a hook left null does nothing.
#pragma once

#include <cstdint>

#include "address/address_messages.h"
#include "platform/hook_table.h"
#include "store/engine/sync_stamp.h"

// String-table texts of the table's storage messages.
constexpr int kStringInsertDuplicate = IDS_ADDRESS_INSERT_DUPLICATE;
constexpr int kStringInsertFailed = IDS_ADDRESS_INSERT_FAILED;
constexpr int kStringUpdateDuplicate = IDS_ADDRESS_UPDATE_DUPLICATE;
constexpr int kStringUpdateFailed = IDS_ADDRESS_UPDATE_FAILED;

struct AddressTableHooks {
  // Shows a storage message (one of the texts above) to the user.
  void (*showMessage)(int stringId) = nullptr;
  // The "Compact" window shown while the table is rebuilt after a refused delete.
  void (*showRepacking)() = nullptr;
  void (*closeRepacking)() = nullptr;
  // The table was reopened (all groups, Name order): the address window resets its view.
  void (*refreshView)() = nullptr;
  // The steps that go with deleting a contact of a group: its links, its entry in the
  // handheld's deleted log (which also drops its attached note) and its contact history.
  void (*removeLinks)(std::int32_t uniqueId, std::int32_t recordNumber) = nullptr;
  void (*logDeleted)(const SyncStamp& stamp) = nullptr;
  void (*deleteHistory)(std::int32_t uniqueId) = nullptr;
};
