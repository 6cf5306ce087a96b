// The recycle bin "undo2.fl" of deleted items: its capacity, the most records it keeps.
#pragma once

constexpr int kDefaultBinCapacity = 20;
constexpr int kLargestBinCapacity = 50;

// Reads [Undo] "nm" of the user settings: 1..50 is taken, any other stored value gives 20;
// a missing key gives 20, which is written. The capacity.
int LoadBinCapacity();
int GetBinCapacity();
