// Orvane95 on a temporary installation whose database files or settings were damaged: each run
// must say what is wrong, end with its exit code and leave every database file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "app/frame/tests/ui/orvane95_program.h"
#include "app/frame/tests/ui/probe_driver.h"
#include "app/frame/ui/database_dialogs.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/frame/database_password.h"
#include "store/engine/item_file.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr char kDamaged[] = "The Database is damaged.";
constexpr char kPasswordDamaged[] = "The password file of this Database (org.fl) is damaged";
constexpr char kDenied[] = "cannot be opened for writing (access denied)";
constexpr char kNotSaved[] = "The data of this session could not be saved";
constexpr char kRepairMissing[] = "Cannot start the repair tool \"Tavrin95.exe\" in the folder";
constexpr char kNotWhole[] = "is not whole";
constexpr char kCouldNotKeep[] = "could not keep everything";
constexpr char kFrameClassName[] = "_Orvane_FrameClass_";
constexpr DWORD kRepairMs = 60000;

using Files = std::map<std::string, std::string>;

// The text of a message box (its static text control).
std::string BoxText(HWND box) {
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? WindowTitle(text) : std::string();
}

std::string Int32Bytes(std::int32_t value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

class DamagedFilesTest : public ::testing::Test {
 protected:
  // The database files of a first run that was closed cleanly.
  void SetUp() override {
    HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(install_.CloseAndWait(frame), 0);
    clean_ = DatabaseFiles();
    ASSERT_EQ(clean_.count(kItemFileName), 1u);
  }

  Files DatabaseFiles() const {
    std::vector<std::string> names;
    ListFolderFiles(install_.Path("Example"), &names);
    Files files;
    for (const std::string& name : names) files[name] = ReadWholeFile(install_.DatabasePath(name));
    return files;
  }
  void Restore(const Files& files) {
    for (const auto& [name, bytes] : files)
      ASSERT_TRUE(WriteWholeFile(install_.DatabasePath(name), bytes)) << name;
  }
  // The clean bytes of a database file, empty when the first run made none.
  std::string ReadOr(const std::string& name) const {
    return clean_.count(name) ? clean_.at(name) : std::string();
  }
  void WriteDatabaseFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(install_.DatabasePath(name), bytes)) << name;
  }

  // The generated sample database of the build after a clean run takes the place of the empty
  // one: the damage cases need contacts, links and expenses to cut.
  void UseTheSampleDatabase() {
    const std::string sample = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(sample, &names));
    for (const auto& [name, bytes] : clean_) DeleteFileByName(install_.DatabasePath(name));
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), install_.DatabasePath(name))) << name;
    HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(install_.CloseAndWait(frame), 0);
    clean_ = DatabaseFiles();
  }

  // Waits for a message box of the program holding the words, checks it and answers OK.
  void ExpectMessage(const char* words, const std::string& alsoHolding = "") {
    HWND box = WaitForDialogContaining(install_.process().id(), words, kProgramWaitMs);
    ASSERT_NE(box, nullptr) << words;
    EXPECT_NE(BoxText(box).find(alsoHolding), std::string::npos) << BoxText(box);
    SaveDialogShot(box, "damaged_files_" + std::to_string(++shots_));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }

  Orvane95Installation install_;
  Files clean_;
  static inline int shots_ = 0;
};

