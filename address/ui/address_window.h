// The Address Book window ("AdressClass") and the operations that the rest of the program
// calls on it. Each operation does nothing (or answers -1 or 0) while the window does not exist.
#pragma once

#include <windows.h>

#include <cstdint>

#include "address/address_record.h"
#include "store/engine/store_changes.h"

LRESULT CALLBACK AddressWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The commands of the window and of the frame's menus while the address book is active.
LRESULT HandleAddressCommand(HWND window, WPARAM wParam, LPARAM lParam);

// The group tabs: entries 1..6 from the group store (visible while the group is in use, with
// its name); the selections stay as they are.
void InitGroupTabs();
// Makes tab 0..6 the only selected one; mode -1 also filters the list by it and rebuilds it.
void SelectGroupTab(HWND window, int tab, int mode);
// Selects the card under the point: mode 2 left button down, 1 right button or double click,
// -1 clears the selection. 1 when a card was hit.
int ClickAddressCard(HWND window, int x, int y, int mode);
void PaintAddressCards(HDC dc);

// Shows a record (found by its unique id) in the view; with activate 1 the section is opened
// first. 0 when the record is not in the list of its group.
int ShowAddressInView(const AddressRecord& record, int activate);
// "All" first, then ShowAddressInView(record, 1).
int ShowAddressRecord(const AddressRecord& record);
// Rebuilds the current tab's list and shows the selected record again.
void RedrawAddressView();
// The record number and unique id of the selected record; 1, or -1 with none selected.
int GetSelectedAddressIds(std::int32_t* recordNumber, std::int32_t* uniqueId);
// Remembers the selection before a bulk change of the table, and shows it again afterwards
// (0 when nothing was ever saved).
void SaveAddressSelection();
int RestoreAddressSelection(int activate);
// Mode 1: the path (at most 119 characters) becomes the selected contact's picture file; any
// other mode empties it. The contact is written in place and its card repainted.
void SetAddressPicture(const char* path, int mode);
// The picture window: opened and filled for the current state; given the current record's
// picture and name; asked to close.
void ShowAddressPicture(HWND window);
void UpdatePictureCaption();
void HideAddressPicture();
// The address table's sort index, 2..11.
int GetAddressSortIndex();
// The frame's menu update: flag 1 sets the edit popup from the selection.
void UpdateAddressMenu(int flag);

// The detail pane's scrolling: the range from the card's rows, a scroll bar code (line and page
// up and down, thumb position), back to the top.
void ComputeCardScrollRange();
void ScrollDetailPane(int code, int position);
void ResetDetailScroll();
// The colour switch: [Address] "background" flipped, and the button and history pane told.
void ToggleAddressColor();
void ShowAddressColorState();

// The sort combo: its ten entries, the entry of a sort index, the selected sort index.
void FillSortCombo();
void SelectSortEntry(int sortIndex);
int GetSortSelection();

// Resets the address window to all groups in Name order.
void RefreshAddressView();
// Contacts changed in the store: the current group's list is built again and the selected
// contact, while still stored, shown again as it is now. The window follows the address book
// with this while it is open.
void ShowAddressChanges(const StoreChange& change);

// What the side bar asks: the quick search by a letter or digit, and a new number of cards per
// page (3 to 15; GetAddressPageSize of address_base.h reads it).
void FindAddressByLetter(char character);
void SetAddressCardsPerPage(int count);
// The name of the contact selected in the address window; -1 when none is selected.
int GetSelectedAddressName(char* buffer, int capacity);
