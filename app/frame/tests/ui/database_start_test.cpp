// The start-up's database steps in a real program (shell_probe) on a temporary installation
// whose folder name has a blank: the dialogs are driven from here and the exit codes, the users
// file, the password file and the tools' arguments checked.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/frame/database_admin.h"
#include "app/frame/tests/ui/probe_driver.h"
#include "app/frame/ui/database_dialogs.h"
#include "platform/profile.h"
#include "shell/common/string_ids.h"
#include "shell/frame/database_password.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "shell/frame/users_file.h"
#include "store/engine/item_file.h"
#include "testsupport/test_folder.h"

namespace {

// Runs the start-up in a child process and judges it from outside, by its windows, its exit code
// and the files it leaves. A test first lays out the databases, password files and fake tools in
// the temporary program folder, because the probe works from what it finds there. It then answers
// the dialogs in the order they appear and waits for the exit before it reads probe.result or a
// tool's record. In the "start" runs, exit code 0 goes with an opened database named in
// probe.result, 1 with a start that ended without opening one, and -1 with the convert dialog.
class DatabaseStartTest : public ProgramFolderTest {
 protected:
  void InstallFakeTool(const std::string& name) {
    ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "fake_tool.exe"), ProgramPath(name)));
  }
  // The record holds the argument count, then one argument a line: no arguments give "0\n", and a
  // name with a blank passed whole gives "1\nOld Data\n". Even a call without arguments therefore
  // leaves text, so an empty read means the record is not ready yet. After 20 seconds the empty
  // string is returned and the caller's comparison fails.
  std::string RecordedArguments(const std::string& name) {
    // A file just renamed into place cannot be opened for a moment: read until it opens.
    std::string record;
    WaitForProcessState(
        0,
        [&] {
          record = ReadWholeFile(ProgramPath(name) + ".args");
          return !record.empty();
        },
        20000);
    return record;
  }
  // Meaningful only after WaitForExit, and it holds the last run's answer when a test starts
  // several probes.
  std::string Result() { return ReadWholeFile(ProgramPath("probe.result")); }
  // A listed database made the default, optionally with a password.
  void MakeDefaultDatabase(const std::string& name, const std::string& password) {
    // A messageId of 0 means the database was made. The tests call this helper before they create
    // any other database, so the new one is the only one of theirs listed when the default is set.
    ASSERT_EQ(CreateDatabase(name, password, password).messageId, 0);
    ClearDefaultDatabase(0);
  }
  // Gives a database's item file the stamp that the start-up compares. The inner block ends the
  // table's life before the file is read, so the bytes changed and written back are those left
  // after its destructor ran.
  void WriteStamp(const std::string& database, std::int32_t stamp) {
    std::string path = JoinPath(ProgramPath(database), kItemFileName);
    {
      DayIndexTable table;
      table.Open(path);
    }
    std::string bytes = ReadWholeFile(path);
    // The copy is unchecked: the file must hold at least 74323 + 4 = 74327 bytes, or this writes
    // past the string.
    std::memcpy(bytes.data() + 74323, &stamp, sizeof stamp);
    ASSERT_TRUE(WriteWholeFile(path, bytes));
  }
  // Answers a message box with the button after checking its text.
  void ExpectMessage(ProbeRun& probe, const char* caption, const std::string& text, int button) {
    HWND box = probe.WaitForDialog(caption);
    ASSERT_NE(box, nullptr) << text;
    // A wrong text is only recorded, not fatal, so the box is still answered and the probe can go
    // on to its end.
    EXPECT_EQ(MessageBoxText(box), text);
    PressAndWait(box, button);
  }
};

// Nothing is listed beforehand, only the folder exists. The default found afterwards shows that
// the start itself listed the example.
TEST_F(DatabaseStartTest, FirstStartOpensTheInstalledExampleAndStartsTheReminder) {
  ASSERT_TRUE(CreateFolder(ProgramPath("Example")));
  InstallFakeTool("Reminder.exe");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start"}));
  EXPECT_EQ(probe.WaitForExit(), 0);
  EXPECT_EQ(Result(), "Example");
  EXPECT_EQ(RecordedArguments("Reminder.exe"), "0\n");
  std::string name;
  EXPECT_EQ(FindDefaultDatabase(&name), 1);
}

