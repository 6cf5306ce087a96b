// Shared set-up of the notes store tests: an open database (database_fixture.h) and helpers
// that build and store notes through the global store.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "store/engine/fixed_text.h"
#include "store/sections/note_global.h"
#include "store/sections/tests/database_fixture.h"

// Tests fill this by position, so the order of the fields is part of its use; only the title has
// no default.
struct NoteFields {
  const char* title;
  int colour = kNoteYellow;
  int date[3] = {2003, 4, 15};  // year, month, day
  const char* text = "text";
  int folder = 0;
};

// Zeroing comes first, since it would wipe anything set before it, the sync stamp included.
inline NoteRecord MakeNote(const NoteFields& fields) {
  NoteRecord note;
  std::memset(&note, 0, sizeof note);
  CopyFixedText(note.title, fields.title);
  note.colour = static_cast<std::int8_t>(fields.colour);
  note.year = fields.date[0], note.month = fields.date[1], note.day = fields.date[2];
  note.linkField = -1;
  InitSyncStamp(&note.stamp);
  return note;
}

class NoteTest : public DatabaseTest {
 protected:
  NoteTest() : DatabaseTest("notes") {}
  NoteStore& store_ = TheNoteStore();

  // Returns the record as InsertNote left it, so callers can use the recordPosition and id it
  // received. The length counts the closing NUL.
  NoteRecord Store(const NoteFields& fields, bool reload = true) {
    NoteRecord note = MakeNote(fields);
    auto length = static_cast<std::int32_t>(std::strlen(fields.text)) + 1;
    EXPECT_EQ(store_.InsertNote(&note, fields.text, length, fields.folder, reload), 1);
    return note;
  }
  // Lists whatever folder and order the shared store currently has selected, and stops at the
  // first index that GetNoteAt refuses.
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    NoteRecord note;
    for (int i = 0; store_.GetNoteAt(&note, i) == 1; ++i) titles.push_back(note.title);
    return titles;
  }
};
