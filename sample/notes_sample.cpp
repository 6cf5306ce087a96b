/*
 * Builds one note record from each line and inserts it into the folder the line names. Folder,
 * colour, date and title are all checked before the record is filled, so a faulty line stores
 * nothing itself, though notes from earlier lines remain. The folders must exist beforehand,
 * because they are only looked up here.
 */
#include "sample/notes_sample.h"

#include <cstring>

#include "store/engine/fixed_text.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/note_global.h"

namespace {

constexpr const char* kColourNames[] = {"yellow", "green", "pink", "blue", "white"};

int ColourOf(const std::string& name) {
  // The index found is the colour number stored in the note, so the order of the names matters and
  // the bound must equal their count.
  for (int c = 0; c < 5; ++c)
    if (name == kColourNames[c]) return c;
  return -1;
}

}  // namespace

bool AddNotesSample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 5) return fail("a note needs folder | colour | date | title | text");
    int folder = LookUpNoteFolder(line.fields[0].c_str());
    if (folder < 0) return fail("no such folder");
    int colour = ColourOf(line.fields[1]);
    if (colour < 0) return fail("not a colour (yellow, green, pink, blue, white)");
    int year, month, day;
    if (!ParseSampleDate(line.fields[2], &year, &month, &day)) return fail("not a date");
    if (line.fields[3].empty() || line.fields[3].size() > kNoteTitleLength)
      return fail("a title has 1 to 20 characters");
    NoteRecord note;
    std::memset(&note, 0, sizeof note);
    CopyFixedText(note.title, line.fields[3].c_str());
    note.colour = static_cast<std::int8_t>(colour);
    note.year = year, note.month = month, note.day = day;
    note.linkField = -1;
    InitSyncStamp(&note.stamp);
    std::string text = SampleText(line.fields[4]);
    // The length passed includes the terminator: a text of 2 characters is given as 3.
    if (TheNoteStore().InsertNote(&note, text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                                  folder, false) != 1)
      return fail("cannot be stored");
  }
  return true;
}
