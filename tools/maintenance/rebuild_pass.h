// The rebuild pass of the repair tool: the database's item, address, link, notes-folder and
// recycle-bin files made anew from the dump "export.cal", every item with a new unique id, the
// links of "veza.tmp" stored again between the restored items, the contact history re-pointed
// and the expenses compacted. The recycle bin comes back as the dump kept it (bin_carry.h).
//
// Nothing is deleted before the dump has been read through once: it must open, end in a whole
// record, skip nothing and hold as many records as its summary says. A rebuild that meets a
// failing file stops with the dump and its summary untouched, so the next run can start it
// again from the same dump.
#pragma once

#include <cstdint>
#include <string>

#include "tools/maintenance/dump_parsers.h"
#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/pass_progress.h"

constexpr int kRebuildDone = 1;
constexpr int kRebuildFailed = -1;
constexpr int kRebuildDumpDamaged = -2;  // nothing was touched
// A file could not be deleted or put in place (FileRefusedByRebuild names it); the dump is
// still there to start again from.
constexpr int kRebuildFileRefused = -3;

// 1 when the dump of the folder reads through whole with the summary's record count.
bool CheckDumpFile(const std::string& folder, const DumpSummary& summary);

// The dump variant of the folder's conversion marker.
DumpVariant CurrentDumpVariant(const std::string& folder);

// kRebuildDone, kRebuildFailed (the dump is still there to start again from) or
// kRebuildDumpDamaged (the database is untouched). The summary is read from its file.
int RebuildDatabase(const std::string& folder, PassProgress* progress, const DumpSummary& summary);

// The links the last rebuild of this process could not store again because an item at one of
// their ends was not found (the tool reports them).
std::int32_t LinksLeftOutByRebuild();
// The file of the last kRebuildFileRefused.
const std::string& FileRefusedByRebuild();

// The first file the rebuild would delete or rewrite that is there but cannot be opened for
// writing (read-only, held by another program, a folder of that name); empty when none.
std::string FindFileRebuildCannotReplace(const std::string& folder);
