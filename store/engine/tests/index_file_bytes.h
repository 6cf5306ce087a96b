// Reading and writing the raw bytes of index and item files in tests: keys of four-byte
// numbers, numbers at an offset, the header of an index file.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "store/engine/btree_page.h"

// The four bytes of value as an index key.
inline std::string IntKey(std::int32_t value) {
  std::string key(4, '\0');
  std::memcpy(key.data(), &value, 4);
  return key;
}

inline std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

inline IndexFileHeader HeaderOf(const std::string& file) {
  IndexFileHeader header;
  std::memcpy(&header, file.data(), sizeof header);
  return header;
}
