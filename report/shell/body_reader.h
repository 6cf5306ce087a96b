// The records of a print-data body, value by value by kind. No read goes past the body's end.
// Every value but a record's last ends with a NUL byte, the last with a carriage return and a
// line feed (or a NUL); a record that does not keep to that, or whose bytes end before its
// last terminator, is told apart from a whole one, so the reader can keep the records before it
// and say where the data stopped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "report/shell/contact_table.h"
#include "report/shell/data_record.h"

enum class RecordRead {
  kWhole,
  kEndedInside,  // the body ends inside the record: the data was cut short
  kBroken,       // a value does not parse, or the record's line holds another number of values
};

class BodyReader {
 public:
  BodyReader(std::string_view body, std::size_t textLimit, int fieldCount)
      : body_(body), limit_(textLimit), fields_(fieldCount) {}

  bool AtEnd() const { return pos_ >= body_.size(); }
  // One record of the kind (not a contact).
  RecordRead ReadRecord(int kind, CDataCalendarTpl* record);
  // One contact, added to the table whole or not at all.
  RecordRead ReadContact(ContactTable* table);

 private:
  bool Read(int kind, CDataCalendarTpl* record);
  // The bytes up to the next NUL (passed); false when the body ends first or a line ends
  // inside the value (the line held fewer values).
  bool Scanned(std::string* value);
  bool Date(CDateTime* value);
  bool Time(CDateTime* value);
  // Empty leaves the number unchanged; otherwise it must start with a number.
  bool Integer(int* value);
  // A text value; only the record's last may end its line.
  bool Text(std::string* value, bool last);

  std::string_view body_;
  std::size_t limit_;
  int fields_;
  std::size_t pos_ = 0;
  bool ended_ = false;  // the body ended inside the value read last
  std::string value_;   // a contact's value on its way into the table
};
