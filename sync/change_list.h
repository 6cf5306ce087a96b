// What the handheld changed since the last successful run of a section: its records compared
// with the section's mirror. One list per process, rebuilt by every analysis and used by the
// merge that follows it.
#pragma once

#include <cstdint>
#include <vector>

// Change codes of a device id.
constexpr std::uint8_t kChangeNew = 0;        // a live device record the mirror lacks
constexpr std::uint8_t kChangeDeleted = 1;    // gone from the device, or marked deleted there
constexpr std::uint8_t kChangeArchived = 2;   // marked archived (and not deleted) there
constexpr std::uint8_t kChangeChanged = 3;    // differs from its mirror copy
constexpr std::uint8_t kChangeUnchanged = 4;  // alike its mirror copy

#pragma pack(push, 1)
struct SyncChange {
  std::int32_t deviceId;
  std::uint8_t change;
};
#pragma pack(pop)
static_assert(sizeof(SyncChange) == 5);

// Passes in order: mirror ids the device lacks (1); live device records the mirror lacks (0);
// live device records the mirror has (3 or 4); every device record marked deleted (1) or else
// archived (2). An id can enter more than once; the list grows with the records, so it holds
// every entry of two files at their capacity. 1, or 0 when a file cannot be opened (the list
// is then empty).
int AnalyzeMirrorFile(int kind, int section);

const std::vector<SyncChange>& Changes();
// Of the last analysis: the records of the mirror (those paired with the handheld), and the ids
// of those the handheld no longer holds at all (not counting the ones it marked deleted).
int MirrorRecordCount();
const std::vector<std::int32_t>& IdsGoneFromDevice();
// Takes the gone ids out of the list, so that the merge leaves their desktop records alone.
void ForgetIdsGoneFromDevice();
// True when the list holds that pair.
bool HasChange(std::int32_t deviceId, std::uint8_t change);
void ClearChanges();
