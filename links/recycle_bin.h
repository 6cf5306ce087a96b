// The recycle bin "undo2.fl" of deleted items (the record format is bin_format.h): its
// capacity, the cached number of records, the walk over its records, the writer that puts a
// deleted item in and the trims and rewrites that take records out. Every change of the file
// is made as a new file that replaces the old one only once it is complete, so a failed write
// never loses a record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SyncStamp;

constexpr int kDefaultBinCapacity = 20;
constexpr int kLargestBinCapacity = 50;
constexpr char kBinFileName[] = "undo2.fl";

// Reads [Undo] "nm" of the user settings: 1..50 is taken, any other stored value gives 20;
// a missing key gives 20, which is written. Forgets the cached count. The capacity.
int LoadBinCapacity();
int GetBinCapacity();
// Stores and writes the capacity; drops the oldest records beyond it. 1 when records were
// dropped, else 0.
int SetBinCapacity(int capacity);

// The path of "undo2.fl" in the database folder.
std::string GetBinFilePath();

// One readable record of the file: its byte offset and its bytes (with the closing carriage
// return).
struct BinRecord {
  std::int32_t offset = 0;
  std::string bytes;
};
// Every readable record of the file in order. A record of 33001 bytes or more cannot be read
// and is passed over; the walk goes on behind it. False when the file exists but cannot be read
// (a missing file is an empty bin).
bool ReadBinRecords(std::vector<BinRecord>* records);
// The record that starts at the offset; false when none reads there.
bool ReadBinRecordAt(std::int32_t offset, BinRecord* record);
int CountBinRecords();
// The cached count (the file is counted when it is not known yet).
int GetBinItemCount();

// Drops the n oldest records (n = -1: one, and only when the bin is full). 1, or -1 when the
// file could not be rewritten (it then holds every record it held).
int TrimRecycleBin(int n);
// Writes the file anew without the records at the offsets, keeping every other readable record
// in its order; an empty bin deletes the file. 1, or -1 (the file stays as it was).
int RewriteRecycleBin(const std::vector<std::int32_t>& removedOffsets);

// Puts a deleted item into the bin, dropping the oldest record when the bin is full (holds its
// capacity or more: one record goes, however many it holds). The item is read where it lies:
// position is its record position in the item file, a contact's record number, or an expense's
// byte position in "expenses.fl". 1 written, -1 nothing written.
int MoveToRecycleBin(std::int32_t position, int section);

// While one lives, MoveToRecycleBin drops nothing: the bin grows past its capacity, so that a
// delete of many records at once (a synchronisation's) stays restorable whole and pushes none
// of the user's own records out. Each put is then added at the end of the file.
class RecycleBinGrowth {
 public:
  RecycleBinGrowth();
  ~RecycleBinGrowth();
  RecycleBinGrowth(const RecycleBinGrowth&) = delete;
  RecycleBinGrowth& operator=(const RecycleBinGrowth&) = delete;
};
// Takes back the last MoveToRecycleBin, for a delete whose removal then failed: the file is
// again what it was before (the records dropped to make room included). Any other change of
// the bin in between ends the chance. 1, or -1 when there is nothing to take back or the file
// could not be written.
int TakeBackFromRecycleBin();
// The record MoveToRecycleBin would write for the item; false when the item cannot be read or
// written as a record.
bool BuildBinRecord(std::int32_t position, int section, std::string* record);

// For the rows' bin forms (record_kind.h): the item at a record position of the item file, its
// fixed record and its text (false when either cannot be read, or the text is missing, too long
// or not closed), and the note attached to a record's stamp ("" for none).
bool ReadBinItem(std::int32_t position, void* record, std::int32_t fixedSize, std::string* text);
std::string BinAttachedNote(const SyncStamp& stamp);
