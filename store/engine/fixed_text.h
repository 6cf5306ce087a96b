// Texts in fixed-size record fields: NUL-terminated within the field and NUL-padded to its end.
#pragma once

#include <cstddef>
#include <cstring>

// Stores at most size - 1 characters of text in the field and pads the rest with NULs.
inline void CopyFixedText(char* field, std::size_t size, const char* text) {
  std::memset(field, 0, size);
  if (size > 0) std::memcpy(field, text, strnlen(text, size - 1));
}

template <std::size_t N>
void CopyFixedText(char (&field)[N], const char* text) {
  CopyFixedText(field, N, text);
}
