// The contact history's dialogs over a database of their own: "History Record" for a new entry,
// "History Types" up to its limit, "Search History", and the pane storing what they give.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "address/address_records.h"
#include "address/contact_history.h"
#include "address/tests/ui/address_host.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_window.h"
#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_dialogs.h"
#include "address/ui/history_pane.h"
#include "address/ui/history_pane_ids.h"
#include "platform/system.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/shell_services.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Runs the contact history's dialogs and its pane on one contact with three logged entries,
// checking both what the dialogs show and what ends up stored. The fixture inserts the contact
// before it logs entries, since an entry is stored under the contact's id; tests of the pane then
// call ShowContact to load them. Modal dialogs are worked by drivers created before the call that
// opens them, and a driver in an inner block handles a box raised by the dialog already open.
// Files to be opened go to g_opened where a test installs the hook.
std::vector<std::string> g_opened;  // what the shell was asked to open
void RecordOpen(const char* target) {
  g_opened.push_back(target);
}

// The clock for a new entry: 14:07:40 should be offered as "02:05 pm", the five-minute step before
// it.
LocalDateTime SevenPastTwo() {
  return LocalDateTime{2003, 4, 15, 14, 7, 40, 2};
}

// Holds one contact and its history. The dialog helpers send their messages, so an effect can be
// checked on the next line; only a closing button is posted.
class HistoryDialogsTest : public DatabaseTest {
 protected:
  HistoryDialogsTest() : DatabaseTest("history dialogs") {}
  // The contact's insert has to come before the first Log, because it gives contact_ the uniqueId
  // that the entries are stored under. The three entries become rows 0 to 2 of the pane.
  void SetUp() override {
    DatabaseTest::SetUp();
    SetUserSettingsFile(GetDataFilePaths().userSettings);
    host_.Create();
    CopyFixedText(contact_.fields[1], "Patel, Anita");
    ASSERT_EQ(InsertAddressIntoGroup(&contact_, 2), 1);
    Log("Call completed", "Moved the check-up");
    Log("E-mail sent", "Sent the forms");
    Log("Meeting held", "Kick-off");
  }
  // The clock is reset even after a failed test, and the windows are destroyed while the database
  // still exists.
  void TearDown() override {
    SetClockOverride(nullptr);
    host_.Destroy();
    DatabaseTest::TearDown();
  }
  // Stores an entry directly, without a dialog. Each call moves on one day at 10:00 am, so the
  // fixture's entries fall on 10, 11 and 12 April and a test's own on the 13th and after, which
  // keeps the row order known.
  void Log(const char* type, const char* details, const char* attachment = "") {
    HistoryRecord r{};
    CopyFixedText(r.type, type);
    CopyFixedText(r.details, details);
    CopyFixedText(r.attachment, attachment);
    r.month = 4, r.day = static_cast<std::int32_t>(10 + logged_++), r.year = 2003;
    r.hour = 10, r.minute = 0, r.halfOfDay = 1;
    ASSERT_EQ(InsertHistoryRecord(&r, contact_.uniqueId), 1);
  }
  // The steps depend on each other: the window must exist before a contact is shown in it, and the
  // history shown is that of the current contact. A test with more entries logs them before this
  // call.
  void ShowContact() {
    host_.OpenWindow();
    ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
    ShowAddressHistory();
  }
  // Stands in for the control's own WM_COMMAND. It goes straight to the dialog, so the handler
  // runs even if the button is disabled.
  static void Notify(HWND dialog, int id, int code) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  static void Type(HWND dialog, int id, const char* text) {
    SetDlgItemTextA(dialog, id, text);
    Notify(dialog, id, EN_CHANGE);
  }
  // Presses a button now (PressDialogButton posts the press: for a handler's last step).
  static void Press(HWND dialog, int id) { Notify(dialog, id, BN_CLICKED); }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
  static std::string Text(HWND dialog, int id) {
    char text[600] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // Copies the item strings in display order. LB_GETTEXT is given no size, so items must stay
  // under 600 characters.
  static std::vector<std::string> Lines(HWND dialog, int id) {
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::string> lines;
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[600] = "";
      SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      lines.push_back(text);
    }
    return lines;
  }
  // Gives an empty string when no time is selected, because the failed read leaves the buffer
  // untouched.
  static std::string SelectedTime(HWND dialog) {
    HWND times = GetDlgItem(dialog, IDC_HISTORY_RECORD_TIME);
    char text[32] = "";
    SendMessageA(times, CB_GETLBTEXT, SendMessageA(times, CB_GETCURSEL, 0, 0),
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
  static void Shot(HWND window, const char* name) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
    SaveWindowShot(window, name);
  }
  // Answers the next message box with OK and keeps what it said.
  static ModalDialogDriver Acknowledge(std::string* said) {
    // The text is read before OK is posted, while the box still exists. The driver keeps only the
    // pointer, so the string must outlive it.
    return ModalDialogDriver([said](HWND box) {
      *said = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
  }
  // Details of the entry selected in the pane. A list row is used as the index into the loaded
  // records, so this also checks that both have the same order. With no selection the row is -1
  // and the result is "(none)".
  static std::string PaneRowDetails() {
    int count = 0;
    const HistoryRecord* records = GetLoadedHistory(&count);
    const LRESULT row = SendMessageA(GetHistoryListWindow(), LB_GETCURSEL, 0, 0);
    return row >= 0 && row < count ? records[row].details : "(none)";
  }

  AddressHost host_;
  AddressRecord contact_{};
  int logged_ = 0;
};

// Follows a new entry from its defaults to the record handed back. Choosing a file fills in the
// empty type with "Attachment", which in turn enables OK, and moves the focus to the details.
TEST_F(HistoryDialogsTest, ANewEntryStartsNowOnAFiveMinuteStepAndAChosenFileMakesItAnAttachment) {
  SetClockOverride(SevenPastTwo);
  TestFolder files("history attachment");
  const std::string offer = files.File("offer.txt");
  ASSERT_TRUE(WriteWholeFile(offer, "offer"));
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  char today[32];
  FormatShortDate(today, sizeof today, day, month, year);
  ModalDialogDriver driver([&](HWND dialog) {
    // One item for each five-minute step of a day: 24 hours times 12 steps is 288.
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_HISTORY_RECORD_TIME, CB_GETCOUNT, 0, 0), 288);
    EXPECT_EQ(SelectedTime(dialog), "02:05 pm");
    EXPECT_EQ(Text(dialog, IDC_HISTORY_RECORD_DATE), today);
    EXPECT_EQ(Text(dialog, IDC_HISTORY_RECORD_TYPE), "");
    EXPECT_FALSE(Enabled(dialog, IDOK)) << "no type yet";
    EXPECT_FALSE(Enabled(dialog, IDC_HISTORY_RECORD_OPEN)) << "no file yet";
    EXPECT_GT(SendDlgItemMessageA(dialog, IDC_HISTORY_RECORD_TYPE, CB_GETCOUNT, 0, 0), 40);
    {
      // A second driver for the file dialog, which opens while the outer lambda is still running.
      // Its block ends once the button's handler has returned, so it cannot catch a later dialog.
      ModalDialogDriver chooser([&](HWND opener) {
        // The name field is the combo box cmb13 of explorer-style dialogs, else the edit edt1.
        HWND field = GetDlgItem(opener, 0x47C);
        if (!field || !IsWindowVisible(field)) field = GetDlgItem(opener, 0x480);
        SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(offer.c_str()));
        PressDialogButton(opener, IDOK);
      });
      Press(dialog, IDC_HISTORY_RECORD_SELECT);
    }
    // Compared without regard to case, since the file dialog may return the path in another case
    // than it was typed.
    EXPECT_EQ(lstrcmpiA(Text(dialog, IDC_HISTORY_RECORD_ATTACHMENT).c_str(), offer.c_str()), 0);
    EXPECT_EQ(Text(dialog, IDC_HISTORY_RECORD_TYPE), "Attachment");
    EXPECT_TRUE(Enabled(dialog, IDOK));
    EXPECT_TRUE(Enabled(dialog, IDC_HISTORY_RECORD_OPEN));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_HISTORY_RECORD_DETAILS));
    Type(dialog, IDC_HISTORY_RECORD_DETAILS, "The offer as sent");
    Shot(dialog, "history_record");
    PressDialogButton(dialog, IDOK);
  });
  HistoryRecord entry{};
  // An arbitrary id set by the caller, to show that the dialog fills in the other fields and
  // leaves this one alone.
  entry.uniqueId = 77;
  ASSERT_EQ(ShowHistoryRecordDialog(host_.frame, &entry, kHistoryRecordNew, nullptr, nullptr), 1);
  EXPECT_STREQ(entry.type, "Attachment");
  EXPECT_STREQ(entry.details, "The offer as sent");
  EXPECT_EQ(lstrcmpiA(entry.attachment, offer.c_str()), 0);
  // The time comes back on a 12-hour clock: 14:05 is hour 2, minute 5 and half 2 for the
  // afternoon.
  EXPECT_EQ(entry.hour, 2);
  EXPECT_EQ(entry.minute, 5);
  EXPECT_EQ(entry.halfOfDay, 2);
  EXPECT_EQ(entry.day, day);
  EXPECT_EQ(entry.uniqueId, 77) << "the caller's id stays";
}