// One damaged copy at a time: the start names the file and offers the repair, with nothing
// written; Yes hands the database to the repair tool, No ends the program and leaves the files.
// Made from the sample database after a clean run, so every file holds records to cut.
TEST_F(DamagedFilesTest, EachDamagedFileIsNamedAndTheRepairOffered) {
  UseTheSampleDatabase();
  ASSERT_TRUE(install_.InstallRecordingTool("Tavrin95.exe"));
  const std::string item = clean_.at(kItemFileName);
  const std::int32_t end = static_cast<std::int32_t>(item.size());
  std::string headPastTheEnd = item;
  headPastTheEnd.replace(29 * 3400 + 9, 4, Int32Bytes(end + 64));  // a calendar head
  const std::string addresses = clean_.at("adress.fl");
  ASSERT_GE(addresses.size(), 2u * 3376u);
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    bool repair;
  };
  const Case cases[] = {
      {"items cut to half", kItemFileName, item.substr(0, item.size() / 2), true},
      {"items cut to 0 bytes", kItemFileName, "", true},
      {"a day head past the end", kItemFileName, headPastTheEnd, true},
      {"addresses cut to half", "adress.fl", addresses.substr(0, addresses.size() / 2), true},
      {"groups cut short, no repair", "adress.op", clean_.at("adress.op").substr(0, 1000), false},
      {"a partial link", "link.fl", ReadOr("link.fl") + "xyz", true},
      {"a partial expense", "expenses.fl", ReadOr("expenses.fl") + "xyz", true},
      {"a history shorter than its types", "adrhistory.ah", std::string(100, 'h'), true},
      {"ids used up", "unique.fl", Int32Bytes(0x7fffffff), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(clean_);
    WriteDatabaseFile(c.file, c.bytes);
    DeleteFileByName(install_.Path("Tavrin95.exe.args"));
    const Files damaged = DatabaseFiles();
    ASSERT_TRUE(install_.Start({"sync:Example"}));
    HWND box = WaitForDialogContaining(install_.process().id(), kNotWhole, kProgramWaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find(c.file), std::string::npos) << BoxText(box);
    SaveDialogShot(box, "damaged_files_" + std::to_string(++shots_));
    PostMessageA(box, WM_COMMAND, c.repair ? IDYES : IDNO, 0);
    EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
    if (c.repair)
      EXPECT_EQ(WaitForToolRecord(install_.Path("Tavrin95.exe.args")), "1\nExample\n");
    else
      EXPECT_EQ(ReadWholeFile(install_.Path("Tavrin95.exe.args")), "");
    EXPECT_TRUE(DatabaseFiles() == damaged) << "nothing written before the user chose";
    DeleteFileByName(install_.DatabasePath(c.file));
  }
}

TEST_F(DamagedFilesTest, AnUnknownVersionStampGoesToTheRepairTool) {
  ASSERT_TRUE(install_.InstallRecordingTool("Tavrin95.exe"));
  std::string unknownStamp = clean_.at(kItemFileName);
  unknownStamp.replace(kVersionStampDaySlot * 29 + 25, 4, Int32Bytes(77));
  WriteDatabaseFile(kItemFileName, unknownStamp);
  const Files damaged = DatabaseFiles();
  ASSERT_TRUE(install_.Start({"sync:Example"}));
  ExpectMessage(kDamaged);
  EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
  EXPECT_EQ(WaitForToolRecord(install_.Path("Tavrin95.exe.args")), "1\nExample\n");
  EXPECT_TRUE(DatabaseFiles() == damaged) << "nothing written before the repair tool";
}

namespace {

// The folder table with the name of its second folder ("Business") and its colour garbled.
std::string GarbledFolders(std::string folders) {
  folders[27 + 2] = static_cast<char>(0xA9);
  folders[27 + 21] = static_cast<char>(0xC3);
  return folders;
}

}  // namespace

// The real repair tool on damaged copies, each offered at the start and taken with Yes: it saves
// what it can read and starts the program again, which tells once what could not be kept, and
// that start and the next open the database: no repair loop.
TEST_F(DamagedFilesTest, TheRepairSavesWhatItCanTellsTheLossesAndTheLoopEnds) {
  ASSERT_TRUE(
      CopyFileByName(JoinPath(TestProgramFolder(), "Tavrin95.exe"), install_.Path("Tavrin95.exe")));
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* told;  // words of the summary; null: nothing was lost
  };
  const Case cases[] = {
      {"items cut to 0 bytes", kItemFileName, "", kItemFileName},
      {"groups cut short", "adress.op", clean_.at("adress.op").substr(0, 1000), "adress.op"},
      {"a partial link", "link.fl", ReadOr("link.fl") + "xyz", "link.fl"},
      {"ids used up", "unique.fl", Int32Bytes(0x7fffffff), nullptr},
      // Flipped bytes in the second folder: its notes are kept, the folder is named afresh.
      {"a note folder garbled", "notes.tem", GarbledFolders(clean_.at("notes.tem")),
       "named \"Business\" now"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(clean_);
    WriteDatabaseFile(c.file, c.bytes);
    ASSERT_TRUE(install_.Start({"sync:Example"}));
    HWND box = WaitForDialogContaining(install_.process().id(), kNotWhole, kProgramWaitMs);
    ASSERT_NE(box, nullptr);
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
    if (c.told) {
      HWND report = WaitForDialogContaining(0, kCouldNotKeep, kRepairMs);
      ASSERT_NE(report, nullptr);
      EXPECT_NE(BoxText(report).find(c.told), std::string::npos) << BoxText(report);
      SaveDialogShot(report, std::string("repair_report_") + c.file);
      PostMessageA(report, WM_COMMAND, IDOK, 0);
    }
    // The tool starts the program on the repaired database: no damage is found again.
    HWND restarted = WaitForWindow(kFrameClassName, 0, kRepairMs);
    ASSERT_NE(restarted, nullptr);
    // Its start goes on behind the summary: it is closed once it is up, not half-way.
    ASSERT_TRUE(WaitForProcessState(
        0, [&] { return IsWindowVisible(restarted) != FALSE; }, kRepairMs));
    EXPECT_EQ(CountDialogsContaining(0, kNotWhole), 0);
    EXPECT_TRUE(CloseWindowAndWaitForExit(restarted, kProgramWaitMs)) << "it lets go of its files";
    HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
    ASSERT_NE(frame, nullptr) << "the second start opens the repaired database";
    EXPECT_EQ(CountDialogsContaining(install_.process().id(), kCouldNotKeep), 0) << "told once";
    EXPECT_EQ(install_.CloseAndWait(frame), 0);
  }
}

