// "Search - [ Address ]" (dialog 3105): finds contacts of all groups by a text in any field
// (and, when asked, in their attached notes) and lets the user go to one or edit it.
#pragma once

#include <windows.h>

#include <string>

#include "address/address_record.h"

// Values of ShowAddressSearchDialog.
constexpr int kAddressSearchNone = 0;
constexpr int kAddressSearchGoTo = 1;
constexpr int kAddressSearchEdit = 2;

// 0 when cancelled or nothing was chosen; 1 (Go To) or 2 (Edit) with the chosen contact's unique
// id and group filter value (0 when its group was renamed or deleted since) in the result.
int ShowAddressSearchDialog(HWND parent, AddressRecord* result);
// Draws one owner-drawn result line: the label and, in a second column, the group name.
void DrawSearchResultItem(HDC dc, const RECT& rect, const std::string& line, bool selected);
