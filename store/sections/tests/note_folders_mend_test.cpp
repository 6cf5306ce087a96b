// A damaged folder table "notes.tem" put right: the folders keep what can be trusted, and a
// folder whose slot shows damage gets a clear name, which the caller tells the user.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "store/engine/fixed_text.h"
#include "store/sections/note_folders.h"

namespace {

struct Table {
  NoteFolder folders[kNoteFolderCount];
  Table() {
    MakeDefaultNoteFolders(folders);
    CopyFixedText(folders[1].name, "Work");  // a folder the user renamed
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const NoteFolder& f : folders) names.emplace_back(FixedTextView(f.name));
    return names;
  }
};

}  // namespace

TEST(NoteFoldersMend, EachDamagedSlotIsNamedAfreshAndTheRestKept) {
  struct Case {
    const char* name;
    std::function<void(NoteFolder*)> spoil;
    std::vector<std::string> told;  // the new names
    const char* slot1;              // what folder 1 is called afterwards
  };
  const std::vector<Case> cases = {
      {"whole", [](NoteFolder*) {}, {}, "Work"},
      // Flipped bytes inside the name leave it printable, but the slot's other bytes show it.
      {"garbled name, stray colour",
       [](NoteFolder* f) {
         f[1].name[1] = static_cast<char>(0xA9);
         f[1].colour = 0xC3;
       },
       {"Business"},
       "Business"},
      {"stray bytes after the name",
       [](NoteFolder* f) { f[1].name[12] = 'x'; },
       {"Business"},
       "Business"},
      {"no end",
       [](NoteFolder* f) { std::memset(f[1].name, 'Q', sizeof f[1].name); },
       {"Business"},
       "Business"},
      {"a control character",
       [](NoteFolder* f) { f[1].name[0] = '\x07'; },
       {"Business"},
       "Business"},
      {"empty",
       [](NoteFolder* f) { std::memset(f[1].name, 0, sizeof f[1].name); },
       {"Business"},
       "Business"},
      {"the int32 not 0", [](NoteFolder* f) { f[1].value = 0x41424344; }, {"Business"}, "Business"},
      {"the used byte stray", [](NoteFolder* f) { f[1].used = 0x80; }, {"Business"}, "Business"},
      // A damaged slot whose name comes back as it was is put right without a word.
      {"a default folder's colour stray", [](NoteFolder* f) { f[2].colour = 0xEE; }, {}, "Work"},
      // A free slot is put in use and keeps its name: its notes stay in it.
      {"marked free", [](NoteFolder* f) { f[1].used = 0; }, {}, "Work"},
      // An older table's free slot without a name is no damage.
      {"a blank free slot",
       [](NoteFolder* f) {
         f[1] = NoteFolder{};
         f[1].used = 0;
       },
       {},
       ""},
      // The default name is another folder's: the first free "Unused N" instead.
      {"default taken",
       [](NoteFolder* f) {
         CopyFixedText(f[2].name, "Business");
         f[1].colour = 12;
       },
       {"Unused 8"},
       "Unused 8"},
      {"a name twice: the later is renamed",
       [](NoteFolder* f) { CopyFixedText(f[5].name, "Work"); },
       {"Unused 3"},
       "Work"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    c.spoil(table.folders);
    EXPECT_EQ(MendNoteFolders(table.folders), c.told);
    EXPECT_EQ(table.Names()[1], c.slot1);
    int current = 0;
    for (const NoteFolder& f : table.folders) {
      EXPECT_EQ(f.used, FixedTextView(f.name).empty() ? 0 : 1);
      EXPECT_LE(f.colour, 9);
      EXPECT_EQ(static_cast<std::int32_t>(f.value), 0);
      current += f.current;
    }
    EXPECT_EQ(current, 1);
    EXPECT_EQ(table.folders[0].current, 1);
    // What was put right stays right.
    Table again = table;
    EXPECT_TRUE(MendNoteFolders(again.folders).empty());
  }
}

TEST(NoteFoldersMend, OneCurrentFolderIsLeft) {
  Table none, three;
  none.folders[0].current = 0;
  for (int i : {0, 4, 7}) three.folders[i].current = 1;
  three.folders[0].current = 0;
  three.folders[9].current = 0;
  MendNoteFolders(none.folders);
  MendNoteFolders(three.folders);
  EXPECT_EQ(none.folders[0].current, 1);
  for (int i = 0; i < kNoteFolderCount; ++i)
    EXPECT_EQ(three.folders[i].current, i == 4 ? 1 : 0) << i;
}
