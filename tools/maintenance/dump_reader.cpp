/*
 * Turns the dump file back into records and fields. Next cuts records out of a buffer that Fill
 * tops up in blocks, and head_ and headOffset_ move on together so that each record's file offset
 * is known. The free functions work on one record: SplitDumpRecord repeats NextDumpField until it
 * fails, and GetDumpRecordKind matches the first field and the field count against kKindRules.
 */
#include "tools/maintenance/dump_reader.h"

#include <cstring>

namespace {

constexpr std::int32_t kReadBlock = 65536;

// Ties a letter to its code and to the fewest and most fields its records may have; 1 << 30 in the
// table amounts to no upper limit.
struct KindRule {
  char letter;
  int code;
  int minFields;
  int maxFields;
};

// In the order a record's letter is compared.
constexpr KindRule kKindRules[] = {
    {'C', kDumpAppointment, 1, 29},       {'T', kDumpTodo, 6, 17},
    {'G', kDumpAnniversary, 4, 4},        {'P', kDumpPlannerProject, 6, 8},
    {'n', kDumpNoteFolders, 1, 21},       {'N', kDumpNote, 1, 15},
    {'a', kDumpAddressGroup, 1, 1 << 30}, {'A', kDumpAddress, 1, 1 << 30},
    {'L', kDumpLinkProject, 4, 4},        {'D', kDumpAttachedNote, 4, 4},
    {'E', kDumpLinkItem, 3, 5},
};

}  // namespace

DumpReader::~DumpReader() {
  Close();
}

int DumpReader::Open(const std::string& path) {
  Close();
  file_ = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  return file_ == kNoFile ? -1 : 1;
}

// Resets the skip count too, so SkippedRecords must be asked before closing or reopening.
void DumpReader::Close() {
  if (file_ != kNoFile) CloseFile(file_);
  file_ = kNoFile;
  buffer_.clear();
  head_ = 0;
  headOffset_ = 0;
  atEnd_ = false;
  skipped_ = 0;
}

bool DumpReader::Fill() {
  if (atEnd_ || file_ == kNoFile) return false;
  if (head_ > 0) {  // keep only the unread part
    buffer_.erase(0, head_);
    head_ = 0;
  }
  std::size_t old = buffer_.size();
  buffer_.resize(old + kReadBlock);
  std::int32_t got = ReadFileBytes(file_, buffer_.data() + old, kReadBlock);
  // A read error is treated like the end of the file: it counts as a short block, which sets
  // atEnd_.
  if (got < 0) got = 0;
  buffer_.resize(old + static_cast<std::size_t>(got));
  if (got < kReadBlock) atEnd_ = true;
  return got > 0;
}

std::int64_t DumpReader::Next(std::string* record) {
  std::size_t searched = 0;  // bytes after head_ already known to hold no record end
  for (;;) {
    std::size_t end = buffer_.find("\"\r", head_ + searched);
    if (end == std::string::npos) {
      searched = buffer_.size() - head_;
      if (searched > 0) --searched;  // a quote at the very end may pair with the next byte
      if (Fill()) continue;          // searched stays relative to head_, which Fill moves to 0
      if (buffer_.size() > head_) ++skipped_;  // bytes without a record end
      buffer_.clear();
      head_ = 0;
      return -1;
    }
    std::size_t length = end + 2 - head_;
    std::int64_t offset = headOffset_;
    std::size_t start = head_;
    head_ = end + 2;
    // Advances for overlong records too, so the offsets of later records stay true.
    headOffset_ += static_cast<std::int64_t>(length);
    searched = 0;
    if (length > static_cast<std::size_t>(kMaxDumpRecordLength)) {
      ++skipped_;
      continue;
    }
    record->assign(buffer_, start, length);
    return offset;
  }
}

int NextDumpField(char* record, int length, int* position, int* start, int* end) {
  int p = *position;
  while (p < length - 1 && record[p] != '"') ++p;
  if (p >= length - 1) return -1;
  int opening = p;
  // The closing quote is never the opening one, so a value may start with a comma.
  int j = opening + 2;
  // For "C","5" and a CR, the first call stops at j = 3 with the value from 1 to 2, the second at
  // j = 7 with the value from 5 to 6. The j > 2 test matters only for a field that opens at byte
  // 0.
  for (; j < length; ++j) {
    if ((record[j] == ',' || record[j] == '\r') && record[j - 1] == '"' && j > 2) break;
  }
  if (j >= length) return -1;
  *start = opening + 1;
  *end = j - 1;
  for (int k = *start; k + 1 < *end; ++k) {
    if (record[k] == '\n' && record[k + 1] == '\n') {
      record[k] = '\r';
      k += 2;
    }
  }
  *position = j;
  return 1;
}

// The views point into *record, so they hold only while that string lives unchanged. Restoring
// line breaks overwrites bytes in place and moves nothing.
std::vector<std::string_view> SplitDumpRecord(std::string* record) {
  std::vector<std::string_view> fields;
  int position = 0, start = 0, end = 0;
  int length = static_cast<int>(record->size());
  while (NextDumpField(record->data(), length, &position, &start, &end) == 1)
    fields.emplace_back(record->data() + start, static_cast<std::size_t>(end - start));
  return fields;
}

int CheckDumpFieldCount(int code, int fieldCount) {
  if (fieldCount < 1 || code < 130 || code > 302) return -1;
  for (const KindRule& rule : kKindRules) {
    if (rule.code == code)
      return fieldCount >= rule.minFields && fieldCount <= rule.maxFields ? 1 : -1;
  }
  return -1;
}

// Letters are compared by case: 'n' is the folder list, 'N' a note.
int GetDumpRecordKind(std::string* record) {
  std::vector<std::string_view> fields = SplitDumpRecord(record);
  if (fields.empty() || fields[0].size() != 1) return -1;
  for (const KindRule& rule : kKindRules) {
    if (rule.letter == fields[0][0])
      return CheckDumpFieldCount(rule.code, static_cast<int>(fields.size())) == 1 ? rule.code : -1;
  }
  return -1;
}
