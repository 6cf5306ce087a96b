// What the conflict dialog shows of a record changed differently on both sides: its caption
// and, for each side, the record's main fields as lines of text (the device record, and the
// device part of the desktop exchange record). The words come from the string table through
// loadText (the IDS_CONFLICT_ texts of sync_message_ids.h).
#pragma once

#include <string>

#include "store/sections/regional_texts.h"

using SyncTextLoader = std::string (*)(int id);

// "Conflict - Address Book", "Conflict - Calendar", "Conflict - Notes", "Conflict - ToDo"; empty
// for a section outside 0..3.
std::string SyncConflictCaption(int section, SyncTextLoader loadText);

// The lines of a device record of the section, each ended by CR LF but the calendar's last;
// empty address fields are left out. Dates and times in the user's regional form.
std::string SyncConflictText(int kind, int section, const void* device,
                             const RegionalTexts& regional, SyncTextLoader loadText);
