// The quick-entry inboxes: files of the database folder to which small quick-entry programs
// append new items of one section ("Calendar.ext", "ToDo.ext", "Notes.ext", "Anniver.ext",
// "Planner.ext", "Address.ext"), each a run of blocks (the item's fixed part, 50 reserved bytes,
// the int32 text length L, 200 bytes, then L bytes of text ending with NUL). The main program
// takes a file over, reads it through, stores what is sound and new, and deletes it.
//
// The records come from outside the database: ids, record positions and link counts are never
// taken over, dates, times, priorities, icons, rows and counts are checked, and a record that
// fails is dropped.
#pragma once

#include <functional>
#include <string>

constexpr std::int32_t kInboxReserved = 50;
constexpr std::int32_t kInboxHead = 254;  // the bytes between the fixed part and the text
constexpr std::int32_t kInboxMaxText = 32000;

// What the import tells its windows: a duplicate note (message 1087). The open views follow the
// stores, which announce what came in once per section.
struct InboxHooks {
  std::function<void()> duplicateNote;
};

// S + 254 for the section's fixed part of S bytes; 0 for any other section.
int GetInboxRecordSize(int section);
// Takes the file over (renamed to NAME.import first, so that a later append starts a new
// file), stores its records and deletes it; a rest that cannot be read is added to NAME.rest
// beside it. A NAME.import that a run cut short left behind is read first, and one is never
// replaced: when a record that is sound and new could not be stored, NAME.import stays whole
// for the next run (whose duplicate checks pass over what was stored) and the inbox waits. 1
// when the file was taken and read (or there was none beside the leftover), 0 when it could not
// be taken (left in place), a NAME.import stays, or the section is unknown.
int ImportInboxFile(const std::string& path, int section, const InboxHooks& hooks);
// Imports every inbox file of the database folder that no writer holds open (and any
// leftover NAME.import), in the order above; 1.
int ImportInboxFolder(const InboxHooks& hooks);
