// Orvane95 on a copy of the sample database "Example", synchronised with the simulated Pocket PC
// of the remote access stand-ins through "Hanvik.dll": Ctrl+P runs to-do, calendar and address
// book on the worker thread, the device's mid-April 2003 items reach the stores, the desktop's
// reach the device, a second run changes nothing; refusals and failures as the user sees them.
// The sample's alarms ring only when a test wants them to (sample_alarms.h).
#include "sync/tests/ui/pocket_sync_fixture.h"

namespace {

using namespace pocket_sync_test;

TEST_F(PocketSyncProgram, CtrlPSyncsTheThreeSectionsAndASecondRunChangesNothing) {
  // Every connection takes a moment, so that the run is seen while it goes on.
  SetSwitch("LateEvent", 300);
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));

  // While it runs a second Ctrl+P is ignored and the program refuses to close.
  ASSERT_TRUE(WaitForProcessState(
      orvane_->id(), [&] { return Console() != nullptr; }, kWaitMs));
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  PostMessageA(frame_, WM_CLOSE, 0, 0);
  HWND busy = WaitForDialogContaining(orvane_->id(), "PocketPC sync in progress.", kWaitMs);
  ASSERT_NE(busy, nullptr);
  PressDialogButton(busy, IDOK);
  EXPECT_TRUE(IsWindow(frame_));

  ASSERT_TRUE(WaitForEnds(3)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_EQ(Count(log, "End of synchronization."), 3) << "one run: " << log;
  EXPECT_EQ(Count(log, "Synchronization failed"), 0) << log;
  EXPECT_LT(log.find("[ ToDo ]"), log.find("[ Calendar ]")) << log;
  EXPECT_LT(log.find("[ Calendar ]"), log.find("[ Address Book ]")) << log;
  EXPECT_NE(log.find(":\r\n"), std::string::npos) << "the library's progress: " << log;
  SaveWindowShot(Console(), "sync_console_pocket_pc");

  // The desktop's items are on the device, each with its own device id.
  for (const char* database : {"Tasks Database", "Appointments Database", "Contacts Database"})
    EXPECT_GT(Count(ReadWholeFile(DeviceFile(database)), "record "), 1) << database;
  EXPECT_NE(ReadWholeFile(DeviceFile("Contacts Database")).find("Bennett"), std::string::npos);
  for (const char* name : {"todo.rec", "date.rec", "address.rec", "sync_info.nfo", "ok_sync.palm"})
    EXPECT_FALSE(NameExists(JoinPath(program_, name))) << name;
  SetSwitch("LateEvent", 0);

  // The second run sends nothing and changes no device record.
  const std::string tasks = ReadWholeFile(DeviceFile("Tasks Database"));
  const std::string appointments = ReadWholeFile(DeviceFile("Appointments Database"));
  const std::string contacts = ReadWholeFile(DeviceFile("Contacts Database"));
  ASSERT_TRUE(StartNextRun(4)) << ConsoleLog();
  ASSERT_TRUE(WaitForEnds(6)) << ConsoleLog();
  EXPECT_EQ(Count(ConsoleLog(), "Synchronization failed"), 0) << ConsoleLog();
  EXPECT_EQ(ReadWholeFile(DeviceFile("Tasks Database")), tasks);
  EXPECT_EQ(ReadWholeFile(DeviceFile("Appointments Database")), appointments);
  EXPECT_EQ(ReadWholeFile(DeviceFile("Contacts Database")), contacts);
  EXPECT_EQ(Close(), 0);

  // The device's items are in their sections, the contact's accents in the desktop's code page.
  const std::string stored = DatabaseBytes();
  EXPECT_NE(stored.find("Collect the proofs (from the Pocket PC)"), std::string::npos);
  EXPECT_NE(stored.find("Dentist (from the Pocket PC)"), std::string::npos);
  EXPECT_NE(stored.find("Zo\xEB"), std::string::npos);
  EXPECT_NE(stored.find("\xC5kesson"), std::string::npos);
}