TEST_F(HistoryDialogsTest, TheTwoHundredthTypeIsAddedThenTheLimitIsShown) {
  // Starts two short of the limit: 197 numbered names and "Note" make 198, leaving room for
  // exactly the two additions below.
  std::vector<std::string> names;
  for (int i = 1; i <= 197; ++i) names.push_back("Type " + std::to_string(i));
  names.push_back("Note");
  std::vector<HistoryTypeSlot> table(kHistoryTypeCount);
  MakeHistoryTypeTable(names, table.data());
  ASSERT_EQ(WriteHistoryTypes(table.data()), 1);
  // Presses New and answers the dialog asking for the name. The inner driver is made first because
  // Press returns only after that dialog has closed.
  auto addType = [](HWND dialog, const char* name) {
    ModalDialogDriver newType([name](HWND named) {
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(named, IDOK))) << "no name yet";
      Type(named, IDC_HISTORY_TYPE_NAME, name);
      Shot(named, "history_type_new");
      PressDialogButton(named, IDOK);
    });
    Press(dialog, IDC_HISTORY_TYPES_NEW);
  };
  std::string limit;
  ModalDialogDriver driver([&](HWND dialog) {
    EXPECT_EQ(Lines(dialog, IDC_HISTORY_TYPES_LIST).size(), 198u);
    EXPECT_FALSE(Enabled(dialog, IDOK));
    EXPECT_FALSE(Enabled(dialog, IDC_HISTORY_TYPES_DELETE));
    // The name dialog closes as usual, but the list stays at 198 because this exact name is
    // already there.
    addType(dialog, "Note");  // the same name: refused
    EXPECT_EQ(Lines(dialog, IDC_HISTORY_TYPES_LIST).size(), 198u);
    addType(dialog, "note");  // another case is another type
    addType(dialog, "Site visit");
    EXPECT_EQ(Lines(dialog, IDC_HISTORY_TYPES_LIST).size(), 200u);
    // The added type is appended and selected: the 200th is at index 199.
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_HISTORY_TYPES_LIST, LB_GETCURSEL, 0, 0), 199);
    EXPECT_TRUE(Enabled(dialog, IDOK));
    {
      // At the limit New raises a message box in place of the name dialog, so the driver here
      // answers a box and keeps its text.
      ModalDialogDriver box = Acknowledge(&limit);
      Press(dialog, IDC_HISTORY_TYPES_NEW);
    }
    EXPECT_EQ(Lines(dialog, IDC_HISTORY_TYPES_LIST).size(), 200u);
    {
      // Deleting asks first. After Yes 199 types remain and the selection moves up to index 198,
      // "note", which OK then returns as the chosen type.
      ModalDialogDriver yes([](HWND box) { PressDialogButton(box, IDYES); });
      Press(dialog, IDC_HISTORY_TYPES_DELETE);  // "Site visit"; "note" above it is selected
    }
    Shot(dialog, "history_types");
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_EQ(ShowHistoryTypesDialog(host_.frame), IDOK);
  EXPECT_NE(limit.find("Maximum number of types is 200."), std::string::npos) << limit;
  EXPECT_STREQ(GetChosenHistoryType(), "note");
  // Read back from the store to show that the changes were saved, with both spellings kept as
  // separate types in the order they were added.
  HistoryTypeSlot saved[kHistoryTypeCount];
  ASSERT_EQ(ReadHistoryTypes(saved), 199);
  EXPECT_STREQ(saved[197].name, "Note");
  EXPECT_STREQ(saved[198].name, "note");
}

