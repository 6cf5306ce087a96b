// What the parts of the address window (tabs, cards, panes, buttons) use of each other.
#pragma once

#include <windows.h>

#include <string>

#include "address/address_list.h"
#include "address/address_record.h"

// Group tabs: painted in their palettes; a click on a tab that is not selected selects it
// (1 for any hit on a tab).
void PaintGroupTabs(HDC dc);
int HitGroupTab(HWND window, int x, int y);

// "adr_pal%d.bmp" (or the pressed "adr_pal%db.bmp") of palette 1..7 stretched over the rectangle.
void DrawAddressPalette(HDC dc, const RECT& rect, int palette, bool pressed);
// The window's own buttons (IDC_ADDRESS_SEARCH_BUTTON and the strip's Groups & Fields, Photo
// and Color), drawn by the window: all of them, or the strip's three over a freshly painted
// strip; one of them again at once (its text or look changed).
void PaintAddressButtons(HDC dc, bool stripOnly);
void RedrawAddressButton(HWND window, int id);
std::string AddressButtonText(int id);
RECT AddressButtonRect(int id);
// The mouse on them as on button controls (pressed while held, WM_COMMAND BN_CLICKED when let
// go over the same one), and the space bar on the one clicked last while the mouse stays on it
// (where a control would have kept the focus); true when the message was theirs.
bool AddressButtonMouse(HWND window, UINT message, int x, int y);
bool AddressButtonKey(HWND window, WPARAM key, bool down);
// The capture or the focus went elsewhere: nothing stays pressed.
void CancelAddressButtonPress(HWND window);
// WM_GETOBJECT: the window's client object with the buttons in it for accessibility clients;
// 0 for the system to answer.
LRESULT AnswerAddressButtonsObject(HWND window, WPARAM wParam, LPARAM lParam);

// Paints the card list now and brings the custom scroll bar in line with the page.
void RepaintAddressCards(HWND window);
// The part of a card under the point (kCardHit...), without changing the selection.
int HitAddressCardMarks(HWND window, int x, int y);
// The card selection frame: state 1 drawn, 2 taken off (framed in white). The context is a DC.
void DrawAddressCardHighlight(void* dc, const CardRect& card, const AddressRecord& record,
                              int state, int mode);

// The detail pane ("MetaProcClass") and the contact history pane, children of the window.
HWND CreateAddressPane(HWND window);
HWND CreateHistoryPane(HWND window);
void FocusAddressPane();
void RepaintAddressPane();
// Whether the detail card draws a value as a link: an e-mail or web address under any label, a
// phone number of five digits or more under a label that names a telephone.
bool DetailValueIsLink(const std::string& label, const std::string& value);
// The picture file of a record; a name holding a sample picture ("vork1.bmp" .. "vork6.bmp")
// is that file of the database folder.
std::string AddressPicturePath(const AddressRecord& record);
// The detail pane's scroll position in lines.
int GetDetailScroll();

// What the detail pane asks of the contact history pane: the history of the shown contact (or
// of none), and the pane's colouring.
void ShowAddressHistory();
void SetHistoryColorMode(int colorOn);

// The address search dialog "Search - [ Address ]": 0 nothing chosen, 1 go to, 2 edit the contact
// whose unique id and group it put into the result.
int ShowAddressSearchDialog(HWND parent, AddressRecord* result);
