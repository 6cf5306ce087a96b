// The address window's sort index as kept in the user settings: [Address] "Sort".
#pragma once

// 2..11; a missing key, or a value that names no sort index, reads as 2 (Name).
int ReadAddressSortSetting();
// Writes the sort index as decimal text (2 for a value outside 2..11).
void WriteAddressSortSetting(int sortIndex);
