// Crash sweep over the imports into an open database: a delimited text file into the calendar,
// then a quick-entry inbox of anniversaries. After a crash at any file operation the next start
// finds the lines stored so far, each whole, in file order; and importing again (the user's
// answer to an import cut short, and the inbox the next start takes by itself) ends with every
// line and every anniversary stored exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "exchange/inbox_import.h"
#include "exchange/text_import.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/import_run_mark.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/import_texts.h"
#include "store/sections/tests/crash_database.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

const char* const kLines[] = {"Dentist", "Lunch with Ann", "Team meeting", "Call the bank"};
const char* const kAnniversaries[] = {"Wedding day", "Ann's birthday", "Moved house"};

std::string InboxBlocks() {
  std::string bytes;
  for (int i = 0; i < 3; ++i) {
    AnniversaryRecord record{-1, 5, 10 + i, 1001};
    std::string block(sizeof record + kInboxHead, '\0');
    std::memcpy(block.data(), &record, sizeof record);
    std::int32_t length = static_cast<std::int32_t>(std::strlen(kAnniversaries[i])) + 1;
    std::memcpy(block.data() + sizeof record + kInboxReserved, &length, 4);
    bytes += block + kAnniversaries[i] + std::string(1, '\0');
  }
  return bytes;
}

int ImportTheText(const std::string& folder) {
  ExchangeOptions options;
  options.section = kSectionCalendar;
  options.headerFlag = 1;
  std::snprintf(options.file, sizeof options.file, "%s", JoinPath(folder, "in.csv").c_str());
  ImportRecord map{};
  for (int i = 0; i < 3; ++i) map.fields[i].target = i + 1;
  map.fields[3].target = kCalendarTargetText;
  map.fieldCount = 4;
  return ImportTextFile(&options, map, kDateOrderMonthFirst);
}

// The texts stored on the import's days (1 to 4 April) and the inbox's (10 to 12 May).
std::vector<std::string> StoredTexts() {
  std::vector<std::string> texts;
  AppointmentReader reader;
  std::vector<char> text(200);
  for (int day = 1; day <= 4; ++day)
    reader.WalkDay(GetDayIndex(2003, 4, day), text.data(), 199,
                   [&](const AppointmentRecord&, std::int32_t, const char* stored) {
                     texts.emplace_back(stored);
                     return true;
                   });
  AnniversaryOfDay entries[8];
  for (int day = 10; day <= 12; ++day) {
    int count = ListAnniversariesOfDay(day, 5, entries, 8);
    for (int i = 0; i < count; ++i) texts.emplace_back(entries[i].text);
  }
  return texts;
}

using ImportCrashTest = DatabaseCrashSweepTest;

TEST_F(ImportCrashTest, AnImportCutShortKeepsWholeLinesAndFinishesOnceWhenRunAgain) {
  std::string csv = "Date,Start Time,End Time,Description\r\n";
  for (int i = 0; i < 4; ++i)
    csv += "4/" + std::to_string(i + 1) + "/2003,9:00 AM,10:00 AM," + kLines[i] + "\r\n";
  const std::vector<std::string> all = {kLines[0],        kLines[1],         kLines[2],
                                        kLines[3],        kAnniversaries[0], kAnniversaries[1],
                                        kAnniversaries[2]};
  auto prepare = [&](const std::string& folder) {
    WriteWholeFile(JoinPath(folder, "in.csv"), csv);
    WriteWholeFile(JoinPath(folder, "Anniver.ext"), InboxBlocks());
  };
  auto run = [&](const std::string& folder) {
    CloseDatabaseAtEnd drop;
    SetDatabaseFolder(folder);
    OpenAllData();
    if (CrashHappened()) return;
    ImportTheText(folder);
    if (CrashHappened()) return;
    ImportInboxFolder({});
    MarkWorkloadEnd();  // the close at the end is the database sweep's (database_crash_test)
  };
  auto check = [&](const std::string& folder, int) {
    if (ClosedAfterAFatalExit()) return;
    SetDatabaseFolder(folder);
    ASSERT_EQ(OpenAllData(), 1);
    std::vector<std::string> found = StoredTexts();
    ASSERT_LE(found.size(), all.size());
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_EQ(found[i], all[i]) << "the lines stored so far, in order, each whole";
    // An import cut short leaves its mark for the next start to tell: the file, and the lines
    // stored (the last one may have been stored just before its count was written).
    const auto lines = static_cast<std::int32_t>(std::min<std::size_t>(found.size(), 4));
    std::string file;
    std::int32_t stored = -1;
    if (TakeImportRunMark(folder, &file, &stored)) {
      EXPECT_EQ(file, JoinPath(folder, "in.csv"));
      EXPECT_TRUE(stored == lines || stored + 1 == lines) << stored << " of " << lines;
    } else {
      EXPECT_TRUE(lines == 0 || lines == 4) << lines << " lines stored, no mark";
    }
    ImportTheText(folder);
    ImportInboxFolder({});
    EXPECT_EQ(StoredTexts(), all) << "each line stored once after importing again";
    EXPECT_FALSE(NameExists(JoinPath(folder, "Anniver.ext.import")));
    CloseAllData();
  };
  CrashSweepResult result =
      SweepCrashes("text and inbox import", 60, run, check, CrashModel::kProcess, prepare);
  EXPECT_GE(result.crashPoints, 40);
}

}  // namespace
