/*
 * Reads header bytes from front to back, with one position shared by patterns, numbers, quoted
 * texts and single bytes. Scan hands its numbers to ScanLeadingInt, which works on plain memory
 * and knows nothing of the scanner.
 */
#include "report/shell/print_scanner.h"

#include <climits>

bool ScanLeadingInt(const char* text, std::size_t length, int* value, std::size_t* used) {
  std::size_t i = 0;
  while (i < length && IsWhite(text[i])) ++i;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::size_t digits = i;
  long long number = 0;
  while (i < length && text[i] >= '0' && text[i] <= '9') {
    number = number * 10 + (text[i] - '0');
    // Checked at each digit, so the sum cannot overflow however many digits follow. The one extra
    // lets -2147483648 through; the same digits without a minus are refused below, once the sign
    // is known.
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
    ++i;
  }
  if (i == digits) return false;
  if (negative) number = -number;
  if (number > INT_MAX || number < INT_MIN) return false;
  *value = static_cast<int>(number);
  if (used) *used = i;
  return true;
}

void PrintScanner::SkipWhite() {
  while (!AtEnd() && IsWhite(bytes_[pos_])) ++pos_;
}

bool PrintScanner::Number(int* value) {
  std::size_t used = 0;
  if (!ScanLeadingInt(bytes_ + pos_, size_ - pos_, value, &used)) return false;
  pos_ += used;
  return true;
}

// A failed match does not go back: the position stays where the mismatch was found, and numbers
// read before it stay stored. Values beyond count are read and dropped.
bool PrintScanner::Scan(const char* pattern, int* numbers, int count) {
  int found = 0;
  for (const char* p = pattern; *p; ++p) {
    if (*p == ' ') {
      SkipWhite();
    } else if (p[0] == '%' && p[1] == 'd') {
      int value = 0;
      if (!Number(&value)) return false;
      if (found < count) numbers[found] = value;
      ++found;
      ++p;
    } else {
      if (AtEnd() || bytes_[pos_] != *p) return false;
      ++pos_;
    }
  }
  return true;
}

bool PrintScanner::Quoted(std::size_t maxLength, std::string* text) {
  SkipWhite();
  if (AtEnd() || bytes_[pos_] != '"') return false;
  std::size_t start = pos_ + 1;
  std::size_t end = start;
  while (end < size_ && bytes_[end] != '"') ++end;
  // An empty or unclosed text is refused with the output untouched, though the white space before
  // it has been passed.
  if (end >= size_ || end == start) return false;
  std::size_t length = end - start;
  text->assign(bytes_ + start, length < maxLength ? length : maxLength);
  // Moves past the closing quote even when the text was cut, so the next read starts after the
  // whole text.
  pos_ = end + 1;
  return true;
}

bool PrintScanner::Byte(char* byte) {
  if (AtEnd()) return false;
  *byte = bytes_[pos_++];
  return true;
}
