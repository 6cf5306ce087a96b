// The Undo Delete dialog "DLG_UNDOBIN": the records of the recycle bin as a list that the user
// restores ("&Undo"), removes for good ("&Delete") or whose capacity changes ("&Options"). The
// list is the dialog's working copy: the file loses the entries taken off the list when the
// dialog closes (or before "&Options" reads it again).
#pragma once

#include <windows.h>

#include <string>

// One line of the list: the record's byte offset in the bin, its section and the two lines
// that describe it, kept in the entry's string as "offset code first\nsecond".
struct BinListEntry {
  std::int32_t offset = -1;
  int section = 0;
  std::string first;
  std::string second;
};
std::string FormatBinListEntry(const BinListEntry& entry);
bool ParseBinListEntry(const std::string& text, BinListEntry* entry);

// The bin options dialog: the chosen capacity (1 to 50), 0 when cancelled.
int ShowBinOptionsDialog(HWND owner);
int ShowRecycleBinDialog(HWND owner);
