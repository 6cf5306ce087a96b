// How the maintenance tools use the storage engine: they work alone on a database while the main
// program is not running, so every written change is forced to disk at once, and a storage
// failure that the engine treats as fatal ends the tool with exit code -1 (the database is then
// left for the next run, which starts over from the pass state); the repair tool installs its
// own hook over this one, which first says what failed.
//
// Beside it, what only the tools keep: the handle of the dump file, and the summary of a dump
// (its record count and the six reserved day values of 1 to 6 January 1995), kept in a small
// file beside the dump so that a rebuild in a later run has them too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_io.h"
#include "store/engine/item_file.h"

// Installs the tools' storage policy for the rest of the process.
void UseMaintenanceStorage();

// The dump file of the process; kNoFile when closed.
FileHandle DumpFileHandle();
// Creates the file empty (an existing one is truncated) and closes it. 1 or -1.
int CreateDumpFile(const std::string& path);
// Opens it for reading and writing as the dump file. 1 or -1.
int OpenDumpFile(const std::string& path);
void CloseDumpFile();

constexpr int kReservedDaySlotCount = 6;
constexpr int kFirstReservedDaySlot = 366;  // 1 January 1995

#pragma pack(push, 1)
struct DumpSummary {
  std::int32_t recordCount;  // records written into the dump
  std::int32_t reserved[kReservedDaySlotCount];
};
#pragma pack(pop)
static_assert(sizeof(DumpSummary) == 28);

// The reserved values from a day index as the dump read it (445788 bytes).
void SaveReservedDaySlots(const char* dayIndex, DumpSummary* summary);
// Puts the values into the day entries of 1 to 6 January 1995 of a day index table. 1, or -1
// when an entry cannot be written.
int RestoreReservedDaySlots(const DumpSummary& summary, DayIndexTable* table);

// The summary file beside the dump in a database folder. 1 or -1; a missing or damaged file
// reads as a zero summary with -1.
int WriteDumpSummary(const std::string& folder, const DumpSummary& summary);
int ReadDumpSummary(const std::string& folder, DumpSummary* summary);
