// "Phone Call", "Send E-mail" and "Go to Web" on a contact of the Address Book window, the
// logging of an action through the history pane, and "History Report", inside the test process
// over a database of its own. The telephony and the shell are the tests' own.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "address/address_records.h"
#include "address/contact_history.h"
#include "address/history_report.h"
#include "address/tests/ui/action_recorders.h"
#include "address/tests/ui/address_host.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/contact_action_ids.h"
#include "address/ui/contact_actions.h"
#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_pane.h"
#include "address/ui/history_pane_ids.h"
#include "address/ui/telephony_request.h"
#include "platform/profile.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/shell_services.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// What the "History Record" of a logged action was given, answered as the user would: the
// action is carried out (as the dialog's timer does once it has been open half a second) and
// the entry confirmed.
struct RecordDialogSeen {
  // The starting values are ones that no real run gives: mode 0 means a new entry and empty
  // details are a valid answer, so -1 and "?" show that the function was not called.
  int runs = 0;
  int mode = -1;
  bool pending = false;
  std::string type = "?", details = "?";
};
// Global because the hook is a plain function, which cannot reach the test object. SetUp resets it
// for each test.
RecordDialogSeen g_seen;
int AnswerHistoryRecord(HWND, HistoryRecord* record, int mode, const char* type,
                        const char* details) {
  ++g_seen.runs;
  g_seen.mode = mode;
  // Noted before the action is carried out, since nothing is pending any more after that.
  g_seen.pending = IsHistoryActionPending();
  g_seen.type = type;
  g_seen.details = details;
  CarryOutPendingContactAction();
  // Fills in what the user would have entered: 11:30 in the morning, as halfOfDay 1 is "am". The 1
  // returned at the end confirms the entry, so that it gets stored.
  CopyFixedText(record->type, type);
  CopyFixedText(record->details, "Agreed on the 22nd");
  record->month = 4, record->day = 18, record->year = 2003;
  record->hour = 11, record->minute = 30, record->halfOfDay = 1;
  return 1;
}

class ContactActionsTest : public DatabaseTest {
 protected:
  ContactActionsTest() : DatabaseTest("contact actions") {}
  void SetUp() override {
    // The database comes first, because the settings file set next lies among its paths, and the
    // contact below is stored in it.
    DatabaseTest::SetUp();
    SetUserSettingsFile(GetDataFilePaths().userSettings);
    host_.Create();
    CopyFixedText(contact_.fields[0], "Dr.");
    CopyFixedText(contact_.fields[1], "Patel, Anita");
    CopyFixedText(contact_.fields[7], "anita@patel.example");
    CopyFixedText(contact_.fields[8], "01632 960 504");              // (H) Phone
    CopyFixedText(contact_.fields[10], "55-12");                     // (H) Mobile: four digits
    CopyFixedText(contact_.fields[11], "www.patel.example");         // (H) Web
    CopyFixedText(contact_.fields[20], "020 7946 0321");             // (W) Phone
    CopyFixedText(contact_.fields[23], "WWW.PATEL-CLINIC.EXAMPLE");  // (W) Web, in capitals
    // The insert takes the record by pointer, and the tests go on using the same record to show
    // the contact and to attach history to its uniqueId.
    ASSERT_EQ(InsertAddressIntoGroup(&contact_, 2), 1);
    // The recorders are global and outlive a test, so they are emptied before each one.
    g_calls.clear();
    g_opened.clear();
    g_seen = RecordDialogSeen{};
  }
  void TearDown() override {
    // The window goes before the database that it shows.
    host_.Destroy();
    DatabaseTest::TearDown();
  }
  // Not part of SetUp, because the report test first needs the window without a selected contact.
  // The history is loaded for the contact that is then selected.
  void ShowContact() {
    host_.OpenWindow();
    ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
    ShowAddressHistory();
  }
  static std::string StoredCheck() {
    // The fallback "missing" keeps a key that was never written apart from a stored "0" or "1".
    return ReadProfileText(GetUserSettingsFile(), "Address", "AddToHistoryCheck", "missing");
  }
  // Returns the entries with their full text as the list box holds it, in list order.
  static std::vector<std::string> Choices(HWND dialog) {
    std::vector<std::string> items;
    HWND list = GetDlgItem(dialog, IDC_CONTACT_CHOICES);
    const auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[200] = "";
      SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }
  static std::string Text(HWND dialog, int id) {
    char text[200] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  static bool Ticked(HWND dialog) {
    return IsDlgButtonChecked(dialog, IDC_CONTACT_ADD_TO_HISTORY) == BST_CHECKED;
  }
  static void Shot(HWND dialog, const char* name) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
    SaveWindowShot(dialog, name);
  }

