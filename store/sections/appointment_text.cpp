/*
 * Searches on lower-cased copies, so the inputs stay unchanged; bytes outside A to Z have to match
 * exactly.
 */
#include "store/sections/appointment_text.h"

#include <algorithm>

std::string LowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view search) {
  return LowerCased(text).find(LowerCased(search)) != std::string::npos;
}

// The length stays the same: CR LF becomes two blanks.
void BlankLineBreaksAndTabs(std::string* text) {
  std::replace_if(
      text->begin(), text->end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
}
