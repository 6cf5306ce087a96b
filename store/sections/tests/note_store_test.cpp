/*
 * Exercises the note store: folders, sort orders, inserting and deleting, and the functions that
 * exchange notes with a handheld. Notes go in through the fixture's Store, are seen through
 * store_, which lists the folder on show, and some tests compare the bytes of unique.fl before and
 * after a call. Two tests sweep a file fault: the nth file operation fails, the outcome is
 * checked, and nth grows until a run succeeds.
 */
#include "store/sections/note_store.h"

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "store/engine/unique_ids.h"
#include "store/sections/note_sync.h"
#include "store/sections/tests/note_fixture.h"

namespace {

using NoteStoreTest = NoteTest;

TEST_F(NoteStoreTest, ANewDatabaseHasTenFoldersPrivateCurrent) {
  EXPECT_EQ(GetCurrentNoteFolder(), 0);
  char name[kNoteFolderNameSize + 1] = {};
  ASSERT_EQ(GetCurrentNoteFolderName(name), 1);
  EXPECT_STREQ(name, "Private");
  EXPECT_EQ(GetCurrentNoteFolderColour(), 0xD59993u) << "Private has colour 5";
  // Red is the low byte, so 0xD59993 is red 147, green 153, blue 213. Taking 60 from each gives
  // 87, 93 and 153, which is 0x995D57.
  EXPECT_EQ(GetCurrentNoteFolderShade(), 0x995D57u) << "(147, 153, 213) lowered by 60";
  const char* names[] = {"Private",  "Business", "Daily",    "Unused 1", "Unused 2",
                         "Unused 3", "Unused 4", "Unused 5", "Unused 6", "Unused 7"};
  for (int f = 0; f < kNoteFolderCount; ++f) EXPECT_EQ(LookUpNoteFolder(names[f]), f);
  EXPECT_EQ(LookUpNoteFolder("private"), -1) << "names match exactly";
}

TEST_F(NoteStoreTest, SortOrders) {
  // beta goes in before Alpha with the same colour and date, so insertion order cannot produce the
  // expected result; the title has to break the tie.
  Store({"beta", kNoteGreen, {2003, 4, 2}});
  Store({"Alpha", kNoteGreen, {2003, 4, 2}});
  Store({"gamma", -1, {2003, 5, 1}});
  Store({"delta", kNoteYellow, {2003, 3, 1}});
  store_.SortNoteList(kNoteSortColour);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"gamma", "delta", "Alpha", "beta"}))
      << "a negative colour first; equal colour and date by title";
  store_.SortNoteList(kNoteSortTitle);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Alpha", "beta", "delta", "gamma"}));
  store_.SortNoteList(kNoteSortDate);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"delta", "Alpha", "beta", "gamma"}));
}

TEST_F(NoteStoreTest, AnEditKeepsTheIdAndMovesTheNote) {
  NoteRecord note = Store({"Recipe", kNotePink});
  ASSERT_EQ(store_.DeleteNote(note, false), 1);
  // Deleting with false and inserting with true together carry the id over to the new copy, while
  // its position changes. The unary plus hands the macro a promoted copy instead of a reference to
  // the record's member.
  NoteRecord again = note;
  ASSERT_EQ(store_.InsertNote(&again, "Lemon cake", 11, 2, true), 1);
  EXPECT_EQ(+again.id, +note.id);
  EXPECT_NE(+again.recordPosition, +note.recordPosition);
  EXPECT_EQ(+again.folder, 2);
  EXPECT_EQ(store_.Count(), 0) << "the shown folder is Private";
  EXPECT_EQ(store_.SelectNoteFolder(2), 1);
}

TEST_F(NoteStoreTest, DeletingAMissingNoteGivesNoIdBack) {
  NoteRecord note = Store({"Kept"});
  std::string before = ReadWholeFile(folder_.File("unique.fl"));
  // missing keeps the position of the stored note and differs in its id alone, so -1 shows that a
  // delete does not go by position alone.
  NoteRecord missing = note;
  missing.id += 7;
  EXPECT_EQ(store_.DeleteNote(missing, true), -1);
  EXPECT_EQ(ReadWholeFile(folder_.File("unique.fl")), before);
  // Folders run from 0 to 9, which makes 10 the first number out of range.
  missing.folder = 10;
  EXPECT_EQ(store_.DeleteNote(missing, true), kNoteNoDaySlot);
  NoteRecord other = MakeNote({"x"});
  EXPECT_EQ(store_.InsertNote(&other, "x", 2, 12, false), kNoteNoDaySlot);
}

