// The anniversary window's side of the record clipboard: copying an anniversary with its text,
// and storing the clipboard's record, whatever section it came from, as a new anniversary.
#pragma once

#include <string>

#include "store/sections/anniversary_store.h"

// The anniversary's stored text; false when it cannot be read.
bool ReadAnniversaryStoredText(const AnniversaryRecord& record, std::string* text);
void CopyAnniversaryToClipboard(const AnniversaryRecord& record, const std::string& text);
// Stores the clipboard's record in the month, its day lowered to the month's last day in the
// year: 1 with *stored set; 0 when the clipboard holds nothing to paste; -1 when it could not be
// stored.
int PasteAnniversaryIntoMonth(int month, int year, AnniversaryRecord* stored);
