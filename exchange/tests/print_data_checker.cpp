/*
 * Parses print data strictly from front to back and collects what it finds. The helpers share one
 * Scanner, whose position is the only state between them, so they must be called in the order of
 * the file: header, card templates for version 3, captions, field names, then records up to the
 * last byte. A helper that meets something unexpected throws, and ReadPrintData turns that into a
 * reason and a result code. What was read before the failure stays in the contents.
 */
#include "exchange/tests/print_data_checker.h"

#include <strings.h>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

struct Rejected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds a reference to the bytes, not a copy, so they must outlive it.
class Scanner {
 public:
  explicit Scanner(const std::string& bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Position() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = pos; }

  // strchr also finds the NUL that ends its set. Without the second test a NUL, which ends a value
  // here, would be skipped as white space.
  void SkipWhite() {
    while (!AtEnd() && std::strchr(" \t\r\n", bytes_[pos_]) && bytes_[pos_] != '\0') ++pos_;
  }
  // A scan pattern: a blank skips white space, "%d" reads a number, all else must match.
  std::vector<long> Scan(const char* pattern) {
    // Gets one number for each "%d", in pattern order, so a caller may index only as many as its
    // pattern has. The pattern " NFld %d" over a line break and "NFld 7" gives {7}.
    std::vector<long> numbers;
    for (const char* p = pattern; *p; ++p) {
      if (*p == ' ') {
        SkipWhite();
      } else if (p[0] == '%' && p[1] == 'd') {
        numbers.push_back(Number());
        ++p;
      } else {
        if (AtEnd() || bytes_[pos_] != *p) throw Rejected(std::string("expected ") + pattern);
        ++pos_;
      }
    }
    return numbers;
  }
  long Number() {
    SkipWhite();
    std::size_t start = pos_;
    if (!AtEnd() && (bytes_[pos_] == '-' || bytes_[pos_] == '+')) ++pos_;
    std::size_t digits = pos_;
    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(bytes_[pos_]))) ++pos_;
    if (pos_ == digits) throw Rejected("number expected");
    // A number too large for long makes stol throw something other than Rejected, which is why
    // ReadPrintData also catches std::exception.
    return std::stol(bytes_.substr(start, pos_ - start));
  }
  // A blank-led quoted text of 1 to maxLength characters.
  std::string Quoted(std::size_t maxLength) {
    SkipWhite();
    if (AtEnd() || bytes_[pos_] != '"') throw Rejected("quote expected");
    std::size_t end = bytes_.find('"', pos_ + 1);
    // There are no escapes, so the next quote ends the text, and an empty pair of quotes is
    // rejected. With the opening quote at 5 and the closing one at 10 the length is 4.
    if (end == std::string::npos || end == pos_ + 1 || end - pos_ - 1 > maxLength)
      throw Rejected("bad quoted text");
    std::string text = bytes_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end + 1;
    return text;
  }
  char Byte() {
    if (AtEnd()) throw Rejected("unexpected end");
    return bytes_[pos_++];
  }
  // The end reads as NUL, so a loop that stops at NUL stops there too, and the next Byte() throws.
  char Peek() const { return AtEnd() ? '\0' : bytes_[pos_]; }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
};

void ReadTemplates(Scanner& in) {
  long templates = in.Scan(" NTemplate %d")[0];
  if (templates < 0) throw Rejected("negative template count");
  for (long t = 0; t < templates; ++t) {
    long type = in.Scan(" Type %d")[0];
    if (type != 2) throw Rejected("unsupported template");
    long fields = in.Scan(" NFld %d")[0];
    if (fields < 0) throw Rejected("negative template field count");
    in.Scan(" Name");
    in.Quoted(1999);
    for (long f = 0; f < fields; ++f) {
      in.Quoted(1999);
      in.Quoted(1999);
      in.Scan(" %d %d %d %d ");
      // With the four numbers above this makes 17 for a field, between its first two texts and its
      // last.
      for (int v = 0; v < 13; ++v) in.Scan(" %d");
      in.Quoted(31);
    }
  }
}

// A scanned value: its text up to the NUL that ends it (the NUL passed).
std::string ScannedValue(Scanner& in) {
  std::string value;
  for (char c = in.Byte(); c != '\0'; c = in.Byte()) value.push_back(c);
  return value;
}

bool IsNumberStart(const std::string& value) {
  std::size_t i = value[0] == '-' || value[0] == '+' ? 1 : 0;
  return i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]));
}

std::string IntegerValue(Scanner& in) {
  std::string value = ScannedValue(in);
  if (!value.empty() && !IsNumberStart(value)) throw Rejected("integer expected: " + value);
  return value;
}

// "M/d/yyyy".
std::string DateValue(Scanner& in) {
  std::string value = ScannedValue(in);
  int month = 0, day = 0, year = 0, used = 0;
  // "%n" gives the number of characters used; comparing it with the size refuses anything after
  // the year, such as 4/15/2003x. The day is held to 31 in any month.
  if (std::sscanf(value.c_str(), "%d/%d/%d%n", &month, &day, &year, &used) != 3 ||
      used != static_cast<int>(value.size()) || month < 1 || month > 12 || day < 1 || day > 31)
    throw Rejected("date expected: " + value);
  return value;
}