// The search is started from the pane, which selects the chosen result and then posts its own Edit
// command, so the record dialog opens only when messages are pumped.
TEST_F(HistoryDialogsTest, AnEmptySearchIsRefusedAndAChosenResultIsOpenedFromThePane) {
  ShowContact();
  std::string refusal;
  std::vector<std::string> found;
  ModalDialogDriver driver([&](HWND dialog) {
    {
      // The field is still empty, so OK brings up a message box and the search dialog stays open
      // for the next step.
      ModalDialogDriver box = Acknowledge(&refusal);
      Press(dialog, IDOK);
    }
    // Capitals find the lower-case "check-up", so matching ignores case. Only the first of the
    // three entries contains the word.
    Type(dialog, IDC_HISTORY_FIND_TEXT, "CHECK");
    EXPECT_TRUE(Enabled(dialog, IDOK));
    Press(dialog, IDOK);
    found = Lines(dialog, IDC_HISTORY_FIND_LIST);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_HISTORY_FIND_DONE)));
    EXPECT_FALSE(Enabled(dialog, IDC_HISTORY_FIND_EDIT));
    SendDlgItemMessageA(dialog, IDC_HISTORY_FIND_LIST, LB_SETCURSEL, 0, 0);
    Notify(dialog, IDC_HISTORY_FIND_LIST, LBN_SELCHANGE);
    EXPECT_TRUE(Enabled(dialog, IDC_HISTORY_FIND_EDIT));
    Shot(dialog, "history_search");
    PressDialogButton(dialog, IDC_HISTORY_FIND_EDIT);
  });
  SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDC_HISTORY_SEARCH, 0);
  EXPECT_NE(refusal.find("You cannot search if the field is empty."), std::string::npos) << refusal;
  EXPECT_EQ(found, std::vector<std::string>{"[04/10/2003 - 10:00 am]  Call completed, Moved the "
                                            "check-up"});
  EXPECT_EQ(PaneRowDetails(), "Moved the check-up");
  std::string edited;
  // Created after the search has returned but before any message is pumped: the posted Edit is
  // still waiting, and this driver must be ready when it opens the dialog.
  ModalDialogDriver edit([&](HWND dialog) {
    edited = Text(dialog, IDC_HISTORY_RECORD_DETAILS);
    PressDialogButton(dialog, IDCANCEL);
  });
  PumpMessagesUntil([&] { return edit.handled(); }, 5000);  // the pane posted its Edit
  EXPECT_EQ(edited, "Moved the check-up");
}

