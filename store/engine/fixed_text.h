// Texts in fixed-size record fields: NUL-terminated within the field and NUL-padded to its end.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Stores at most size - 1 characters of text in the field and pads the rest with NULs.
inline void CopyFixedText(char* field, std::size_t size, const char* text) {
  std::memset(field, 0, size);
  if (size > 0) std::memcpy(field, text, strnlen(text, size - 1));
}

template <std::size_t N>
void CopyFixedText(char (&field)[N], const char* text) {
  CopyFixedText(field, N, text);
}

// The text of a field as far as its NUL, or the whole field when it is full without one.
inline std::string_view FixedTextView(const char* field, std::size_t size) {
  return std::string_view(field, strnlen(field, size));
}

template <std::size_t N>
std::string_view FixedTextView(const char (&field)[N]) {
  return FixedTextView(field, N);
}
