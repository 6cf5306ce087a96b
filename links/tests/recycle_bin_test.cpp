/*
 * Exercises the recycle bin, a text file of quoted, comma-separated records in which deleted items
 * wait to be restored. Items are stored through the fixture, put in with MoveToRecycleBin by
 * record position, and then judged in three ways: by the raw file, by the parsed records and by
 * the item count the bin keeps. The failure tests arm a fault at the nth file operation and raise
 * nth until the operation gets through, so each step on the way is made to fail once. When a test
 * writes the file itself, it calls LoadBinCapacity before relying on the bin's count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "address/address_records.h"
#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/recycle_bin.h"
#include "links/tests/links_fixture.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_global.h"

namespace {

class RecycleBinTest : public LinksDatabaseTest {
 protected:
  RecycleBinTest() : LinksDatabaseTest("bin") {}
  void TearDown() override {
    // A test's restore hook captures a local by reference; emptying the hooks keeps a later
    // restore from calling it.
    InstallHooks(BinRestoreHooks{});
    LinksDatabaseTest::TearDown();
  }
  // Deletes a note the way the notes section does: removed first, then into the bin.
  int DeleteNoteIntoBin(const NoteRecord& note) {
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The put that
    // follows finds the note by its old position, so it relies on the deleted record still being
    // readable there.
    EXPECT_EQ(TheNoteStore().DeleteNote(note, false), 1);
    return MoveToRecycleBin(note.recordPosition, kSectionNotes);
  }
  // The texts of the bin's records, oldest first.
  std::vector<std::string> BinTexts() {
    std::vector<std::string> texts;
    std::vector<BinRecord> records;
    EXPECT_TRUE(ReadBinRecords(&records));
    for (const BinRecord& record : records) {
      NoteRecord note{};
      BinRecordTexts parsed;
      // Each record is parsed as a note, so this helper suits only a bin that holds nothing but
      // notes.
      EXPECT_EQ(ParseBinNote(record.bytes, &note, &parsed), 1);
      texts.emplace_back(parsed.text);
    }
    return texts;
  }
  void FillBin(int count) {
    for (int i = 0; i < count; ++i) {
      // Numbering starts at 0 on every call, so two fills in one test give repeated texts.
      std::string text = "note " + std::to_string(i);
      ASSERT_EQ(DeleteNoteIntoBin(AddNote("N", text.c_str())), 1);
    }
  }
};

TEST_F(RecycleBinTest, ADeletedNoteComesBackAsANewNote) {
  NoteRecord note = AddNote("Groceries", "milk, \"fresh\",\r\nbread");
  ASSERT_EQ(DeleteNoteIntoBin(note), 1);
  EXPECT_EQ(GetBinItemCount(), 1);
  // Quotes inside the text are stored as they are. The comma right after "fresh" turns into a
  // space, while the one after milk stays; the line break inside the text is kept, and the record
  // itself ends in a single \r.
  EXPECT_EQ(ReadWholeFile(GetBinFilePath()),
            "\"N\",\"Private\",\"Groceries\",\"14-04-2003\",\"0\","
            "\"milk, \"fresh\" \r\nbread\",\"-1\"\r");

  std::vector<BinRecord> records;
  ASSERT_TRUE(ReadBinRecords(&records));
  ASSERT_EQ(records.size(), 1u);
  std::int32_t restoredId = -1;
  // The hook has to be in place before the restore, as it is the test's source for the new note's
  // id.
  InstallHooks(BinRestoreHooks{[&](int section, std::int32_t id, std::int32_t, int, int, int) {
    if (section == kSectionNotes) restoredId = id;
  }});
  ASSERT_EQ(RestoreBinRecord(records[0].bytes), 1);
  EXPECT_NE(restoredId, -1);
  TheNoteStore().SelectNoteFolder(0);
  NoteRecord back{};
  ASSERT_EQ(TheNoteStore().GetNoteAt(&back, 0), 1);
  EXPECT_EQ(+back.id, restoredId);
  EXPECT_EQ(+back.linkField, -1);
  EXPECT_STREQ(back.title, "Groceries");
  // A different stamp id shows that the restore made a new record and did not revive the old one.
  EXPECT_NE(+back.stamp.recordIdLow, +note.stamp.recordIdLow);
}

TEST_F(RecycleBinTest, ToDoContactAndExpenseRoundTripWithTheirNotes) {
  TodoItem todo = AddTodo("Order the brochures", 5, 40);
  // The attached note hangs on the to-do's stamp, through both halves of its record id.
  ASSERT_EQ(AddAttachedNote(kSectionTodo, static_cast<std::uint32_t>(todo.stamp.recordIdLow),
                            todo.stamp.recordIdHigh, "200 copies"),
            1);
  // The to-do goes into the bin while it and its note are still stored, and is deleted after that.
  ASSERT_EQ(MoveToRecycleBin(todo.recordPosition, kSectionTodo), 1);
  ASSERT_EQ(TheTodoStore().DeleteTodoRecord(todo, false), 1);

  AddressRecord contact = AddContact("Mills");
  ASSERT_EQ(MoveToRecycleBin(contact.recordNumber, kSectionAddressBook), 1);

  ExpenseRecord expense{};
  expense.used = 1;
  expense.day = 9, expense.month = 4, expense.year = 2003;
  CopyFixedText(expense.amount, "12.50");
  CopyFixedText(expense.typeName, "Meals");
  ExpenseStore& expenses = *TheExpenseStore();
  ASSERT_EQ(expenses.AddExpense(expense), 1);
  ExpenseRecord stored{};
  ASSERT_EQ(expenses.GetCurrentExpense(&stored), 1);
  ASSERT_EQ(MoveToRecycleBin(stored.position, kSectionExpenses), 1);

  std::vector<BinRecord> records;
  ASSERT_TRUE(ReadBinRecords(&records));
  ASSERT_EQ(records.size(), 3u);
  for (const BinRecord& record : records) EXPECT_EQ(RestoreBinRecord(record.bytes), 1);

  // The list is reloaded without a filter so that index 0 is the restored to-do, the original
  // having been deleted.
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  TodoItem back = MakeEmptyTodoItem();
  ASSERT_EQ(TheTodoStore().GetTodoItemAt(&back, 0), 1);
  EXPECT_STREQ(back.text, "Order the brochures");
  EXPECT_NE(+back.id, +todo.id);
  EXPECT_EQ(+back.percentComplete, 40);
  std::string note;
  // The lookup uses the restored item's own stamp: the note must have been attached anew to the
  // new record.
  ASSERT_TRUE(GetAttachedNote(static_cast<std::uint32_t>(back.stamp.recordIdLow),
                              back.stamp.recordIdHigh, &note));
  EXPECT_EQ(note, "200 copies");
  // The expense was copied into the bin but never deleted, so the restored one stands beside it: 1
  // + 1 = 2.
  EXPECT_EQ(expenses.GetExpenseCount(), 2);
}

TEST_F(RecycleBinTest, AnOpenToDoIsCountedListedAndComesBackOpen) {
  TodoItem stored = MakeEmptyTodoItem();  // never completed: no completion date
  stored.priority = 2;
  stored.percentComplete = 30;
  stored.startDay = stored.endDay = 15;
  stored.startMonth = stored.endMonth = 4;
  stored.startYear = stored.endYear = 2003;
  CopyFixedText(stored.text, "Book the summer holiday");
  // 24 is the 23 characters of the text and the terminating zero.
  ASSERT_EQ(TheTodoStore().InsertTodoRecord(&stored, "Book the summer holiday", 24, false), 1);
  ASSERT_EQ(MoveToRecycleBin(stored.recordPosition, kSectionTodo), 1);
  ASSERT_EQ(TheTodoStore().DeleteTodoRecord(stored, false), 1);
  EXPECT_EQ(CountBinRecords(), 1);
  std::vector<BinRecord> records;
  ASSERT_TRUE(ReadBinRecords(&records));
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(RestoreBinRecord(records[0].bytes), 1);
  TheTodoStore().SetTodoFilterAll(false);
  TheTodoStore().ReloadTodoList();
  TodoItem back = MakeEmptyTodoItem();
  ASSERT_EQ(TheTodoStore().GetTodoItemAt(&back, 0), 1);
  EXPECT_STREQ(back.text, "Book the summer holiday");
  EXPECT_EQ(+back.percentComplete, 30);
  // A year of -1 means no completion date; the restore must not turn the missing date into a real
  // one.
  EXPECT_EQ(+back.completionYear, -1);
}

// A sample item of every section that deletes into the bin goes in, is counted, and comes back.
TEST_F(RecycleBinTest, AnItemOfEverySectionGoesInAndComesBack) {
  AppointmentItem appointment = AddDentistAppointment();
  std::int32_t projectPosition = -1;
  AddHarbourFairProject(&projectPosition);
  // The helpers report failures with EXPECT and carry on, so this stops the test before it works
  // with an item that was not stored.
  ASSERT_FALSE(HasFailure());
  CalendarDayList& day = CalendarRecordSet();
  AnniversaryRecord anniversary{0, 6, 21, 1007};
  ASSERT_EQ(InsertAnniversary(&anniversary, "Anna's birthday", 16), 1);
  NoteRecord note = AddNote("Book list", "Middlemarch");
  TodoItem todo = AddTodo("Order the brochures", 5, 40);
  AddressRecord contact = AddContact("Mills");
  const std::pair<std::int32_t, int> items[] = {{+appointment.recordPosition, kSectionCalendar},
                                                {projectPosition, kSectionPlanner},
                                                {+anniversary.position, kSectionAnniversary},
                                                {+note.recordPosition, kSectionNotes},
                                                {+todo.recordPosition, kSectionTodo},
                                                {+contact.recordNumber, kSectionAddressBook}};
  for (auto [position, section] : items)
    EXPECT_EQ(MoveToRecycleBin(position, section), 1) << section;
  ASSERT_EQ(day.RemoveItem(appointment), 1);  // deleted: its time slot is free again
  std::vector<BinRecord> records;
  ASSERT_TRUE(ReadBinRecords(&records));
  ASSERT_EQ(records.size(), std::size(items));
  EXPECT_EQ(CountBinRecords(), static_cast<int>(std::size(items)));
  // Of the six items only the appointment has been deleted; the other five must restore while
  // their originals are still stored.
  for (const BinRecord& record : records)
    EXPECT_EQ(RestoreBinRecord(record.bytes), 1) << record.bytes;
}

TEST_F(RecycleBinTest, AFullBinDropsItsOldestRecords) {
  ASSERT_EQ(SetBinCapacity(5), 0);
  // Six notes into five places: "note 0" is pushed out and "note 1" becomes the oldest.
  FillBin(6);
  EXPECT_EQ(GetBinItemCount(), 5);
  EXPECT_EQ(CountBinRecords(), 5);
  EXPECT_EQ(BinTexts().front(), "note 1");

  ASSERT_EQ(SetBinCapacity(20), 0);
  FillBin(7);
  ASSERT_EQ(GetBinItemCount(), 12);
  // The bin holds note 1 to note 5 and then note 0 to note 6, 12 in all. Cutting it to 5 leaves
  // note 2 to note 6 of the second fill. The result is 1 here, where records had to go, and 0 in
  // the calls above, where everything fitted.
  EXPECT_EQ(SetBinCapacity(5), 1);
  EXPECT_EQ(GetBinItemCount(), 5);
  EXPECT_EQ(BinTexts().front(), "note 2");
}

// A delete of many records at once (a synchronisation's) grows the bin past its capacity
// instead of dropping records: the user's own stay, every record put in is there. Once the
// growth ends, a put into the over-full bin drops its oldest record only.
TEST_F(RecycleBinTest, AGrowingBinDropsNothingAndShrinksOneAtATimeAfter) {
  ASSERT_EQ(SetBinCapacity(3), 0);
  FillBin(3);
  {
    // Growth lasts as long as this object lives, so the inner braces mark where it ends.
    RecycleBinGrowth growth;
    for (int i = 0; i < 5; ++i) {
      const std::string text = "synced " + std::to_string(i);
      ASSERT_EQ(DeleteNoteIntoBin(AddNote("N", text.c_str())), 1);
    }
    EXPECT_EQ(GetBinItemCount(), 8);
    // A put cut short left a tail: the next put leaves it out and adds its record whole.
    const std::string whole = ReadWholeFile(GetBinFilePath());
    // The tail has neither its closing quote nor the \r that ends a record.
    ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), whole + "\"N\",\"N\",\"cut"));
    ASSERT_EQ(DeleteNoteIntoBin(AddNote("N", "synced 5")), 1);
    EXPECT_EQ(ReadWholeFile(GetBinFilePath()).substr(0, whole.size()), whole);
    // A put taken back leaves the file as it was before it.
    const std::string before = ReadWholeFile(GetBinFilePath());
    // This note stays in its store; only its copy in the bin is put in and taken back, so "kept"
    // is missing from the list below.
    NoteRecord kept = AddNote("N", "kept");
    ASSERT_EQ(MoveToRecycleBin(kept.recordPosition, kSectionNotes), 1);
    ASSERT_EQ(TakeBackFromRecycleBin(), 1);
    EXPECT_EQ(ReadWholeFile(GetBinFilePath()), before);
  }
  EXPECT_EQ(BinTexts(),
            (std::vector<std::string>{"note 0", "note 1", "note 2", "synced 0", "synced 1",
                                      "synced 2", "synced 3", "synced 4", "synced 5"}));
  EXPECT_EQ(GetBinItemCount(), 9);
  // One goes out and one comes in, so the count stays 9 although the capacity is 3.
  ASSERT_EQ(DeleteNoteIntoBin(AddNote("N", "mine")), 1);
  std::vector<std::string> texts = BinTexts();
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts.front(), "note 1");
  EXPECT_EQ(texts.back(), "mine");
  EXPECT_EQ(GetBinItemCount(), 9);
}

// A put that grows the bin and fails at any step leaves every record the bin held readable;
// when it reports success, its record is there too.
TEST_F(RecycleBinTest, AGrowingPutThatFailsLosesNoRecord) {
  FillBin(4);
  const std::vector<std::string> before = BinTexts();
  const std::string bytes = ReadWholeFile(GetBinFilePath());
  NoteRecord note = AddNote("N", "grown");
  bool fired = true;
  // The fault moves one file operation further each round. A round in which it did not fire means
  // the put needed fewer than nth operations, and the loop ends; 40 is a stop in case that never
  // happens.
  for (int nth = 1; fired && nth < 40; ++nth) {
    SCOPED_TRACE(nth);
    // Each round starts from the same four records. The file changes behind the bin's back here,
    // so its state is loaded again before the put.
    ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), bytes));
    LoadBinCapacity();
    RecycleBinGrowth growth;
    ArmFileFault(nth, FaultMode::ShortWrite);
    const int put = MoveToRecycleBin(note.recordPosition, kSectionNotes);
    // The fault is asked about and then disarmed before the checks, which read the file themselves
    // and must not run into it.
    fired = FileFaultFired();
    DisarmFileFault();
    std::vector<std::string> expected = before;
    // The put's own report decides what must be in the bin: "grown" has to be there after a 1 and
    // must be absent otherwise.
    if (put == 1) expected.push_back("grown");
    EXPECT_EQ(BinTexts(), expected);
    EXPECT_EQ(GetBinItemCount(), static_cast<int>(expected.size()));
  }
}

TEST_F(RecycleBinTest, AnUnreadableRecordIsPassedOver) {
  const std::string first = "\"G\",\"05-07-1996\",\"1007\",\"first\"\r";
  const std::string huge = "\"G\",\"05-07-1996\",\"1007\",\"" + std::string(33000, 'x') + "\"\r";
  const std::string last = "\"G\",\"06-07-1996\",\"1001\",\"last\"\r";
  ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), first + huge + last + "\"G\",\"cut"));
  LoadBinCapacity();
  // Of three ended records and one cut tail, just the first and the last count; the
  // 33000-character one is passed over.
  EXPECT_EQ(GetBinItemCount(), 2);
  BinRecord record;
  // Offsets are byte positions in the file: the long record starts where the first one ends, and
  // the last starts after both.
  EXPECT_FALSE(ReadBinRecordAt(static_cast<std::int32_t>(first.size()), &record));
  ASSERT_TRUE(ReadBinRecordAt(static_cast<std::int32_t>(first.size() + huge.size()), &record));
  EXPECT_EQ(record.bytes, last);

  // A rewrite keeps every readable record but the removed ones, unknown kinds too.
  const std::string unknown = "\"X\",\"-1\"\r";
  ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), first + unknown + last));
  ASSERT_EQ(RewriteRecycleBin({0}), 1);
  EXPECT_EQ(ReadWholeFile(GetBinFilePath()), unknown + last);
  EXPECT_EQ(GetBinItemCount(), 2);
  // After the first rewrite the unknown record starts at 0 and the last one at the unknown one's
  // size. Removing both leaves nothing, and the file itself goes away.
  ASSERT_EQ(RewriteRecycleBin({0, static_cast<std::int32_t>(unknown.size())}), 1);
  EXPECT_FALSE(NameExists(GetBinFilePath()));
  EXPECT_EQ(GetBinItemCount(), 0);
}

// The calendar's delete puts the item into the bin before the removal: when the removal fails,
// the copy is taken back (with the oldest record it pushed out of a full bin), so that Undo
// Delete cannot bring back a second item beside the one that stayed.
TEST_F(RecycleBinTest, ADeleteWhoseRemovalFailsTakesItsCopyBack) {
  ASSERT_EQ(SetBinCapacity(3), 0);
  // The bin is full, so each put below also pushes out "note 0", which taking the copy back must
  // return.
  FillBin(3);
  NoteRecord note = AddNote("Kept", "stays");
  const std::string before = ReadWholeFile(GetBinFilePath());
  bool sawFailure = false;
  int removed = -1;
  // The delete fails at a later file operation each round until one round gets through. That round
  // breaks out before the take-back, so its copy stays in the bin.
  for (int nth = 1; nth < 40 && removed != 1; ++nth) {
    ASSERT_EQ(MoveToRecycleBin(note.recordPosition, kSectionNotes), 1);
    ArmFileFault(nth, FaultMode::FailOperation);
    removed = TheNoteStore().DeleteNote(note, false);
    DisarmFileFault();
    if (removed == 1) break;
    sawFailure = true;
    ASSERT_EQ(TakeBackFromRecycleBin(), 1) << nth;
    EXPECT_EQ(ReadWholeFile(GetBinFilePath()), before) << nth;
    EXPECT_EQ(GetBinItemCount(), 3) << nth;
    // A put can be taken back once; a second call finds nothing to undo and must not remove an
    // older record.
    EXPECT_EQ(TakeBackFromRecycleBin(), -1) << "only once, " << nth;
  }
  // Without at least one failed delete the take-back would never have been tried.
  EXPECT_TRUE(sawFailure);
  ASSERT_EQ(removed, 1);
  EXPECT_EQ(BinTexts(), (std::vector<std::string>{"note 1", "note 2", "stays"}));

  // Any other change of the bin ends the chance.
  NoteRecord other = AddNote("Other", "other");
  ASSERT_EQ(MoveToRecycleBin(other.recordPosition, kSectionNotes), 1);
  // This rewrite removes no record, yet it counts as a change: the take-back is refused and
  // "other" stays.
  ASSERT_EQ(RewriteRecycleBin({}), 1);
  EXPECT_EQ(TakeBackFromRecycleBin(), -1);
  EXPECT_EQ(BinTexts().back(), "other");
}

TEST_F(RecycleBinTest, AFailedWriteLosesNoRecord) {
  FillBin(6);
  SetBinCapacity(6);  // full: a trim has work to do
  const std::string before = ReadWholeFile(GetBinFilePath());
  std::vector<BinRecord> records;
  ASSERT_TRUE(ReadBinRecords(&records));
  // The second and fifth records go, so the rewrite has to close gaps in the middle of the file.
  const std::vector<std::int32_t> removed = {records[1].offset, records[4].offset};
  struct Step {
    const char* name;
    int (*run)(const std::vector<std::int32_t>&);
  };
  // Both steps drop two of the six records, which lets one check for 4 serve both. The trim takes
  // a number of records and ignores the offsets; it has the parameter to fit the shared function
  // pointer.
  const Step steps[] = {
      {"trim", [](const std::vector<std::int32_t>&) { return TrimRecycleBin(2); }},
      {"rewrite",
       [](const std::vector<std::int32_t>& offsets) { return RewriteRecycleBin(offsets); }},
  };
  for (const Step& step : steps) {
    bool fired = true;
    for (int nth = 1; fired && nth < 40; ++nth) {
      ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), before));
      LoadBinCapacity();
      ArmFileFault(nth, FaultMode::FailOperation);
      int result = step.run(removed);
      fired = FileFaultFired();
      DisarmFileFault();
      std::string after = ReadWholeFile(GetBinFilePath());
      // Any result but 1 must leave the file byte for byte as it was.
      if (result != 1) {
        EXPECT_EQ(after, before) << step.name << " " << nth;
      }
      std::vector<BinRecord> now;
      ASSERT_TRUE(ReadBinRecords(&now));
      EXPECT_EQ(CountBinRecords(), static_cast<int>(now.size()));
      // Whatever the step reported, the file is either the old one or the finished new one with 6
      // - 2 = 4 records, never something between.
      EXPECT_TRUE(after == before || now.size() == 4u) << step.name << " " << nth;
    }
  }
}

// A database opened anew reads its note folder table only when first asked for: a note put
// into the bin then still gets its folder's name.
TEST_F(RecycleBinTest, NoteGoesIntoTheBinBeforeTheFoldersAreRead) {
  NoteRecord note = AddNote("Kept", "stays");
  // Closing and opening again drops the folder table that adding the note may have loaded; the
  // assert on AreNoteFoldersLoaded makes sure the test really starts from that state.
  CloseAllData();
  ASSERT_EQ(OpenAllData(), 1);
  ASSERT_FALSE(AreNoteFoldersLoaded());
  ASSERT_EQ(MoveToRecycleBin(note.recordPosition, kSectionNotes), 1);
  EXPECT_EQ(BinTexts(), std::vector<std::string>{"stays"});
}

}  // namespace
