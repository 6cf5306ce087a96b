// What the side bar uses of the address book, the to-do, notes, anniversary and globe
// views and of the calendar's day view. Until those views exist, sidebar_neighbours.cpp holds
// plain stand-ins under these names.
#pragma once

#include <windows.h>

// Address book (address/ui): the quick search by a letter or digit, and a new number of cards
// per page (3 to 15; GetAddressPageSize of address_base.h reads it).
void FindAddressByLetter(char character);
void SetAddressCardsPerPage(int count);
// The name of the contact selected in the address window; -1 when none is selected.
int GetSelectedAddressName(char* buffer, int capacity);
// Notes and anniversaries dragged onto their own targets: kind 1 tracks, 2 drops.
void DropNoteOnFolder(int kind);
void DropAnniversaryOnMonth(int kind);
// Globe: its control panel on the side bar, and its window (null while it is not open).
HWND CreateGlobePanel(HWND parent);
HWND GetGlobeWindow();
// Calendar day view: moves the selected appointment to the date; 1 when it was moved. Defined by
// the calendar window (calendar/ui/calendar_window.h).
int MoveAppointmentToDate(int day, int month, int year);
