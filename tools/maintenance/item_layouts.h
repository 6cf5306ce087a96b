// The stored fixed parts of the item kinds that the dump reads straight from "organiz.fl"
// besides the appointments: each is the part of a chain record between its 8-byte header and
// its text, as the section stores define it.
#pragma once

#include "store/sections/anniversary_store.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"
