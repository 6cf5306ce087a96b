// The "Mail Merge" wizard over a database in a temporary folder: which pages show for which
// choices, the checks that keep a page, the recipient list with its marks, and what Finish
// saves and hands to the sending.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/address_list.h"
#include "address/address_records.h"
#include "exchange/mail_merge_run.h"
#include "exchange/mail_merge_settings.h"
#include "exchange/print_data.h"
#include "exchange/tests/ui/dialog_steps.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/mail_merge_ids.h"
#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/mail_merge_sending_ids.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/command_ids.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Drives a modal wizard from inside the test thread: a lambda is armed in a ModalDialogDriver, the
// wizard call then holds the test, and the lambda presses the sheet's buttons and reads its
// controls meanwhile. Checks on pages therefore sit inside the lambdas, while checks on saved
// files and the started run follow once the wizard has returned. The small helpers set a control
// and then tell the page about it, because setting a control from code does not by itself make the
// page react. The fixture seeds contacts and stored settings that the tests rely on by value and
// position. The page handle has to be fetched again after a page change, since each page is a
// window of its own.
struct Contact {
  const char* name;
  const char* homeMail;
  const char* workMail;
};
// Contacts as in "Example": most with a work address, some without any.
const Contact kContacts[] = {
    {"Adams, Ruth", "", "ruth.adams@brightline.example"},
    {"Baker, John", "john.baker@mail.example", "j.baker@harborfreight.example"},
    {"Carter, Claire", "claire.carter@mail.example", ""},
    {"Patel, Anita", "", "anita@riversidedental.example"},
    {"Evans, Sarah", "", ""},
    {"Fisher, Paul", "", "paul@fisherbooks.example"},
};

// Goes from the page's window to its index in the sheet and from there to its resource id, which
// can be compared with the IDD_ constants. The id is used because it names the same page whichever
// pages the sheet shows.
int PageId(HWND sheet) {
  HWND page = CurrentSheetPage(sheet);
  int index = PropSheet_HwndToIndex(sheet, page);
  return static_cast<int>(PropSheet_IndexToId(sheet, index));
}

// IsWindowVisible also looks at the parents, so a control on a page that is not showing reads as
// hidden. Pass the current page.
bool Visible(HWND page, int id) {
  return IsWindowVisible(GetDlgItem(page, id)) != FALSE;
}

// Unlike visibility, this reads the control's own state alone; a disabled parent does not change
// the answer.
bool Enabled(HWND page, int id) {
  return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

// A screenshot once the sheet has painted what the test changed.
// A click on a page's button as the page sees it; a check box is ticked first.
void Click(HWND page, int id, bool tick = false) {
  // CheckDlgButton sets the mark without notifying the page, so it has to come before the click
  // for the page to find the box ticked when it handles the click.
  if (tick) CheckDlgButton(page, id, BST_CHECKED);
  ClickButton(page, id);
}

// The range given to CheckRadioButton is the one button, so this call marks it and clears none of
// its neighbours. The press then lets the page respond to the choice, and pumping to idle lets
// what the page posted take effect before the test reads it.
void Choose(HWND page, int radio) {
  CheckRadioButton(page, radio, radio, radio);
  PressDialogButton(page, radio);
  PumpMessagesUntilIdle();
}

void SelectEntry(HWND page, int combo, int index) {
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // CB_SETCURSEL does not make the combo send CBN_SELCHANGE, so the notification is sent by hand,
  // with the combo's handle in lParam as a real one carries it. Without it the page would not
  // learn of the new entry.
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(page, combo)));
}

