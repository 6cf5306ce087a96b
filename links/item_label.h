// The text by which a link names one of its ends: the start of the item's stored text.
#pragma once

#include <cstdint>
#include <string>

#include "store/engine/item_access.h"

constexpr int kItemLabelSize = 500;

// Reads the text of the item at the record position (fixed part of fixedSize bytes) into a
// buffer of kItemLabelSize bytes, cut to 499 characters. 1, or -1 (an empty label) when the
// text cannot be read.
int ReadItemLabel(char* buffer, std::int32_t position, std::int32_t fixedSize);
// The same as a string (empty when the text cannot be read).
std::string ItemLabelText(std::int32_t position, std::int32_t fixedSize);
// The item's whole stored text, uncut (empty when it cannot be read).
std::string ItemStoredText(std::int32_t position, std::int32_t fixedSize);

// Reads the whole fixed part of type Record at the record position; true when it was read.
template <typename Record>
bool ReadItemFixedPart(std::int32_t position, Record* record) {
  return ReadItemRecord(record, position, sizeof *record) == sizeof *record;
}
