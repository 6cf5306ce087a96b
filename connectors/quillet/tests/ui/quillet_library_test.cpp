// The connector library as the import loads it, over the mail client's stand-in (registered
// in the prefix, its folders in a temporary folder): the exports, the start failures, the
// picker's list, check marks, folder change and failed positions, and what GetItem hands out.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connectors/quillet/ui/quillet_ids.h"
#include "platform/file_io.h"
#include "store/records/mail_records.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// SetUp writes the folder with the test's data files under this key of the current user.
constexpr char kSettingsKey[] = "Software\\Orvane\\Stand-ins\\Orvane.MailClientStandIn";
using ItemCall = int(__stdcall*)(void*);
using TypeCall = int(__stdcall*)(int);

// The enabled dialogs of this thread, newest first.
std::vector<HWND> ThreadDialogs() {
  std::vector<HWND> dialogs;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        // "#32770" is the window class of the standard Windows dialogs. A modal box disables its
        // owner, so with an error box open over the picker the enabled test leaves out the picker.
        if (std::string(name) == "#32770" && IsWindowVisible(window) && IsWindowEnabled(window))
          reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        // TRUE keeps the enumeration going to the next window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&dialogs));
  return dialogs;
}

// Answers the dialogs that the library shows on this thread: every 50 ms the step sees the
// newest enabled dialog and answers true once it is done with the run.
class DialogScript {
 public:
  explicit DialogScript(std::function<bool(HWND)> step) : step_(std::move(step)) {
    // A timer without a window hands its callback no pointer of ours, so the callback finds the
    // script through this static. Only one script may exist at a time.
    current_ = this;
    // With no window, Windows chooses the timer's id, which must be kept for KillTimer. The ticks
    // arrive through the message loop that a modal dialog runs on this thread, so the step gets
    // its turn while SetItemType is still waiting.
    timer_ = SetTimer(nullptr, 0, 50, OnTimer);
  }
  ~DialogScript() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  // A copy would stop the same timer and clear current_ while the first script is still in use.
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    // A step that sends a message may start another message loop, in which the timer ticks again;
    // busy_ keeps the step from being entered twice. It follows that a box opened by a sent
    // message gets no answer until the step returns.
    if (!current_ || current_->busy_) return;
    std::vector<HWND> dialogs = ThreadDialogs();
    if (dialogs.empty()) return;
    current_->busy_ = true;
    current_->step_(dialogs.front());
    current_->busy_ = false;
  }
  static inline DialogScript* current_ = nullptr;
  std::function<bool(HWND)> step_;
  UINT_PTR timer_ = 0;
  bool busy_ = false;
};

