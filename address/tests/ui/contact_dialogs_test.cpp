// The dialogs that find and reach contacts, inside the test process over a database of its own:
// the address search (3105), the internet book (3080), "Phone Call" and "Call - Notes".
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "address/address_records.h"
#include "address/internet_book.h"
#include "address/tests/ui/action_recorders.h"
#include "address/tests/ui/address_host.h"
#include "address/ui/address_search_dialog.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_dialog_ids.h"
#include "address/ui/contact_dialogs.h"
#include "address/ui/telephony_request.h"
#include "links/link_operations.h"
#include "platform/system.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/shell_services.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Runs the contact dialogs against a few stored contacts and checks what they list, enable, return
// and store. The fixture inserts the table's contacts in order, so a test names one by its index
// in ids_. A modal call blocks, so a test first creates a ModalDialogDriver whose lambda works the
// controls and ends by closing the dialog; the results are checked once the call returns. Shell
// opens and phone calls go through hooks to recorders that fill g_opened and g_calls. The call
// notes use the number entered in the phone call dialog before them.
MakeCallRequest BindNothing() {
  return nullptr;
}
// The clock for the call note test. 10:37:12 lies inside a five-minute slot, so the rounding down
// to 10:35 shows in the stored times.
LocalDateTime TenThirtySeven() {
  return LocalDateTime{2003, 4, 15, 10, 37, 12, 2};
}

// One row of test data: group goes to InsertAddressIntoGroup, title and name go to text fields 0
// and 1, and field is the index of the further field that receives text.
struct ContactWithField {
  std::uint8_t group;
  const char* title;
  const char* name;
  int field;  // one more field, with its text
  const char* text;
};
// The tests count on these details. Smith holds "smi" in two fields, one of them in capitals, each
// row holds an e, only Patel has a phone number, one contact has no name, and the last web address
// ends in a quote. A new row changes the expected counts and lists, and a row put in between also
// shifts the indexes into ids_.
const ContactWithField kContactsWithFields[] = {
    {2, "", "Adams, Ruth", 7, "ruth@adams.example"},
    {2, "", "Smith, Joe", 19, "SMITH.JOE@BRIGHTLINE.EXAMPLE"},
    {1, "", "Carter, Claire", 11, "www.carter.example"},
    {3, "Dr.", "Patel, Anita", 8, "01632 960 504"},
    {1, "Ms.", "", 3, "Leeds"},
    {1, "", "Miller, Dave", 11, "www.x.com\""},
};

// Gives each test the six contacts and a host frame, plus static helpers that act on a dialog as a
// user would. The helpers send their messages, so a handler has finished when they return.
class ContactDialogsTest : public DatabaseTest {
 protected:
  ContactDialogsTest() : DatabaseTest("contact dialogs") {}
  // The base set-up runs first because the settings path is taken from its data files. The
  // recorder lists are globals shared by the tests, so they are emptied here to keep one test's
  // calls out of the next.
  void SetUp() override {
    DatabaseTest::SetUp();
    SetUserSettingsFile(GetDataFilePaths().userSettings);
    host_.Create();
    frame_ = host_.frame;
    for (const ContactWithField& p : kContactsWithFields) Add(p);
    g_calls.clear();
    g_opened.clear();
  }
  // Undoes SetUp in reverse: the windows go before the database under them. The clock is reset
  // here too, so a test that stopped at a failed ASSERT cannot leave its time to the next one.
  void TearDown() override {
    SetClockOverride(nullptr);
    host_.Destroy();
    DatabaseTest::TearDown();
  }
  // Stores one contact and keeps the record as the insert left it, including the uniqueId the
  // tests compare with. The low record ids run from 7000 to 7005. A failed ASSERT leaves only this
  // method, not SetUp, and would then shift the later indexes in ids_.
  void Add(const ContactWithField& p) {
    AddressRecord record{};
    CopyFixedText(record.fields[0], p.title);
    CopyFixedText(record.fields[1], p.name);
    CopyFixedText(record.fields[p.field], p.text);
    record.stamp.recordIdLow = static_cast<std::int32_t>(7000 + ids_.size());
    ASSERT_EQ(InsertAddressIntoGroup(&record, p.group), 1);
    ids_.push_back(record);
  }
  void OpenAddressWindow() {
    host_.OpenWindow();
    window_ = host_.window;
  }
  // Reads the item strings of a list box in display order. LB_GETTEXT takes no buffer size, so an
  // item has to stay under 400 characters. A missing control gives a count of 0 and thus an empty
  // result.
  static std::vector<std::string> Lines(HWND dialog, int id) {
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::string> lines;
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[400] = "";
      SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      lines.push_back(text);
    }
    return lines;
  }
  // Sends the dialog the WM_COMMAND that the control itself would send. It is needed after
  // LB_SETCURSEL, CheckDlgButton and CheckRadioButton, which change a control without telling its
  // parent.
  static void Notify(HWND dialog, int id, int code) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  static void Type(HWND dialog, int id, const char* text) {
    SetDlgItemTextA(dialog, id, text);
    Notify(dialog, id, EN_CHANGE);  // a multi-line edit does not tell a set text
  }
  // Presses a button now (PressDialogButton posts the press: for the last step of a handler).
  static void Press(HWND dialog, int id) { Notify(dialog, id, BN_CLICKED); }
  // Toggles the box, so a second call clears it again. The state is changed before the
  // notification because the handler may read it, as with a click on an automatic check box.
  static void Tick(HWND dialog, int id) {
    CheckDlgButton(dialog, id, IsDlgButtonChecked(dialog, id) ? BST_UNCHECKED : BST_CHECKED);
    Notify(dialog, id, BN_CLICKED);
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
  static std::string Text(HWND dialog, int id) {
    char text[200] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  static void Shot(HWND dialog, const char* name) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
    SaveWindowShot(dialog, name);
  }

  AddressHost host_;
  // As members, both hooks are in place before SetUp runs and stay until after TearDown, so these
  // tests neither start a browser or mail program nor dial.
  ScopedHooks<ShellOpenHooks> open_{ShellOpenHooks{RecordOpen}};
  ScopedHooks<TelephonyHooks> telephony_{TelephonyHooks{BindRecorder}};
  HWND frame_ = nullptr;
  HWND window_ = nullptr;
  // The stored contacts in table order, with the ids they got on insertion.
  std::vector<AddressRecord> ids_;
};

