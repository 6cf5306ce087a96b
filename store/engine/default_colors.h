// The colours of all-day boxes in the calendar and holiday displays, as 0x00BBGGRR values.
#pragma once

#include <cstdint>

// Set 0 or 1 (all-day events): fill 0xC7FAFF, band 0x08A5F7; set 2 or more (holidays): fill
// 0xCCFFCC, band 0xFED1A4. The line is red (0x0000FF), the fourth colour blue (0xFF0000).
void GetDefaultColors(int set, std::uint32_t* fill, std::uint32_t* band, std::uint32_t* line,
                      std::uint32_t* fourth);
