// The quick-entry inboxes: files of blocks taken over, read through, checked, stored once and
// deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "exchange/inbox_import.h"
#include "exchange/tests/exchange_fixture.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file_image.h"
#include "store/engine/store_changes.h"
#include "store/sections/appointment_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/note_record.h"
#include "store/sections/todo_exchange.h"

namespace {

// Builds inbox files out of raw blocks and runs the inbox import over them, then looks at the
// store and at which files are left. A block is the bytes of a record, a head with text length,
// count and group, the text and a closing zero byte; a negative length argument means the real
// one, text plus zero. While an import runs, the taken-over inbox is called ".import", and a
// damaged remainder ends up as ".rest". The fault tests first count the file operations of an
// undisturbed run and then let one chosen operation fail in each round.
template <typename Record>
std::string Block(const Record& record, const std::string& text, std::int32_t count = 0,
                  std::int32_t group = 0, std::int32_t length = -1) {
  std::string block(sizeof record + kInboxHead, '\0');
  std::memcpy(block.data(), &record, sizeof record);
  std::int32_t l = length < 0 ? static_cast<std::int32_t>(text.size()) + 1 : length;
  std::memcpy(block.data() + sizeof record + kInboxReserved, &l, 4);
  std::memcpy(block.data() + sizeof record + 54, &count, 4);
  std::memcpy(block.data() + sizeof record + 58, &group, 4);
  return block + text + std::string(1, '\0');
}

// Replaces the whole file, so a caller that wants to append must put the old bytes in front
// itself.
void Write(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

// Listens to store changes and counts the messages about duplicate notes, so a test can check what
// a user would notice besides what was stored.
class InboxTest : public ExchangeTest {
 protected:
  // How often the open views heard of a change of the section.
  int CountRefreshes(int section) {
    int count = 0;
    for (int s : heard_) count += s == section ? 1 : 0;
    return count;
  }
  // The hook captures this fixture and raises its counter, so the hooks must not be used after the
  // test object is gone.
  InboxHooks Hooks() {
    return {[this] { ++duplicateNotes_; }};
  }
  std::vector<int> heard_;
  // Declared after heard_, so the list exists before the callback can run and is destroyed after
  // the subscription.
  StoreChangeSubscription views_{
      [this](const StoreChange& change) { heard_.push_back(change.section); }};
  int duplicateNotes_ = 0;
};

TEST_F(InboxTest, AnniversariesOnceAndTheFileGone) {
  AnniversaryRecord ann{1234, 4, 22, 1003};
  AnniversaryRecord bad{-1, 2, 30, 1001};  // no 30 February
  std::string path = MakeDatabasePath("Anniver.ext");
  // Of the three blocks one is stored: the second repeats the first and the third has an
  // impossible date.
  Write(path, Block(ann, "Wedding day") + Block(ann, "Wedding day") + Block(bad, "never"));
  EXPECT_EQ(ImportInboxFolder(Hooks()), 1);
  EXPECT_FALSE(NameExists(path));
  AnniversaryOfDay entries[8];
  // This call takes the day before the month, while the record holds the month first: 4, 22 there
  // is 22, 4 here.
  EXPECT_EQ(ListAnniversariesOfDay(22, 4, entries, 8), 1);
  EXPECT_LT(ListAnniversariesOfDay(30, 2, entries, 8), 1);
  // One message for the whole file, not one for each block.
  EXPECT_EQ(CountRefreshes(kSectionAnniversary), 1);
}

TEST_F(InboxTest, DamagedRestIsKeptBesideIt) {
  PlannerProjectRecord project{};
  project.id = 77, project.key = 2, project.row = 2, project.percentComplete = 10;
  project.startDay = 1, project.startMonth = 5, project.startYear = 2003;
  project.endDay = 9, project.endMonth = 5, project.endYear = 2003;
  project.linkField = 5;  // foreign: the stored project has no links
  std::string path = MakeDatabasePath("Planner.ext");
  // The last argument forces a text length of 0. No proper block has that, since even an empty
  // text counts 1 for its closing zero.
  std::string broken = Block(project, "second", 0, 0, 0);
  Write(path, Block(project, "Garden") + broken);
  // The good block in front is still stored and the inbox itself goes away; the rest file holds
  // the broken block byte for byte.
  EXPECT_EQ(ImportInboxFile(path, kSectionPlanner, Hooks()), 1);
  EXPECT_FALSE(NameExists(path));
  EXPECT_EQ(ReadWholeFile(path + ".rest"), broken);
  int found = 0;
  // The temporary string lives until the end of this call, so the pointer stays valid for the
  // search. The lower-case word also finds "Garden".
  SearchPlannerProjects(
      const_cast<char*>(std::string("garden").c_str()), 2003, 1, 1, 2003, 12, 31,
      [&](const char*) { ++found; }, RegionalTexts{});
  EXPECT_EQ(found, 1);
}

TEST_F(InboxTest, WeeklyAppointmentBecomesItsOccurrences) {
  AppointmentRecord record{};
  record.start = Clock(10, 0);
  record.end = Clock(11, 0);
  record.alarmKind = 255;
  record.day = 7, record.month = 4, record.year = 2003;
  record.uniqueId = 4242;
  record.linkField = 3;
  // The rule runs from 1 to 30 April 2003. The first of April is a Tuesday, so the Mondays are 7,
  // 14, 21 and 28.
  record.rule = {kRecurWeekly, 1, 1, 1, 4, 2003, 30, 4, 2003, 1, 0};  // Mondays of April
  std::string path = MakeDatabasePath("Calendar.ext");
  Write(path, Block(record, "Team meeting"));
  ASSERT_EQ(ImportInboxFile(path, kSectionCalendar, Hooks()), 1);
  std::vector<int> days;
  std::vector<char> text(100);
  AppointmentReader reader;
  // Walks the whole month and not just the expected days, so an occurrence on a wrong day shows up
  // too.
  for (int day = 1; day <= 30; ++day)
    reader.WalkDay(GetDayIndex(2003, 4, day), text.data(), 99,
                   [&](const AppointmentRecord& stored, std::int32_t, const char*) {
                     days.push_back(day);
                     // The identifier and the link from the file are not taken over: the
                     // occurrences carry other ids and no link.
                     EXPECT_NE(+stored.uniqueId, 4242);
                     EXPECT_EQ(+stored.linkField, -1);
                     return true;
                   });
  EXPECT_EQ(days, (std::vector<int>{7, 14, 21, 28}));
}

TEST_F(InboxTest, AddressGroupAndCountAreChecked) {
  AddressGroup group;
  int used = -1;
  // Finds the first group in use. Group numbers in a block count from 1 while GetAddressGroup
  // counts from 0, hence i + 1.
  for (int i = 0; i < kAddressGroupCount && used < 0; ++i)
    if (GetAddressGroup(i, &group) == 1 && group.id != -1) used = i + 1;
  ASSERT_GT(used, 0);
  AddressRecord record{};
  std::snprintf(record.fields[1], kAddressFieldSize, "%s", "Inbox Person");
  std::string path = MakeDatabasePath("Address.ext");
  // Group 7 does not exist; a count of 999 is taken as 40; the second copy is a duplicate.
  Write(path,
        Block(record, "x", 2, 7) + Block(record, "x", 999, used) + Block(record, "x", 2, used));
  ASSERT_EQ(ImportInboxFile(path, kSectionAddressBook, Hooks()), 1);
  int contacts = 0;
  // With the filter open to all groups, a contact stored in an unexpected group would be counted
  // as well.
  SetAddressGroupFilter(kAllAddressGroups);
  AddressRecord read;
  TheAddressBase().table.SelectIndex(kAddressNameIndex);
  for (int f = FirstInGroup(&read); f == 1; f = NextInGroup(&read))
    contacts += std::string(read.fields[1]) == "Inbox Person" ? 1 : 0;
  TheAddressBase().table.DeselectIndex();
  EXPECT_EQ(contacts, 1);
}

// A file operation that fails while an inbox is taken over and stored loses no item: the
// taken-over file stays until every item is in, a later run reads it first without doubling what
// went in, and the next inbox never replaces it.
TEST_F(InboxTest, AFailureLosesNoItemAndDoublesNone) {
  const std::string path = MakeDatabasePath("Anniver.ext");
  // Counts the month's entries that end in a blank and the text. Comparing the ends keeps "A1"
  // apart from "A11", which a search anywhere in the entry would mix up.
  auto count = [](int month, const std::string& text) {
    int found = 0;
    for (const std::string& entry : AnniversaryMonthEntries(month, 2003)) {
      const std::string end = " " + text;
      if (entry.size() >= end.size() &&
          entry.compare(entry.size() - end.size(), end.size(), end) == 0)
        ++found;
    }
    return found;
  };
  // Three items in three different months, marked with the number of the round, so that leftovers
  // of one round cannot pass for items of another.
  auto inbox = [](const std::string& n) {
    return Block(AnniversaryRecord{0, 4, 22, 1003}, "A" + n) +
           Block(AnniversaryRecord{0, 5, 1, 1001}, "B" + n) +
           Block(AnniversaryRecord{0, 6, 2, 1002}, "C" + n);
  };
  // The file operations of a whole import, counted on a run without a fault.
  Write(path, inbox("clean"));
  // The fault is set so far away that it does not strike; the run only counts the operations.
  ArmFileFault(1 << 30, FaultMode::FailOperation);
  ImportInboxFile(path, kSectionAnniversary, Hooks());
  const int operations = FileFaultOperationCount();
  DisarmFileFault();
  // The first 20 operations are tried one by one, later ones in steps. With 200 operations the
  // step is 5: 20, 25, 30 and so on. The lower bound of 1 keeps the loop moving when there are
  // fewer than 40.
  const int step = std::max(1, operations / 40);
  bool sawFailure = false;
  for (int nth = 1; nth <= operations; nth += nth < 20 ? 1 : step) {
    const std::string n = std::to_string(nth);
    Write(path, inbox(n));
    ArmFileFault(nth, FaultMode::FailOperation);
    ImportInboxFile(path, kSectionAnniversary, Hooks());
    DisarmFileFault();
    // A taken-over file that is still there shows that the fault cut the import short.
    if (NameExists(path + ".import")) sawFailure = true;
    // The quick-entry program appends the next item meanwhile.
    const std::string next = Block(AnniversaryRecord{0, 7, 3, 1001}, "D" + n);
    // If the fault came before the inbox was taken over, its blocks are still at this path and the
    // new one goes behind them.
    Write(path, (NameExists(path) ? ReadWholeFile(path) : std::string()) + next);
    // Up to three runs without a fault may clear both the leftover and the new inbox; the loop
    // ends as soon as neither exists.
    for (int run = 0; run < 3 && (NameExists(path) || NameExists(path + ".import")); ++run)
      ImportInboxFile(path, kSectionAnniversary, Hooks());
    EXPECT_FALSE(NameExists(path) || NameExists(path + ".import")) << "fault " << nth;
    // Exactly one is asked for: 0 would be a lost item and 2 a doubled one.
    EXPECT_EQ(count(4, "A" + n), 1) << "fault " << nth;
    EXPECT_EQ(count(5, "B" + n), 1) << "fault " << nth;
    EXPECT_EQ(count(6, "C" + n), 1) << "fault " << nth;
    EXPECT_EQ(count(7, "D" + n), 1) << "fault " << nth;
  }
  // Without one leftover file in all the rounds, the checks above would have proved nothing about
  // recovery.
  EXPECT_TRUE(sawFailure);
}

// A duplicate test whose store cannot be read through must not guess: calling a stored item new
// doubles it when a leftover inbox is read again, calling a new item a duplicate loses it.
TEST_F(InboxTest, ADuplicateTestThatCannotReadNeverGuesses) {
  NoteRecord note{};
  note.folder = 0;
  note.colour = kNoteYellow;
  std::strcpy(note.title, "Call Ruth");
  TodoRecord todo{};
  todo.priority = 5;
  todo.startYear = todo.endYear = 2003;
  todo.startMonth = todo.endMonth = 4;
  todo.startDay = 15, todo.endDay = 18;
  PlannerProjectRecord project{0, 1, 15, 4, 2003, 20, 4, 2003, -1, 1, 0};
  AnniversaryRecord anniversary{0, 4, 22, 1003};
  AppointmentRecord appointment{};
  appointment.start = Clock(10, 0);
  appointment.end = Clock(11, 0);
  appointment.alarmKind = 255;
  appointment.day = 15, appointment.month = 4, appointment.year = 2003;
  appointment.rule = kNoRecurrence;
  // The isNew call answers 0 for a stored item, 1 for a new one and -1 when the store could not be
  // read.
  struct Case {
    const char* inbox;
    int section;
    std::string block;
    std::function<int(const std::string& text)> isNew;
  };
  // Includes the closing zero, as the length in a block does; otherwise the stored text would not
  // be compared like for like.
  auto length = [](const std::string& text) { return static_cast<std::int32_t>(text.size()) + 1; };
  const Case cases[] = {
      {"Notes.ext", kSectionNotes, Block(note, "stored"),
       [&](const std::string& t) { return FindNoteDuplicate(note, t.c_str(), length(t)); }},
      {"ToDo.ext", kSectionTodo, Block(todo, "stored"),
       [&](const std::string& t) { return FindTodoDuplicate(todo, t.c_str(), length(t)); }},
      {"Planner.ext", kSectionPlanner, Block(project, "stored"),
       [&](const std::string& t) { return FindPlannerDuplicate(project, t.c_str(), length(t)); }},
      {"Anniver.ext", kSectionAnniversary, Block(anniversary, "stored"),
       [&](const std::string& t) {
         return FindAnniversaryDuplicate(anniversary, t.c_str(), length(t));
       }},
      {"Calendar.ext", kSectionCalendar, Block(appointment, "stored"),
       [&](const std::string& t) {
         CalendarDayList list;
         // A day list that cannot be loaded is also an unreadable store, so it gives -1 and not
         // "new". After a successful load the buffer is freed before the answer is returned.
         if (list.Init(2003, 4, 15) < 0) return -1;
         int isNew = CalendarStore::IsNewItem(list, appointment, t.c_str(), length(t));
         list.FreeBuffer();
         return isNew;
       }},
  };
  for (const Case& c : cases) {
    const std::string path = MakeDatabasePath(c.inbox);
    Write(path, c.block);
    ASSERT_EQ(ImportInboxFile(path, c.section, Hooks()), 1) << c.inbox;
    // Both answers must be right without a fault first, or the fault rounds would be measured
    // against a wrong base.
    ASSERT_EQ(c.isNew("stored"), 0) << c.inbox;
    ASSERT_EQ(c.isNew("other"), 1) << c.inbox;
    for (const char* text : {"stored", "other"}) {
      // The chains come from the item file's image: each run reads its pages from the file.
      ForgetItemFileImagePages();
      ArmFileFault(1 << 30, FaultMode::FailOperation);
      c.isNew(text);
      const int operations = FileFaultOperationCount();
      DisarmFileFault();
      // With no file operation counted, the loop below would not run at all and the test would
      // pass emptily.
      ASSERT_GT(operations, 0) << c.inbox;
      const int right = std::string(text) == "stored" ? 0 : 1;
      for (int nth = 1; nth <= operations; ++nth) {
        // The call before has read the pages again. They must be forgotten in each round, or the
        // answer could come from memory and the fault would not be reached.
        ForgetItemFileImagePages();
        ArmFileFault(nth, FaultMode::FailOperation);
        const int answer = c.isNew(text);
        DisarmFileFault();
        // The right answer and -1 both pass; only the opposite answer, a guess, fails.
        EXPECT_TRUE(answer == right || answer == -1)
            << c.inbox << " " << text << ", fault " << nth << " answered " << answer;
      }
    }
  }
}

// A leftover inbox read again holds notes its first run stored and told of: no second message.
TEST_F(InboxTest, ALeftoverInboxDoesNotTellOfItsNotesAgain) {
  NoteRecord note{};
  note.folder = 0;
  note.colour = kNoteYellow;
  std::strcpy(note.title, "Call Ruth");
  const std::string path = MakeDatabasePath("Notes.ext");
  Write(path, Block(note, "once"));
  ASSERT_EQ(ImportInboxFile(path, kSectionNotes, Hooks()), 1);
  Write(path + ".import", Block(note, "once"));  // as a run cut short after the store leaves it
  // The result is 1 although the only note is a duplicate, so it does not count stored items.
  ASSERT_EQ(ImportInboxFile(path, kSectionNotes, Hooks()), 1);
  EXPECT_FALSE(NameExists(path + ".import"));
  EXPECT_EQ(duplicateNotes_, 0);
  Write(path, Block(note, "once"));  // typed again by the user: told
  ASSERT_EQ(ImportInboxFile(path, kSectionNotes, Hooks()), 1);
  EXPECT_EQ(duplicateNotes_, 1);
}

TEST_F(InboxTest, UnknownSectionIsLeftAlone) {
  std::string path = MakeDatabasePath("Other.ext");
  Write(path, "data");
  // A section without an inbox gives 0, and the file stays where it is.
  EXPECT_EQ(ImportInboxFile(path, 999, Hooks()), 0);
  EXPECT_TRUE(NameExists(path));
  // Blocks follow each other without a separator, so the record sizes are part of the file layout:
  // another size would shift each head and text after it.
  EXPECT_EQ(GetInboxRecordSize(kSectionAddressBook), 3630);
  EXPECT_EQ(GetInboxRecordSize(kSectionCalendar), 350);
}
