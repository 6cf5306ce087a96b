// Finding the shown contact's history entries by text, the 288 times of the entry dialog and
// the type table the types dialog saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "address/history_search.h"
#include "address/history_times.h"
#include "address/tests/address_fixture.h"
#include "platform/file_io.h"
#include "store/engine/fixed_text.h"

namespace {

// Each test works on one contact. Entries go in through Log or LogMany, LoadAddressHistory then
// makes them the loaded history, and Find searches only that, so entries logged after the load
// need another one.
class HistorySearchTest : public AddressBookTest {
 protected:
  void SetUp() override {
    AddressBookTest::SetUp();
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_EQ(InitHistory(), 1);
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the history closes before the base fixture goes.
    CloseHistory();
    AddressBookTest::TearDown();
  }
  // Leaves live, uniqueId and addressId at zero; Log hands the contact to InsertHistoryRecord,
  // while LogMany fills all three itself.
  static HistoryRecord Entry(const char* type, const char* details) {
    HistoryRecord r{};
    CopyFixedText(r.type, type);
    CopyFixedText(r.details, details);
    r.month = 4, r.day = 15, r.year = 2003, r.hour = 2, r.minute = 5, r.halfOfDay = 2;
    return r;
  }
  static void Log(const char* type, const char* details) {
    HistoryRecord r = Entry(type, details);
    ASSERT_EQ(InsertHistoryRecord(&r, kContact), 1);
  }
  // Many entries written at once after the type table.
  static void LogMany(const char* type, const char* details, int copies) {
    std::vector<HistoryRecord> records(static_cast<std::size_t>(copies), Entry(type, details));
    for (std::size_t i = 0; i < records.size(); ++i) {
      records[i].live = 1;
      records[i].uniqueId = static_cast<std::int32_t>(5000 + i);
      records[i].addressId = kContact;
    }
    FileHandle file = static_cast<FileHandle>(OpenOrCreateHistoryFile());
    ASSERT_NE(file, kNoFile);
    // Writing starts right after the type table, over any records already there, so this suits
    // only a history without earlier entries.
    SeekFile(file, kHistoryTypeTableSize, kSeekStart);
    const auto bytes = static_cast<std::int32_t>(records.size() * sizeof(HistoryRecord));
    EXPECT_EQ(WriteFileBytes(file, records.data(), bytes), bytes);
    CloseFile(file);
  }
  // Returns the details of the matches in the order found; a match without details appears as an
  // empty string.
  static std::vector<std::string> Find(const char* text) {
    std::vector<HistoryRecord> found(kHistorySearchLimit);
    const int count = SearchLoadedHistory(text, found.data(), kHistorySearchLimit);
    std::vector<std::string> details;
    for (int i = 0; i < count; ++i)
      details.emplace_back(found[static_cast<std::size_t>(i)].details);
    return details;
  }
  static constexpr std::int32_t kContact = 41;
};

TEST_F(HistorySearchTest, CapitalsFindSmallLettersInTheDetailsOrTheTypeInListOrder) {
  Log("Call completed", "moved the check-up");
  Log("Meeting held", "kick-off");
  Log("E-mail sent", "sent the CHECKLIST");
  Log("Check on prices", "");
  LoadAddressHistory(kContact);
  // The last match has no details and is found by its type, "Check on prices".
  EXPECT_EQ(Find("CHECK"),
            (std::vector<std::string>{"moved the check-up", "sent the CHECKLIST", ""}));
  EXPECT_EQ(Find("Held"), std::vector<std::string>{"kick-off"}) << "by its type";
  EXPECT_TRUE(Find("invoice").empty());
}

TEST_F(HistorySearchTest, AtMostTheRoomGivenIsFilled) {
  // One entry more than the 1000 that Find has room for.
  LogMany("Note", "daily call", 1001);
  LoadAddressHistory(kContact);
  EXPECT_EQ(Find("call").size(), 1000u);
  HistoryRecord two[2];
  // The result counts the records filled in, not all 1001 that match.
  EXPECT_EQ(SearchLoadedHistory("DAILY", two, 2), 2);
}

TEST_F(HistorySearchTest, ResultLinesShowDateTimeTypeAndDetailsWhenThereAreAny) {
  HistoryRecord r{};
  CopyFixedText(r.type, "Call completed");
  CopyFixedText(r.details, "Moved the check-up");
  r.month = 4, r.day = 5, r.year = 2003, r.hour = 12, r.minute = 30, r.halfOfDay = 2;
  EXPECT_EQ(FormatHistorySearchLine(r),
            "[04/05/2003 - 12:30 pm]  Call completed, Moved the check-up");
  // Without details the comma and space after the type go too.
  r.details[0] = '\0';
  EXPECT_EQ(FormatHistorySearchLine(r), "[04/05/2003 - 12:30 pm]  Call completed");
}

// Steps are five minutes apart: step 143 is minute 715, or 11:55, and step 156 is minute 780,
// shown as 01:00 pm. The hour after midnight shows as 00, but the hour after noon as 12.
TEST(HistoryTimesTest, TheDaysStepsRoundingAndReadingBack) {
  EXPECT_EQ(HistoryTimeText(HistoryTimeStep(0)), "00:00 am");
  EXPECT_EQ(HistoryTimeText(HistoryTimeStep(143)), "11:55 am");
  EXPECT_EQ(HistoryTimeText(HistoryTimeStep(144)), "12:00 pm");
  EXPECT_EQ(HistoryTimeText(HistoryTimeStep(155)), "12:55 pm");
  EXPECT_EQ(HistoryTimeText(HistoryTimeStep(156)), "01:00 pm");
  EXPECT_EQ(HistoryTimeText(HistoryTimeStep(kHistoryTimeSteps - 1)), "11:55 pm");
  struct Clock {
    int hour, minute, flag;
    const char* shown;
  };
  // Minutes round down to a multiple of five, so 11:59 gives 11:55 and never moves into the next
  // hour. Hour 0 becomes 12 in the afternoon and stays 00 in the morning.
  for (const Clock& c : {Clock{2, 7, 2, "02:05 pm"}, Clock{0, 34, 2, "12:30 pm"},
                         Clock{0, 4, 1, "00:00 am"}, Clock{11, 59, 2, "11:55 pm"}}) {
    const HistoryTime t = RoundClockToHistoryTime(c.hour, c.minute, c.flag);
    EXPECT_EQ(HistoryTimeText(t), c.shown);
  }
  // Every step must survive being written as text and read back, as the halves of the day differ
  // only by their suffix for most hours.
  for (int step = 0; step < kHistoryTimeSteps; ++step) {
    const HistoryTime t = HistoryTimeStep(step);
    const HistoryTime back = ReadHistoryTimeText(HistoryTimeText(t).c_str());
    ASSERT_EQ(HistoryTimeText(back), HistoryTimeText(t)) << step;
    ASSERT_EQ(back.halfOfDay, t.halfOfDay) << step;
  }
  // A lone "a" or "am" in any mix of case reads as morning; everything else tried, even no suffix
  // or "ante", reads as afternoon.
  for (const char* am : {"9:05 AM", "09:05 a", "9:05 Am", "9:05 aM"})
    EXPECT_EQ(ReadHistoryTimeText(am).halfOfDay, 1) << am;
  for (const char* pm : {"9:05 pm", "9:05", "9:05 x", "9:05 ante"})
    EXPECT_EQ(ReadHistoryTimeText(pm).halfOfDay, 2) << pm;
}

TEST(HistoryTypeTableTest, NamesFillTheFirstSlotsInOrderAndTheRestIsZero) {
  std::vector<HistoryTypeSlot> table(kHistoryTypeCount);
  // Filled with used slots first, so that a slot the call leaves untouched would show up below.
  std::fill(table.begin(), table.end(), HistoryTypeSlot{1, "x"});
  // Names differing only in case both keep a slot, and the long one is cut to 29 characters, which
  // leaves its trailing space.
  MakeHistoryTypeTable({"Note", "note", "A name well over twenty-nine characters"}, table.data());
  EXPECT_EQ(table[0].inUse, 1);
  EXPECT_STREQ(table[1].name, "note");
  EXPECT_STREQ(table[2].name, "A name well over twenty-nine ");
  EXPECT_EQ(table[3].inUse, 0);
  EXPECT_EQ(table[3].name[0], '\0');
  EXPECT_EQ(table[kHistoryTypeCount - 1].inUse, 0);
}

}  // namespace