// The same switch refuses an unlisted folder once other databases are listed (see
// SyncOpensOnlyListedDatabasesAndAsksTheirPassword). Here no database is listed yet, so the named
// folder is taken into the list and made the default.
TEST_F(DatabaseStartTest, FirstStartBySyncListsTheInstalledExampleAndOpensIt) {
  ASSERT_TRUE(CreateFolder(ProgramPath("Example")));
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "sync:Example"}));
  EXPECT_EQ(probe.WaitForExit(), 0);
  EXPECT_EQ(Result(), "Example");
  std::string name;
  EXPECT_EQ(FindDefaultDatabase(&name), 1);
  EXPECT_EQ(name, "Example");
}

TEST_F(DatabaseStartTest, DefaultDatabaseWithEarlierPasswordAsksAgainAfterAWrongOne) {
  MakeDefaultDatabase("Home", "");
  // The earlier password file is 20 bytes: the five characters of "Anna1" as plain text, then 15
  // zero bytes.
  std::string legacy(20, '\0');
  legacy.replace(0, 5, "Anna1");
  ASSERT_TRUE(WriteWholeFile(JoinPath(ProgramPath("Home"), kPasswordFileName), legacy));

  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start"}));
  HWND ask = probe.WaitForDialog("Database - Home - ");
  ASSERT_NE(ask, nullptr);
  SaveDialogShot(ask, "DLG_LOZ2");
  // Differs from the stored password only in the case of its first letter, so the refusal shows
  // that case counts.
  SetItemText(ask, IDC_START_PASSWORD, "anna1");
  PressAndWait(ask, IDOK);
  ExpectMessage(probe, "Confirm", "Incorrect Password.", IDOK);
  // The prompt comes back as a new window, so its handle must be fetched again.
  ask = probe.WaitForDialog("Database - Home - ");
  ASSERT_NE(ask, nullptr);
  SetItemText(ask, IDC_START_PASSWORD, "Anna1");
  PressAndWait(ask, IDOK);
  EXPECT_EQ(probe.WaitForExit(), 0);
  EXPECT_EQ(Result(), "Home");
  // The accepted password has been written back in the newer form: the file has grown from 20 to
  // 52 bytes.
  EXPECT_EQ(ReadWholeFile(JoinPath(ProgramPath("Home"), kPasswordFileName)).size(), 52u);
}

TEST_F(DatabaseStartTest, ChooseDatabaseFromThePromptAndCancelEndsTheStart) {
  MakeDefaultDatabase("Home", "pw");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start"}));
  HWND ask = probe.WaitForDialog("Database - Home - ");
  ASSERT_NE(ask, nullptr);
  // The chooser is reached without entering the password of "Home".
  PressAndWait(ask, IDC_START_CHOOSE);
  HWND chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  SaveDialogShot(chooser, "Upis");
  PressAndWait(chooser, IDCANCEL);
  EXPECT_EQ(probe.WaitForExit(), 1);
  std::string name;
  EXPECT_EQ(FindDefaultDatabase(&name), 1) << "the default changes only when the user sets it";
  EXPECT_EQ(name, "Home");
}

// File > New Database starts the program with "New": the new database is made and opened, and
// the default stays the one the user set.
TEST_F(DatabaseStartTest, ANewDatabaseLeavesTheDefaultAsItWas) {
  MakeDefaultDatabase("Home", "");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "New"}));
  HWND create = probe.WaitForDialog("New Database");
  ASSERT_NE(create, nullptr);
  SetItemText(create, IDC_NEW_NAME, "Second");
  PressAndWait(create, IDOK);
  EXPECT_EQ(probe.WaitForExit(), 0);
  EXPECT_EQ(Result(), "Second");
  std::string name;
  ASSERT_EQ(FindDefaultDatabase(&name), 1);
  EXPECT_EQ(name, "Home");

  ProbeRun next;
  ASSERT_TRUE(next.Start(programFolder_, {"start"}));
  // No dialog is answered in this run, so an exit code of 0 already means that none held up the
  // start. probe.result held "Second" from the first run, so "Home" can only come from this one.
  EXPECT_EQ(next.WaitForExit(), 0);
  EXPECT_EQ(ReadWholeFile(ProgramPath("probe.result")), "Home") << "opened without the chooser";
}

