// Reading the dump "export.cal" back, record by record and field by field. A record ends at the
// first double quote followed by a CR. A record longer than 51000 bytes, or trailing bytes
// without that end, are skipped and counted, and reading goes on with the next record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

constexpr std::int32_t kMaxDumpRecordLength = 51000;

// Record kinds of the dump: the letter and the section code a reader maps it to.
constexpr int kDumpAppointment = 150;     // 'C'
constexpr int kDumpTodo = 151;            // 'T'
constexpr int kDumpAnniversary = 152;     // 'G'
constexpr int kDumpPlannerProject = 153;  // 'P'
constexpr int kDumpNoteFolders = 161;     // 'n'
constexpr int kDumpNote = 130;            // 'N'
constexpr int kDumpAddressGroup = 160;    // 'a'
constexpr int kDumpAddress = 154;         // 'A'
constexpr int kDumpLinkProject = 301;     // 'L'
constexpr int kDumpAttachedNote = 302;    // 'D'
constexpr int kDumpLinkItem = 134;        // 'E'

class DumpReader {
 public:
  DumpReader() = default;
  DumpReader(const DumpReader&) = delete;
  DumpReader& operator=(const DumpReader&) = delete;
  ~DumpReader();

  // 1, or -1 when the file cannot be opened.
  int Open(const std::string& path);
  void Close();
  // The start offset of the next record (0 or more) with its bytes up to and including the
  // closing CR; -1 when no further record follows.
  std::int64_t Next(std::string* record);
  // Records skipped so far for their length or a missing end.
  int SkippedRecords() const { return skipped_; }

 private:
  bool Fill();
  FileHandle file_ = kNoFile;
  std::string buffer_;
  std::size_t head_ = 0;         // where the next record starts in buffer_
  std::int64_t headOffset_ = 0;  // its offset in the file
  bool atEnd_ = false;
  int skipped_ = 0;
};

// Finds the next field of a record of length bytes from *position: its value lies between
// *start and *end (exclusive). The position is left on the field's separator. An LF LF pair in
// the value is turned back into CR LF in place. 1, or -1 when no further field follows.
int NextDumpField(char* record, int length, int* position, int* start, int* end);
// Every field of a record, in order (LF LF pairs restored in place).
std::vector<std::string_view> SplitDumpRecord(std::string* record);
// The code of the record's kind, or -1 when its first field is not one known letter or its
// field count does not fit the kind.
int GetDumpRecordKind(std::string* record);
// 1 when a record of that code may have that many fields, else -1.
int CheckDumpFieldCount(int code, int fieldCount);
