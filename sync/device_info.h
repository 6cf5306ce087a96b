// Which handheld each section was last synchronised with ("pda_info.mirror" in the database
// folder: one block per section of the device kind and name). Another handheld makes the
// section start over: its mirror goes and every stored record of it is unpaired.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kDeviceInfoNameSize = 1024;

#pragma pack(push, 1)
struct DeviceInfoBlock {
  std::int32_t kind;
  char name[kDeviceInfoNameSize];
};
#pragma pack(pop)
static_assert(sizeof(DeviceInfoBlock) == 1028);
constexpr std::int32_t kDeviceInfoFileSize = 4 * sizeof(DeviceInfoBlock);

// Creates the file for all four sections when missing; otherwise, when the section's block
// names another kind or device, resets the section (RemoveMirror, ResetSectionStamps) and stores
// the new one. 1, or 0 for a short file, a file that cannot be written or a section outside 0..3.
int CheckDeviceInfo(int kind, int section, const char* deviceName);

// Removes the section's mirror; -1 removes all four.
void RemoveMirror(int section);
// Every stored record of the section unpaired and new: handheld id 0, state new, not archived,
// created, device value 0.
void ResetSectionStamps(int section);
