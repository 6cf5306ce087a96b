/*
 * Builds one dump record in memory. Each adder ends in AddBytes, which quotes the value and has
 * OpenField put a comma in front; the constructor adds the kind letter as the first field.
 * AddBytes and AddText write their bytes unchanged, so such text must be cleaned before, while
 * AddFieldText cleans a copy. Finish comes last.
 */
#include "tools/maintenance/dump_record.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void CleanQuotes(char* text, std::size_t length) {
  // The opening quote comes right before this byte, so a leading CR would look like the end of the
  // record.
  if (length > 0 && text[0] == '\r') text[0] = '\n';
  for (std::size_t i = 0; i + 1 < length; ++i) {
    if (text[i] != '"') continue;
    if (text[i + 1] == ',') text[i + 1] = ' ';
    if (text[i + 1] == '\r') text[i + 1] = '\n';
  }
}

}  // namespace

int CheckDumpText(char* text, std::int32_t storedLength) {
  if (storedLength < 1 || storedLength > kMaxDumpTextLength) return -1;
  const void* nul = std::memchr(text, 0, static_cast<std::size_t>(storedLength));
  // An early NUL fails just as a missing one does: "abc" must come with storedLength 4 and its NUL
  // at 3.
  if (nul != text + storedLength - 1) return -1;
  CleanQuotes(text, static_cast<std::size_t>(storedLength - 1));
  return 1;
}

std::size_t CleanFieldText(char* text, std::size_t size) {
  const void* nul = std::memchr(text, 0, size);
  std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : size;
  CleanQuotes(text, length);
  return length;
}

DumpRecordBuilder::DumpRecordBuilder(char kind) {
  bytes_.reserve(256);
  AddBytes(&kind, 1);
}

void DumpRecordBuilder::OpenField() {
  if (fields_++ > 0) bytes_.push_back(',');
}

void DumpRecordBuilder::AddBytes(const char* bytes, std::size_t length) {
  OpenField();
  bytes_.push_back('"');
  bytes_.append(bytes, length);
  bytes_.push_back('"');
}

void DumpRecordBuilder::AddNumber(std::int64_t value) {
  char text[24];
  // The longest value has 20 characters with its sign, so 24 bytes are enough.
  int length = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  AddBytes(text, static_cast<std::size_t>(length));
}

void DumpRecordBuilder::AddDate(std::int32_t day, std::int32_t month, std::int32_t year) {
  char text[48];
  int length = std::snprintf(text, sizeof text, "%02d-%02d-%d", static_cast<int>(day),
                             static_cast<int>(month), static_cast<int>(year));
  AddBytes(text, static_cast<std::size_t>(length));
}

void DumpRecordBuilder::AddTime(int hour, int minute, int flag) {
  char text[24];
  // 3:05 with flag 2 becomes 15:05.
  int length = std::snprintf(text, sizeof text, "%02d:%02d", hour + (flag == 2 ? 12 : 0), minute);
  AddBytes(text, static_cast<std::size_t>(length));
}

void DumpRecordBuilder::AddStamp(const SyncStamp& stamp) {
  AddNumber(static_cast<std::int64_t>(GetRecordId(stamp)));
  AddNumber(stamp.handheldId);
  AddNumber(static_cast<std::int8_t>(stamp.state));
  AddNumber(static_cast<std::int8_t>(stamp.created));
  AddNumber(static_cast<std::int8_t>(stamp.archived));
  AddNumber(stamp.deviceTag);
  AddDate(stamp.createdDate.day, stamp.createdDate.month, stamp.createdDate.year);
  AddDate(stamp.changedDate.day, stamp.changedDate.month, stamp.changedDate.year);
}

void DumpRecordBuilder::AddFieldText(const char* text, std::size_t size) {
  std::vector<char> copy(text, text + size);
  std::size_t length = CleanFieldText(copy.data(), size);
  AddBytes(copy.data(), length);
}

// Adds a CR at each call, so call it once. The reference lives only as long as the builder; the
// record writers return a copy.
const std::string& DumpRecordBuilder::Finish() {
  bytes_.push_back('\r');
  return bytes_;
}
