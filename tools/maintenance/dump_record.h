// Writing one record of the dump "export.cal": fields in double quotes separated by commas, the
// record ended by a CR after the last closing quote. The first field is the kind letter.
//
// A reader finds a field's end at a quote followed by a comma or CR, so every text is cleaned
// before it is written: a text must not start with CR (it becomes LF), and a quote inside it
// must not be followed by a comma (which becomes a blank) or a CR (which becomes LF; a line
// break after a quote thus reads back as LF LF, which the reader turns into CR LF again).
#pragma once

#include <cstdint>
#include <string>

#include "store/engine/sync_stamp.h"

constexpr std::int32_t kMaxDumpTextLength = 31000;

// Checks an item text of storedLength bytes including its NUL (1..31000, the first NUL at
// storedLength - 1) and cleans it in place. 1, or -1 (the item is not written).
int CheckDumpText(char* text, std::int32_t storedLength);
// Cleans a text kept in a fixed field of size bytes in place; its length (up to the first NUL,
// at most size).
std::size_t CleanFieldText(char* text, std::size_t size);

class DumpRecordBuilder {
 public:
  explicit DumpRecordBuilder(char kind);

  void AddBytes(const char* bytes, std::size_t length);
  void AddText(const std::string& text) { AddBytes(text.data(), text.size()); }
  void AddNumber(std::int64_t value);
  // day-month-year, day and month with two digits.
  void AddDate(std::int32_t day, std::int32_t month, std::int32_t year);
  // hh:mm on the 24-hour clock from a stored 12-hour time and its AM/PM flag (2 = PM).
  void AddTime(int hour, int minute, int flag);
  // The eight fields of a sync stamp.
  void AddStamp(const SyncStamp& stamp);
  // A fixed text field, cleaned (a copy; the record keeps the stored bytes unchanged).
  void AddFieldText(const char* text, std::size_t size);

  // The record with its closing CR.
  const std::string& Finish();
  int FieldCount() const { return fields_; }

 private:
  void OpenField();
  std::string bytes_;
  int fields_ = 0;
};