// Builds a fresh set of folders, contacts and settings for each test; gtest makes a new fixture
// object every time, so records_ starts empty.
class MailMergeWizardTest : public SectionWindowTest {
 protected:
  MailMergeWizardTest() : SectionWindowTest("mail-merge-ui", kSectionAddressBook) {}
  void SetUp() override {
    SectionWindowTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure is
    // checked here before anything is built on it.
    if (HasFatalFailure()) return;
    program_ = folder_.File("program");
    CreateFolder(program_);
    SetProgramFolder(program_);
    // A mail kit that sends nothing, for Finish's connection check and the run it starts.
    ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "mail_kit_recorder.dll"),
                               JoinPath(program_, "Re_mailp.dll")));
    SetUserSettingsFile(folder_.File("user.mli"));
    AddressGroup group;
    ASSERT_TRUE(FindAddressGroupByName("", &group));
    for (const Contact& c : kContacts) {
      AddressRecord record{};
      InitSyncStamp(&record.stamp);
      // The group number kept in a record is one above the id the lookup returns: id 0 becomes 1.
      // The insert below is given the same number.
      record.group = static_cast<std::uint8_t>(group.id + 1);
      // Fields go by index: 1 takes the name, 7 the home address and 19 the work address. The size
      // limit cuts a longer text and keeps it terminated.
      std::snprintf(record.fields[1], kAddressFieldSize, "%s", c.name);
      std::snprintf(record.fields[7], kAddressFieldSize, "%s", c.homeMail);
      std::snprintf(record.fields[19], kAddressFieldSize, "%s", c.workMail);
      ASSERT_EQ(InsertAddressIntoGroup(&record, record.group), 1);
      // Kept after the insert, so the copy holds whatever the insert set in the record. The order
      // follows kContacts, and tests pick by position: records_[3] is "Patel, Anita".
      records_.push_back(record);
    }
    // With these sender values stored, a test can pass the sender page with a plain Next; a test
    // that wants a complaint empties boxes itself. Other settings keep their defaults.
    MailMergeSettings stored;
    std::strcpy(stored.sender.name, "Mary Hill");
    std::strcpy(stored.sender.company, "Meadow Stationers");
    std::strcpy(stored.sender.email, "mary@meadow.example");
    std::strcpy(stored.sender.phone, "01632 960 100");
    std::strcpy(stored.sender.address, "1 Mill Lane\r\nLeeds");
    std::strcpy(stored.smtpServer, "smtp.meadow.example");
    // With all records stored, Next on the first page goes straight to the sender page. Tests that
    // need another start choose it on the page or call StoreRecordsChoice before Run.
    stored.recordsChoice = kMergeAllRecords;
    ASSERT_TRUE(SaveMailMergeSettings(stored, GetUserSettingsFile(), GetUsersIniPath()));
  }
  void TearDown() override {
    // Finish leaves the sending window open after the wizard has returned, so it is closed here,
    // before the folders and data beneath it go. The wait gives its OK button time to appear
    // before the command is sent.
    if (HWND sending = GetMailMergeSendingWindow()) {
      PumpMessagesUntil([&] { return IsWindowVisible(GetDlgItem(sending, IDC_MM_SEND_OK)); }, 5000);
      SendMessageA(sending, WM_COMMAND, IDC_MM_SEND_OK, 0);
    }
    SetProgramFolder("");
    SectionWindowTest::TearDown();
  }
  // Runs the wizard and drives its sheet; the wizard's result.
  int Run(const std::function<void(HWND sheet)>& drive) {
    // Must exist before the wizard is started, because that call does not return until the sheet
    // closes. Each drive therefore ends with Finish or Cancel.
    ModalDialogDriver driver(
        [&](HWND sheet) {
          // Lets the sheet work through its opening messages before the drive reads or presses
          // anything.
          PumpMessagesUntilIdle();
          drive(sheet);
        },
        30000);
    return RunMailMergeWizard(frame_);
  }
  void StoreRecordsChoice(int choice) {
    MailMergeSettings stored;
    // Loads before changing, so the sender and server values from SetUp survive the save, which
    // writes the whole structure.
    LoadMailMergeSettings(&stored, GetUserSettingsFile(), GetUsersIniPath());
    stored.recordsChoice = choice;
    ASSERT_TRUE(SaveMailMergeSettings(stored, GetUserSettingsFile(), GetUsersIniPath()));
  }
  // Waits for page 8's list, which the page empties as it shows and fills on a timer: it holds
  // names, or the line saying there are none shows.
  void WaitForRecipients(HWND sheet) {
    PumpMessagesUntil(
        [&] {
          // The page is looked up on every poll, as the sheet may still be changing pages. The id
          // test comes first, so the list is asked for its count only on the summary page.
          HWND page = CurrentSheetPage(sheet);
          return PageId(sheet) == IDD_MM_SUMMARY &&
                 (SendDlgItemMessageA(page, IDC_MM_RECIPIENTS, LB_GETCOUNT, 0, 0) > 0 ||
                  IsWindowVisible(GetDlgItem(page, IDC_MM_NO_RECIPIENTS)));
        },
        5000);
    // Confirms the page only; what the list holds is left for the caller to check.
    ASSERT_EQ(PageId(sheet), IDD_MM_SUMMARY);
  }
  std::string program_;
  std::vector<AddressRecord> records_;
};

