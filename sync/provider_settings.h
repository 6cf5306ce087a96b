// Which Pocket PC sections this program synchronises: "provider.nfo" in the program folder,
// four int32 flags (calendar, to-do, address book, reserved 0). A missing file reads as all 0,
// a short one leaves the unread flags 0.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ProviderSettings {
  std::int32_t calendar;
  std::int32_t todo;
  std::int32_t addressBook;
  std::int32_t reserved;
};
#pragma pack(pop)
static_assert(sizeof(ProviderSettings) == 16);
static_assert(offsetof(ProviderSettings, todo) == 4);
static_assert(offsetof(ProviderSettings, addressBook) == 8);

ProviderSettings ReadProviderSettings();
// 1 when the handheld section (0 address book, 1 calendar, 3 to-do) is synchronised; any other
// section is not.
int IsProviderEnabled(int section);
