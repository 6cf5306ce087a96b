/*
 * The tests follow a sync stamp from its creation through its state changes to the log of deleted
 * records, and also check how note titles are cut. The fixture puts a clock with a settable day in
 * place of the real one and points the database folder at a temporary one. A stamp takes its dates
 * from that clock, so a test sets the day before each call whose date it wants to recognise.
 */
#include "store/engine/sync_stamp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "testsupport/test_folder.h"

namespace {

// Moving this day between two calls shows which of the stamp's dates the second call rewrote.
int g_clockDay = 20;

LocalDateTime FixedClock() {
  return LocalDateTime{2004, 6, g_clockDay, 10, 0, 0, 0};
}

class SyncStampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousClock_ = SetClockOverride(FixedClock);
    g_clockDay = 20;
    SetDatabaseFolder(folder_.path());
  }
  // The fixed today, the database folder and the clock are shared by the whole process, so each is
  // put back for the tests that follow.
  void TearDown() override {
    SetFixedToday(-1, -1, -1);
    SetDatabaseFolder("");
    SetClockOverride(previousClock_);
  }

  // InitSyncStamp has to come first: it sets the state and archived fields itself, and would undo
  // the values given here. The stamp's dates are those of the clock at this call.
  static SyncStamp Stamp(std::int32_t handheldId, std::uint8_t state, std::uint8_t archived) {
    SyncStamp stamp{};
    InitSyncStamp(&stamp);
    stamp.handheldId = handheldId;
    stamp.state = state;
    stamp.archived = archived;
    return stamp;
  }

  TestFolder folder_{"sync"};
  ClockOverride previousClock_ = nullptr;
};

TEST_F(SyncStampTest, NewStampTakesTheClocksDateAndAnIdOfItsOwn) {
  // A fixed today in 2003 makes the source of the dates visible, as the stamp must show the
  // clock's 20 June 2004.
  SetFixedToday(15, 4, 2003);  // the sample database's today does not apply
  SyncStamp first{}, second{};
  EXPECT_EQ(InitSyncStamp(&first), 1);
  InitSyncStamp(&second);
  EXPECT_NE(GetRecordId(first), GetRecordId(second));
  // The unary plus passes a promoted copy, so a byte is printed as a number and the macro binds no
  // reference to the field itself.
  EXPECT_EQ(+first.handheldId, 0);
  EXPECT_EQ(+first.state, kSyncNew);
  EXPECT_EQ(+first.created, 1);
  EXPECT_EQ(+first.archived, 0);
  EXPECT_EQ(+first.deviceTag, 0);
  for (const DateRecord& date : {first.createdDate, first.changedDate}) {
    EXPECT_EQ(date.day, 20);
    EXPECT_EQ(date.month, 6);
    EXPECT_EQ(date.year, 2004);
  }
  // The cast to unsigned keeps a low half with its top bit set from being sign-extended in the
  // comparison.
  EXPECT_EQ(GetRecordId(first) & 0xFFFFFFFFu, static_cast<std::uint32_t>(first.recordIdLow));
}

TEST_F(SyncStampTest, StateChangesByKind) {
  struct Case {
    std::int32_t handheldId;
    std::uint8_t state;
    int kind;
    std::uint8_t newState;
    bool dateChanges;
  };
  // An edit turns only a synchronised stamp into a changed one; a new stamp stays new even with a
  // handheld id. Kind 0 makes the stamp new again without touching its changed date. Of 256 +
  // kStampEdited only the low byte counts, so it acts as a plain edit.
  const Case cases[] = {
      {0, kSyncNew, kStampEdited, kSyncNew, true},  // never synchronised: stays new
      {7, kSyncSynchronised, kStampEdited, kSyncChanged, true},
      {7, kSyncNew, kStampEdited, kSyncNew, true},
      {0, kSyncNew, kStampSynchronised, kSyncSynchronised, true},
      {7, kSyncChanged, 0, kSyncNew, false},
      {7, kSyncChanged, 256 + kStampEdited, kSyncChanged, true},  // the kind is one byte
  };
  for (const Case& c : cases) {
    g_clockDay = 20;
    SyncStamp stamp = Stamp(c.handheldId, c.state, 0);
    // The stamp was made on day 20 and its state is set on day 25, so a changed date of 25 means
    // that the call renewed it. The creation date must stay at 20.
    g_clockDay = 25;
    SetSyncStampState(&stamp, c.kind);
    EXPECT_EQ(+stamp.state, c.newState) << c.handheldId << " " << int(c.state) << " " << c.kind;
    EXPECT_EQ(+stamp.changedDate.day, c.dateChanges ? 25 : 20) << c.kind;
    EXPECT_EQ(+stamp.createdDate.day, 20);
  }
}