TEST_F(NoteStoreTest, AFailedWriteGivesTheIdBack) {
  Store({"First"});
  bool sawFailure = false, sawSuccess = false;
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    // InsertNote writes to the record it is given, so each try starts from a new one.
    NoteRecord note = MakeNote({"Second"});
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = store_.InsertNote(&note, "two", 4, 0, false);
    bool fired = FileFaultFired();
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
    } else if (fired) {
      sawFailure = true;
      EXPECT_EQ(result, kNoteWriteFailed);
    }
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
  store_.LoadNoteFolder();
  ASSERT_EQ(store_.Count(), 2);
  NoteRecord a, b;
  store_.GetNoteAt(&a, 0);
  store_.GetNoteAt(&b, 1);
  // An id kept by a failed try would widen the gap between the two notes. The difference is taken
  // without its sign because the order in the list does not matter here.
  EXPECT_EQ(std::abs(a.id - b.id), 1) << "no id was lost on the failed tries";
}

TEST_F(NoteStoreTest, SyncFindsAndAFailedReplacementKeepsTheNote) {
  EXPECT_EQ(FindNoteForSync(-1, -1, -1, nullptr, nullptr), 0);
  AllocateUniqueId();  // id 0 would always be added again
  NoteRecord note = Store({"Supplier", kNoteBlue, {2003, 4, 1}, "Brightline", 1});
  NoteRecord found;
  // Found by its handheld id, never by its own id.
  EXPECT_EQ(FindNoteForSync(note.id, -1, -1, &found, nullptr), 0);
  ASSERT_EQ(SetNoteHandheldId(note.stamp.recordIdLow, note.stamp.recordIdHigh, 41), 1);
  ASSERT_EQ(FindNoteForSync(41, -1, -1, &found, nullptr), 1);
  EXPECT_EQ(+found.stamp.handheldId, 41);
  EXPECT_EQ(+found.stamp.state, kSyncSynchronised);
  // The stamp now carries handheld id 41, and the replacements below take it over from here.
  note.stamp = found.stamp;
  EXPECT_EQ(+found.recordPosition, +note.recordPosition);
  ASSERT_EQ(FindNoteForSync(0, note.stamp.recordIdLow, note.stamp.recordIdHigh, &found, nullptr),
            1);
  EXPECT_EQ(AddNoteFromSync(note, "again", 41), 0);

  std::string longText(500, 'n');
  bool sawFailure = false, sawSuccess = false;
  for (int nth = 1; nth < 200 && !sawSuccess; ++nth) {
    NoteRecord incoming = MakeNote({"Supplier, new", kNoteWhite});
    incoming.folder = 2;
    incoming.stamp = note.stamp;
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = UpdateNoteFromSync(incoming, longText.c_str(), 41);
    DisarmFileFault();
    NoteRecord now;
    // Checked after failures and success alike: at no point may the replacement leave the store
    // without a note for handheld id 41.
    ASSERT_EQ(FindNoteForSync(41, -1, -1, &now, nullptr), 1) << "lost at " << nth;
    if (result == 1) {
      sawSuccess = true;
      EXPECT_STREQ(now.title, "Supplier, new");
      EXPECT_EQ(+now.folder, 2);
    } else {
      sawFailure = true;
      // A failed try may leave the old note at another position, so that field is levelled before
      // the bytes are compared.
      now.recordPosition = note.recordPosition;
      EXPECT_EQ(std::memcmp(&now, &found, sizeof now), 0) << "the old bytes, fault " << nth;
    }
  }
  EXPECT_TRUE(sawFailure && sawSuccess);

  EXPECT_EQ(DeleteNoteFromSync(41), 1);
  EXPECT_EQ(DeleteNoteFromSync(41), 0);
}

TEST_F(NoteStoreTest, DeleteAllNotesInTheList) {
  EXPECT_EQ(store_.DeleteAllNotesInList(), 0);
  Store({"a"});
  Store({"b"});
  // Folder 3 is not on show, so this note has to survive the deletion of the list.
  Store({"elsewhere", kNoteYellow, {2003, 4, 15}, "t", 3});
  EXPECT_EQ(store_.DeleteAllNotesInList(), 1);
  EXPECT_EQ(store_.LoadNoteFolder(), 0);
  EXPECT_EQ(store_.SelectNoteFolder(3), 1);
}

}  // namespace