TEST_F(DatabaseStartTest, NewSwitchCreatesAProtectedDatabaseAndOpensIt) {
  ASSERT_TRUE(CreateUsersFile());
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "New"}));
  HWND create = probe.WaitForDialog("New Database");
  ASSERT_NE(create, nullptr);
  SaveDialogShot(create, "IME");
  // Joined to the program folder, this name would climb into the folder above it. It must be
  // refused before anything is created; the last two checks look for a listed entry and for a
  // stray folder.
  SetItemText(create, IDC_NEW_NAME, "..\\x");
  PressAndWait(create, IDOK);
  HWND refusal = probe.WaitForDialog("Confirm");
  ASSERT_NE(refusal, nullptr);
  PressAndWait(refusal, IDOK);
  create = probe.WaitForDialog("New Database");
  ASSERT_NE(create, nullptr);
  SetItemText(create, IDC_NEW_NAME, "My Data");
  SetItemText(create, IDC_NEW_PASSWORD, "pw");
  SetItemText(create, IDC_NEW_CONFIRMATION, "pw");
  PressAndWait(create, IDOK);
  // The password just chosen is asked for again before the new database opens.
  HWND password = probe.WaitForDialog("Enter Password");
  ASSERT_NE(password, nullptr);
  SaveDialogShot(password, "LOZINKA");
  SetItemText(password, IDC_PASSWORD, "pw");
  PressAndWait(password, IDOK);
  EXPECT_EQ(probe.WaitForExit(), 0);
  EXPECT_EQ(Result(), "My Data");
  EXPECT_EQ(ListDatabases(), std::vector<std::string>{"My Data"});
  EXPECT_FALSE(FolderExists(JoinPath(GetTempFolder(), "x")));
}

TEST_F(DatabaseStartTest, DeleteInTheChooserRemovesTheDatabase) {
  MakeDefaultDatabase("Alpha", "");
  ASSERT_EQ(CreateDatabase("Beta", "", "").messageId, 0);
  // Gives the folder a file, so that the deletion has to remove a folder that is not empty.
  ASSERT_TRUE(WriteWholeFile(JoinPath(ProgramPath("Beta"), "user.mli"), "x"));
  ProbeRun probe;
  // The argument "0" brings up the chooser even though "Alpha" is the default and has no password;
  // a plain "start" would open it at once.
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "0"}));
  HWND chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  // Entry 0 is "Alpha" and entry 1 is "Beta".
  SelectListEntry(chooser, IDC_CHOOSER_LIST, 1);
  PressAndWait(chooser, IDC_CHOOSER_DELETE);
  ExpectMessage(probe, "Question",
                "All the data concerning this Database will be destroyed. Are you sure ?", IDYES);
  chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(SendDlgItemMessageA(chooser, IDC_CHOOSER_LIST, LB_GETCOUNT, 0, 0), 1);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(chooser, IDOK)));
  PressAndWait(chooser, IDCANCEL);
  EXPECT_EQ(probe.WaitForExit(), 1);
  EXPECT_FALSE(FolderExists(ProgramPath("Beta")));
  // Two databases were listed and one is left, so the number is 1. The fallback of -1 makes a
  // missing key fail the check.
  EXPECT_EQ(ReadProfileInt(GetUsersIniPath(), "USERS", "LASTUSER", -1), 1);
}

TEST_F(DatabaseStartTest, SyncOpensOnlyListedDatabasesAndAsksTheirPassword) {
  ASSERT_EQ(CreateDatabase("Plain", "", "").messageId, 0);
  ASSERT_EQ(CreateDatabase("Locked", "pw", "pw").messageId, 0);
  ASSERT_TRUE(CreateFolder(ProgramPath("Unlisted")));
  // A folder that exists but is not listed, a path that leads out and back by "..", and an
  // absolute path: each must end the start without a dialog.
  for (const char* name : {"Unlisted", "..\\Plain", "C:\\Windows"}) {
    ProbeRun probe;
    ASSERT_TRUE(probe.Start(programFolder_, {"start", std::string("sync:") + name}));
    EXPECT_EQ(probe.WaitForExit(), 1) << name;
  }
  {
    ProbeRun probe;
    // The name is matched whatever its case, and the result carries the listed spelling, "Plain".
    ASSERT_TRUE(probe.Start(programFolder_, {"start", "sync:plain"}));
    EXPECT_EQ(probe.WaitForExit(), 0);
    EXPECT_EQ(Result(), "Plain");
  }
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "sync:Locked"}));
  HWND password = probe.WaitForDialog("Enter Password");
  ASSERT_NE(password, nullptr);
  PressAndWait(password, IDCANCEL);
  EXPECT_EQ(probe.WaitForExit(), 1);
}

