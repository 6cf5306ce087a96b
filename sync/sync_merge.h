// The merge of a run: the device set against the desktop set, record by record, by what the
// change list says the handheld did and what the stamps say the desktop did. Results go into the
// entries' statuses (below); the device records to send are marked in the device set, and at the
// end step the desktop statuses become store operations and the mirror is written anew.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/hook_table.h"
#include "sync/handheld_record_set.h"

// Merge results in the entries' statuses.
constexpr std::uint8_t kToDeviceNew = 3;           // device: a desktop record to add there
constexpr std::uint8_t kToDeviceDelete = 4;        // device: to delete there
constexpr std::uint8_t kToDeviceChange = 5;        // device: to change there
constexpr std::uint8_t kToDesktopNew = 6;          // desktop: a device record to add
constexpr std::uint8_t kToDesktopDelete = 7;       // desktop: to delete
constexpr std::uint8_t kToDesktopRestore = 8;      // desktop: replace, found by record id
constexpr std::uint8_t kToDesktopReplace = 9;      // desktop: replace, found by handheld id
constexpr std::uint8_t kSentAsNew = 10;            // desktop: sent as new, takes its handheld id
constexpr std::uint8_t kNowSynchronised = 11;      // desktop: unchanged, now synchronised
constexpr std::uint8_t kDeletedHereRestored = 12;  // desktop: deleted here, came back as new

// Asked when a record changed on both sides differently: the section, the desktop exchange
// record and the device record; true when the device record is to win. The program installs
// its conflict dialog; unset, the desktop record is kept.
struct SyncConflictHooks {
  std::function<bool(int section, const void* exchange, const void* device)> decide;
};

// The desktop records paired with the ids lose their pairing for this run, so that the merge
// sends them to the handheld as new; those deleted here are left out (the handheld has them no
// more either).
void UnpairDesktopRecords(HandheldRecordSet* desktop, const std::vector<std::int32_t>& ids);

// With the run's merge flag the merge against the change list, then ApplyDeviceChanges; without
// it nothing changes. 0, or 1 when the merge could not run.
int MergeSyncRecords(HandheldRecordSet* device, HandheldRecordSet* desktop);

// Marks the device records by their statuses (3: id 0 and no attribute, 4: deleted, 5:
// changed); a Palm then drops the records removed on either side from the set (a Pocket PC
// takes them from the return file the data-ready step writes). 0.
int ApplyDeviceChanges(HandheldRecordSet* device, HandheldRecordSet* desktop);

// At a successful end: desktop records sent as new take their new handheld ids, and the desktop
// statuses run as store operations on the section's stores. 0.
int UpdateDesktopFromSync(HandheldRecordSet* device, HandheldRecordSet* desktop);

// The mirror after a run: with the merge flag rebuilt from the ".rec" file and the new ids,
// otherwise the device's changed, deleted and archived records laid over it and compacted. 1, or
// 0 when a file cannot be opened or the rebuild fails (the old mirror then stays).
int WriteMirrorFile(int useMirror, int kind, int section, const std::vector<NewIdEntry>& newIds);
// After a merge against the mirror: true when the mirror already holds what WriteMirrorFile
// would make of the run (every record of the handheld found alike its mirror copy, none gone or
// new there, nothing sent to it), so that a large unchanged run need not write it again.
bool MirrorStillHolds(const HandheldRecordSet& device);