// Takes the longest route for e-mail: records, lookup, sender, send by, server, message, summary.
// On the way it provokes refusals and then puts each one right, so the same sheet can go on to
// Finish.
TEST_F(MailMergeWizardTest, EmailThroughInternetMailShowsEveryPageAndFinishes) {
  int result = Run([&](HWND sheet) {
    HWND page = CurrentSheetPage(sheet);
    EXPECT_FALSE(Enabled(page, IDC_MM_CURRENT_RECORD)) << "no contact selected";
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_MM_ALL_RECORDS), static_cast<UINT>(BST_CHECKED));
    Choose(page, IDC_MM_CREATE_LOOKUP);
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_LOOKUP);
    page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_SEARCH_FOR);
    SetDlgItemTextA(page, IDC_MM_SEARCH_TEXT, "");
    {
      std::string told;
      // The message box is modal, so the press of Next does not return until the box is answered;
      // the driver has to be waiting beforehand. The inner block ends its life before the next
      // press, which should meet no box.
      ModalDialogDriver box([&](HWND b) {
        told = DescribeDialog(b);
        PressDialogButton(b, IDOK);
      });
      PressSheetButton(sheet, PSBTN_NEXT);
      EXPECT_NE(told.find("Enter Data for search."), std::string::npos) << told;
      EXPECT_EQ(PageId(sheet), IDD_MM_LOOKUP);
    }
    // All six contacts are expected later, which needs a match anywhere in the text and without
    // regard to case: "Baker, John" holds just a small a, in its middle.
    SetDlgItemTextA(page, IDC_MM_SEARCH_TEXT, "A");
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_SENDER);
    page = CurrentSheetPage(sheet);
    EXPECT_EQ(DialogItemText(page, IDC_MM_MY_NAME), "Mary Hill");
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_SEND_BY);
    page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_BY_EMAIL);
    EXPECT_FALSE(Visible(page, IDC_MM_MAPI_WARNING));
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_SERVER) << "Internet Mail asks for its server";
    page = CurrentSheetPage(sheet);
    EXPECT_EQ(DialogItemText(page, IDC_MM_SMTP), "smtp.meadow.example");
    EXPECT_FALSE(Enabled(page, IDC_MM_POP3));
    Click(page, IDC_MM_AUTHENTICATION, true);
    EXPECT_TRUE(Enabled(page, IDC_MM_POP3));
    SetDlgItemTextA(page, IDC_MM_POP3, "pop.meadow.example");
    SetDlgItemTextA(page, IDC_MM_USER, "mary");
    SetDlgItemTextA(page, IDC_MM_PASSWORD, "Pass-word-1");
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_MESSAGE) << "page 6 is for letters only";
    page = CurrentSheetPage(sheet);
    EXPECT_EQ(DialogItemText(page, IDC_MM_TEMPLATE_NAME), "Default.txt");
    EXPECT_EQ(DialogItemText(page, IDC_MM_MESSAGE).rfind("Dear <<First_Name>> <<Last_Name>>", 0),
              0u);
    SetDlgItemTextA(page, IDC_MM_SUBJECT, "Welcome to Meadow");
    // An empty selection at position 0 puts the caret before "Dear", so the field is inserted
    // there and replaces nothing.
    SendDlgItemMessageA(page, IDC_MM_MESSAGE, EM_SETSEL, 0, 0);
    SelectEntry(page, IDC_MM_INSERT_FIELD, 1);
    EXPECT_EQ(DialogItemText(page, IDC_MM_MESSAGE).rfind("<<First_Name>>Dear", 0), 0u);
    {
      // Next on a message whose text has changed raises a question, answered here with Yes. The
      // tests that alter only the subject press Next without needing this.
      ModalDialogDriver keep([&](HWND b) { PressDialogButton(b, IDYES); });
      PressSheetButton(sheet, PSBTN_NEXT);
    }
    WaitForRecipients(sheet);
    page = CurrentSheetPage(sheet);
    HWND list = GetDlgItem(page, IDC_MM_RECIPIENTS);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 6) << "every name holds an a";
    // The four are Adams, Baker, Patel and Fisher, who have a work address. Carter, with a home
    // address alone, counts as unavailable along with Evans, who has none.
    EXPECT_EQ(DialogItemText(page, IDC_MM_COUNTS),
              " 4 for sending, 0 deselected, 2 unavailable e-mail");
    EXPECT_EQ(DialogItemText(page, IDC_MM_SYSTEM_PROGRAM), "Internet Mail");
    Click(page, IDC_MM_DESELECT_ALL);
    EXPECT_FALSE(Enabled(page, IDC_MM_DESELECT_ALL));
    // Finish belongs to the sheet, not to the page, so it is looked up there. The streamed states
    // only add detail to the message if the check fails.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheet, 0x3025)))
        << "Finish needs a recipient" << IsWindowVisible(GetDlgItem(sheet, 0x3025))
        << IsWindowVisible(GetDlgItem(sheet, 0x3024)) << IsWindowEnabled(GetDlgItem(sheet, 0x3024));
    // Selecting all brings back four and not six: contacts without a usable address stay out of
    // the selection.
    Click(page, IDC_MM_SELECT_ALL);
    EXPECT_EQ(DialogItemText(page, IDC_MM_COUNTS),
              " 4 for sending, 0 deselected, 2 unavailable e-mail");
    // History is ticked while its type is still empty, so the first Finish must be refused and
    // leave the sheet open. Filling in the type lets the second one through.
    Click(page, IDC_MM_CREATE_HISTORY, true);
    {
      std::string told;
      ModalDialogDriver box([&](HWND b) {
        told = DescribeDialog(b);
        PressDialogButton(b, IDOK);
      });
      PressSheetButton(sheet, PSBTN_FINISH);
      EXPECT_NE(told.find("Enter History Type"), std::string::npos) << told;
    }
    SetDlgItemTextA(page, IDC_MM_HISTORY_TYPE, "Mailing");
    PressSheetButton(sheet, PSBTN_FINISH);
  });
  EXPECT_GT(result, 0);
  MailMergeRun& run = TheMailMergeRun();
  ASSERT_EQ(run.recipients.size(), 6u);
  int selected = 0;
  // The run keeps all six recipients, the unavailable ones too, and marks those to send to. Adding
  // up the marks counts them, as long as a mark is 0 or 1.
  for (const MailMergeRecipient& r : run.recipients) selected += r.item.selected;
  EXPECT_EQ(selected, 4);
  EXPECT_STREQ(run.settings.subject, "Welcome to Meadow");
  EXPECT_EQ(run.settings.createHistory, 1);
  std::string users = ReadWholeFile(GetUsersIniPath());
  // The password goes to the users file in protected form. The next check makes sure the typed
  // text appears nowhere in that file.
  EXPECT_NE(users.find("mg._5_szUserPassword=protected:"), std::string::npos) << users;
  EXPECT_EQ(users.find("Pass-word-1"), std::string::npos);
  // The section name must keep the spelling used in the stored file. The fallback of 0 differs
  // from 12, so a missing key fails the check too.
  EXPECT_EQ(ReadProfileInt(GetUserSettingsFile(), "MailMarge", "mg._4_MM_Case", 0), 12);
  EXPECT_EQ(MailMergeRecipients(), nullptr) << "the wizard drops its selection";
  EXPECT_NE(GetMailMergeSendingWindow(), nullptr) << "Finish starts the sending";
  EXPECT_EQ(IsMailMergeSending(), 1);
}

