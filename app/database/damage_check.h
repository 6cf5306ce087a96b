// A read-only look at a database's files before anything opens them: which of them are not
// whole. A file found here is never opened as if it were (an open would take a partial record
// for none, or a short file for a new one, and write that back at close); the start-up names it
// and offers the repair tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/item_file.h"

// The names of the damaged files of the database folder, in a fixed order; empty when all are
// whole or missing (a missing file is made anew by the open). Damage is:
//   "organiz.fl"    a chain record (with its fixed part) or a hole outside the file
//   "adress.fl"     a partial record, or fewer records than an index names
//   "link.fl"       the same
//   "adress.op"     shorter than its groups
//   "expenses.fl"   a partial record
//   "adrhistory.ah" shorter than its type table, or a partial record
//   "unique.fl"     no whole counter, or a counter that can hand out no more ids
//   "notes.tem"     shorter than its ten folders, or a folder that needs a new name
//                   (MendNoteFolders)
std::vector<std::string> FindDamagedDataFiles(const std::string& folder);

// The fixed part of the records of a chain of the item file, by day slot and head field.
std::int32_t ItemChainFixedSize(int daySlot, DayField field);
