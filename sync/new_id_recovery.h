// The new ids of a run that died before its end step stored them. The handheld side writes
// "new_id.id" (the ids it gave the records the desktop sent as new) before the end step; a
// program killed in between leaves it behind, and the next run's handheld side overwrites it.
// Lost, the ids would make the next run send those records again and take the handheld's
// copies as new: every new record twice on both sides. So the data-ready step keeps what it
// finds in "pda_new_ids.pending" (database folder), pairs the desktop records of its section
// with their ids, and the end step drops the entries it stored.
#pragma once

#include <vector>

#include "sync/handheld_record_set.h"

// Moves the entries of a "new_id.id" left by an earlier run into the pending file.
void KeepLeftoverNewIds();

// Pairs the desktop set's records that a pending entry names with the entry's device id, as
// changed here, so that the merge sends their content and stores the pairing. The indexes of
// the entries it paired.
std::vector<int> PairPendingNewIds(HandheldRecordSet* desktop);

// After the merge: a paired record the merge found alike on both sides is stored with its
// handheld id all the same.
void StorePendingPairings(HandheldRecordSet* desktop, const std::vector<int>& paired);

// After the end step stored them: the pending entries of those records go.
void DropPendingNewIds(HandheldRecordSet* desktop, const std::vector<int>& paired);