TEST_F(DatabaseStartTest, AnOlderStampStartsItsConverterAndEndsWithMinusOne) {
  MakeDefaultDatabase("Old Data", "");
  // Stamp 31 leads to Velmor4.exe; the backup test uses stamp 0 with Velmor2.exe.
  WriteStamp("Old Data", 31);
  InstallFakeTool("Velmor4.exe");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start"}));
  HWND convert = probe.WaitForDialog("Convert data");
  ASSERT_NE(convert, nullptr);
  SaveDialogShot(convert, "3081");
  PressAndWait(convert, IDC_CONVERT_CONVERT);
  EXPECT_EQ(probe.WaitForExit(), -1);
  EXPECT_EQ(RecordedArguments("Velmor4.exe"), "1\nOld Data\n");
}

TEST_F(DatabaseStartTest, BackupInTheConvertDialogConvertsNothing) {
  MakeDefaultDatabase("Old", "");
  WriteStamp("Old", 0);
  InstallFakeTool("backup.exe");
  // Installed so that a conversion started by mistake would leave a record. Without the tool, the
  // check for a missing record would prove nothing.
  InstallFakeTool("Velmor2.exe");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start"}));
  HWND convert = probe.WaitForDialog("Convert data");
  ASSERT_NE(convert, nullptr);
  PressAndWait(convert, IDC_CONVERT_BACKUP);
  EXPECT_EQ(probe.WaitForExit(), -1);
  EXPECT_EQ(RecordedArguments("backup.exe"), "1\nstart_Orvane\n");
  EXPECT_FALSE(std::filesystem::exists(ProgramPath("Velmor2.exe.args")));
}

TEST_F(DatabaseStartTest, CompactAsksThePasswordAndHandsTheDatabaseToTheRepairTool) {
  ASSERT_EQ(CreateDatabase("Locked", "pw", "pw").messageId, 0);
  InstallFakeTool("Tavrin95.exe");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "0"}));
  HWND chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  // Nothing is selected first: the only entry is already the current one when the chooser opens.
  PressAndWait(chooser, IDC_CHOOSER_COMPACT);
  HWND password = probe.WaitForDialog("Enter Password");
  ASSERT_NE(password, nullptr);
  SetItemText(password, IDC_PASSWORD, "pw");
  PressAndWait(password, IDOK);
  // The start ends without opening the database, which is left to the tool.
  EXPECT_EQ(probe.WaitForExit(), 1);
  EXPECT_EQ(RecordedArguments("Tavrin95.exe"), "1\nLocked\n");
}

TEST_F(DatabaseStartTest, AFragmentedDatabaseOffersCompaction) {
  MakeDefaultDatabase("Full", "");
  std::string folder = ProgramPath("Full");
  std::string map(2048, '\0');
  // The first 8 bytes of the map become 300 * 1024 = 307200 and 500000; the other 2040 stay zero,
  // so this is its only entry. The empty adress.emp adds none, which leaves organiz.emp alone to
  // raise the question.
  std::int32_t hole[2] = {300 * 1024, 500000};
  std::memcpy(map.data(), hole, sizeof hole);
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "organiz.emp"), map));
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "adress.emp"), ""));
  InstallFakeTool("Tavrin95.exe");
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start"}));
  ExpectMessage(probe, "Question", "File is fragmented. Would you like to compact it?", IDYES);
  EXPECT_EQ(probe.WaitForExit(), 1);
  EXPECT_EQ(RecordedArguments("Tavrin95.exe"), "1\nFull\n");
}

TEST_F(DatabaseStartTest, AFatalErrorShowsOneMessageAndNeverReturns) {
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"fatal"}));
  HWND box = probe.WaitForDialog("Quit");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), "Error in reading the ROOT directory.");
  // The first box is still open when the second error is raised, so the boxes may be counted only
  // after this mark appears. The wait's own result is not used, hence the assertion that follows.
  PumpMessagesUntil([&] { return std::filesystem::exists(ProgramPath("second.called")); }, 20000);
  ASSERT_TRUE(std::filesystem::exists(ProgramPath("second.called")));
  // A second box would follow the second call: a fixed while, since no event marks its absence.
  PumpMessagesFor(200);
  EXPECT_EQ(CountVisibleDialogs(probe.id(), "Quit"), 1);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(probe.WaitForExit(), 1);
  // Checked after the exit, when the probe can no longer write the mark.
  EXPECT_FALSE(std::filesystem::exists(ProgramPath("returned")));
}

}  // namespace
