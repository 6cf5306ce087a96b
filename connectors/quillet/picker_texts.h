// The texts the item picker shows of a record: its row, its details and the picker's header,
// and the failed positions of the read-error dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "%d/%d/%d" with month, day and year; "No date" (and false) for a year below 1900 or above
// 2035.
bool FormatItemDate(int year, int month, int day, std::string* text);

// A row: the text at the row's start and, for appointments and notes, the text drawn 70 pixels
// further right (the note's body wraps).
struct PickerRowText {
  std::string first;
  std::string second;
};
PickerRowText ItemRowText(int kind, const char* record);

// The details of a record, every line ending with CR LF, at most 50000 bytes.
std::string ItemDetails(int kind, const char* record);

// "NAME: 5" when every item was read, else "NAME: 3 of 5".
std::string PickerHeaderText(const std::string& name, int entries, int total, bool itemsHeld);

// The 1-based positions: "4, 17, 90".
std::string FailedPositionsText(const std::vector<std::int32_t>& failed);
