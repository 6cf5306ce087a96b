// The handheld synchronisation's windows in the test process: the console's two forms, the
// conflict dialog's answers, the closing of the process's dialogs before a run, and the
// settings dialogs over a copy of the sample database.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "exchange/section_selection.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/records/handheld_records.h"
#include "store/sections/tests/database_fixture.h"
#include "sync/sync_filter_settings.h"
#include "sync/ui/binding_dialogs.h"
#include "sync/ui/conflict_dialog.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_settings_dialog.h"
#include "sync/ui/sync_ui_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Measures the outer rectangle, title bar and borders included, so the fold test compares whole
// windows and not client areas.
int WindowHeight(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect.bottom - rect.top;
}

// The program folder and the console belong to the process, not to a test. Each test therefore
// gets a program folder of its own, and teardown closes a console the test left open, as the
// conflict test does, before the folder is reset.
class SyncConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramFolder(folder_.path()); }
  void TearDown() override {
    CloseSyncConsole();
    SetProgramFolder("");
  }
  // Both sides meet in this file: the tests write bindings and the fold state here, and the
  // dialogs find it through the program folder set in SetUp.
  std::string UsersIni() { return JoinPath(folder_.path(), "orgusers.ini"); }
  TestFolder folder_{"sync-console"};
};

TEST_F(SyncConsoleTest, PalmConsoleIsReusedAcrossSectionsAndTakesTextAsItIs) {
  // With no console open the call returns 0 and the text is dropped, not kept for later: the full
  // text compared below starts with "[ Calendar ]".
  EXPECT_EQ(AppendSyncLog("no console\r\n"), 0);
  // The argument is the kind of handheld, 1 for a Palm and 2 for a Pocket PC, the same numbers
  // PDA_DEVICE_TYPE holds in orgusers.ini.
  OpenSyncConsole(1);
  HWND console = GetSyncConsoleWindow();
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(GetSyncConsoleEdit(), GetDlgItem(console, IDC_CONSOLE_EDIT));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(console, IDOK)));
  AppendSyncLog("[ Calendar ]\r\n");
  AppendSyncLog("device text %s %n 100%\r\n");  // never read as a format
  EnableSyncConsoleOk(1);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(console, IDOK)));

  // The next section finds it open: Ok disabled again, the text goes on.
  OpenSyncConsole(1);
  // The same handle shows that the second call took over the open window instead of making
  // another.
  EXPECT_EQ(GetSyncConsoleWindow(), console);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(console, IDOK)));
  AppendSyncLog("[ ToDo ]\r\n");
  // Comparing the whole text checks two things at once: reopening cleared nothing, and the percent
  // signs arrived unchanged.
  EXPECT_EQ(ReadControlText(console, IDC_CONSOLE_EDIT),
            "[ Calendar ]\r\ndevice text %s %n 100%\r\n[ ToDo ]\r\n");
  PumpMessagesUntilIdle();
  SaveWindowShot(console, "sync_console_palm_form");

  // Ok is disabled again at this point, but a WM_COMMAND sent straight to the dialog does not
  // depend on the button's state. SendMessageA returns after the dialog has handled it, so the
  // window can be checked at once.
  SendMessageA(console, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(GetSyncConsoleWindow(), nullptr);
  EXPECT_FALSE(IsWindow(console));
}

