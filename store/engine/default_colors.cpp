/*
 * Chooses fill and band by set and gives the same line and fourth colour to every set.
 */
#include "store/engine/default_colors.h"

void GetDefaultColors(int set, std::uint32_t* fill, std::uint32_t* band, std::uint32_t* line,
                      std::uint32_t* fourth) {
  bool allDayEvent = set < 2;
  *fill = allDayEvent ? 0xC7FAFFu : 0xCCFFCCu;
  *band = allDayEvent ? 0x08A5F7u : 0xFED1A4u;
  *line = 0x0000FFu;
  *fourth = 0xFF0000u;
}
