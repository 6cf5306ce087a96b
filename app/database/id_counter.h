// The id counter "unique.fl" of the database being opened. A database that lost it (a folder
// copied without it, a file cut before its counter) would hand out ids from 0 again and every
// new item would be refused for an id already in use: the counter is made again above the
// highest id that the stored records hold, and the start says so once.
#pragma once

#include <cstdint>

#include "app/database/data_file_paths.h"

// The highest id held by the items of the open item file, the contacts, their history entries
// and the expenses; -1 when none holds one.
std::int32_t FindHighestIdInUse(const DataFilePaths& paths);

// Opens the counter, made again when it is lost (see above). 1; failures end the program.
int OpenIdCounter(const DataFilePaths& paths);

// Whether the last open made the counter again over ids in use; the answer is given once.
bool TakeIdCounterRebuilt();
