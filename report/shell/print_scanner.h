// The scanner of print-data headers over bytes held in memory: scan patterns (a blank matches
// any run of white space, also none; "%d" reads an optionally signed decimal number; every other
// character must match exactly), quoted texts and single bytes. It never reads past its end;
// numbers beyond 32 bits and texts over their limit are refused or cut, never overrun.
#pragma once

#include <cstddef>
#include <string>

// The white space that scans pass over: blank, tab, CR, LF, VT and FF.
inline bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

class PrintScanner {
 public:
  PrintScanner(const char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  bool AtEnd() const { return pos_ >= size_; }
  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return size_; }
  const char* Data() const { return bytes_; }

  // Matches the pattern; the "%d" values go into numbers (room for count of them). False
  // when a character does not match or a number does not convert into 32 bits.
  bool Scan(const char* pattern, int* numbers = nullptr, int count = 0);
  // White space, then a double quote, one or more characters other than a double quote and a
  // closing quote. The text keeps at most maxLength characters (the rest is passed over).
  bool Quoted(std::size_t maxLength, std::string* text);
  // The next byte, false at the end.
  bool Byte(char* byte);
  void SkipWhite();

 private:
  bool Number(int* value);

  const char* bytes_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Reads an optionally signed decimal number at the start of text (white space first skipped),
// stopping at the first other character. False when no digit stands there or the number does
// not fit in 32 bits. used receives the characters read.
bool ScanLeadingInt(const char* text, std::size_t length, int* value, std::size_t* used);
