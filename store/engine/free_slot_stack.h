// The stack of freed record numbers of a record table, the ".emp" file: 5-byte entries
// {flag, record number}, no header. The entries below the top hold the free numbers (flag 1),
// the most recently freed on top; entries at and above the top are leftovers (flag 0) of
// numbers taken back, overwritten by later pushes. The file never shrinks; a copy of it is
// kept in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_io.h"

#pragma pack(push, 1)
struct FreeSlotEntry {
  std::uint8_t flag;  // 1: free, waiting for reuse; 0: taken back
  std::int32_t recordNumber;
};
#pragma pack(pop)
static_assert(sizeof(FreeSlotEntry) == 5);
static_assert(offsetof(FreeSlotEntry, recordNumber) == 1);

class FreeSlotStack {
 public:
  FreeSlotStack() = default;
  FreeSlotStack(const FreeSlotStack&) = delete;
  FreeSlotStack& operator=(const FreeSlotStack&) = delete;
  ~FreeSlotStack() { Close(); }

  // Opens the file, creating it when missing (fatal "Error in creating a database. No.5" or
  // "No.6" when that fails); the top is the number of entries less the trailing ones whose
  // flag is not 1. False when the file cannot be read.
  bool Open(const std::string& name);
  void Close();
  bool IsOpen() const { return file_ != kNoFile; }

  int Count() const { return top_; }
  // The number on top, -1 when the stack is empty.
  std::int32_t Top() const;
  // Writes {1, number} at the top and flushes; 1, or -1 with the file put back as it was.
  int Push(std::int32_t number);
  // Rewrites the top entry with flag 0, flushes and answers its number; -1 when the stack is
  // empty or the entry could not be rewritten (the file is then put back as it was).
  std::int32_t Pop();
  // 0 when the first entry with that number has flag 1, else 1.
  int IsRecordInUse(std::int32_t number) const;
  // Drops every free number that sound refuses, and every repeat of a number, keeping the
  // order of the rest; the places freed at the top become leftovers. The count dropped, or -1
  // when an entry could not be rewritten.
  int DropUnsound(const std::function<bool(std::int32_t)>& sound);
  // For numbers 1..last: true where IsRecordInUse would answer 0.
  std::vector<bool> FreeNumbers(std::int32_t last) const;

 private:
  // Writes and flushes one entry, keeping the copy in memory in step; false on failure.
  bool WriteEntry(int index, FreeSlotEntry entry);

  FileHandle file_ = kNoFile;
  std::vector<FreeSlotEntry> entries_;  // the file's whole entries
  int top_ = 0;
};
