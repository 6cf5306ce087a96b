/*
 * Holds the storage set-up and small files that the maintenance passes share. One dump file handle
 * serves the whole process, and the reserved day values travel from the old day table through the
 * summary file into the new table.
 */
#include "tools/maintenance/maintenance_storage.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fatal.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/whole_file.h"

namespace {

FileHandle g_dumpFile = kNoFile;

constexpr int kReservedOffset = 25;

// Ends the tool with its failure code and drops the message, so a fatal error shows nothing.
[[noreturn]] void EndSilently(int, const std::string&) {
  std::exit(kToolFailed);
}

}  // namespace

void UseMaintenanceStorage() {
  InstallHooks(FatalExitHooks{EndSilently});
  SetSafeFlush(1);
}

FileHandle DumpFileHandle() {
  return g_dumpFile;
}

// Leaves the new file closed; OpenDumpFile must follow before DumpFileHandle gives a usable
// handle.
int CreateDumpFile(const std::string& path) {
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return -1;
  return CloseFile(file) != 0 ? 1 : -1;
}

int OpenDumpFile(const std::string& path) {
  // Closes a dump file still open, whose handle would otherwise be lost.
  CloseDumpFile();
  g_dumpFile = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  return g_dumpFile == kNoFile ? -1 : 1;
}

void CloseDumpFile() {
  if (g_dumpFile != kNoFile) CloseFile(g_dumpFile);
  g_dumpFile = kNoFile;
}

void SaveReservedDaySlots(const char* dayIndex, DumpSummary* summary) {
  for (int i = 0; i < kReservedDaySlotCount; ++i) {
    std::memcpy(&summary->reserved[i],
                dayIndex + (kFirstReservedDaySlot + i) * kDayIndexEntrySize + kReservedOffset,
                sizeof(std::int32_t));
  }
}

int RestoreReservedDaySlots(const DumpSummary& summary, DayIndexTable* table) {
  for (int i = 0; i < kReservedDaySlotCount; ++i) {
    DayIndexEntry entry;
    // The entry is read first so that its other chain heads survive when the special field is
    // replaced.
    if (table->GetEntry(&entry, kFirstReservedDaySlot + i) != 1) return -1;
    SetDayField(&entry, DayField::Special, summary.reserved[i]);
    if (table->PutEntry(entry, kFirstReservedDaySlot + i) != 1) return -1;
  }
  return 1;
}

int WriteDumpSummary(const std::string& folder, const DumpSummary& summary) {
  return WriteNewFile(JoinPath(folder, kDumpSummaryFileName), &summary, sizeof summary);
}

int ReadDumpSummary(const std::string& folder, DumpSummary* summary) {
  *summary = DumpSummary{};
  std::vector<char> bytes;
  // A summary of any other size is refused whole, and the caller is left with the default values.
  if (ReadWholeFileBytes(JoinPath(folder, kDumpSummaryFileName), &bytes) != 1 ||
      bytes.size() != sizeof(DumpSummary))
    return -1;
  std::memcpy(summary, bytes.data(), sizeof *summary);
  return 1;
}