// Presses a button and waits for what it does.
void Press(HWND dialog, int button) {
  // The same message that a real click sends to the dialog. SendMessage returns only after the
  // dialog has handled it, so the caller can look at the outcome at once.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

std::string Tasks(int count, const std::vector<int>& damaged, int distributionList) {
  std::string text = "Name=Tasks\nType=3\n";
  for (int i = 0; i < count; ++i) {
    text += "[item]\n";
    if (i == distributionList) text += "Class=DistList\n";
    // The days run from 1 to 28 and start over, so any count keeps to dates that April has:
    // position 27 gets day 28, position 28 day 1 again.
    text += "Subject=Task " + std::to_string(i + 1) + "\nStartDate=2003-04-" +
            std::to_string(1 + i % 28) + "\nImportance=1\n";
    // In place of a percentage the item gets an error, so the failure comes while its properties
    // are being read.
    for (int d : damaged)
      if (d == i) text += "PercentComplete=!error The item is damaged.\n";
  }
  return text;
}

class QuilletTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string folder = TestProgramFolder();
    std::string standins = folder.substr(0, folder.find_last_of('\\')) + "\\standins";
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    TestProcess regsvr32;
    // /s keeps regsvr32 from showing a message box, which would wait for someone to close it.
    ASSERT_TRUE(regsvr32.Start(JoinPath(system, "regsvr32.exe"),
                               {"/s", JoinPath(standins, "mail_client.dll")}));
    // An exit code of 0 means that the registration went through.
    ASSERT_EQ(regsvr32.WaitForExit(30000), 0);
    SetEnvironmentVariableA("ORVANE_QUILLET_PAUSE_MS", "0");
  }

  void SetUp() override {
    // The size of a REG_SZ value includes its terminating NUL, hence the + 1.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kSettingsKey, "Data folder", REG_SZ,
                              data_.path().c_str(), static_cast<DWORD>(data_.path().size() + 1)),
              ERROR_SUCCESS);
    // Each test starts from two contacts, three sound tasks and no switches, and overwrites the
    // files it needs different.
    Write("contacts.txt",
          "Name=Contacts\nType=2\n[item]\nFirstName=Helen\nLastName=Marsh\nBirthday=1920-01-02\n"
          "[item]\nFirstName=Tomas\nLastName=Vidal\n");
    Write("tasks.txt", Tasks(3, {}, -1));
    Write("mailclient.ini", "[Switches]\n");
    OleInitialize(nullptr);
  }
  void TearDown() override {
    // The library is freed while OLE is still up on this thread, so whatever it does on leaving
    // can still use it.
    Unload();
    OleUninitialize();
  }

  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(data_.File(name), text));
  }
  void Load() {
    library_ = LoadLibraryA(JoinPath(TestProgramFolder(), "Quillet.dll").c_str());
    ASSERT_NE(library_, nullptr);
    // The step through void* avoids a direct cast between unlike function types, which some
    // compilers warn about.
    setItemType_ = reinterpret_cast<TypeCall>(
        reinterpret_cast<void*>(GetProcAddress(library_, "SetItemType")));
    getItem_ =
        reinterpret_cast<ItemCall>(reinterpret_cast<void*>(GetProcAddress(library_, "GetItem")));
    ASSERT_NE(setItemType_, nullptr);
    ASSERT_NE(getItem_, nullptr);
  }
  // Both function pointers point into the library, so they must not be called after this until
  // Load has run again.
  void Unload() {
    if (library_) FreeLibrary(library_);
    library_ = nullptr;
  }
  // Runs SetItemType with the script answering its dialogs.
  int Run(int kind, std::function<bool(HWND)> step) {
    Load();
    // The script must exist before SetItemType is called, since that call returns only when its
    // dialogs are done. It ends with this function, while the library stays loaded so that the
    // test can go on to call GetItem.
    DialogScript script(std::move(step));
    return setItemType_(kind);
  }
  // Takes records until GetItem answers something other than 1, so a second call in the same test
  // would find nothing.
  std::vector<std::string> Subjects() {
    std::vector<std::string> subjects;
    MailTaskRecord task;
    while (getItem_(&task) == 1) subjects.push_back(task.subject);
    EXPECT_EQ(getItem_(&task), 0);  // and again nothing
    return subjects;
  }

  TestFolder data_{"quillet"};
  HMODULE library_ = nullptr;
  TypeCall setItemType_ = nullptr;
  ItemCall getItem_ = nullptr;
};

TEST_F(QuilletTest, ExportsByNameAndOrdinal) {
  Load();
  // MAKEINTRESOURCEA passes the number in place of a name. GetItem must stay ordinal 1 and
  // SetItemType ordinal 2 for callers that link by number.
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(library_, MAKEINTRESOURCEA(1))),
            reinterpret_cast<void*>(getItem_));
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(library_, MAKEINTRESOURCEA(2))),
            reinterpret_cast<void*>(setItemType_));
}

TEST_F(QuilletTest, FailuresShowTheirBoxesAndAnswer) {
  // The boxes are listed in the order they must appear. A missing default folder shows two, one
  // after the other, whereas missing items still answer 1, with an empty delivery.
  struct Case {
    const char* switches;
    std::vector<std::string> boxes;
    int result;
  } cases[] = {
      {"Fail start=1", {"Unable to initialize Outlook."}, 0},  // the client missing: one box
      {"Fail quit=1", {"The mail client could not be closed."}, 0},
      {"No default folder=13",
       {"Could not find default folder.", "Could not find Outlook folder."},
       0},
      {"No items=tasks", {"Unable to get Items."}, 1},  // the folder is held, with nothing in it
      {"Fail count=1", {"The folder's items cannot be counted."}, 0},
  };
  for (const Case& c : cases) {
    // The switches are rewritten before Run loads the library, so each case sees its own.
    Write("mailclient.ini", std::string("[Switches]\n") + c.switches + "\n");
    std::vector<std::string> boxes;
    int ticks = 0;
    int result = Run(kMailTasks, [&](HWND dialog) {
      if (WindowTitle(dialog) != "Outlook Error") {  // the picker: it must end by itself
        // A picker that stays open is cancelled after 100 ticks, about five seconds at 50 ms, so
        // that a failing case ends instead of hanging.
        if (++ticks == 100) PressDialogButton(dialog, IDCANCEL);
        return false;
      }
      boxes.push_back(DescribeDialog(dialog));
      PressDialogButton(dialog, IDOK);
      return false;
    });
    EXPECT_EQ(result, c.result) << c.switches;
    // An ASSERT, because the loop below indexes both lists by the same number.
    ASSERT_EQ(boxes.size(), c.boxes.size()) << c.switches;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      EXPECT_NE(boxes[i].find(c.boxes[i]), std::string::npos) << boxes[i];
    if (result == 1) {
      EXPECT_TRUE(Subjects().empty()) << c.switches;
    }
    // Pairs with the Load inside Run; without it the next case would lose this handle and meet the
    // library with the state of this one.
    Unload();
  }
}