TEST_F(SyncConsoleTest, PocketPcConsoleFoldsAndRemembersIt) {
  OpenSyncConsole(2);
  HWND console = GetSyncConsoleWindow();
  ASSERT_NE(console, nullptr);
  const int full = WindowHeight(console);
  SendMessageA(console, WM_COMMAND, IDOK, 0);
  // The default of -1 tells a missing entry from a stored 0, so this proves that closing wrote the
  // state; 0 is the full form.
  EXPECT_EQ(ReadProfileInt(UsersIni(), "SyncConsole", "State", -1), 0);

  // The state is read when the console opens, so the 1 for the folded form must be in the file
  // before the next call.
  ASSERT_TRUE(WriteProfileInt(UsersIni(), "SyncConsole", "State", 1));
  OpenSyncConsole(2);
  console = GetSyncConsoleWindow();
  ASSERT_NE(console, nullptr);
  // Integer division, so an odd height rounds down: a full height of 301 would fold to 150.
  EXPECT_EQ(WindowHeight(console), full / 2);
  AppendSyncLog("[ Address Book ]\r\nStart of synchronization.\r\n");
  // Without a frame the console sits left of the screen: brought into view for its picture.
  SetWindowPos(console, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  PumpMessagesUntilIdle();
  SaveWindowShot(console, "sync_console_pocket_folded");

  SendMessageA(console, WM_COMMAND, IDC_CONSOLE_FOLD, 0);
  EXPECT_EQ(WindowHeight(console), full);
  PumpMessagesUntilIdle();
  SaveWindowShot(console, "sync_console_pocket_full");
  SendMessageA(console, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(GetSyncConsoleWindow(), nullptr);
  // The entry held 1 before this console opened; unfolding and then closing with Ok puts 0 back.
  EXPECT_EQ(ReadProfileInt(UsersIni(), "SyncConsole", "State", -1), 0);
}

// A memo as the device sends it, and the desktop's in exchange form (the stamp first).
std::vector<char> ExchangeMemo(const char* text) {
  // Room for the stamp and the record behind it. The zero fill leaves the stamp and every memo
  // field but the text at zero.
  std::vector<char> bytes(sizeof(SyncStamp) + sizeof(PocketMemoRecord), '\0');
  auto* memo = reinterpret_cast<PocketMemoRecord*>(bytes.data() + sizeof(SyncStamp));
  // snprintf cuts a text that is too long and still ends it with a zero, so the record is never
  // overrun.
  std::snprintf(memo->text, sizeof memo->text, "%s", text);
  return bytes;
}

TEST_F(SyncConsoleTest, ConflictDialogKeepsTheDesktopRecordUnlessTheUserPicksTheHandhelds) {
  OpenSyncConsole(1);
  HWND console = GetSyncConsoleWindow();
  PocketMemoRecord device{};
  std::snprintf(device.text, sizeof device.text, "Shopping: milk, bread");
  const std::vector<char> desktop = ExchangeMemo("Shopping: milk, eggs");
  // A result of 0 keeps the desktop's record and 1 takes the handheld's.
  const struct {
    bool pickDevice;
    int result;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    // The driver has to exist before the dialog is opened, because RunConflictDialog returns only
    // once the dialog is closed. The checks and the button press therefore happen in this
    // callback, while that call is still waiting.
    ModalDialogDriver driver([&](HWND dialog) {
      EXPECT_EQ(ReadControlText(dialog, IDC_CONFLICT_DEVICE_TEXT), "Shopping: milk, bread");
      EXPECT_EQ(ReadControlText(dialog, IDC_CONFLICT_DESKTOP_TEXT), "Shopping: milk, eggs");
      char title[64] = {};
      GetWindowTextA(dialog, title, sizeof title);
      EXPECT_STREQ(title, "Conflict - Notes");
      // The desktop's record is chosen beforehand, so Ok without a further choice gives the 0 of
      // the first case.
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CONFLICT_TAKE_DESKTOP), UINT{BST_CHECKED});
      EXPECT_FALSE(IsWindowVisible(console)) << "the console hides meanwhile";
      if (c.pickDevice) {
        SaveWindowShot(dialog, "sync_conflict");
        // CheckRadioButton clears the whole range of ids and sets the one button, without sending
        // a click to the dialog. The choice counts only because it is read from the buttons at Ok.
        CheckRadioButton(dialog, IDC_CONFLICT_TAKE_DEVICE, IDC_CONFLICT_TAKE_DESKTOP,
                         IDC_CONFLICT_TAKE_DEVICE);
      }
      PressDialogButton(dialog, IDOK);
    });
    // The two records differ in form: the desktop's starts with a stamp, the device's is the bare
    // memo.
    EXPECT_EQ(RunConflictDialog(kHandheldNotes, desktop.data(), &device), c.result);
    EXPECT_TRUE(driver.handled());
    // The console must be back after each answer; the next case again checks that the dialog hides
    // it.
    EXPECT_TRUE(IsWindowVisible(console));
  }
}

