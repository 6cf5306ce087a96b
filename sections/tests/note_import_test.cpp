/*
 * Writes files of chosen sizes into a scratch folder and reads them back through the import. Size
 * decides between reading and refusal.
 */
#include "sections/note_import.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/test_folder.h"

TEST(NoteImport, TakesAFileWhileItsSizePlusOneStaysBelowTheEditorsLimit) {
  TestFolder folder("note_import");
  struct Case {
    std::size_t size;
    NoteImportResult expected;
  };
  // 29997 + 1 = 29998 passes and 29998 + 1 = 29999 is refused. An empty file counts as read.
  const Case cases[] = {{0, NoteImportResult::kRead},
                        {29997, NoteImportResult::kRead},
                        {29998, NoteImportResult::kTooBig},
                        {100000, NoteImportResult::kTooBig}};
  for (const Case& c : cases) {
    const std::string path = folder.File("text.txt");
    const std::string bytes(c.size, 'x');
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    // This text must survive a refusal unchanged.
    std::string text = "before";
    EXPECT_EQ(ReadNoteImportFile(path, &text), c.expected) << c.size;
    EXPECT_EQ(text, c.expected == NoteImportResult::kRead ? bytes : "before") << c.size;
  }
  std::string text;
  EXPECT_EQ(ReadNoteImportFile(folder.File("missing.txt"), &text), NoteImportResult::kCannotRead);
}
