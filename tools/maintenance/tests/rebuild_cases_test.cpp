#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/frame/repair_losses.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/link_transfer.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/rebuild_pass.h"
#include "tools/maintenance/tests/rebuild_fixture.h"

namespace {

const std::string kStamp = ",\"5\",\"0\",\"1\",\"1\",\"0\",\"0\",\"01-01-2003\",\"02-01-2003\"";
const std::string kGroup = "\"a\",\"Friends\",\"Name\",\"First\",\"Phone\"\r";

LocalDateTime Clock() {
  return LocalDateTime{2003, 4, 15, 9, 0, 0, 2};
}

class RebuildCasesTest : public RebuildTest {
 protected:
  void SetUp() override {
    RebuildTest::SetUp();
    previousClock_ = SetClockOverride(Clock);
    db_.SetGroup(0, "Friends", 3);
    db_.Write();
  }
  void TearDown() override {
    SetClockOverride(previousClock_);
    RebuildTest::TearDown();
  }
  // Rebuilds from a dump of these records (and a group when they hold none) (with a marker of that
  // number unless 0) and answers the records of a dump of the result.
  std::vector<std::string> RebuildFrom(std::vector<std::string> records, int marker = 0) {
    // The address groups, which every later dump needs.
    bool groups = false;
    for (const std::string& record : records) groups = groups || record[1] == 'a';
    if (!groups) records.insert(records.begin(), kGroup);
    std::string dump;
    for (const std::string& record : records) dump += record;
    WriteWholeFile(Path(kDumpFileName), dump);
    DumpSummary summary{static_cast<std::int32_t>(records.size()), {}};
    WriteDumpSummary(folder_.path(), summary);
    ForgetConversionMarker();
    if (marker) WriteWholeFile(Path(kConversionMarkerName), std::to_string(marker));
    EXPECT_EQ(Rebuild(), kRebuildDone);
    rebuiltLosses_ = ReadRepairLosses(folder_.path());  // the dump below starts them afresh
    DeleteFileByName(Path(kConversionMarkerName));
    ForgetConversionMarker();
    EXPECT_EQ(Dump(), 1);
    std::vector<std::string> after;
    for (std::string record : ReadDumpRecords(Path(kDumpFileName)))
      if (record[1] != 'a' && record[1] != 'n') after.push_back(record);
    return after;
  }
  ClockOverride previousClock_ = nullptr;
  RepairLosses rebuiltLosses_;  // what the last RebuildFrom noted
};

std::string Field(std::string record, std::size_t index) {
  std::vector<std::string_view> fields = SplitDumpRecord(&record);
  return index < fields.size() ? std::string(fields[index]) : "<none>";
}

std::string Appointment(const char* start, const char* end, const char* rule,
                        const char* series = "-1", const char* oldPosition = "-1") {
  return std::string("\"C\",\"") + start + "\",\"" + end +
         "\",\"15-04-2003\",\"-1\",\"30\",\"0\",\"" + series + "\"," + rule + kStamp +
         ",\"text\",\"" + oldPosition + "\"\r";
}

const char* kNoRule = "\"-1\",\"-1\",\"0\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"0\",\"0\"";
const char* kWeekly = "\"2\",\"1\",\"1\",\"01\",\"04\",\"2003\",\"30\",\"04\",\"2003\",\"4\",\"0\"";

}  // namespace

TEST_F(RebuildCasesTest, AppointmentsTimesAndSeries) {
  std::vector<std::string> after = RebuildFrom({
      Appointment("09:00", "09:00", kNoRule),        // end = start: five minutes
      Appointment("13:00", "12:00", kNoRule),        // ends before it starts: left out
      Appointment("10:00", "11:00", kWeekly, "50"),  // two of one series
      Appointment("10:30", "11:00", kWeekly, "50"),
      Appointment("12:00", "12:30", kWeekly, "60"),  // alone in its series
  });
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(Field(after[0], 2), "09:05");
  EXPECT_EQ(Field(after[1], 7), Field(after[2], 7));
  EXPECT_NE(Field(after[1], 7), Field(after[3], 7));
  EXPECT_NE(Field(after[3], 7), "60");
}

// An appointment the dump holds is kept when a field is out of range: the field takes its
// default, and the repair's report counts it.
TEST_F(RebuildCasesTest, AppointmentFieldsOutOfRangeAreSetRightAndCounted) {
  auto appointment = [](const char* start, const char* alarm, const char* lead,
                        const char* allDay) {
    return std::string("\"C\",\"") + start + "\",\"" + start + "\",\"15-04-2003\",\"" + alarm +
           "\",\"" + lead + "\",\"" + allDay + "\",\"-1\"," + kNoRule + kStamp +
           ",\"text\",\"-1\"\r";
  };
  std::vector<std::string> after = RebuildFrom({
      appointment("08:00", "-1", "30", "600"),  // all-day kind past every holiday kind
      appointment("09:00", "-1", "30", "-3"),
      appointment("10:00", "-1", "99", "0"),  // lead past an hour
      appointment("11:00", "9", "30", "0"),   // no such alarm
      appointment("12:00", "3", "15", "1"),   // in range: as it was
  });
  ASSERT_EQ(after.size(), 5u);
  std::map<std::string, std::string> alarmLeadAllDay;  // by start time
  for (const std::string& record : after)
    alarmLeadAllDay[Field(record, 1)] =
        Field(record, 4) + " " + Field(record, 5) + " " + Field(record, 6);
  EXPECT_EQ(alarmLeadAllDay["08:00"], "-1 30 0");
  EXPECT_EQ(alarmLeadAllDay["09:00"], "-1 30 0");
  EXPECT_EQ(alarmLeadAllDay["10:00"], "-1 0 0");
  EXPECT_EQ(alarmLeadAllDay["11:00"], "-1 30 0");
  EXPECT_EQ(alarmLeadAllDay["12:00"], "3 15 1");
  EXPECT_EQ(rebuiltLosses_.correctedAppointments, 4);
}

