// What the conflict dialog shows of a record changed differently on both sides: its caption
// and, for each side, the record's main fields as lines of text (the device record, and the
// device part of the desktop exchange record).
#pragma once

#include <string>

#include "store/sections/regional_texts.h"

// "Conflict - Address Book", "Conflict - Calendar", "Conflict - Notes", "Conflict - ToDo"; empty
// for a section outside 0..3.
const char* SyncConflictCaption(int section);

// The lines of a device record of the section, each ended by CR LF but the calendar's last;
// empty address fields are left out. Dates and times in the user's regional form.
std::string SyncConflictText(int kind, int section, const void* device,
                             const RegionalTexts& regional);
