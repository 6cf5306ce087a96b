// The records of a print-data body, value by value by kind. The body is a std::string, so a
// NUL stands after its last byte; no read goes past its end.
#pragma once

#include <cstddef>
#include <string>

#include "report/shell/data_record.h"

class BodyReader {
 public:
  BodyReader(const std::string& body, std::size_t textLimit, int fieldCount)
      : body_(body), limit_(textLimit), fields_(fieldCount) {}

  bool AtEnd() const { return pos_ >= body_.size(); }
  // One record of the kind; false when a value does not parse or the body ends inside it.
  bool ReadRecord(int kind, CDataCalendarTpl* record);

 private:
  // The bytes up to the next NUL (passed); false when the body ends first.
  bool Scanned(std::string* value);
  bool Date(CDateTime* value);
  bool Time(CDateTime* value);
  // Empty leaves the number unchanged; otherwise it must start with a number.
  bool Integer(int* value);
  bool Text(std::string* value);

  const std::string& body_;
  std::size_t limit_;
  int fields_;
  std::size_t pos_ = 0;
};
