// The highest unique id that the items of an item file hold: what a lost id counter is made
// again from (the appointments with their series ids, the to-do items, the planner projects, the
// notes and the link items). The file is only read.
#pragma once

#include <cstdint>

#include "platform/file_io.h"

// The highest id of the items the chains of the open item file reach, or -1 when none holds
// one. A chain that runs out of the file or back into itself ends there.
std::int32_t FindHighestItemId(FileHandle itemFile);
