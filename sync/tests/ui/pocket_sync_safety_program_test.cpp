// Orvane95 with the simulated Pocket PC where a run could lose what the user has: a device
// database that does not read whole stops its section with nothing changed on either side and
// says so with the section and the database; a mass delete the user agrees to keeps every
// deleted record in the recycle bin, beside the user's own; a second Ctrl+P while the device is
// being bound starts no second run; the run's marker files go with it.
#include "sync/tests/ui/pocket_sync_fixture.h"

namespace {

using namespace pocket_sync_test;

// The bytes of a device database cut at a fraction of its length, moved on while the cut falls
// right behind a record's "end" (a database cut there reads whole).
std::string CutAt(const std::string& bytes, int percent) {
  auto endsARecord = [&](std::size_t at) {
    std::string cut = bytes.substr(0, at);
    while (!cut.empty() && (cut.back() == '\r' || cut.back() == '\n')) cut.pop_back();
    return cut.size() >= 4 && cut.compare(cut.size() - 4, 4, "\nend") == 0;
  };
  std::size_t at = bytes.size() * static_cast<std::size_t>(percent) / 100;
  while (at < bytes.size() && endsARecord(at)) ++at;
  return bytes.substr(0, at);
}

TEST_F(PocketSyncProgram, ADeviceDatabaseCutShortChangesNothingAndIsNamed) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_NO_FATAL_FAILURE(SyncUntil(3));
  const struct {
    const char* database;
    const char* told;
    std::int32_t calendar, todo, address;
  } sections[] = {
      {"Tasks Database", "The handheld's to-do list (Tasks Database) is damaged", 0, 1, 0},
      {"Appointments Database", "The handheld's calendar (Appointments Database) is damaged", 1, 0,
       0},
      {"Contacts Database", "The handheld's address book (Contacts Database) is damaged", 0, 0, 1},
  };
  int failures = 0;
  for (const auto& section : sections) {
    int told = 0;
    EnableSections(section.calendar, section.todo, section.address);
    const std::string whole = ReadWholeFile(DeviceFile(section.database));
    ASSERT_GT(Count(whole, "record "), 2) << section.database;
    for (int percent : {50, 20, 85}) {
      SCOPED_TRACE(std::string(section.database) + " cut at " + std::to_string(percent) + "%");
      const std::string cut = CutAt(whole, percent);
      ASSERT_TRUE(WriteWholeFile(DeviceFile(section.database), cut));
      const std::string stored = DatabaseBytes();
      PostCommand(frame_, kStartPocketSync);
      HWND box = WaitForDialogContaining(orvane_->id(), section.told, kWaitMs);
      ASSERT_NE(box, nullptr) << ConsoleLog() << DescribeProcessWindows(orvane_->id());
      EXPECT_NE(DescribeDialog(box).find("Nothing was changed"), std::string::npos);
      if (failures == 0) SaveDialogShot(box, "sync_database_damaged");
      PressDialogButton(box, IDOK);
      ++failures;
      ++told;
      ASSERT_TRUE(WaitForProcessState(
          orvane_->id(), [&] { return Count(ConsoleLog(), "Synchronization failed") == failures; },
          kWaitMs))
          << ConsoleLog();
      EXPECT_EQ(Count(ConsoleLog(), section.told), told);
      EXPECT_EQ(CountDialogsContaining(orvane_->id(), "ERROR_"), 0);
      // No question came, nothing was deleted, changed or sent.
      EXPECT_EQ(DatabaseBytes(), stored);
      EXPECT_FALSE(NameExists(JoinPath(database_, "undo2.fl")));
      EXPECT_EQ(ReadWholeFile(DeviceFile(section.database)), cut);
    }
    // Mended, the section runs again without a change.
    ASSERT_TRUE(WriteWholeFile(DeviceFile(section.database), whole));
  }
  EnableSections(1, 1, 1);
  const int ends = Count(ConsoleLog(), "End of synchronization.");
  ASSERT_TRUE(StartNextRun(Count(ConsoleLog(), "Start of synchronization.") + 1)) << ConsoleLog();
  ASSERT_TRUE(WaitForEnds(ends + 3)) << ConsoleLog();
  EXPECT_EQ(Count(ConsoleLog(), "Synchronization failed"), failures);
  EXPECT_FALSE(NameExists(JoinPath(database_, "undo2.fl")));
  EXPECT_EQ(Close(), 0);
}