TEST_F(DamagedFilesTest, ADamagedOrUnreadablePasswordFileRefusesEveryPassword) {
  std::string record(sizeof(PasswordFileRecord), '\x5A');
  record.replace(0, 4, Int32Bytes(0));  // no iteration count of the program
  struct Case {
    const char* what;
    std::string bytes;
    bool folder;
  };
  const Case cases[] = {{"0 bytes", "", false},
                        {"33 bytes", std::string(33, 'p'), false},
                        {"an unknown form", record, false},
                        {"a folder of that name", "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(clean_);
    if (c.folder)
      ASSERT_TRUE(CreateFolder(install_.DatabasePath(kPasswordFileName)));
    else
      WriteDatabaseFile(kPasswordFileName, c.bytes);
    const Files damaged = DatabaseFiles();
    ASSERT_TRUE(install_.Start());
    HWND asked =
        WaitForDialogContaining(install_.process().id(), "Database - Example", kProgramWaitMs);
    ASSERT_NE(asked, nullptr) << "a protected database asks for its password";
    SetDlgItemTextA(asked, IDC_START_PASSWORD, "pw");
    PostMessageA(asked, WM_COMMAND, IDOK, 0);
    ExpectMessage(kPasswordDamaged);
    EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
    EXPECT_TRUE(DatabaseFiles() == damaged);
    if (c.folder) RemoveEmptyFolder(install_.DatabasePath(kPasswordFileName));
    DeleteFileByName(install_.DatabasePath(kPasswordFileName));
  }
}

TEST_F(DamagedFilesTest, AFileThatRefusesWritingIsNamedNotTakenForAnOpenDatabase) {
  struct Case {
    const char* file;
    bool folder;
  };
  for (const Case& c : {Case{"adress.fl", false}, Case{"expenses.fl", true}}) {
    SCOPED_TRACE(c.file);
    std::string path = install_.DatabasePath(c.file);
    if (c.folder) {
      ASSERT_TRUE(DeleteFileByName(path));
      ASSERT_TRUE(CreateFolder(path));
    } else {
      ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    // The chooser of the case before took the default mark away.
    WriteProfileText(install_.Path("orgusers.ini"), "Example", "default", "1");
    const Files before = DatabaseFiles();
    ASSERT_TRUE(install_.Start());
    ExpectMessage(kDenied, path);
    HWND chooser = WaitForDialogContaining(install_.process().id(), "Databases:", kProgramWaitMs);
    ASSERT_NE(chooser, nullptr) << "the user may choose another database";
    PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
    EXPECT_TRUE(DatabaseFiles() == before);
    if (c.folder) {
      RemoveEmptyFolder(path);
      ASSERT_TRUE(WriteWholeFile(path, clean_.at(c.file)));
    } else {
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
  }
}

// A direct start looks at its folder while the display starts; what it finds is told as the
// start itself would tell it, before anything is written.
TEST_F(DamagedFilesTest, ADirectStartNamesAFileThatRefusesWriting) {
  for (const char* file : {"adress.fl", "task2.op"}) {
    SCOPED_TRACE(file);
    std::string path = install_.DatabasePath(file);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const Files before = DatabaseFiles();
    ASSERT_TRUE(install_.Start({"sync:Example"}));
    ExpectMessage(kDenied, path);
    EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
    EXPECT_TRUE(DatabaseFiles() == before);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(DamagedFilesTest, ADatabaseHeldByAnotherInstanceIsStillAlreadyOpened) {
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  TestProcess second;
  ASSERT_TRUE(second.Start(install_.Path("Orvane95.exe"), {"0"}, install_.folder()));
  HWND chooser = WaitForDialogContaining(second.id(), "Databases:", kProgramWaitMs);
  ASSERT_NE(chooser, nullptr);
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  HWND box = WaitForDialogContaining(second.id(), "This Database has already been opened.",
                                     kProgramWaitMs);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(BoxText(box).find(kDenied), std::string::npos);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  // The chooser takes the Cancel only once the box is gone.
  EXPECT_TRUE(WaitForProcessState(
      second.id(), [&] { return !IsWindow(box); }, kProgramWaitMs));
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(second.WaitForExit(kProgramWaitMs), 1);
  EXPECT_EQ(install_.CloseAndWait(frame), 0);
}

TEST_F(DamagedFilesTest, AHugeLastUserStartsAtOnce) {
  std::string users = install_.Path("orgusers.ini");
  WriteProfileText(users, "USERS", "LASTUSER", "2147483647");
  HWND frame = install_.StartAndWaitForFrame();
  ASSERT_NE(frame, nullptr) << "the default database opens";
  ASSERT_EQ(install_.CloseAndWait(frame), 0);

  // Without a default database the chooser lists the database.
  WriteProfileText(users, "Example", "default", "0");
  const Files before = DatabaseFiles();
  ASSERT_TRUE(install_.Start());
  HWND chooser = WaitForDialogContaining(install_.process().id(), "Databases:", kProgramWaitMs);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(SendDlgItemMessageA(chooser, IDC_CHOOSER_LIST, LB_GETCOUNT, 0, 0), 1);
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
  EXPECT_TRUE(DatabaseFiles() == before);
}

TEST_F(DamagedFilesTest, ADamagedUsersFileIsToldAndTheDatabaseFoldersAreListedAgain) {
  ASSERT_TRUE(
      WriteWholeFile(install_.Path("orgusers.ini"), std::string("\x01\xfe garbage\0\0x", 14)));
  const Files before = DatabaseFiles();
  ASSERT_TRUE(install_.Start());
  ExpectMessage("is damaged", install_.Path("orgusers.ini"));
  HWND chooser = WaitForDialogContaining(install_.process().id(), "Databases:", kProgramWaitMs);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(SendDlgItemMessageA(chooser, IDC_CHOOSER_LIST, LB_GETCOUNT, 0, 0), 1) << "Example";
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
  EXPECT_TRUE(DatabaseFiles() == before);
  // The list is whole again: the next start says nothing and lists the database.
  ASSERT_TRUE(install_.Start());
  chooser = WaitForDialogContaining(install_.process().id(), "Databases:", kProgramWaitMs);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(CountDialogsContaining(install_.process().id(), "is damaged"), 0);
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
}

TEST_F(DamagedFilesTest, AMissingRepairToolIsNamedAndAFrameCloseMeanwhileIsNoCleanExit) {
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  install_.process().Kill();  // the run ends without closing its data
  const Files unclean = DatabaseFiles();
  ASSERT_EQ(unclean.at("bck.fl"), std::string(1, '\0'));

  ASSERT_TRUE(install_.Start());
  ExpectMessage("incorrectly");
  HWND box = WaitForDialogContaining(install_.process().id(), kRepairMissing, kProgramWaitMs);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find(install_.folder()), std::string::npos) << BoxText(box);
  SaveDialogShot(box, "repair_tool_missing");
  HWND owner = GetWindow(box, GW_OWNER);
  ASSERT_NE(owner, nullptr);
  PostMessageA(owner, WM_CLOSE, 0, 0);
  // The box must outlast the close: a fixed while, since no event marks that nothing happened.
  Sleep(500);
  EXPECT_TRUE(IsWindow(box)) << "the close waits for the start-up";
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
  EXPECT_TRUE(DatabaseFiles() == unclean) << "no clean-exit mark, no placement";
}

// A direct start reads its checks ahead, beside the display's first use: they still speak in
// their order, the compaction offer before the unclean exit, each only when it is due.
TEST_F(DamagedFilesTest, ADirectStartOffersCompactionBeforeItTellsOfAnUncleanExit) {
  ASSERT_TRUE(install_.InstallRecordingTool("Tavrin95.exe"));
  struct Case {
    const char* what;
    bool fragmented;
    bool unclean;
  };
  const Case cases[] = {
      {"unclean only", false, true},
      {"fragmented only: yes compacts", true, false},
      {"both: no to compacting, then the unclean exit", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(clean_);
    // One freed address slot (3376 bytes) against a threshold of 1 KB, or never asked.
    WriteProfileText(install_.DatabasePath("user.mli"), "EmptySize", "EmptySize",
                     c.fragmented ? "1" : "-1");
    if (c.fragmented) WriteDatabaseFile("adress.emp", std::string("\x01\0\0\0\0", 5));
    WriteDatabaseFile("bck.fl", std::string(1, c.unclean ? '\0' : '\1'));
    DeleteFileByName(install_.Path("Tavrin95.exe.args"));
    const Files before = DatabaseFiles();
    ASSERT_TRUE(install_.Start({"sync:Example"}));
    if (c.fragmented) {
      HWND ask = WaitForDialogContaining(install_.process().id(), "fragmented", kProgramWaitMs);
      ASSERT_NE(ask, nullptr);
      EXPECT_EQ(CountDialogsContaining(install_.process().id(), "incorrectly"), 0);
      PostMessageA(ask, WM_COMMAND, c.unclean ? IDNO : IDYES, 0);
    }
    if (c.unclean) ExpectMessage("incorrectly");
    EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 1);
    EXPECT_EQ(WaitForToolRecord(install_.Path("Tavrin95.exe.args")), "1\nExample\n");
    EXPECT_TRUE(DatabaseFiles() == before) << "nothing written before the repair tool";
  }
}

TEST_F(DamagedFilesTest, HolidayYearsAreClampedAndCountsThatDoNotFitAreRefused) {
  std::string holidays;
  for (std::int32_t value : {1, 1, 1900, 2100}) holidays += Int32Bytes(value);
  holidays += std::string(1, '\1') + Int32Bytes(7) + std::string(50, 'c');
  holidays += std::string(66, 'h');
  ASSERT_TRUE(WriteWholeFile(install_.Path("holidays.dat"), holidays));
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(install_.CloseAndWait(frame), 0);
  std::string header = ReadWholeFile(install_.DatabasePath("holidays_header.dat"));
  ASSERT_EQ(header.size(), 16u + 55u);
  EXPECT_EQ(header.substr(8, 8), Int32Bytes(1994) + Int32Bytes(2035));

  ASSERT_TRUE(DeleteFileByName(install_.DatabasePath("holidays_header.dat")));
  holidays.replace(4, 4, Int32Bytes(2));  // two holidays claimed, one there
  ASSERT_TRUE(WriteWholeFile(install_.Path("holidays.dat"), holidays));
  frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(install_.CloseAndWait(frame), 0);
  EXPECT_EQ(FileExists(install_.DatabasePath("holidays_header.dat")), -1);
}

TEST_F(DamagedFilesTest, AnExpenseFileThatCannotBeWrittenAtCloseIsToldAndKept) {
  // Two 321-byte records (used, id, ..., year at 17, month, day, amount text at 29) that the
  // close would sort by total.
  std::string expenses;
  for (const char* amount : {"20.00", "10.00"}) {
    std::string record(321, '\0');
    record[0] = 1;
    record.replace(1, 4, Int32Bytes(amount[0]));
    record.replace(17, 12, Int32Bytes(2003) + Int32Bytes(4) + Int32Bytes(15));
    record.replace(29, 5, amount);
    expenses += record;
  }
  WriteDatabaseFile("expenses.fl", expenses);
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  // The new file the close writes first cannot be made.
  ASSERT_TRUE(CreateFolder(install_.DatabasePath("expenses.fl.new")));
  PostMessageA(frame, WM_CLOSE, 0, 0);
  ExpectMessage(kNotSaved, install_.DatabasePath("expenses.fl"));
  EXPECT_EQ(install_.process().WaitForExit(kProgramWaitMs), 0);
  EXPECT_EQ(ReadWholeFile(install_.DatabasePath("expenses.fl")), expenses);
  EXPECT_EQ(ReadFlagByte(install_.DatabasePath("bck.fl")), 1) << "the rest closed cleanly";
}

}  // namespace