// "h:mt": hour, minute and an a or p marker.
std::string TimeValue(Scanner& in) {
  std::string value = ScannedValue(in);
  int hour = 0, minute = 0, used = 0;
  // For 9:05am, used is 4 and the rest is "am"; a blank before the marker is refused.
  if (std::sscanf(value.c_str(), "%d:%d%n", &hour, &minute, &used) != 2 || hour < 0 || hour > 12 ||
      minute < 0 || minute > 59 || (value.substr(used) != "am" && value.substr(used) != "pm"))
    throw Rejected("time expected: " + value);
  return value;
}

// A text value: up to the first NUL, CR or LF, then on to its terminator (NUL or CR LF).
std::string TextValue(Scanner& in) {
  char c = in.Byte();
  if (c == '\0') return {};
  if (c == '\r' && in.Peek() == '\n') {
    in.Byte();
    return {};
  }
  if (c == '\r' || c == '\n') throw Rejected("text starts with a line break");
  std::string text(1, c);
  while (in.Peek() != '\0' && in.Peek() != '\r' && in.Peek() != '\n') text.push_back(in.Byte());
  // A lone CR or LF does not end the value: "Dentist", LF, "card", NUL gives "Dentist" and passes
  // over the rest.
  for (;;) {
    char b = in.Byte();
    if (b == '\0') break;
    if (b == '\r' && in.Peek() == '\n') {
      in.Byte();
      break;
    }
  }
  return text;
}

std::vector<std::string> ReadRecord(Scanner& in, const std::string& name, int fieldCount) {
  std::vector<std::string> values;
  if (name == "Calendar") {
    // Elements in braces are evaluated from left to right, which here is the order of the file. As
    // plain function arguments these calls would have no fixed order.
    values = {DateValue(in),    TimeValue(in),    TimeValue(in),
              IntegerValue(in), IntegerValue(in), IntegerValue(in)};
  } else if (name == "ToDo") {
    values = {DateValue(in), DateValue(in)};
    std::string completion = ScannedValue(in);
    if (!completion.empty()) {
      int m = 0, d = 0, y = 0;
      if (std::sscanf(completion.c_str(), "%d/%d/%d", &m, &d, &y) != 3)
        throw Rejected("completion date expected");
    }
    values.push_back(completion);
    std::string priority = ScannedValue(in);
    if (!priority.empty() && priority != "Finished" && !IsNumberStart(priority))
      throw Rejected("priority expected");
    values.push_back(priority);
  } else if (name == "Anniversary") {
    values = {DateValue(in), IntegerValue(in)};
  } else if (name == "Planner") {
    values = {DateValue(in), DateValue(in)};
    std::string colours = ScannedValue(in);
    long bar = 0, progress = 0;
    if (!colours.empty() && std::sscanf(colours.c_str(), "%ld/%ld", &bar, &progress) != 2)
      throw Rejected("colours expected");
    values.push_back(colours);
    values.push_back(IntegerValue(in));
    values.push_back(IntegerValue(in));
  } else if (name == "Address Book") {
    // Each value is a text and their number comes from the header, so this kind returns before the
    // closing text below.
    for (int i = 0; i < fieldCount; ++i) values.push_back(TextValue(in));
    return values;
  } else {
    throw Rejected("unknown kind " + name);
  }
  values.push_back(TextValue(in));
  return values;
}

}  // namespace

int ReadPrintData(const std::string& bytes, PrintDataContents* contents) {
  *contents = PrintDataContents();
  Scanner in(bytes);
  try {
    contents->version = static_cast<int>(in.Scan(" Ver %d")[0]);
    in.Scan(" Name");
    contents->name = in.Quoted(519);
    in.Scan(" Mlen %d");
    if (contents->version == 1) {
      in.Scan(" Template");
      in.Quoted(519);
    } else if (contents->version == 3) {
      ReadTemplates(in);
    } else {
      throw Rejected("unknown version");
    }
    long pages = in.Scan(" NPage %d")[0];
    long fields = in.Scan(" NFld %d")[0];
    if (pages < 0 || fields < 0) throw Rejected("negative count");
    contents->fieldCount = static_cast<int>(fields);
    // The address book header has no interval, so timeInterval keeps its -1.
    if (strcasecmp(contents->name.c_str(), "Address Book") != 0)
      contents->timeInterval = static_cast<int>(in.Scan(" TimeInterval %d")[0]);
    for (long i = 0; i < pages; ++i) {
      contents->captionNames.push_back(in.Quoted(1999));
      contents->captionValues.push_back(in.Quoted(1999));
    }
    // Passes the two bytes that end the header line. Left in place, a CR LF would be read as an
    // empty field name.
    in.Byte();
    in.Byte();
    for (long i = 0; i < fields; ++i) {
      std::string name;
      for (;;) {
        char c = in.Byte();
        if (c == '\0') break;
        if (c == '\r') {
          if (in.Byte() != '\n') throw Rejected("CR without LF in a field name");
          break;
        }
        name.push_back(c);
      }
      contents->fieldNames.push_back(name);
    }
    // Has to come before the loop: a header without records is a result of its own, not a
    // rejection.
    if (in.AtEnd()) return kPrintDataEmptyBody;
    while (!in.AtEnd())
      contents->records.push_back(ReadRecord(in, contents->name, contents->fieldCount));
  } catch (const Rejected& rejected) {
    contents->reason = rejected.what();
    return kPrintDataRejected;
  } catch (const std::exception& error) {
    contents->reason = error.what();
    return kPrintDataRejected;
  }
  return contents->records.empty() ? kPrintDataRejected : kPrintDataRead;
}