// The rebuilt link-item chain runs from the lowest id up, as the main program keeps it: a
// repair gives the link items back in their order.
TEST_F(RebuildCasesTest, LinkItemsKeepTheirOrder) {
  std::vector<std::string> after = RebuildFrom({
      "\"E\",\"First\",\"C:\\a.txt\",\"2\",\"-1\"\r",
      "\"E\",\"Second\",\"C:\\b.txt\",\"2\",\"-1\"\r",
  });
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(Field(after[0], 1), "First");
  EXPECT_EQ(Field(after[1], 1), "Second");
}

TEST_F(RebuildCasesTest, RecordsOfEveryVariant) {
  // A to-do of a 2.x or 4.x conversion: no category, percent by priority, done = end.
  std::vector<std::string> after =
      RebuildFrom({"\"T\",\"01-04-2003\",\"20-04-2003\",\"10\",\"Tax\",\"-1\"\r"}, 40);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Field(after[0], 4), "");
  EXPECT_EQ(Field(after[0], 5), "100");
  EXPECT_EQ(Field(after[0], 6), "20-04-2003");
  // A note dated outside the day index's years is dated today.
  after =
      RebuildFrom({"\"N\",\"Work\",\"Old\",\"1\",\"05-05-1990\"" + kStamp + ",\"text\",\"-1\"\r"});
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Field(after[0], 4), "15-04-2003");
  EXPECT_EQ(Field(after[0], 1), "Private");  // no such folder: the first
}

TEST_F(RebuildCasesTest, LinkProjectsClaimTheirIds) {
  std::vector<std::string> after =
      RebuildFrom({"\"L\",\"5\",\"Move\",\"a\"\r", "\"L\",\"5\",\"Again\",\"b\"\r",
                   "\"L\",\"6\",\"Other\",\"c\"\r"});
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(Field(after[0], 2), "Move");
  EXPECT_EQ(Field(after[1], 2), "Other");
}

TEST_F(RebuildCasesTest, ALinkToAnAddressThatWasLeftOutIsGoneAndCounted) {
  // A to-do linked with two contacts; the second contact's group no longer exists.
  LinkTransferEntry entries[] = {{500000, 1, -1, -1, 151, 154, 5},
                                 {1, 500000, -1, -1, 154, 151, 5},
                                 {500000, 2, -1, -1, 151, 154, 5},
                                 {2, 500000, -1, -1, 154, 151, 5}};
  WriteWholeFile(Path(kLinkTransferFileName),
                 std::string(reinterpret_cast<const char*>(entries), sizeof entries));
  std::string address = "\"A\",\"Friends\",\"Ann\",\"\",\"\",\"NULL\"" + kStamp + ",\"1\",\"40\"\r";
  std::string lost = "\"A\",\"Nobody\",\"Bob\",\"\",\"\",\"NULL\"" + kStamp + ",\"2\",\"41\"\r";
  std::vector<std::string> after =
      RebuildFrom({"\"L\",\"5\",\"Move\",\"a\"\r", kGroup, address, lost,
                   "\"T\",\"01-04-2003\",\"20-04-2003\",\"2\",\"\",\"0\",\"20-04-2003\"" + kStamp +
                       ",\"Tax\",\"500000\"\r"});
  ASSERT_EQ(after.size(), 3u);           // L, T, A
  EXPECT_NE(Field(after[1], 16), "-1");  // the to-do keeps its one link
  EXPECT_EQ(Field(after[2], 1), "Friends");
  EXPECT_NE(Field(after[2], 14), "-1");
  EXPECT_EQ(ReadWholeFile(Path("link.fl")).size(), 2 * sizeof(LinkRecord));
  EXPECT_EQ(LinksLeftOutByRebuild(), 1);  // reported by the tool
}

TEST_F(RebuildCasesTest, TheSeventhGroupIsRefused) {
  std::vector<std::string> records;
  for (int i = 1; i <= 7; ++i)
    records.push_back("\"a\",\"Group " + std::to_string(i) + "\",\"Name\",\"First\",\"Phone\"\r");
  RebuildFrom(records);
  EXPECT_EQ(ReadWholeFile(Path("adress.op")).size(), static_cast<std::size_t>(kGroupFileSize));
  std::vector<std::string> groups;
  for (std::string record : ReadDumpRecords(Path(kDumpFileName)))
    if (record[1] == 'a') groups.push_back(Field(record, 1));
  EXPECT_EQ(groups, (std::vector<std::string>{"Group 1", "Group 2", "Group 3", "Group 4", "Group 5",
                                              "Group 6"}));
}