// The dialog's list lines join the unique id, the group name and the contact name with a fixed
// separator. A double click returns the go-to result and fills in the chosen record.
TEST_F(ContactDialogsTest, SearchFindsEachContactOnceAndADoubleClickGoesToIt) {
  AddressRecord result{};
  int found = 0;
  ModalDialogDriver driver([&](HWND dialog) {
    EXPECT_FALSE(Enabled(dialog, IDOK)) << "nothing to find yet";
    EXPECT_FALSE(Enabled(dialog, IDC_ADDRESS_FIND_GO_TO));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ADDRESS_FIND_DONE)));
    // Lower-case "smi" is in both the name and the e-mail address of Smith, Joe, but one line is
    // expected: matching ignores case and a contact is listed once.
    Type(dialog, IDC_ADDRESS_FIND_TEXT, "smi");
    Press(dialog, IDOK);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_ADDRESS_FIND_DONE)));
    EXPECT_EQ(Lines(dialog, IDC_ADDRESS_FIND_LIST),
              std::vector<std::string>{std::to_string(ids_[1].uniqueId) +
                                       "!~$#~!**&Business!~$#~!**&Smith, Joe"});
    // New text hides the done sign until the next search. The letter matches all six contacts; the
    // nameless one comes first, with a placeholder for its name, and Carter, Claire is at index 2.
    Type(dialog, IDC_ADDRESS_FIND_TEXT, "e");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ADDRESS_FIND_DONE)));
    Press(dialog, IDOK);
    found = static_cast<int>(Lines(dialog, IDC_ADDRESS_FIND_LIST).size());
    EXPECT_EQ(Lines(dialog, IDC_ADDRESS_FIND_LIST)[0],
              std::to_string(ids_[4].uniqueId) + "!~$#~!**&Friends!~$#~!**&Name: n\\a");
    SendDlgItemMessageA(dialog, IDC_ADDRESS_FIND_LIST, LB_SETCURSEL, 2, 0);
    Notify(dialog, IDC_ADDRESS_FIND_LIST, LBN_SELCHANGE);
    EXPECT_TRUE(Enabled(dialog, IDC_ADDRESS_FIND_GO_TO));
    EXPECT_TRUE(Enabled(dialog, IDC_ADDRESS_FIND_EDIT));
    Shot(dialog, "address_search");
    Notify(dialog, IDC_ADDRESS_FIND_LIST, LBN_DBLCLK);
  });
  EXPECT_EQ(ShowAddressSearchDialog(frame_, &result), kAddressSearchGoTo);
  EXPECT_EQ(found, 6) << "every contact holds an e";
  EXPECT_EQ(result.uniqueId, ids_[2].uniqueId);  // Carter, Claire, the third line
  EXPECT_EQ(result.group, 1);
}