TEST_F(QuilletTest, AnotherFolderOfTheKindReplacesTheList) {
  Write("business.txt",
        "Name=Business Contacts\nType=2\n[item]\nFirstName=Piet\nLastName=Jansen\n");
  Write("mailclient.ini", "[Switches]\nPick folder=business\n");
  bool switched = false;
  int rows = 0;
  EXPECT_EQ(Run(kMailContacts,
                [&](HWND dialog) {
                  HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
                  rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
                  // The button is pressed once, and only when both contacts of the default folder
                  // are listed, so that there is a list to replace.
                  if (!switched && rows == 2) {
                    switched = true;
                    Press(dialog, IDC_PICKER_FOLDER);
                    return false;
                  }
                  // One row after the switch means that the other folder has been read; until then
                  // each tick just waits.
                  if (!switched || rows != 1) return false;
                  // No row of the new list has been chosen, so nothing of the old one may remain
                  // in the details.
                  EXPECT_EQ(WindowTitle(GetDlgItem(dialog, IDC_PICKER_DETAILS)), "");
                  PressDialogButton(dialog, IDOK);
                  return true;
                }),
            1);
  MailContactRecord contact;
  ASSERT_EQ(getItem_(&contact), 1);
  EXPECT_STREQ(contact.slots[kMailContactFirstName], "Piet");
  EXPECT_EQ(getItem_(&contact), 0);
}

TEST_F(QuilletTest, UnknownKindStartsAndQuitsTheClientAndDeliversNothing) {
  // Kind 5 has no record, so no dialog may appear. If one does, the step notes a failure and
  // cancels it so that the call can return.
  EXPECT_EQ(Run(5,
                [](HWND dialog) {
                  ADD_FAILURE() << DescribeDialog(dialog);
                  PressDialogButton(dialog, IDCANCEL);
                  return true;
                }),
            0);
  // GetItem must leave the caller's buffer alone when it has nothing to deliver.
  char buffer[8] = "keep";
  EXPECT_EQ(getItem_(buffer), 0);
  EXPECT_STREQ(buffer, "keep");
}

