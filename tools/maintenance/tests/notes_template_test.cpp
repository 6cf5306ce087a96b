/*
 * Runs NotesTemplate in a temporary folder and reads the notes.tem it leaves as raw NoteFolder
 * records. Groups come from WriteGroup, from a file put there beforehand or from nowhere, and
 * Complete then has to leave ten named folders with one current.
 */
#include "tools/maintenance/notes_template.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testsupport/test_folder.h"

namespace {

std::vector<std::string> Names(const std::string& path, std::vector<int>* current = nullptr) {
  std::string bytes = ReadWholeFile(path);
  std::vector<std::string> names;
  // A file shorter than 270 bytes, ten records of 27, gives an empty list instead of a read past
  // its end.
  for (int i = 0; i < kNoteFolderCount && bytes.size() >= 270; ++i) {
    NoteFolder folder;
    std::memcpy(&folder, bytes.data() + i * sizeof folder, sizeof folder);
    names.emplace_back(folder.name, strnlen(folder.name, sizeof folder.name));
    if (current && folder.current) current->push_back(i);
  }
  return names;
}

}  // namespace

TEST(NotesTemplate, TheDumpsFoldersComeFirstAndTheRestAreNamedAfresh) {
  TestFolder folder;
  NotesTemplate notes(folder.path());
  EXPECT_EQ(notes.WriteGroup("General", 1), 0);
  EXPECT_EQ(notes.WriteGroup("Work", 4), 1);
  // A name already written answers the slot it has, so no second "General" appears below.
  EXPECT_EQ(notes.WriteGroup("General", 7), 0);
  ASSERT_EQ(notes.Complete(), 1);
  std::vector<int> current;
  EXPECT_EQ(Names(folder.File("notes.tem"), &current),
            (std::vector<std::string>{"General", "Work", "Unused 1", "Unused 2", "Unused 3",
                                      "Unused 4", "Unused 5", "Unused 6", "Unused 7", "Unused 8"}));
  EXPECT_EQ(current, std::vector<int>{0});
  EXPECT_EQ(notes.FindGroup("Work"), 1);
  EXPECT_EQ(notes.FindGroup("work"), -1);
}

TEST(NotesTemplate, RepeatedNamesAndCurrentFlagsAreRepaired) {
  TestFolder folder;
  NoteFolder folders[kNoteFolderCount] = {};
  for (int i = 0; i < kNoteFolderCount; ++i) {
    folders[i].used = 1;
    std::snprintf(folders[i].name, sizeof folders[i].name, "F%d", i);
    folders[i].current = i % 4 == 1;  // three current folders
  }
  // Slots 4 and 7 now share the name "F4". The later slot keeps it and slot 4 is renamed; of the
  // current flags on 1, 5 and 9 none survives, and folder 0 becomes the current one.
  std::strcpy(folders[7].name, "F4");
  WriteWholeFile(folder.File("notes.tem"),
                 std::string(reinterpret_cast<const char*>(folders), sizeof folders));
  NotesTemplate notes(folder.path());
  ASSERT_EQ(notes.Complete(), 1);
  std::vector<int> current;
  std::vector<std::string> names = Names(folder.File("notes.tem"), &current);
  EXPECT_EQ(names[4], "Unused 1");
  EXPECT_EQ(names[7], "F4");
  EXPECT_EQ(current, std::vector<int>{0});
}

TEST(NotesTemplate, AMissingFileGetsTheDefaultFolders) {
  TestFolder folder;
  NotesTemplate notes(folder.path());
  ASSERT_EQ(notes.Complete(), 1);
  EXPECT_EQ(Names(folder.File("notes.tem"))[0], "Private");
  EXPECT_EQ(Names(folder.File("notes.tem"))[9], "Unused 7");
}