// The word occurs in no address field, only in the attached note and there in capitals. The first
// search therefore counts 0, and the same search with the notes ticked counts 1.
TEST_F(ContactDialogsTest, SearchNotesFindsANoteOnlyMatchWhenTicked) {
  // The note is tied to the contact by the section and both halves of the record's stamp, not by
  // its uniqueId.
  ASSERT_EQ(
      AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(ids_[0].stamp.recordIdLow),
                      ids_[0].stamp.recordIdHigh, "Call about the PARCEL delivery"),
      1);
  std::vector<std::size_t> counts;
  ModalDialogDriver driver([&](HWND dialog) {
    Type(dialog, IDC_ADDRESS_FIND_TEXT, "parcel");
    Press(dialog, IDOK);
    counts.push_back(Lines(dialog, IDC_ADDRESS_FIND_LIST).size());
    Tick(dialog, IDC_ADDRESS_FIND_NOTES);
    Press(dialog, IDOK);
    counts.push_back(Lines(dialog, IDC_ADDRESS_FIND_LIST).size());
    PressDialogButton(dialog, IDCANCEL);
  });
  AddressRecord result{};
  EXPECT_EQ(ShowAddressSearchDialog(frame_, &result), kAddressSearchNone);
  EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1}));
}

// Goes through the address window's own command: choosing Edit in the search selects the contact
// in the view, then posts the edit command to the window.
TEST_F(ContactDialogsTest, SearchCommandShowsAndEditsTheChosenContact) {
  OpenAddressWindow();
  ModalDialogDriver driver([&](HWND dialog) {
    Type(dialog, IDC_ADDRESS_FIND_TEXT, "01632");
    Press(dialog, IDOK);
    SendDlgItemMessageA(dialog, IDC_ADDRESS_FIND_LIST, LB_SETCURSEL, 0, 0);
    PressDialogButton(dialog, IDC_ADDRESS_FIND_EDIT);
  });
  SendMessageA(window_, WM_COMMAND, IDM_SEARCH_KEY, 0);
  EXPECT_EQ(AddressView().recordSelected, 1);
  EXPECT_STREQ(AddressView().current.fields[1], "Patel, Anita");
  MSG posted;
  // Takes the posted edit command out of the queue. Left there, it would be dispatched by the
  // message loop of the next search dialog and start an edit in the middle of this test.
  ASSERT_TRUE(PeekMessageA(&posted, window_, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(posted.wParam), IDC_ADDRESS_EDIT);

  ModalDialogDriver cancel([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  SendMessageA(window_, WM_COMMAND, IDM_SEARCH_KEY, 0);
  EXPECT_EQ(AddressView().recordSelected, 1) << "a cancelled search keeps the selection";
}

// Each list item starts with a digit for its sort: 0 for a contact's name, 1 for an e-mail
// address, 2 for a web address and 3 for a phone number. A kind lists only the contacts that have
// an entry of that kind.
TEST_F(ContactDialogsTest, InternetBookTypeAheadKindsAndTheKindKeptOnCancel) {
  std::vector<std::string> emails;
  ModalDialogDriver driver([&](HWND dialog) {
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_INTERNET_EMAIL));
    emails = Lines(dialog, IDC_INTERNET_LIST);
    // Typing "sm" moves the selection to index 2, the name row "0Smith, Joe". A name row has
    // nothing to send to, so the button stays disabled and reads "Select".
    Type(dialog, IDC_INTERNET_TYPED, "sm");
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_INTERNET_LIST, LB_GETCURSEL, 0, 0), 2);
    EXPECT_FALSE(Enabled(dialog, IDOK));
    EXPECT_EQ(Text(dialog, IDOK), "Select");
    SendDlgItemMessageA(dialog, IDC_INTERNET_LIST, LB_SETCURSEL, 3, 0);
    Notify(dialog, IDC_INTERNET_LIST, LBN_SELCHANGE);
    EXPECT_TRUE(Enabled(dialog, IDOK));
    EXPECT_EQ(Text(dialog, IDOK), "&Send");
    // Switching the kind refills the list and drops the selection: the button already reads
    // "&Call" but is disabled until a row is chosen.
    CheckRadioButton(dialog, IDC_INTERNET_EMAIL, IDC_INTERNET_ALL, IDC_INTERNET_PHONE);
    Notify(dialog, IDC_INTERNET_PHONE, BN_CLICKED);
    EXPECT_EQ(Lines(dialog, IDC_INTERNET_LIST),
              (std::vector<std::string>{"0Patel, Anita", "301632 960 504"}));
    EXPECT_EQ(Text(dialog, IDOK), "&Call");
    EXPECT_FALSE(Enabled(dialog, IDOK));
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowInternetBook(frame_);
  EXPECT_EQ(emails, (std::vector<std::string>{"0Adams, Ruth", "1ruth@adams.example", "0Smith, Joe",
                                              "1SMITH.JOE@BRIGHTLINE.EXAMPLE"}));
  // The kind is kept although the book was cancelled, and the second opening starts with it.
  int kind = 0;
  EXPECT_EQ(ReadInternetBookKind(&kind), 1);
  EXPECT_EQ(kind, kInternetScanPhone);

  ModalDialogDriver again([&](HWND dialog) {
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_INTERNET_PHONE));
    EXPECT_EQ(Lines(dialog, IDC_INTERNET_LIST).size(), 2u);
    CheckRadioButton(dialog, IDC_INTERNET_EMAIL, IDC_INTERNET_ALL, IDC_INTERNET_ALL);
    Notify(dialog, IDC_INTERNET_ALL, BN_CLICKED);
    SendDlgItemMessageA(dialog, IDC_INTERNET_LIST, LB_SETCURSEL, 4, 0);
    Shot(dialog, "internet_book");
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowInternetBook(frame_);
  EXPECT_TRUE(g_opened.empty());
}

TEST_F(ContactDialogsTest, InternetBookOpensOnlySafeWebAddressesAndMailsPlainOnes) {
  // Opens the book afresh, shows all kinds and double-clicks the item with exactly this text. If
  // the item is missing, the dialog is still cancelled, as the modal call would otherwise not
  // return.
  auto choose = [&](const char* itemText) {
    ModalDialogDriver driver([&](HWND dialog) {
      CheckRadioButton(dialog, IDC_INTERNET_EMAIL, IDC_INTERNET_ALL, IDC_INTERNET_ALL);
      Notify(dialog, IDC_INTERNET_ALL, BN_CLICKED);
      const std::vector<std::string> lines = Lines(dialog, IDC_INTERNET_LIST);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != itemText) continue;
        SendDlgItemMessageA(dialog, IDC_INTERNET_LIST, LB_SETCURSEL, i, 0);
        Notify(dialog, IDC_INTERNET_LIST, LBN_DBLCLK);  // acts at once
        return;
      }
      ADD_FAILURE() << itemText << " is not listed";
      PressDialogButton(dialog, IDCANCEL);
    });
    ShowInternetBook(frame_);
  };
  choose("2www.carter.example");
  // The quote at the end makes this address unacceptable. It is chosen like the others, but the
  // recorder must not see it, so three choices give two opened targets.
  choose("2www.x.com\"");
  choose("1ruth@adams.example");
  EXPECT_EQ(g_opened,
            (std::vector<std::string>{"http://www.carter.example", "mailto:ruth@adams.example"}));
}