// Each change reloads the list, which could lose the selection. The checks therefore look at the
// selected row after the store and finally at the stored entries themselves.
TEST_F(HistoryDialogsTest, ThePaneStoresANewAndAnEditedEntryAndSelectsItAfterTheReload) {
  ShowContact();
  ASSERT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCOUNT, 0, 0), 3);
  {
    ModalDialogDriver driver([](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_TYPE, "Sales call");
      // The type is set by program, so the notification of typed text is sent by hand; OK depends
      // on there being a type.
      Notify(dialog, IDC_HISTORY_RECORD_TYPE, CBN_EDITCHANGE);
      Type(dialog, IDC_HISTORY_RECORD_DETAILS, "Signed the order");
      PressDialogButton(dialog, IDOK);
    });
    SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDC_HISTORY_NEW, 0);
  }
  ASSERT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(PaneRowDetails(), "Signed the order");
  EXPECT_TRUE(IsHistoryButtonEnabled(IDC_HISTORY_EDIT));
  // Row 1 is "Sent the forms". LB_SETCURSEL tells the pane nothing, so the Edit command below has
  // to read the row from the list itself.
  SendMessageA(GetHistoryListWindow(), LB_SETCURSEL, 1, 0);
  std::string shownTime;
  {
    ModalDialogDriver driver([&](HWND dialog) {
      shownTime = SelectedTime(dialog);
      Type(dialog, IDC_HISTORY_RECORD_DETAILS, "Sent the signed forms");
      PressDialogButton(dialog, IDOK);
    });
    SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDC_HISTORY_EDIT, 0);
  }
  EXPECT_EQ(shownTime, "10:00 am");
  ASSERT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(PaneRowDetails(), "Sent the signed forms");
  // Loads the entries again so that the comparison is with stored data and not with what the pane
  // had in memory. The edited entry keeps its second place and the new one comes last.
  LoadAddressHistory(contact_.uniqueId);  // what the file holds
  int count = 0;
  const HistoryRecord* records = GetLoadedHistory(&count);
  std::vector<std::string> details;
  for (int i = 0; i < count; ++i) details.emplace_back(records[i].details);
  EXPECT_EQ(details, (std::vector<std::string>{"Moved the check-up", "Sent the signed forms",
                                               "Kick-off", "Signed the order"}));
}

