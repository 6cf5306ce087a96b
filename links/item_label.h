// The text by which a link names one of its ends: the start of the item's stored text.
#pragma once

#include <cstdint>

constexpr int kItemLabelSize = 500;

// Reads the text of the item at the record position (fixed part of fixedSize bytes) into a
// buffer of kItemLabelSize bytes, cut to 499 characters. 1, or -1 (an empty label) when the
// text cannot be read.
int ReadItemLabel(char* buffer, std::int32_t position, std::int32_t fixedSize);
