// A read-only look at a database's item file before anything opens it: is it sound, a new file
// whose creation was cut off (which the next open completes), or damaged? Damaged means a day
// head, a chain record or a free-space entry points outside the file (or into the day index), a
// link project id slot holds another id (day_slot_uses.h says which slots hold values),
// or the file is shorter than its day index although it was once complete (its free-space map
// exists). Nothing is written.
#pragma once

#include <cstdint>
#include <string>

#include "store/engine/item_file.h"

enum class ItemFileState {
  kMissing,     // no "organiz.fl": a new database
  kUnfinished,  // shorter than the day index, no record and no free-space map yet
  kSound,
  kDamaged,
  kUnreadable,  // there, but it cannot be opened or read
};

// The size of the fixed part of the records of the chain that starts at a field of a day slot
// (the stores above the engine know it); 0 when unknown.
using ChainFixedSize = std::int32_t (*)(int daySlot, DayField field);

// A chain record counts as inside the file with its header, its fixed part (when fixedSize
// knows it) and its text.
ItemFileState CheckItemFile(const std::string& databaseFolder, ChainFixedSize fixedSize = nullptr);

// For a file of that length, shorter than its day index, whose bytes are at index: true when it
// is a new file whose creation was cut off (no free-space map at mapPath yet, every head present
// empty), the only short item file an open may complete.
bool IsUnfinishedItemFile(const std::uint8_t* index, std::int32_t length,
                          const std::string& mapPath);
