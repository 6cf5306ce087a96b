// Texts that differ by a number, for the keys and names of the engine's tests.
#pragma once

#include <string>

// prefix followed by a decimal number.
inline std::string Numbered(const char* prefix, long long number) {
  std::string text(prefix);
  text += std::to_string(number);
  return text;
}