// The user's own deleted items fill the bin; the handheld's calendar comes back empty and the
// user says Yes to deleting its records here. Every one of them goes into the bin, past its
// limit, and none of the user's items leaves it; the console says where they went.
TEST_F(PocketSyncProgram, AMassDeleteKeepsEveryRecordRestorableBesideTheUsersOwn) {
  std::string own;
  for (int i = 1; i <= 20; ++i)
    own += "\"G\",\"05-07-1996\",\"1007\",\"Own deleted item " + std::to_string(i) + "\"\r";
  ASSERT_TRUE(WriteWholeFile(JoinPath(database_, "undo2.fl"), own));
  EnableSections(1, 0, 0);
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(StartNextRun(1)) << ConsoleLog();
  ASSERT_TRUE(WaitForEnds(1)) << ConsoleLog();
  const int paired = Count(ReadWholeFile(DeviceFile("Appointments Database")), "record ");
  ASSERT_GT(paired, 20) << "more than the bin holds";

  ASSERT_TRUE(WriteWholeFile(DeviceFile("Appointments Database"), ""));
  ASSERT_TRUE(StartNextRun(2)) << ConsoleLog();
  const std::string asked = "The handheld no longer holds " + std::to_string(paired) + " of the " +
                            std::to_string(paired) + " records";
  HWND question = WaitForDialogContaining(orvane_->id(), asked.c_str(), kWaitMs);
  ASSERT_NE(question, nullptr) << ConsoleLog();
  PressDialogButton(question, IDYES);
  ASSERT_TRUE(WaitForEnds(2)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_EQ(Count(log, "Synchronization failed"), 0) << log;
  EXPECT_NE(log.find("records deleted by this synchronization are in the recycle bin"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("none of them and none of your own deleted items was dropped"),
            std::string::npos)
      << log;

  // The bin lists the user's twenty and every record the run deleted.
  const std::string bin = ReadWholeFile(JoinPath(database_, "undo2.fl"));
  EXPECT_EQ(bin.substr(0, own.size()), own);
  HWND dialog = CommandDialog(IDM_RECYCLE_BIN, "Current number of Bin items:");
  ASSERT_NE(dialog, nullptr) << DescribeProcessWindows(orvane_->id());
  SaveDialogShot(dialog, "recycle_bin_after_mass_delete");
  HWND list = FindWindowExA(dialog, nullptr, "ListBox", nullptr);
  const int deleted = Count(bin, "\"\r") - 20;
  EXPECT_GE(deleted, 1);
  EXPECT_NE(log.find(std::to_string(deleted) + " records deleted by this synchronization"),
            std::string::npos)
      << log;
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 20 + deleted) << "every record is listed";
  AnswerAndWait(dialog, IDCANCEL);

  // The newest comes back to the calendar, and to the handheld with the next run.
  ASSERT_NO_FATAL_FAILURE(RestoreNewest());
  ASSERT_TRUE(StartNextRun(3)) << ConsoleLog();
  ASSERT_TRUE(WaitForEnds(3)) << ConsoleLog();
  EXPECT_GE(Count(ReadWholeFile(DeviceFile("Appointments Database")), "record "), 1);
}

// The device is new to the program: Ctrl+P asks which database it belongs to. A second Ctrl+P
// while that dialog is open starts nothing; after Cancel no run started, and the next Ctrl+P
// asks again.
TEST_F(PocketSyncProgram, ASecondStartWhileTheDeviceIsBoundStartsNothing) {
  // The database forgets its device.
  const std::string users = JoinPath(program_, "orgusers.ini");
  std::string ini = ReadWholeFile(users);
  for (std::size_t at; (at = ini.find("PDA_DEVICE_")) != std::string::npos;)
    ini.erase(at, ini.find("\r\n", at) + 2 - at);
  ASSERT_TRUE(WriteWholeFile(users, ini));
  ASSERT_NE(Start(), nullptr);
  HWND binding = CommandDialog(kStartPocketSync, "Databases:");
  ASSERT_NE(binding, nullptr) << DescribeProcessWindows(orvane_->id());
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  PumpMessagesFor(1500);  // a second run would show its own dialog or end the process by now
  EXPECT_EQ(CountDialogsContaining(orvane_->id(), "Databases:"), 1);
  AnswerAndWait(binding, IDCANCEL);
  EXPECT_EQ(Console(), nullptr) << "no run";
  binding = CommandDialog(kStartPocketSync, "Databases:");
  ASSERT_NE(binding, nullptr) << DescribeProcessWindows(orvane_->id());
  AnswerAndWait(binding, IDOK);
  ASSERT_TRUE(WaitForEnds(3)) << ConsoleLog();
  EXPECT_EQ(Count(ConsoleLog(), "Start of synchronization."), 3) << "one run";
  EXPECT_FALSE(NameExists(JoinPath(program_, "ok_sync.palm")));
  EXPECT_EQ(Close(), 0);
}

}  // namespace