  AddressHost host_;
  // The hooks are members, so they are in place before SetUp and stay until after TearDown: no
  // test reaches the real shell or telephony, even while the window is being destroyed.
  ScopedHooks<ShellOpenHooks> open_{ShellOpenHooks{RecordOpen}};
  ScopedHooks<TelephonyHooks> telephony_{TelephonyHooks{BindRecorder}};
  ScopedHooks<HistoryRecordHooks> record_{HistoryRecordHooks{AnswerHistoryRecord}};
  AddressRecord contact_{};
};

TEST_F(ContactActionsTest, AClearedBoxIsRememberedAndTheActionIsCarriedOutAtOnce) {
  ShowContact();
  // Set up before the command is sent, because the dialog is modal and its checks have to run
  // while it is open.
  ModalDialogDriver call([&](HWND dialog) {
    // The mobile number "55-12" has too few digits to be offered, so just two of the three stored
    // numbers are listed.
    EXPECT_EQ(Choices(dialog), (std::vector<std::string>{"Home Phone!~$#~!**&01632 960 504",
                                                         "Work Phone!~$#~!**&020 7946 0321"}));
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CONTACT_CHOICES, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Text(dialog, IDC_CONTACT_TARGET), "01632 960 504");
    EXPECT_TRUE(Ticked(dialog)) << "the key is missing";
    Shot(dialog, "contact_phone_call");
    CheckDlgButton(dialog, IDC_CONTACT_ADD_TO_HISTORY, BST_UNCHECKED);
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(host_.window, WM_COMMAND, IDM_EDIT_PHONE_CALL, 0);  // the menu's Phone Call
  EXPECT_TRUE(call.handled());
  EXPECT_EQ(StoredCheck(), "0");
  // The call has been placed by the time the dialog returns, without going through "History
  // Record".
  EXPECT_EQ(g_calls, std::vector<std::string>{"01632 960 504|Patel, Anita"});

  ModalDialogDriver mail([&](HWND dialog) {
    EXPECT_FALSE(Ticked(dialog)) << "as last confirmed";
    EXPECT_EQ(Choices(dialog), std::vector<std::string>{"Home E-mail!~$#~!**&anita@patel.example"});
    Shot(dialog, "contact_send_mail");
    PressDialogButton(dialog, IDOK);
  });
  // -1 names no field of the card, so the dialog starts with its first choice.
  ShowContactMailDialog(host_.window, &AddressView().current, -1);
  EXPECT_EQ(g_opened, std::vector<std::string>{"mailto:anita@patel.example"});
  PumpMessagesUntilIdle();  // a log would come through a posted command
  EXPECT_EQ(g_seen.runs, 0) << "nothing was to be logged";
}

TEST_F(ContactActionsTest, ATickedBoxLogsTheCallThroughTheHistoryPane) {
  ShowContact();
  ModalDialogDriver call([&](HWND dialog) {
    SendDlgItemMessageA(dialog, IDC_CONTACT_CHOICES, LB_SETCURSEL, 1, 0);
    // A list box does not report a selection made from code, so the notification is sent by hand;
    // it puts the second number into the target box.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CONTACT_CHOICES, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_CONTACT_CHOICES)));
    EXPECT_EQ(Text(dialog, IDC_CONTACT_TARGET), "020 7946 0321");
    PressDialogButton(dialog, IDOK);
  });
  ShowContactCallDialog(host_.window, &AddressView().current, -1);
  EXPECT_TRUE(g_calls.empty()) << "the call waits for History Record";
  // The logging starts from a posted command, so messages have to be pumped until the record
  // function has run.
  PumpMessagesUntil([] { return g_seen.runs > 0; }, 5000);
  PumpMessagesUntilIdle();  // what storing the entry sets off (the list's reload)
  ASSERT_EQ(g_seen.runs, 1);
  EXPECT_EQ(g_seen.mode, 0) << "a new entry";
  EXPECT_TRUE(g_seen.pending);
  EXPECT_EQ(g_seen.type, "Call completed");
  // Empty, and not the starting "?": the details were handed over and are left for the user to
  // fill in.
  EXPECT_EQ(g_seen.details, "");
  EXPECT_FALSE(IsHistoryActionPending());
  EXPECT_EQ(g_calls, std::vector<std::string>{"020 7946 0321|Patel, Anita"});
  EXPECT_EQ(StoredCheck(), "1");
  int count = 0;
  HistoryRecord* loaded = GetLoadedHistory(&count);
  ASSERT_EQ(count, 1);
  // The stored entry has the details given by the answering function, not the empty ones that it
  // was offered.
  EXPECT_STREQ(loaded[0].details, "Agreed on the 22nd");
  EXPECT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCURSEL, 0, 0), 0) << "the new entry";
}