TEST_F(SyncStampTest, PendingWhenNewChangedOrArchived) {
  EXPECT_EQ(IsStampPendingSync(Stamp(7, kSyncNew, 0)), 1);
  EXPECT_EQ(IsStampPendingSync(Stamp(7, kSyncChanged, 0)), 1);
  EXPECT_EQ(IsStampPendingSync(Stamp(7, kSyncSynchronised, 0)), 0);
  // The archived mark alone makes a synchronised stamp pending.
  EXPECT_EQ(IsStampPendingSync(Stamp(7, kSyncSynchronised, 1)), 1);
}

TEST_F(SyncStampTest, DeletedRecordsWithAHandheldIdAreLogged) {
  const std::string log = folder_.File("pda_cal.del");
  EXPECT_EQ(LogDeletedSyncRecord(kSectionCalendar, Stamp(0, kSyncNew, 0)), 0);
  EXPECT_EQ(ReadWholeFile(log), "") << "nothing to log, no file";
  EXPECT_EQ(LogDeletedSyncRecord(kSectionCalendar, Stamp(7, kSyncSynchronised, 1)), 0)
      << "archived";
  EXPECT_EQ(LogDeletedSyncRecord(kSectionCalendar, Stamp(7, kSyncSynchronised, 0)), 1);
  EXPECT_EQ(LogDeletedSyncRecord(kSectionCalendar, Stamp(0x01020304, kSyncChanged, 0)), 1);
  // Each logged id adds four bytes, lowest first: 7 gives 07 00 00 00 and 0x01020304 gives 04 03
  // 02 01. The length of 8 is passed because the text contains zero bytes, which would otherwise
  // end it.
  EXPECT_EQ(ReadWholeFile(log), std::string("\x07\0\0\0\x04\x03\x02\x01", 8));

  // The same stamp is logged for the sections below, so the answer 0 comes from the section.
  EXPECT_EQ(LogDeletedSyncRecord(kSectionAnniversary, Stamp(9, kSyncChanged, 0)), 0);
  for (int section : {kSectionTodo, kSectionNotes, kSectionAddressBook}) {
    EXPECT_EQ(LogDeletedSyncRecord(section, Stamp(9, kSyncChanged, 0)), 1);
    // Four bytes are one id, which shows that each section has a log of its own.
    EXPECT_EQ(ReadWholeFile(folder_.File(DeletedIdLogName(section))).size(), 4u) << section;
  }
}

TEST_F(SyncStampTest, NoteTitleIsTheFirstLineCutToTwentyCharacters) {
  struct Case {
    const char* text;
    const char* title;
  };
  // A title of 20 characters fits whole. A longer line keeps 17 and gets three dots: "twenty-one
  // charac" is 17 characters, with the dots 20. A line break at the very start leaves no first
  // line and gives "Untitled".
  const Case cases[] = {
      {"Shopping\r\nmilk", "Shopping"},
      {"Line\nnext", "Line"},
      {"", "Untitled"},
      {"\r\nsecond line", "Untitled"},
      {"exactly twenty chars", "exactly twenty chars"},
      {"twenty-one characters", "twenty-one charac..."},
      {"a first line that runs on well beyond thirty-seven characters", "a first line that..."},
  };
  for (const Case& c : cases) {
    char title[kNoteTitleSize];
    // With the buffer full of 'x', the zero expected in its last byte must have been written by
    // MakeNoteTitle, even for a short title.
    std::memset(title, 'x', sizeof title);
    MakeNoteTitle(c.text, title);
    EXPECT_STREQ(title, c.title) << c.text;
    EXPECT_EQ(title[kNoteTitleSize - 1], '\0');
  }
}

}  // namespace
