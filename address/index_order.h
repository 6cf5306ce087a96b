// The contacts' record numbers in the order of the table's selected index, taken from the index
// alone: a walk over many contacts then reads the records in file order, in long runs.
#pragma once

#include <cstdint>
#include <vector>

class RecordTable;

std::vector<std::int32_t> RecordNumbersInIndexOrder(RecordTable& table);
