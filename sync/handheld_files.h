// The files of a handheld exchange: the record size of each section, the attribute bits, the
// names and paths of the files (program folder: what the handheld side and the engine pass each
// other during a run; database folder: mirrors, deleted-id logs, settings, the start marker), and
// the two small files the handheld side writes, "sync_info.nfo" and "new_id.id".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/sync_stamp.h"
#include "store/records/handheld_records.h"

// Bytes of one device record of the section, and of one desktop exchange record (the stamp
// first); 0 for a section outside 0..3.
int DeviceRecordSize(int section);
int ExchangeRecordSize(int section);

// The attribute bits, tested on the low byte only; set with on 1 ors the bit in, 0 clears it.
bool HasAttribute(std::int32_t attributes, std::int32_t bit);
void SetAttribute(std::int32_t* attributes, std::int32_t bit, int on);

// The files of one section, by HandheldSection.
enum class HandheldFile {
  kRecords,    // "address.rec", "date.rec", "memo.rec", "todo.rec" (program folder)
  kHeader,     // the Palm conduit's ".hed" files (program folder)
  kExchange,   // "_temp_address.sync" and its siblings (program folder)
  kReturn,     // "adr_pocket_ret.pck", "cal_pocket_ret.pck", "todo_pocket_ret.pck" (program)
  kMirror,     // "pda_address.mirror" and its siblings (database folder)
  kDeletedIds  // "pda_address.del", "pda_cal.del", "pda_notes.del", "pda_todo.del" (database)
};
// The file's full path; empty for a section outside 0..3 and for the notes' return file.
std::string HandheldFilePath(HandheldFile file, int section);
// The handheld's name of the section's records, as the texts to the user give it: a Pocket
// PC's database ("Tasks Database" and its siblings), else the record file the handheld side
// writes ("todo.rec"); empty for a section outside 0..3.
std::string HandheldDatabaseName(int kind, int section);
// The section code (154, 150, 130, 151) of a handheld section, 0 for another value; and back,
// -1 for a code without a handheld section.
int HandheldSectionCode(int section);
int HandheldSectionOf(int sectionCode);

// The files of the run that belong to no section.
std::string SyncInfoPath();         // "sync_info.nfo", program folder
std::string NewIdPath();            // "new_id.id", program folder
std::string SyncReadyMarkerPath();  // "ok_sync.palm", program folder
std::string SyncStartMarkerPath();  // "start_sync.palm", database folder
std::string DeviceInfoPath();       // "pda_info.mirror", database folder

// Ends every text field of a device record of the section with a NUL, so that a record from a
// file of another program never runs a text past its field.
void TerminateDeviceTexts(int section, void* record);
// True when every text field of the record ends within its field, as every handheld writes it.
bool DeviceTextsEnd(int section, const void* record);

// Reads "sync_info.nfo" whole (its device name NUL-terminated); 0, or -1 when it is missing or
// short.
int ReadSyncInfo(SyncInfoRecord* info);

// The entries of "new_id.id" (count = file size / 12); empty when it is missing, empty or cannot
// be read whole.
std::vector<NewIdEntry> LoadNewIdEntries();
// The same of another file of entries.
std::vector<NewIdEntry> LoadNewIdEntries(const std::string& path);
// A desktop key (the record id's two halves, as entries and device heads hold them) as one
// number, for maps of keys.
inline std::uint64_t DesktopKeyOf(std::uint32_t low, std::int32_t high) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | low;
}
// The new device id of the first entry for that desktop key; 0 when there is none.
std::uint32_t LookUpNewId(std::uint32_t keyLow, std::int32_t keyHigh,
                          const std::vector<NewIdEntry>& entries);
