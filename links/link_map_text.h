// The two texts of a box of the Links window's map: a first line (a date, a title, a name, a
// path) and a block below it.
#pragma once

#include <cstdint>
#include <string>

struct MapBoxText {
  std::string first;
  std::string block;
};

// The texts of the item at the position in its section (empty when it cannot be read).
MapBoxText LinkMapBoxText(int section, std::int32_t position);
