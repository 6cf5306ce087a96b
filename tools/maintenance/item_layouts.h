// The stored fixed parts of the item kinds that the dump reads straight from "organiz.fl"
// besides the appointments: each is the part of a chain record between its 8-byte header and
// its text, as the section stores define it; and the day slots and the year that the dump and
// the restore of those items share.
#pragma once

#include <cstdint>

#include "store/sections/anniversary_store.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

// Day slots whose special chain (+25) holds items of one kind.
constexpr int kLinkProjectSlot = 1464;   // 1 January 1998
constexpr int kAttachedNoteSlot = 3660;  // 1 January 2004
constexpr int kLinkItemSlot = 4026;      // 1 January 2005

// The year an anniversary's day and month are checked in (a leap year: 29 February is valid).
constexpr std::int32_t kAnniversaryYear = 1996;
