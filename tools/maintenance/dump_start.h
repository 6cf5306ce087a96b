// What every dump pass (the repair tool's and the converters') does first: the item file opened
// alone and at least as long as its day table, the length of "adress.fl" taken, the dump file
// made anew and opened, the day table read whole, and a copy of the contact history as the dump
// found it (the rebuild re-points that copy).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"

struct DumpStart {
  DumpStart() = default;
  DumpStart(const DumpStart&) = delete;
  DumpStart& operator=(const DumpStart&) = delete;
  // Closes the item file and the dump file.
  ~DumpStart();

  FileHandle items = kNoFile;
  std::int32_t itemSize = 0;
  std::int32_t addressSize = 0;
  std::vector<char> dayTable;
};

// 1, or -1 when a file cannot be opened, read or made, or "organiz.fl" is shorter than the day
// table. With an empty day entry given (the repair's own dump), an item file that cannot be
// read whole gives a day table of empty entries and an unreadable "adress.fl" a length of 0,
// each noted as lost (repair_losses.h), so that the rest is still dumped.
int StartDump(const std::string& folder, std::int32_t dayTableBytes, DumpStart* start,
              const void* emptyDayEntry = nullptr, std::int32_t entrySize = 0);