// The two dialogs run in sequence: the number accepted by the first is the one the second calls,
// though it is not passed on by the test.
TEST_F(ContactDialogsTest, PhoneCallNeedsANumberAndTheNotesWithoutAContactCannotLink) {
  bool stayedOpen = false;
  ModalDialogDriver number([&](HWND dialog) {
    Press(dialog, IDOK);
    stayedOpen = IsWindowVisible(dialog) != FALSE;
    Type(dialog, IDC_PHONE_NUMBER, "01632 960 504");
    Shot(dialog, "phone_call");
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_EQ(ShowPhoneCallDialog(frame_, nullptr), IDOK);
  EXPECT_TRUE(stayedOpen) << "an empty number is refused";

  ModalDialogDriver notes([&](HWND dialog) {
    PumpMessagesUntilIdle();  // the call is requested by a command posted as the dialog shows
    for (int id : {IDC_CALL_ADD, IDC_CALL_LINK, IDC_CALL_PROJECT})
      EXPECT_FALSE(Enabled(dialog, id));
    Type(dialog, IDC_CALL_NOTES, "Asked about the invoice");
    EXPECT_TRUE(Enabled(dialog, IDC_CALL_ADD));
    Tick(dialog, IDC_CALL_ADD);
    EXPECT_FALSE(Enabled(dialog, IDC_CALL_LINK)) << "no contact to link to";
    // Emptying the notes also takes back the tick made above, so an empty note cannot be stored.
    Type(dialog, IDC_CALL_NOTES, "");
    EXPECT_FALSE(IsDlgButtonChecked(dialog, IDC_CALL_ADD));
    EXPECT_FALSE(Enabled(dialog, IDC_CALL_ADD));
    EXPECT_FALSE(Enabled(dialog, IDOK));
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowCallNotesDialog(frame_, nullptr), 0);
  // The recorder joins number and contact with a bar, and a null contact arrives as a single
  // space. The call was requested when the dialog appeared, so cancelling the notes does not undo
  // it.
  EXPECT_EQ(g_calls, std::vector<std::string>{"01632 960 504| "});
}

// Follows a call from the number to the stored appointment. The contact must be selected in the
// address window first, since the link goes to the selected record and not to the name passed to
// the dialog.
TEST_F(ContactDialogsTest, CallNoteIsStoredOnItsFiveMinuteSlotAndLinkedToTheSelectedContact) {
  OpenAddressWindow();
  ASSERT_EQ(ShowAddressInView(ids_[3], 0), 1);  // Patel, Anita
  SetClockOverride(TenThirtySeven);
  ModalDialogDriver number([](HWND dialog) { PressDialogButton(dialog, IDOK); });
  ASSERT_EQ(ShowPhoneCallDialog(frame_, "01632 960 504"), IDOK);
  ModalDialogDriver notes([&](HWND dialog) {
    PumpMessagesUntilIdle();  // the posted call request
    EXPECT_EQ(Text(dialog, IDC_CALL_CONTACT), "Patel, Anita");
    Type(dialog, IDC_CALL_NOTES, "Moved the check-up to Friday");
    // The boxes open one after another: adding the note enables the link, and linking enables the
    // project.
    Tick(dialog, IDC_CALL_ADD);
    EXPECT_TRUE(Enabled(dialog, IDC_CALL_LINK));
    Tick(dialog, IDC_CALL_LINK);
    EXPECT_TRUE(Enabled(dialog, IDC_CALL_PROJECT));
    Shot(dialog, "call_notes");
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_EQ(ShowCallNotesDialog(frame_, "Patel, Anita"), IDOK);
  EXPECT_EQ(g_calls, std::vector<std::string>{"01632 960 504|Patel, Anita"});

  CalendarDayList day;
  ASSERT_GE(day.Init(2003, 4, 15), 0);
  AppointmentItem item{};
  ASSERT_EQ(day.GetFirstItem(&item), 1);
  // 10:37 is rounded down to 10:35, with 1 for the morning half. Start and end are equal, so the
  // note takes up no time in the day.
  EXPECT_EQ(item.start, (ClockTime{10, 35, 1}));
  EXPECT_EQ(item.end, (ClockTime{10, 35, 1}));
  char text[200] = "";
  ASSERT_EQ(day.ReadText(item, text, sizeof text), 1);
  EXPECT_STREQ(text, "[ Call ] - Moved the check-up to Friday");
  EXPECT_EQ(LinkExists(item.uniqueId, ids_[3].uniqueId), 1);
}

// No address window is opened here, so no record is selected. The name alone yields no link even
// with the link box ticked, and a missing call function does not stop the note from being stored.
// The test sets no clock itself; the day read below has to come from the set-up.
TEST_F(ContactDialogsTest, WithoutASelectedContactOrTelephonyTheNoteIsStoredUnlinked) {
  // Replaces the fixture's recorder for this test only; g_calls must therefore stay empty.
  ScopedHooks<TelephonyHooks> noTelephony{TelephonyHooks{BindNothing}};
  ModalDialogDriver notes([&](HWND dialog) {
    PumpMessagesUntilIdle();  // the posted call request
    Type(dialog, IDC_CALL_NOTES, "Left a message");
    Tick(dialog, IDC_CALL_ADD);
    Tick(dialog, IDC_CALL_LINK);
    PressDialogButton(dialog, IDOK);
  });
  ASSERT_EQ(ShowCallNotesDialog(frame_, "Patel, Anita"), IDOK);
  CalendarDayList day;
  ASSERT_GE(day.Init(2003, 4, 15), 0);
  AppointmentItem item{};
  ASSERT_EQ(day.GetFirstItem(&item), 1);
  EXPECT_EQ(LinkExists(item.uniqueId, ids_[3].uniqueId), 0);
  EXPECT_TRUE(g_calls.empty());
}

// A full path keeps the loader from searching other folders for a library of the same name.
TEST_F(ContactDialogsTest, TelephonyComesFromTheSystemFolderOnly) {
  char system[MAX_PATH] = "";
  GetSystemDirectoryA(system, MAX_PATH);
  EXPECT_EQ(TelephonyLibraryPath(), std::string(system) + "\\TAPI32.DLL");
}

}  // namespace