TEST_F(QuilletTest, FailedItemsAreReportedAndTheCheckedOnesDelivered) {
  // Positions 4 and 59 are damaged and 89 is a distribution list: three of 120 fail, which leaves
  // 117 rows, and the dialog names them from 1 as "5, 60, 90".
  Write("tasks.txt", Tasks(120, {4, 59}, 89));
  std::string positions, report;
  int rows = -1;
  int result = Run(kMailTasks, [&](HWND dialog) {
    if (WindowTitle(dialog) == "Outlook Error") {  // the failed positions
      positions = WindowTitle(GetDlgItem(dialog, IDC_READ_ERROR_POSITIONS));
      report = WindowTitle(GetDlgItem(dialog, IDC_READ_ERROR_TEXT));
      SaveWindowShot(dialog, "quillet_read_error");
      PressDialogButton(dialog, IDOK);
      return false;
    }
    HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
    rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // The picker is left alone until it has rows and the read-error dialog has been seen and
    // answered.
    if (rows == 0 || positions.empty()) return false;
    EXPECT_EQ(WindowTitle(dialog), "Outlook Tasks");
    Press(dialog, IDC_PICKER_DESELECT_ALL);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PICKER_DESELECT_ALL)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_PICKER_SELECT_ALL)));
    // A click on a row's check mark toggles it and shows the row's details.
    RECT listRect;
    GetWindowRect(list, &listRect);
    // The first and the last row. With three items missing, row 116 holds position 119, whose
    // subject is "Task 120".
    for (int row : {0, 116}) {
      RECT item;
      // The row is scrolled into view first, since LB_GETITEMRECT tells where it is drawn at that
      // moment.
      SendMessageA(list, LB_SETTOPINDEX, row, 0);
      SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
      // The notification sent below carries no mouse position, so the cursor itself is put on the
      // check mark near the row's left edge. The list's screen position is added because the row's
      // rectangle is relative to the list.
      SetCursorPos(listRect.left + 5, listRect.top + item.top + 3);
      // LB_SETCURSEL does not notify the dialog, so LBN_SELCHANGE is sent by hand after it.
      SendMessageA(list, LB_SETCURSEL, row, 0);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PICKER_LIST, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    }
    EXPECT_NE(WindowTitle(GetDlgItem(dialog, IDC_PICKER_DETAILS)).find("Subject: Task 120\r\n"),
              std::string::npos);
    // With rows checked again there is something to deselect, so the button comes back.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_PICKER_DESELECT_ALL)));
    SendMessageA(list, LB_SETTOPINDEX, 0, 0);
    UpdateWindow(dialog);
    SaveWindowShot(dialog, "quillet_picker");
    PressDialogButton(dialog, IDOK);
    return true;
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(rows, 117);
  EXPECT_EQ(positions, "5, 60, 90");
  EXPECT_NE(report.find("read 117 of 120 Outlook records"), std::string::npos) << report;
  // Everything was deselected and two rows were clicked, so just these two come out, in list
  // order.
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"Task 1", "Task 120"}));
}

TEST_F(QuilletTest, ImportBeforeTheFirstTickDeliversNothing) {
  // OK is pressed on the first dialog the script sees, without waiting for rows. The answer is
  // still 1, so a caller must not take 1 as a promise of records.
  EXPECT_EQ(Run(kMailTasks,
                [&](HWND dialog) {
                  PressDialogButton(dialog, IDOK);
                  return true;
                }),
            1);
  EXPECT_TRUE(Subjects().empty());
}

TEST_F(QuilletTest, AFolderOfAnotherTypeKeepsTheList) {
  Write("mailclient.ini", "[Switches]\nPick folder=tasks\n");
  std::string refusal;
  int rows = 0;
  int result = Run(kMailContacts, [&](HWND dialog) {
    if (WindowTitle(dialog) == "Outlook Error") {
      refusal = DescribeDialog(dialog);
      PressDialogButton(dialog, IDOK);
      return false;
    }
    HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
    // The folder button waits for the contacts to be listed, so that there is a list to keep.
    if (SendMessageA(list, LB_GETCOUNT, 0, 0) == 0) return false;
    if (refusal.empty()) {
      // Posted, not sent: a sent command would open the refusal inside this step, where busy_
      // holds back the ticks that have to answer it.
      PostMessageA(dialog, WM_COMMAND, IDC_PICKER_FOLDER, 0);
      return false;
    }
    rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    PressDialogButton(dialog, IDOK);
    return true;
  });
  EXPECT_EQ(result, 1);
  EXPECT_NE(refusal.find("Folder is not a Contacts folder."), std::string::npos) << refusal;
  // Both contacts of the default folder are still there after the refusal, and the first one is
  // delivered with its birthday as text.
  EXPECT_EQ(rows, 2);
  MailContactRecord contact;
  ASSERT_EQ(getItem_(&contact), 1);
  EXPECT_STREQ(contact.slots[kMailContactFirstName], "Helen");
  EXPECT_STREQ(contact.slots[kMailContactBirthday], "Fri 01/02/1920");
}

TEST_F(QuilletTest, AGrowingFolderIsReadUpToItsFirstCount) {
  Write("mailclient.ini", "[Switches]\nGrow=2\n");
  int rows = -1;
  EXPECT_EQ(Run(kMailTasks,
                [&](HWND dialog) {
                  HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
                  rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
                  // The first rows to appear must already be the whole list, as OK follows in the
                  // same tick.
                  if (rows == 0) return false;
                  PressDialogButton(dialog, IDOK);
                  return true;
                }),
            1);
  // SetUp wrote three tasks, and what the folder gains during the reading is left out.
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(Subjects().size(), 3u);
}

}  // namespace
