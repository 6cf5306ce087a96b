// The display order of the user-defined fields (slots 24..39) of the six address groups, kept
// in "adrforder.op": 6 groups x 40 int32, group g's entry i at (g x 40 + i) x 4. Entries 24..39
// hold the display position of their slot (0 first); entries 0..23 are unused. The whole table
// is held in memory for the run.
#pragma once

#include <cstdint>
#include <string>

constexpr int kFieldOrderGroups = 6;
constexpr int kFieldOrderSlots = 40;
constexpr int kFirstUserField = 24;
constexpr std::int32_t kFieldOrderFileSize = kFieldOrderGroups * kFieldOrderSlots * 4;

// Sets the default order (slot 24 first, slot 39 last) and reads the file over it, creating
// the file with the defaults when it is missing. When it can be neither opened nor created the
// defaults stay and nothing is reported. 1. A file of full length is read only when the order
// is first asked for or changed, so that an open that shows no contact reads nothing of it.
int LoadFieldOrder(const std::string& path);
// Writes the table back when the file can be opened. 1, or 0 when it was not written.
int SaveFieldOrder();
// For the close: writes the table back unless the file was never read (it holds the table
// then), 1, or 0 as SaveFieldOrder.
int CloseFieldOrder();

// The user field slot (24..39) shown at display position p, given as 24 + position (24..39):
// the lowest slot whose entry + 24 is p. -1 for a group outside 0..5, a p outside 24..39 or
// no such slot.
int FindFieldAtPosition(int group, int p);
// Group g (0..5) back to the default order; the file is written in any case.
void ResetFieldOrder(int group);
// 1 after ResetFieldOrder for a group 0..5, else 0 and nothing changes.
int ResetFieldOrderChecked(int group);
// Slot s (24..39) of group g (0..5) back to its default position, written at once; 1, else 0.
int SetFieldDefaultPosition(int group, int slot);
// Gives slot s (24..39) of group g (0..5) the display position (0..15), written at once; 1,
// else 0.
int SetFieldPosition(int group, int slot, int position);