TEST_F(SyncConsoleTest, ARunClosesTheProcesssDialogsButTheConsole) {
  OpenSyncConsole(1);
  // A question with Cancel is cancelled; a Yes/No question is answered No.
  const struct {
    UINT buttons;
    int answer;
  } cases[] = {{MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDNO}};
  for (const auto& c : cases) {
    // The callback ignores the handle it is given: CloseProcessDialogs has to find the message box
    // by itself, from inside the box's own message loop.
    ModalDialogDriver driver([](HWND) { CloseProcessDialogs(); });
    const int result = MessageBoxA(nullptr, "Save the changes?", "Orvane", c.buttons);
    // Wine ends a Yes/No box on Cancel already; Windows waits for the No that follows.
    EXPECT_TRUE(result == c.answer || (c.answer == IDNO && result == IDCANCEL)) << result;
    EXPECT_TRUE(driver.handled());
  }
  EXPECT_TRUE(IsWindow(GetSyncConsoleWindow()));
}

// Finds the line of a list box holding exactly that text; -1 when none.
int FindLine(HWND list, const std::string& text) {
  // Starting at -1 searches the list from its top. The match covers the whole line but ignores
  // case, and LB_ERR, the answer for no match, is itself -1.
  return static_cast<int>(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str())));
}

// LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE is sent by hand as a click would cause
// it. Without it the dialog would not learn of the selection and Assign would stay disabled.
void SelectLine(HWND dialog, int listId, int line) {
  HWND list = GetDlgItem(dialog, listId);
  SendMessageA(list, LB_SETCURSEL, line, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

TEST_F(SyncConsoleTest, BindingsOfOneKindAreListedReassignedAndRefused) {
  // 20 databases bound to Palms, one free database, one bound to a Pocket PC.
  std::string users = "[USERS]\r\nLASTUSER=22\r\n";
  for (int i = 1; i <= 22; ++i) users += std::to_string(i) + "=Db" + std::to_string(i) + "\r\n";
  for (int i = 1; i <= 20; ++i)
    users += "[Db" + std::to_string(i) + "]\r\nPDA_DEVICE_TYPE=1\r\nPDA_DEVICE_NAME=Palm" +
             std::to_string(i) + "\r\n";
  users += "[Db22]\r\nPDA_DEVICE_TYPE=2\r\nPDA_DEVICE_NAME=POCKET_7\r\n";
  ASSERT_TRUE(WriteWholeFile(UsersIni(), users));

  ModalDialogDriver driver([&](HWND dialog) {
    char title[64] = {};
    GetWindowTextA(dialog, title, sizeof title);
    EXPECT_STREQ(title, "Users/Databases [ Palm ]");
    HWND list = GetDlgItem(dialog, IDC_BINDINGS_LIST);
    // Of the 22 databases Db21 has no device and Db22 has one of kind 2, which leaves the 20
    // Palms.
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 20);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_BINDINGS_ASSIGN)));
    SaveWindowShot(dialog, "sync_users_databases");

    // Palm1 moves from Db1 to the free Db21; the list holds it once, and Db1 is free.
    SelectLine(dialog, IDC_BINDINGS_LIST, FindLine(list, "PDA [ Palm1 ] - DESKTOP [ Db1 ]"));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_BINDINGS_ASSIGN)));
    {
      // This second driver serves the dialog that opens inside the outer callback. SendMessageA
      // below returns only when that dialog is closed, and the braces end the driver before the
      // next one is made.
      ModalDialogDriver assign([](HWND dialog) {
        EXPECT_EQ(ReadControlText(dialog, IDC_ASSIGN_DEVICE), "Palm1");
        EXPECT_EQ(ReadControlText(dialog, IDC_ASSIGN_DATABASE), "Db1");
        // The choices are the current database and the free one, Db1 and Db21; those bound to
        // other devices are not offered. Index 1 is thus Db21.
        EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_ASSIGN_DATABASE, CB_GETCOUNT, 0, 0), 2);
        SendDlgItemMessageA(dialog, IDC_ASSIGN_DATABASE, CB_SETCURSEL, 1, 0);
        PressDialogButton(dialog, IDOK);
      });
      SendMessageA(dialog, WM_COMMAND, IDC_BINDINGS_ASSIGN, 0);
      EXPECT_TRUE(assign.handled());
    }
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 20);
    EXPECT_GE(FindLine(list, "PDA [ Palm1 ] - DESKTOP [ Db21 ]"), 0);
    EXPECT_EQ(FindLine(list, "PDA [ Palm1 ] - DESKTOP [ Db1 ]"), -1);
    // The move leaves no line selected for Assign, so another one needs a new selection first.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_BINDINGS_ASSIGN)));

    // Remove asks first; No keeps the binding.
    SelectLine(dialog, IDC_BINDINGS_LIST, 5);
    {
      ModalDialogDriver question([](HWND box) { PressDialogButton(box, IDNO); });
      SendMessageA(dialog, WM_COMMAND, IDC_BINDINGS_REMOVE, 0);
      EXPECT_TRUE(question.handled());
    }
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 20);
    PressDialogButton(dialog, IDCANCEL);
  });
  // The result is 1 although the dialog was left by Cancel: the move was already stored when the
  // assign dialog closed, as the two entries read next show.
  EXPECT_EQ(ShowUserDatabasesDialog(nullptr, 1), 1);
  EXPECT_EQ(ReadProfileText(UsersIni(), "Db1", "PDA_DEVICE_TYPE", ""), "");
  EXPECT_EQ(ReadProfileText(UsersIni(), "Db21", "PDA_DEVICE_NAME", ""), "Palm1");

  // A database bound to a Pocket PC refuses the Palm's commands, with a message.
  SetDatabaseName("Db22");
  // Db22 is bound to kind 2, so this check passes without a message and needs no driver.
  EXPECT_EQ(CheckDeviceBinding(2), 1);
  ModalDialogDriver refusal([](HWND box) {
    EXPECT_NE(DescribeDialog(box).find("already connected with PocketPC device."),
              std::string::npos);
    PressDialogButton(box, IDOK);
  });
  EXPECT_EQ(CheckDeviceBinding(1), 0);
  EXPECT_TRUE(refusal.handled());
  // The database name is shared by the process and would otherwise reach the next test.
  SetDatabaseName("");
}

