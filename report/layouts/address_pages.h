// The address book's printed pages: cards (work, home, or both halves), labels three across and
// eight down, and the two-column list of contact blocks. Each builder fills the frame's current
// page from the first contacts of the data file, in file order, that are not placed yet, and
// returns how many it placed there.
#pragma once

#include "report/shell/report_frame.h"

// The name of the field that holds a contact's picture file.
constexpr const char kPictureFieldName[] = "#vork#";

// The field position of a contact's name.
constexpr int kNamePosition = 1;

// The roles of the palette's slots on these pages.
enum AddressSlot : int {
  kAddressInk = 0,  // every text
  kCornerBars = 1,
  kCardPanel = 2,      // the card's panel and caption boxes; the list's name bands
  kRowLines = 3,       // between contact rows
  kWorkHalfPanel = 3,  // the both-halves card's, with its caption boxes
};

enum class CardKind { kWork, kHome, kBoth };
// Five work or home cards, or three cards of both halves, under the heading.
int BuildAddressCardPage(CReportFrame& frame, CardKind kind, const char* heading);

// Labels of the home or the work address, 24 a page.
int BuildAddressLabelPage(CReportFrame& frame, bool work, const char* heading);

// The list: each contact a block of its name on a band and a line per filled field, in two
// columns; a block that does not fit its column opens the next page whole.
int BuildAddressListPage(CReportFrame& frame);

// Every placeholder record of an empty data file marked placed: there is nothing of it to print.
void PlaceVoidRecords(CDataFile& data);
