// The address list (the address result list: {unique id, record number} of the contacts of the
// current group in the current sort order) as the address window pages through it: the top row
// is the first card shown, the selected row the highlighted card (-1 for none). The list's
// window is repainted whenever the top row moves with a selection.
#pragma once

#include <cstdint>

#include "address/address_record.h"

// Move the top row n rows, staying inside the list; 1 when it moved, else 0.
int ScrollAddressListDown(int n);
int ScrollAddressListUp(int n);
// Move the selection n rows, staying inside the list; the page follows by one row when the
// selection leaves it. 1.
int MoveAddressSelectionDown(int n);
int MoveAddressSelectionUp(int n);

// Selects the contact with the record's unique id and shows the page that holds it (pages of
// cards-per-page entries from entry 0). 1, or -1 when it is not listed.
int SelectAddressInList(const AddressRecord& record);
// Makes the contact with the record's unique id the top row; the selection stays. 1, or 0
// when it is not listed.
int ScrollAddressListTo(const AddressRecord& record);

// The record of the selected row: ReadSelectedAddress 1 or 0, GetSelectedAddress 1 or -1.
int ReadSelectedAddress(AddressRecord* record);
int GetSelectedAddress(AddressRecord* record);
// The record of the top row: 1, or -1.
int ReadTopAddress(AddressRecord* record);

struct CardRect {
  int left;
  int top;
  int right;
  int bottom;
};
// Draws one card.
using DrawAddressCard = void (*)(void* context, const CardRect& card, const AddressRecord& record);
// Draws a card's highlight: state 1 highlighted, 2 plain; the mode is passed on as given.
using DrawAddressHighlight = void (*)(void* context, const CardRect& card,
                                      const AddressRecord& record, int state, int mode);

// Un-highlights the selected card (at the rectangle last highlighted) and selects nothing.
void ClearAddressSelection(void* context, DrawAddressHighlight draw);
// Draws the shown cards, one card height ((bottom - top) / cards per page) apart, and the
// highlight of the selected one. 1.
int ForEachShownCard(void* context, int left, int top, int right, int bottom,
                     DrawAddressCard drawCard, DrawAddressHighlight drawHighlight);

constexpr int kCardHitNothing = -1;
constexpr int kCardHitCard = 2;
constexpr int kCardHitLinkMark = 3;
constexpr int kCardHitPictureMark = 25;
// The shown card under (x, y), bounds included, copied into record; unless keepSelection is
// set it becomes the selected row (old highlight off, new one on). Answers which part was hit.
int HitTestAddressCards(void* context, AddressRecord* record, int left, int top, int right,
                        int bottom, int x, int y, DrawAddressHighlight draw, int keepSelection);

// Finds the first contact of the current group whose key in the current sort index is not less
// than the record's (or, without a record, than text put in the sort field) and selects it.
// 1, or -1 when none is (the list is then rebuilt) or, for a text, the sort index has no field.
int FindAndSelectAddress(const char* text, const AddressRecord* record);