TEST_F(PocketSyncProgram, AResetOrDamagedHandheldNeverEmptiesTheDesktop) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  ASSERT_TRUE(WaitForEnds(3)) << ConsoleLog();
  const int tasks = Count(ReadWholeFile(DeviceFile("Tasks Database")), "record ");
  ASSERT_GT(tasks, 5);

  // The tasks' database comes back empty (a reset); an appointment without an id heads the
  // calendar's.
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database"), ""));
  const std::string appointments =
      "record 0\r\n0037 31 No id\r\nend\r\n" + ReadWholeFile(DeviceFile("Appointments Database"));
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Appointments Database"), appointments));
  ASSERT_TRUE(StartNextRun(4)) << ConsoleLog();
  const std::string asked = "The handheld no longer holds " + std::to_string(tasks) + " of the " +
                            std::to_string(tasks) + " records";
  HWND question = WaitForDialogContaining(orvane_->id(), asked.c_str(), kWaitMs);
  ASSERT_NE(question, nullptr) << ConsoleLog();
  SaveWindowShot(question, "sync_question_handheld_reset");
  PressDialogButton(question, IDNO);
  // The desktop's check names the record, the section and its database.
  const char* told =
      "The handheld's calendar (Appointments Database) cannot be used: record 1 of the "
      "handheld's file is damaged.";
  HWND damaged = WaitForDialogContaining(orvane_->id(), told, kWaitMs);
  ASSERT_NE(damaged, nullptr) << ConsoleLog();
  SaveDialogShot(damaged, "sync_damaged_record");
  PressDialogButton(damaged, IDOK);
  ASSERT_TRUE(WaitForEnds(5)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_NE(log.find("records kept on the desktop"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "Synchronization failed"), 1) << "the calendar: " << log;
  EXPECT_NE(log.find(told), std::string::npos) << log;

  // The desktop's tasks went back to the handheld; its calendar is as the device left it.
  EXPECT_EQ(Count(ReadWholeFile(DeviceFile("Tasks Database")), "record "), tasks);
  EXPECT_EQ(ReadWholeFile(DeviceFile("Appointments Database")), appointments);
  EXPECT_EQ(Close(), 0);
  EXPECT_FALSE(NameExists(JoinPath(database_, "undo2.fl"))) << "nothing was deleted";
  const std::string stored = DatabaseBytes();
  EXPECT_NE(stored.find("Dentist (from the Pocket PC)"), std::string::npos);
}

// A to-do deleted here and put back from the recycle bin before the next run: the handheld
// keeps its own copy (paired again, nothing deleted or sent); put back after a run that deleted
// it there: sent once as new. Each time both sides hold every record once, and a run after
// changes nothing.
TEST_F(PocketSyncProgram, ARecordPutBackFromTheBinReachesTheHandheldOnce) {
  // A device task of a high id: a record sent as new takes an id above it, so that it never
  // passes for one the handheld kept.
  ASSERT_TRUE(WriteWholeFile(
      DeviceFile("Tasks Database"),
      std::string(kDeviceTasks) + "record 99999\r\n0037 31 Water the plants\r\nend\r\n"));
  ASSERT_NE(Start(), nullptr);
  ASSERT_NO_FATAL_FAILURE(SyncUntil(3));
  const std::string synced = ReadWholeFile(DeviceFile("Tasks Database"));
  const std::size_t tasks = DeviceRecords(synced).size();
  ASSERT_GT(tasks, 5u);
  int ends = 3;
  for (bool runBetween : {false, true}) {
    SCOPED_TRACE(runBetween ? "a run between" : "no run between");
    ASSERT_NO_FATAL_FAILURE(DeleteATodo());
    // The delete reaches the bin after the question has gone.
    std::string deleted;
    ASSERT_TRUE(WaitForProcessState(
        orvane_->id(), [&] { return !(deleted = BinNewestText()).empty(); }, kWaitMs));
    ASSERT_EQ(DeviceTasksWith(deleted), 1) << deleted;
    if (runBetween) {
      ASSERT_NO_FATAL_FAILURE(SyncUntil(ends += 3));
      EXPECT_EQ(DeviceRecords(ReadWholeFile(DeviceFile("Tasks Database"))).size(), tasks - 1);
    }
    ASSERT_NO_FATAL_FAILURE(RestoreNewest());
    ASSERT_NO_FATAL_FAILURE(SyncUntil(ends += 3));
    const std::string after = ReadWholeFile(DeviceFile("Tasks Database"));
    if (!runBetween) {
      EXPECT_EQ(after, synced) << "the handheld's copy kept as it was";
    }
    // Record by record: the same texts, each once, beside those of the first run.
    std::vector<std::string> before = DeviceRecords(synced), now = DeviceRecords(after);
    ASSERT_EQ(now.size(), tasks);
    auto text = [](const std::string& record) {
      std::size_t at = record.find("\r\n0037 ");
      return at == std::string::npos ? std::string()
                                     : record.substr(at, record.find("\r\n", at + 2) - at);
    };
    std::vector<std::string> textsBefore, textsNow;
    for (const std::string& r : before) textsBefore.push_back(text(r));
    for (const std::string& r : now) textsNow.push_back(text(r));
    std::sort(textsBefore.begin(), textsBefore.end());
    std::sort(textsNow.begin(), textsNow.end());
    EXPECT_EQ(textsNow, textsBefore);
    // The desktop holds each once too: a double would go to the handheld now.
    ASSERT_NO_FATAL_FAILURE(SyncUntil(ends += 3));
    EXPECT_EQ(ReadWholeFile(DeviceFile("Tasks Database")), after);
  }
}