// Tries three ways of sending in one sheet by going Back and choosing again, which shows that the
// route is worked out anew from the current choice and not fixed by the first one.
TEST_F(MailMergeWizardTest, TheMergeKindDecidesWhichPagesShow) {
  Run([&](HWND sheet) {
    PressSheetButton(sheet, PSBTN_NEXT);  // all records: no lookup page
    ASSERT_EQ(PageId(sheet), IDD_MM_SENDER);
    PressSheetButton(sheet, PSBTN_NEXT);
    HWND page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_BY_EMAIL);
    // Entry 1 is the default mail client, which brings up the two warnings; entry 0 is Internet
    // Mail, which leads to the server page instead.
    SelectEntry(page, IDC_MM_MAIL_SYSTEM, 1);
    EXPECT_TRUE(Visible(page, IDC_MM_MAPI_WARNING));
    EXPECT_TRUE(Visible(page, IDC_MM_MAPI_WARNING_2));
    PressSheetButton(sheet, PSBTN_NEXT);
    EXPECT_EQ(PageId(sheet), IDD_MM_MESSAGE) << "the default client needs no server page";
    PressSheetButton(sheet, PSBTN_BACK);
    ASSERT_EQ(PageId(sheet), IDD_MM_SEND_BY);
    page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_BY_PROCESSOR);
    SelectEntry(page, IDC_MM_PROCESSOR, 1);
    EXPECT_FALSE(Visible(page, IDC_MM_MAPI_WARNING));
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_WORD_TEMPLATE);
    EXPECT_EQ(FileNameOfPath(DialogItemText(CurrentSheetPage(sheet), IDC_MM_TEMPLATE_PATH)),
              "Default.frm");
    {
      std::string told;
      ModalDialogDriver box([&](HWND b) {
        told = DescribeDialog(b);
        PressDialogButton(b, IDOK);
      });
      PressSheetButton(sheet, PSBTN_NEXT);
      EXPECT_NE(told.find("not valid"), std::string::npos) << "no such template yet: " << told;
    }
    std::string path = DialogItemText(CurrentSheetPage(sheet), IDC_MM_TEMPLATE_PATH);
    // An empty file at the shown path is enough for Next to accept the template. The handle is
    // closed at once, so the file is not held open while the page looks at it.
    FileHandle file = CreateNewFile(path);
    CloseFile(file);
    PressSheetButton(sheet, PSBTN_NEXT);
    WaitForRecipients(sheet);
    HWND summary = CurrentSheetPage(sheet);
    // Letters need no e-mail address, so Evans and Carter count as well, and the text has no part
    // for unavailable addresses.
    EXPECT_EQ(DialogItemText(summary, IDC_MM_COUNTS), " 6 for sending, 0 deselected");
    EXPECT_EQ(DialogItemText(summary, IDC_MM_SYSTEM_PROGRAM), "Word Perfect");
    EXPECT_EQ(DialogItemText(summary, IDC_MM_SYSTEM_TEMPLATE), "Default.frm");
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
  // 17 is the value left by the save in SetUp. The drive chose another processor before Cancel, so
  // a save on Cancel would show here.
  EXPECT_EQ(ReadProfileInt(GetUserSettingsFile(), "MailMarge", "mg._4_Text_Sys", 0), 17)
      << "Cancel saves nothing";
}

