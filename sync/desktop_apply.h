// The desktop writer of a merge's results: one store operation per desktop entry, on the record
// that the entry's exchange record carries in device form.
#pragma once

#include "sync/handheld_record_set.h"
#include "sync/sync_filter_settings.h"

// The store operations of a merge result.
constexpr int kApplyAdd = 1;              // a device record new to the desktop
constexpr int kApplyReplace = 2;          // replace the record of the handheld id
constexpr int kApplyDelete = 3;           // delete the record of the handheld id
constexpr int kApplyStoreHandheldId = 4;  // pair the record with the entry's handheld id
constexpr int kApplyReplaceById = 5;      // replace the record of the entry's record id
constexpr int kApplyMarkSynced = 7;       // the record is unchanged and now synchronised

// Runs the operation on the section's store. The device part becomes a desktop record with the
// entry's stamp; a replacement is laid over the stored record, so that what the device does not
// hold (group, links, category, picture, the fields it has no slot for) stays, and a value the
// device cannot tell apart from the stored one (a priority above its scale, an alarm sound, a
// holiday's country, a percentage) keeps the stored value. The filter record gives the group or
// folder of new records. 1 when the store did it, 0 otherwise.
int ApplyToDesktop(int kind, int section, const HandheldIndexEntry& entry, const void* exchange,
                   int operation, const SyncFilterRecord& filter);