// Neither file has to exist, because the hook records the target instead of opening it. The two
// entries follow the fixture's three, so the document is row 3 and the program row 4.
TEST_F(HistoryDialogsTest, AnAttachedProgramIsOpenedOnlyAfterTheUserSaidSo) {
  Log("Attachment", "The offer", "c:\\files\\offer.txt");
  Log("Attachment", "The tool", "c:\\files\\setup.exe");
  ScopedHooks opened(ShellOpenHooks{RecordOpen});
  // The list is a global and SetUp does not empty it, so the test does so before it counts on the
  // contents.
  g_opened.clear();
  ShowContact();
  // Opens the attachment of a row and tells whether a question was asked. SendMessage returns
  // after the box is closed, so handled() is final by then; if no box came up, the answer goes
  // unused.
  auto open = [](int row, int answer) {
    SendMessageA(GetHistoryListWindow(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    ModalDialogDriver question([answer](HWND box) {
      Shot(box, "history_open_program");
      PressDialogButton(box, answer);
    });
    SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDM_HISTORY_OPEN, 0);
    return question.handled();
  };
  EXPECT_TRUE(open(4, IDNO)) << "a program is asked about";
  EXPECT_TRUE(g_opened.empty());
  EXPECT_TRUE(open(4, IDYES));
  EXPECT_FALSE(open(3, IDNO)) << "a document opens without a question";
  EXPECT_FALSE(open(0, IDNO)) << "nothing attached";
  // One entry for each permitted open, in call order: the program once, for the Yes and not for
  // the No, then the document.
  EXPECT_EQ(g_opened, (std::vector<std::string>{"c:\\files\\setup.exe", "c:\\files\\offer.txt"}));
}

// The progress window is modeless, so no driver is needed: the call with 0 of 4 shows it, later
// calls update it, and the ended value destroys it.
TEST_F(HistoryDialogsTest, CompactionShowsItsProgressWindowUntilTheCopyEnds) {
  host_.OpenWindow();
  ShowHistoryCompactProgress(0, 4);
  // The window is not handed out, so it is looked up by its title and by #32770, the class name
  // Windows gives to dialog boxes.
  HWND window = FindWindowA("#32770", "Compact History file...");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  for (int done = 1; done <= 3; ++done) ShowHistoryCompactProgress(done, 4);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
  SaveWindowShot(window, "history_compact");
  ShowHistoryCompactProgress(kHistoryCompactEnded, 4);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