// The whole chain with the real "History Record": the call is placed half a second after the
// dialog opened while it stays open for the details; a dialog closed before that places none.
TEST_F(ContactActionsTest, HistoryRecordPlacesTheLoggedCallHalfASecondAfterItOpened) {
  // Empty hooks take the place of the fixture's answering function, so the real dialog opens in
  // this test.
  ScopedHooks<HistoryRecordHooks> realDialog{HistoryRecordHooks{}};
  ShowContact();
  // Confirms the call dialog and then hands "History Record" to the given answer. The inner block
  // ends the first driver before the second waits for its own dialog.
  auto logCall = [&](const std::function<void(HWND)>& answerRecord) {
    {
      ModalDialogDriver call([](HWND dialog) { PressDialogButton(dialog, IDOK); });
      ShowContactCallDialog(host_.window, &AddressView().current, -1);
      ASSERT_TRUE(call.handled());
    }
    ModalDialogDriver record(answerRecord);
    PumpMessagesUntil([&] { return record.handled(); }, 5200);
    ASSERT_TRUE(record.handled());
    PumpMessagesUntilIdle();  // what closing it set off (the list's reload)
  };

  // Cancelled as soon as it opens, so the pending call must be dropped together with the dialog.
  logCall([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  // Past the half second at which an open dialog would have placed the call: a fixed while.
  PumpMessagesFor(800);
  EXPECT_TRUE(g_calls.empty()) << "closed before the half second";

  bool openDuringCall = false;
  logCall([&](HWND dialog) {
    EXPECT_EQ(Text(dialog, IDC_HISTORY_RECORD_TYPE), "Call completed");
    // Messages are pumped from inside the dialog's answer, so its timer can run while the dialog
    // stays open. Waiting without pumping would hold the timer back.
    PumpMessagesUntil([] { return !g_calls.empty(); }, 3000);
    // Noted before OK is pressed, as the dialog is gone afterwards.
    openDuringCall = IsWindow(dialog) && IsWindowVisible(dialog);
    SetDlgItemTextA(dialog, IDC_HISTORY_RECORD_DETAILS, "Confirmed the 22nd");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(g_calls, std::vector<std::string>{"01632 960 504|Patel, Anita"});
  EXPECT_TRUE(openDuringCall);
  EXPECT_FALSE(IsHistoryActionPending());
  int count = 0;
  HistoryRecord* loaded = GetLoadedHistory(&count);
  // One entry after two runs: the cancelled one stored nothing.
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(loaded[0].type, "Call completed");
  EXPECT_STREQ(loaded[0].details, "Confirmed the 22nd");
}

TEST_F(ContactActionsTest, AWebFieldIsPreselectedAndCapitalsAreNotOffered) {
  ShowContact();
  ModalDialogDriver web([&](HWND dialog) {
    EXPECT_EQ(Choices(dialog), std::vector<std::string>{"Home Web!~$#~!**&www.patel.example"});
    // The address in capitals is missing from the choices, yet it stands in the target box,
    // because the dialog was opened for field 23.
    EXPECT_EQ(Text(dialog, IDC_CONTACT_TARGET), "WWW.PATEL-CLINIC.EXAMPLE") << "the card's field";
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CONTACT_CHOICES, LB_GETCURSEL, 0, 0), 0);
    // Clearing the box makes the edit control report a change, on which the dialog disables OK.
    // Picking an entry fills the box again and enables it.
    SetDlgItemTextA(dialog, IDC_CONTACT_TARGET, "");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CONTACT_CHOICES, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_CONTACT_CHOICES)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    Shot(dialog, "contact_go_to_web");
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowContactWebDialog(host_.window, &AddressView().current, 23);
  EXPECT_TRUE(g_opened.empty());
  PumpMessagesUntilIdle();  // a log would come through a posted command
  EXPECT_EQ(g_seen.runs, 0);
}

TEST_F(ContactActionsTest, TheReportButtonShowsHistoryTxtLaidOutOnEverySize) {
  // Opens the window alone and not through ShowContact, since the first check needs it without a
  // selection. That call must return 0 without a dialog, as no driver is waiting.
  host_.OpenWindow();
  EXPECT_EQ(ShowHistoryReport(host_.window), 0) << "no contact selected";
  HistoryRecord entry{};
  CopyFixedText(entry.type, "Meeting held");
  CopyFixedText(entry.details, "Kick-off at the clinic");
  entry.month = 4, entry.day = 3, entry.year = 2003, entry.hour = 9, entry.halfOfDay = 1;
  // Stored before the history is shown, so that the pane loads it. The minute is left at 0 and
  // appears as "09:00 am" in the report.
  ASSERT_EQ(InsertHistoryRecord(&entry, contact_.uniqueId), 1);
  ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
  ShowAddressHistory();
  std::string shown;
  // The button ends 2 pixels above the bottom edge, and the text has the full width and all the
  // height but the button's and 6 pixels. With a client area 300 high and a button of 24, the text
  // is 270 high.
  auto expectLayout = [](HWND dialog) {
    RECT client, done, text;
    GetClientRect(dialog, &client);
    GetWindowRect(GetDlgItem(dialog, IDC_HISTORY_REPORT_DONE), &done);
    GetWindowRect(GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT), &text);
    POINT corner = {done.left, done.bottom};
    ScreenToClient(dialog, &corner);
    EXPECT_EQ(corner.y, client.bottom - 2);
    EXPECT_EQ(text.right - text.left, client.right);
    EXPECT_EQ(text.bottom - text.top, client.bottom - (done.bottom - done.top) - 6);
  };
  ModalDialogDriver report([&](HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT);
    // One character more than the text, for the null that GetWindowTextA writes at the end. Taking
    // c_str() afterwards cuts it off, so the comparison with the file is not upset by it.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
    shown = text.c_str();
    EXPECT_EQ(GetFocus(), edit);
    expectLayout(dialog);
    // The same checks are made at a second size, so they cover the layout after a resize and not
    // just the one the dialog opens with.
    SetWindowPos(dialog, nullptr, 0, 0, 700, 420, SWP_NOMOVE | SWP_NOZORDER);
    expectLayout(dialog);
    Shot(dialog, "history_report");
    PressDialogButton(dialog, IDC_HISTORY_REPORT_DONE);
  });
  SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDC_HISTORY_REPORT, 0);
  EXPECT_TRUE(report.handled());
  const std::string file = ReadWholeFile(MakeDatabasePath(kHistoryReportFileName));
  // The dialog shows the report file unchanged, so the checks on the file below hold for the shown
  // text too.
  EXPECT_EQ(shown, file);
  // rfind from position 0 can match at the very start only, so this checks that the report begins
  // with the name line.
  EXPECT_EQ(file.rfind("Name:        Dr. Patel, Anita\r\n", 0), 0u);
  EXPECT_NE(file.find("04/03/2003  09:00 am  Meeting held"), std::string::npos);
}

}  // namespace
