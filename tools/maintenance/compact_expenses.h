// Compaction of the expenses file "expenses.fl" at the end of a rebuild: the deleted records go,
// the others keep their order and get new unique ids (from the unique-id file the rebuild made
// anew). The file is replaced only once the new one is complete.
#pragma once

#include <string>

// 1, or -1 when the file cannot be read, an id cannot be had or the new file cannot replace
// the old one (which then stays as it was). A trailing partial record is dropped.
int CompactExpenses(const std::string& folder);
