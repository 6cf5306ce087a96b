// Reading and rewriting a stored item of any section at its record position in the item file:
// links, alarms and synchronisation change a record's fixed part in place, and the exporters
// read its text. A chain record is {int32 next, int32 text length, fixed part, text}.
#pragma once

#include <cstdint>

// Reads size bytes of the fixed part at position + 8; the bytes read, or -1.
std::int32_t ReadItemRecord(void* buffer, std::int32_t position, std::int32_t size);
// Writes size bytes of the fixed part in place at position + 8; the bytes written, or -1 (the
// old bytes are put back when the write fails).
std::int32_t WriteItemRecord(const void* buffer, std::int32_t position, std::int32_t size);
// The stored text length (with its NUL), or -1.
std::int32_t ReadItemTextLength(std::int32_t position);
// Reads count text bytes at position + 8 + fixedSize into a buffer of count + 1 bytes and ends
// them with a NUL; the bytes read, or -1.
std::int32_t ReadItemText(std::int32_t position, std::int32_t fixedSize, char* buffer,
                          std::int32_t count);