// An alarm dismissed here is off on the handheld after the next run and stays off: the
// dismissal is a change like the user's own. The handheld brings an appointment of the
// sample's today at midnight with its alarm on, which rings as soon as it is here.
TEST_F(PocketSyncProgram, ADismissedAlarmIsOffOnBothSidesAfterTheNextRun) {
  SYSTEMTIME midnight{2003, 4, 2, 15, 0, 0, 0, 0}, utc;
  FILETIME start;
  ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &midnight, &utc));
  ASSERT_TRUE(SystemTimeToFileTime(&utc, &start));
  const unsigned long long at =
      (static_cast<unsigned long long>(start.dwHighDateTime) << 32) | start.dwLowDateTime;
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Appointments Database"),
                             "record 8194\r\n0037 31 Early alarm\r\n4215 3 2\r\n4501 3 0\r\n"
                             "4503 2 1\r\n420D 64 " +
                                 std::to_string(at) + "\r\n4213 3 30\r\nend\r\n"));
  auto early = [&] {
    for (const std::string& r : DeviceRecords(ReadWholeFile(DeviceFile("Appointments Database"))))
      if (r.find(" Early alarm\r\n") != std::string::npos) return r;
    return std::string();
  };
  const int dismissed = AlarmBoxesClosed();
  ASSERT_NE(Start(), nullptr);
  ASSERT_NO_FATAL_FAILURE(SyncUntil(3));
  // The box is closed with Done, as the user does.
  ASSERT_TRUE(WaitForProcessState(
      orvane_->id(), [&] { return AlarmBoxesClosed() > dismissed; }, kWaitMs));
  ASSERT_NO_FATAL_FAILURE(SyncUntil(6));
  EXPECT_NE(early().find("4503 2 0"), std::string::npos) << early();
  const std::string appointments = ReadWholeFile(DeviceFile("Appointments Database"));
  ASSERT_NO_FATAL_FAILURE(SyncUntil(9));
  EXPECT_EQ(ReadWholeFile(DeviceFile("Appointments Database")), appointments);
}

TEST_F(PocketSyncProgram, AFailingSectionSparesTheOthersAndNoneEnabledSendsNothing) {
  // No section enabled: the run binds the library and ends without a word to the frame.
  EnableSections(0, 0, 0);
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  // No word may come, and the run's end shows nowhere outside the program: a fixed while.
  PumpMessagesFor(3000);
  EXPECT_EQ(Console(), nullptr);
  EXPECT_FALSE(NameExists(JoinPath(database_, "start_sync.palm")));

  // The to-do database is missing on the device: the program says so in words, the others
  // still run.
  EnableSections(1, 1, 1);
  ASSERT_TRUE(DeleteFileByName(DeviceFile("Tasks Database")));
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  const char* told = "The handheld's to-do list (Tasks Database) was not found on the handheld.";
  HWND box = WaitForDialogContaining(orvane_->id(), told, kWaitMs);
  ASSERT_NE(box, nullptr) << DescribeProcessWindows(orvane_->id());
  SaveDialogShot(box, "sync_database_missing");
  PressDialogButton(box, IDOK);
  ASSERT_TRUE(WaitForEnds(2)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_EQ(Count(log, "Synchronization failed"), 1) << log;
  EXPECT_NE(log.find(told), std::string::npos) << log;
  EXPECT_EQ(CountDialogsContaining(orvane_->id(), "ERROR_"), 0);
  EXPECT_NE(log.find("[ Address Book ]"), std::string::npos) << log;
  EXPECT_GT(Count(ReadWholeFile(DeviceFile("Appointments Database")), "record "), 1);
}

TEST_F(PocketSyncProgram, EachMissingLibraryIsNamed) {
  ASSERT_NE(Start(), nullptr);
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"rapi.dll", "connection software is not installed on this computer (rapi.dll could"},
      {"ceutil.dll", "(ceutil.dll could not be loaded)"},
      {"Hanvik.dll", "Could not load Hanvik.dll"},
  };
  for (const auto& c : cases) {
    const std::string path = JoinPath(program_, c.file);
    const std::string aside = path + ".aside";
    ASSERT_TRUE(RenameFileByName(path, aside));
    ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
    HWND box = WaitForDialogContaining(orvane_->id(), c.message, kWaitMs);
    EXPECT_NE(box, nullptr) << c.file;
    if (box) PressDialogButton(box, IDOK);
    ASSERT_TRUE(RenameFileByName(aside, path));
  }
  // With the libraries back a run goes through, so nothing stayed bound or flagged.
  ASSERT_TRUE(StartNextRun(1)) << ConsoleLog();
  EXPECT_TRUE(WaitForEnds(3)) << ConsoleLog();
}

}  // namespace
