// The anniversary view's three month list boxes, filled from the month chains: a thin layer over
// the entries of store/sections/anniversary_store.h. A list box that refuses an entry (full)
// ends its month with string 1025, shown once per fill, and a beep.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/hook_table.h"
#include "store/sections/anniversary_store.h"

// Shows the full-list notice (string 1025) in a message box over the list's parent.
void ShowAnniversaryListNotice(HWND list, const char* text);
// The notice as the lists show it: the message box unless a test counts.
struct AnniversaryListHooks {
  void (*showNotice)(HWND list, const char* text) = ShowAnniversaryListNotice;
};

// Empties the list and adds the month's entries in chain order (weekdays of the given year); 1,
// or -1 when the month has none.
int FillAnniversaryMonthListBox(HWND list, int month, int year);
// Fills the three lists with the months firstMonth, firstMonth + 1 and firstMonth + 2; 1.
int FillAnniversaryQuarterLists(int firstMonth, HWND const lists[3], int year);
// Stores the anniversary and, with a list, adds its entry there and selects it; 1, or -1.
int InsertAnniversaryIntoList(AnniversaryRecord* record, const char* text, std::int32_t textLength,
                              HWND list, int year);
// Removes the anniversary and refills its month's list when the month is one of the quarter's;
// 1, or -1 when it is not stored.
int UpdateAnniversaryLists(const AnniversaryRecord& record, int firstMonth, HWND const lists[3],
                           int year);