TEST_F(MailMergeWizardTest, TheSenderPageNamesEveryEmptyBoxAtOnce) {
  Run([&](HWND sheet) {
    PressSheetButton(sheet, PSBTN_NEXT);
    ASSERT_EQ(PageId(sheet), IDD_MM_SENDER);
    HWND page = CurrentSheetPage(sheet);
    for (int id : {IDC_MM_MY_NAME, IDC_MM_MY_COMPANY, IDC_MM_MY_PHONE})
      SetDlgItemTextA(page, id, "");
    // Each box shown adds an entry, so the size tells one joint message from a series of separate
    // ones.
    std::vector<std::string> told;
    {
      ModalDialogDriver box([&](HWND b) {
        told.push_back(DescribeDialog(b));
        PressDialogButton(b, IDOK);
      });
      PressSheetButton(sheet, PSBTN_NEXT);
    }
    EXPECT_EQ(PageId(sheet), IDD_MM_SENDER);
    ASSERT_EQ(told.size(), 1u) << "one message";
    for (const char* text : {"Enter Name.", "Enter Company.", "Enter Phone."})
      EXPECT_NE(told[0].find(text), std::string::npos) << told[0];
    // The e-mail box was left filled, so its line must be missing: the message lists the empty
    // boxes, not a fixed set.
    EXPECT_EQ(told[0].find("Enter E-mail."), std::string::npos) << told[0];
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
}

TEST_F(MailMergeWizardTest, TheCurrentRecordChoiceListsTheSelectedContact) {
  // The contact has to be selected before the wizard starts, since the first page is expected to
  // offer the current record as soon as it opens.
  ASSERT_EQ(SelectAddressInList(records_[3]), 1);
  StoreRecordsChoice(kMergeCurrentRecord);
  Run([&](HWND sheet) {
    HWND page = CurrentSheetPage(sheet);
    EXPECT_TRUE(Enabled(page, IDC_MM_CURRENT_RECORD));
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_MM_CURRENT_RECORD), static_cast<UINT>(BST_CHECKED));
    // Two presses reach the send-by page, because a single current record skips the lookup page.
    PressSheetButton(sheet, PSBTN_NEXT);
    PressSheetButton(sheet, PSBTN_NEXT);
    Choose(CurrentSheetPage(sheet), IDC_MM_BY_EMAIL);
    SelectEntry(CurrentSheetPage(sheet), IDC_MM_MAIL_SYSTEM, 1);
    PressSheetButton(sheet, PSBTN_NEXT);
    SetDlgItemTextA(CurrentSheetPage(sheet), IDC_MM_SUBJECT, "Hello");
    PressSheetButton(sheet, PSBTN_NEXT);
    WaitForRecipients(sheet);
    HWND list = GetDlgItem(CurrentSheetPage(sheet), IDC_MM_RECIPIENTS);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    // LB_GETTEXT is given no buffer size, so the buffer must hold the whole entry and its
    // terminator; "Patel, Anita" needs 13 bytes.
    char name[64] = {};
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, "Patel, Anita");
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
}

// Stores the same choice as the test before but selects no contact, so the difference in what the
// first page marks comes from the selection alone.
TEST_F(MailMergeWizardTest, NoSelectedContactTurnsAStoredCurrentRecordIntoALookup) {
  StoreRecordsChoice(kMergeCurrentRecord);
  Run([&](HWND sheet) {
    HWND page = CurrentSheetPage(sheet);
    EXPECT_FALSE(Enabled(page, IDC_MM_CURRENT_RECORD));
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_MM_CREATE_LOOKUP), static_cast<UINT>(BST_CHECKED));
    PressSheetButton(sheet, PSBTN_NEXT);
    EXPECT_EQ(PageId(sheet), IDD_MM_LOOKUP);
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
}

TEST_F(MailMergeWizardTest, TheAddressWindowOpensItWithItsCommand) {
  HWND window = OpenWindow();
  std::string caption;
  ModalDialogDriver driver([&](HWND sheet) {
    char text[64] = {};
    GetWindowTextA(sheet, text, sizeof text);
    // The caption is copied out while the sheet is open, as its window is gone by the time the
    // checks run.
    caption = text;
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
  // SendMessage returns after the command has been handled, wizard included, so the driver above
  // must already be in place.
  SendMessageA(window, WM_COMMAND, IDM_MAIL_MERGE, 0);
  PumpMessagesUntilIdle();
  EXPECT_NE(caption.find("Mail Merge"), std::string::npos) << caption;
}

// Every page over a copy of "Example", as a user sees them, for the screenshots.
TEST_F(MailMergeWizardTest, EveryPageOverTheExampleDatabase) {
  std::string example = folder_.File("example");
  CreateFolder(example);
  // The seeded database is closed before the folder changes and the copy is opened after it.
  // Working on a copy keeps the shipped "Example" unchanged. The settings from SetUp stay in
  // force, so the sender is still Mary Hill.
  CloseAllData();
  ASSERT_TRUE(CopyFolderFiles(JoinPath(TestProgramFolder(), "Example"), example));
  SetDatabaseFolder(example);
  ASSERT_EQ(OpenAllData(), 1);
  int shown = 0;
  Run([&](HWND sheet) {
    HWND page = CurrentSheetPage(sheet);
    PaintedShot(sheet, "mail_merge_1_records");
    Choose(page, IDC_MM_CREATE_LOOKUP);
    PressSheetButton(sheet, PSBTN_NEXT);
    page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_ONE_FIELD);
    SelectEntry(page, IDC_MM_LOOKUP_FIELD, 3);
    SetDlgItemTextA(page, IDC_MM_SEARCH_TEXT, "Bristol");
    PaintedShot(sheet, "mail_merge_2_lookup");
    PressSheetButton(sheet, PSBTN_NEXT);
    PaintedShot(sheet, "mail_merge_3_sender");
    PressSheetButton(sheet, PSBTN_NEXT);
    page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_BY_EMAIL);
    SelectEntry(page, IDC_MM_MAIL_SYSTEM, 1);
    PaintedShot(sheet, "mail_merge_4_send_by_mapi");
    // The template page and the server page belong to different ways of sending, so the drive
    // visits one, goes Back and takes the other. The numbers in the picture names follow the
    // pages, which is why 6 is taken before 5.
    Choose(page, IDC_MM_BY_PROCESSOR);
    PressSheetButton(sheet, PSBTN_NEXT);
    PaintedShot(sheet, "mail_merge_6_template");
    PressSheetButton(sheet, PSBTN_BACK);
    page = CurrentSheetPage(sheet);
    Choose(page, IDC_MM_BY_EMAIL);
    SelectEntry(page, IDC_MM_MAIL_SYSTEM, 0);
    PressSheetButton(sheet, PSBTN_NEXT);
    page = CurrentSheetPage(sheet);
    Click(page, IDC_MM_AUTHENTICATION, true);
    SetDlgItemTextA(page, IDC_MM_POP3, "pop.meadow.example");
    SetDlgItemTextA(page, IDC_MM_USER, "mary");
    SetDlgItemTextA(page, IDC_MM_PASSWORD, "Pass-word-1");
    PaintedShot(sheet, "mail_merge_5_server");
    PressSheetButton(sheet, PSBTN_NEXT);
    page = CurrentSheetPage(sheet);
    SetDlgItemTextA(page, IDC_MM_SUBJECT, "Spring price list");
    // The path is put straight into the list box, without going through the page's own way of
    // adding files, so that the picture shows an attachment. Cancel at the end means nothing is
    // sent.
    SendDlgItemMessageA(page, IDC_MM_ATTACHMENTS, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>("C:\\Prices\\spring2003.pdf"));
    PaintedShot(sheet, "mail_merge_7_message");
    PressSheetButton(sheet, PSBTN_NEXT);
    WaitForRecipients(sheet);
    page = CurrentSheetPage(sheet);
    // Read while the sheet is open, since the list goes away with it; the check after Run wants at
    // least three.
    shown = static_cast<int>(SendDlgItemMessageA(page, IDC_MM_RECIPIENTS, LB_GETCOUNT, 0, 0));
    // Highlights the second entry, as positions count from 0, so the picture shows a selected
    // recipient.
    SendDlgItemMessageA(page, IDC_MM_RECIPIENTS, LB_SETCURSEL, 1, 0);
    PaintedShot(sheet, "mail_merge_8_summary");
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
  EXPECT_GT(shown, 2) << "Example has contacts in Bristol";
}

}  // namespace