// The settings dialogs over a copy of the sample database (its today: 15 April 2003).
class SyncSettingsTest : public DatabaseTest {
 protected:
  SyncSettingsTest() : DatabaseTest("sync-settings") {}
  // The sample's files and the program folder must be in place before the base class sets up, so
  // that it works on the copy. TearDown goes the other way round, the base class first.
  void SetUp() override {
    const std::string sample = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> files;
    ASSERT_TRUE(ListFolderFiles(sample, &files));
    for (const std::string& name : files)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), JoinPath(folder_.path(), name)));
    SetProgramFolder(folder_.path());
    DatabaseTest::SetUp();
  }
  void TearDown() override {
    DatabaseTest::TearDown();
    SetProgramFolder("");
  }
  // How many calendar records are offered to the handheld.
  static int IncludedAppointments() {
    SectionSelection selection;
    selection.Load(kSelectCalendar, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 1,
                   0);
    int included = 0;
    // Count includes records that are left out, so it cannot serve as the answer. A left-out
    // record shows a creation stamp of 0: with 10 records, 3 of them at 0, the sum is 7.
    for (int i = 0; i < selection.Count(kSelectCalendar); ++i)
      included += selection.GetStamp(kSelectCalendar, i)->created != 0;
    return included;
  }
};

TEST_F(SyncSettingsTest, DateRangeStoresTypedAmountsWithinTheirBounds) {
  // Amounts outside the bounds are pulled to the nearest one, not refused: 366 past becomes 365
  // and -3 future becomes 0. "All" is stored as -1, and 12 stays as typed.
  const struct {
    const char* past;
    const char* future;
    int storedPast;
    int storedFuture;
  } cases[] = {{"366", "-3", 365, 0}, {"All", "12", -1, 12}};
  for (const auto& c : cases) {
    ModalDialogDriver driver([&](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_RANGE_PAST, c.past);
      SetDlgItemTextA(dialog, IDC_RANGE_FUTURE, c.future);
      SaveWindowShot(dialog, "sync_date_range");
      PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(ShowSectionOptions(nullptr, 1, kSectionCalendar), 1);
    SyncFilterRecord filter{};
    LoadSyncFilterSettings(kHandheldCalendar, &filter);
    EXPECT_EQ(filter.pastCount, c.storedPast) << c.past;
    EXPECT_EQ(filter.futureCount, c.storedFuture) << c.future;
  }
  // Cancel keeps what was stored.
  ModalDialogDriver driver([](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_RANGE_PAST, "4");
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowSectionOptions(nullptr, 1, kSectionCalendar), 0);
  SyncFilterRecord filter{};
  LoadSyncFilterSettings(kHandheldCalendar, &filter);
  // The -1 comes from the "All" of the last case above; the 4 typed before Cancel must not show
  // up.
  EXPECT_EQ(filter.pastCount, -1);
}

TEST_F(SyncSettingsTest, AddressOptionsKeepAPocketPcOnTheWorkAddress) {
  ModalDialogDriver driver([](HWND dialog) {
    // Kind 2 is a Pocket PC: Home cannot be picked and Work is set, which Ok stores as variant 0.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ADDRESS_HOME)));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ADDRESS_WORK), UINT{BST_CHECKED});
    EXPECT_GT(SendDlgItemMessageA(dialog, IDC_ADDRESS_NEW_GROUP, CB_GETCOUNT, 0, 0), 0);
    SaveWindowShot(dialog, "sync_address_options");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowSectionOptions(nullptr, 2, kSectionAddressBook), 1);
  SyncFilterRecord filter{};
  LoadSyncFilterSettings(kHandheldAddressBook, &filter);
  EXPECT_EQ(filter.addressVariant, 0);
  EXPECT_GE(filter.newRecordTarget, 1);
}

TEST_F(SyncSettingsTest, PreviewMarksAreStoredOnlyByOk) {
  const int before = IncludedAppointments();
  // With no records included at the start, the later check for a smaller count could never pass.
  ASSERT_GT(before, 0);
  // Toggles then Cancel: nothing stored.
  {
    ModalDialogDriver driver([](HWND dialog) {
      // Ok stays disabled until a mark changes; the toggle below enables it.
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
      EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SETTINGS_SECTIONS, LB_GETCOUNT, 0, 0), 4);
      EXPECT_GT(SendDlgItemMessageA(dialog, IDC_SETTINGS_PREVIEW, LB_GETCOUNT, 0, 0), 0);
      // Selecting a preview line is what toggles its mark, and the notification has to be sent by
      // hand here as well.
      SendDlgItemMessageA(dialog, IDC_SETTINGS_PREVIEW, LB_SETCURSEL, 0, 0);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SETTINGS_PREVIEW, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_SETTINGS_PREVIEW)));
      EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
      PumpMessagesUntilIdle();
      SaveWindowShot(dialog, "sync_pda_settings");
      PressDialogButton(dialog, IDC_SETTINGS_DESELECT_ALL);
      PressDialogButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(ShowPalmSyncSettings(), 0);
  }
  // The count is loaded afresh, so it shows what was stored and not what the dialog held.
  EXPECT_EQ(IncludedAppointments(), before);
  // Deselect All then Ok: the calendar's records in the range are left out.
  {
    ModalDialogDriver driver([](HWND dialog) {
      PressDialogButton(dialog, IDC_SETTINGS_DESELECT_ALL);
      PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(ShowPalmSyncSettings(), 1);
  }
  // Fewer, not zero: the preview reaches only the records in the date range, and those outside it
  // may stay included.
  EXPECT_LT(IncludedAppointments(), before);
  // A Pocket PC has no notes.
  ModalDialogDriver driver([](HWND dialog) {
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SETTINGS_SECTIONS, LB_GETCOUNT, 0, 0), 3);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowPocketPcSyncSettings(), 0);
}

}  // namespace
