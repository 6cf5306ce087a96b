/*
 * Reads an item's stored text, either cut into a label buffer or whole; a failed read gives an
 * empty text.
 */
#include "links/item_label.h"

#include <algorithm>

#include "store/engine/item_access.h"

int ReadItemLabel(char* buffer, std::int32_t position, std::int32_t fixedSize) {
  buffer[0] = '\0';
  // A stored length of 800 becomes 500, and 499 bytes are then requested.
  std::int32_t length = std::min(ReadItemTextLength(position), kItemLabelSize);
  if (length < 1) return -1;
  if (ReadItemText(position, fixedSize, buffer, length - 1) < 0) {
    // ItemLabelText ignores the result and returns the buffer, so it must be empty here.
    buffer[0] = '\0';
    return -1;
  }
  return 1;
}

std::string ItemLabelText(std::int32_t position, std::int32_t fixedSize) {
  char label[kItemLabelSize];
  ReadItemLabel(label, position, fixedSize);
  return label;
}

std::string ItemStoredText(std::int32_t position, std::int32_t fixedSize) {
  std::int32_t length = ReadItemTextLength(position);
  if (length < 1) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  if (ReadItemText(position, fixedSize, text.data(), length - 1) < 0) return {};
  // Drops everything from the first zero byte, as the string was sized to the full stored length.
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}
