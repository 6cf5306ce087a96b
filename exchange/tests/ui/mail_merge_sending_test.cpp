// The mail merge sending window over a recording mail kit: what is logged, sent and put into the
// contact history, Stop during an e-mail, where the window sits, and a missing or offline kit;
// and one run through the real kit to the loopback SMTP sink.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "address/ui/address_commands.h"
#include "exchange/mail_merge_run.h"
#include "exchange/tests/ui/sending_window_waits.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/mail_merge_sending_ids.h"
#include "exchange/ui/mapi.h"
#include "exchange/ui/word_processor_letters.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "shell/frame/ui/mail_and_print.h"
#include "shell/frame/ui/message_loop.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/smtp_sink_client.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr char kPassword[] = "Pass-word-1";

// Reads up to 4095 characters, enough for the short logs here; longer text would be cut. If the
// control is missing the result is an empty string, since the buffer starts zeroed.
std::string ItemText(HWND window, int id) {
  char text[4096] = {};
  GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

// Splits at the whole separator, "\r\n" for the log box and "\n" for the recorded calls. "a\nb\n"
// gives {"a", "b"}: a separator at the end adds nothing, while an empty line in the middle is
// kept.
std::vector<std::string> Lines(const std::string& text, const char* separator) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = text.find(separator, start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + std::strlen(separator);
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// True when the top-level window a lies above b.
bool IsAbove(HWND a, HWND b) {
  // The walk starts at the topmost window and goes down, so whichever of the two is met first lies
  // above the other. If neither is found the answer is false.
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == a) return true;
    if (w == b) return false;
  }
  return false;
}

class MailMergeSendingTest : public SectionWindowTest {
 protected:
  MailMergeSendingTest() : SectionWindowTest("mail-merge-sending", kSectionAddressBook) {}
  void SetUp() override {
    SectionWindowTest::SetUp();
    // The base SetUp can fail without ending this one, and the steps below need its folder.
    if (HasFatalFailure()) return;
    program_ = folder_.File("program");
    CreateFolder(program_);
    SetProgramFolder(program_);
    // A run writes into the history, so it must be open before a test starts one. TearDown closes
    // it after the sending window is gone.
    ASSERT_EQ(InitHistory(), 1);
  }
  void TearDown() override {
    // A test that failed half-way may leave its window open. It is closed first, while the
    // library, the history and the folder it works with are still in place.
    if (HWND window = GetMailMergeSendingWindow()) {
      SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
      PumpMessagesUntilIdle();
    }
    SetMapiLibraryForTests("");
    CloseHistory();
    SetProgramFolder("");
    SectionWindowTest::TearDown();
  }
  // Puts the recorder under the file name by which the sending window loads its kit, and must run
  // before the merge starts. The behaviour text steers it: "fail=Carol\n" fails the e-mails to
  // Carol, "offline\n" reports no connection, and an empty text lets things succeed.
  void InstallKit(const char* behaviour) {
    ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "mail_kit_recorder.dll"),
                               JoinPath(program_, "Re_mailp.dll")));
    // The unnamed stream is closed at the end of the statement, so the text is on the disk before
    // the kit can look for it.
    std::ofstream(JoinPath(program_, "mail_kit.txt")) << behaviour;
  }
  // The Simple MAPI stand-in (or the one without "MAPIDetails"), bound instead of the system's.
  void InstallMapi(const char* behaviour, const char* library = "mapi_stand_in.dll") {
    mapi_ = folder_.File("mapi");
    CreateFolder(mapi_);
    const std::string path = JoinPath(mapi_, "mapi32_stand_in.dll");
    ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), library), path));
    std::ofstream(JoinPath(mapi_, "mapi.txt")) << behaviour;
    SetMapiLibraryForTests(path);
  }
  // The recorded calls in the order they were made, one a line. It needs mapi_, so InstallMapi has
  // to come first; if nothing was called the list is empty.
  std::vector<std::string> MapiCalls() {
    return Lines(ReadWholeFile(JoinPath(mapi_, "mapi_calls.txt")), "\n");
  }
  MailMergeRun MapiRun(const std::vector<const char*>& names) {
    MailMergeRun run = EmailRun(names);
    run.settings.emailSystem = kMailDefaultClient;
    return run;
  }
  std::vector<std::string> KitCalls() {
    return Lines(ReadWholeFile(JoinPath(program_, "mail_kit_calls.txt")), "\n");
  }
  // An e-mail run through "Internet Mail" to the named work addresses; a name starting with "-"
  // is deselected.
  MailMergeRun EmailRun(const std::vector<const char*>& names) {
    MailMergeRun run;
    // Deselected names use up an id as well: {"Ann Lee", "-Bob Ray", "Carol Fry"} become 100, 101
    // and 102. A test that asks for Carol's history has to count Bob.
    int id = 100;
    for (const char* name : names) {
      MailMergeRecipient r{};
      bool selected = name[0] != '-';
      if (!selected) ++name;
      r.item.selected = selected ? 1 : 0;
      r.record.uniqueId = id++;
      std::snprintf(r.record.fields[1], sizeof r.record.fields[1], "%s", name);
      std::snprintf(r.record.fields[19], sizeof r.record.fields[19], "%s@mail.example", name);
      run.recipients.push_back(r);
    }
    MailMergeSettings& s = run.settings;
    s.mergeKind = kMergeEmail;
    s.emailSystem = kMailInternet;
    s.sendToAddress = kSendToWork;
    std::strcpy(s.smtpServer, "smtp.meadow.example");
    std::strcpy(s.sender.email, "mary@meadow.example");
    std::strcpy(s.subject, "Spring catalogue");
    s.smtpAuthentication = kSmtpAuthOn;
    std::strcpy(s.pop3Host, "pop.meadow.example");
    std::strcpy(s.userName, "mary");
    std::strcpy(s.password, kPassword);
    // The placeholder is filled for each recipient: "Ann Lee" gets "Dear Ann", although the record
    // holds the full name in a single field.
    s.message = "Dear <<First_Name>>";
    s.createHistory = 1;
    std::strcpy(s.historyType, "Mailing");
    std::strcpy(s.historyDescription, "Spring catalogue");
    run.fieldNames = {"Title", "First_Name", "Last_Name"};
    return run;
  }
  // The contact history entries of the contact.
  std::vector<HistoryRecord> History(std::int32_t addressId) {
    // The history module holds one loaded list at a time, so the entries are copied into a vector
    // before the next load replaces them. A contact without entries gives an empty vector.
    LoadAddressHistory(addressId);
    int count = 0;
    HistoryRecord* records = GetLoadedHistory(&count);
    return records ? std::vector<HistoryRecord>(records, records + count)
                   : std::vector<HistoryRecord>();
  }
  // Adds up the entries of consecutive ids. Deselected and failed recipients belong in the range,
  // so that an entry written for one of them raises the sum.
  int HistoryCount(std::int32_t first, int recipients) {
    int count = 0;
    for (int i = 0; i < recipients; ++i) count += static_cast<int>(History(first + i).size());
    return count;
  }
  std::string program_;
  std::string mapi_;
};

TEST_F(MailMergeSendingTest, EmailLogsSelectedRecipientsOnlyAndFailuresGetNoHistory) {
  InstallKit("fail=Carol\n");
  ASSERT_EQ(StartMailMergeSending(EmailRun({"Ann Lee", "-Bob Ray", "Carol Fry", "Dan Orr"})), 1);
  HWND window = GetMailMergeSendingWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(IsMailMergeSending(), 1);
  // The first run still has its window, so a second start gives 0 and leaves the first alone; Eve
  // appears nowhere in the log below.
  EXPECT_EQ(StartMailMergeSending(EmailRun({"Eve"})), 0) << "one run at a time";
  ASSERT_TRUE(WaitUntilDone(10000));
  EXPECT_EQ(Lines(ItemText(window, IDC_MM_SEND_LOG), "\r\n"),
            (std::vector<std::string>{"1 : Internet mail : Send to : Ann Lee : True",
                                      "2 : Internet mail : Send to : Carol Fry : False",
                                      "3 : Internet mail : Send to : Dan Orr : True"}));
  EXPECT_EQ(ItemText(window, IDC_MM_SEND_COUNTS), "Items 3, True 2, False 1");
  // The log, the status and the totals are the places where the window shows text, and none of
  // them may contain the password.
  for (int id : {IDC_MM_SEND_LOG, IDC_MM_SEND_STATUS, IDC_MM_SEND_COUNTS})
    EXPECT_EQ(ItemText(window, id).find(kPassword), std::string::npos);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDC_MM_SEND_STOP)));
  SaveWindowShot(window, "mail-merge-sending-done");

  std::vector<std::string> calls = KitCalls();
  // The recorder writes the password's length and not its text, so the line ends in 11 here.
  const std::string secured =
      "secured|pop.meadow.example|mary|" + std::to_string(std::strlen(kPassword));
  // Three calls for each of the three e-mails: authentication on, send, authentication off. Mail i
  // has its calls at 3i, 3i + 1 and 3i + 2, so 4 is the send to Carol and 7 the one to Dan.
  // Carol's failed e-mail is followed by the switch-off too.
  ASSERT_EQ(calls.size(), 9u) << ReadWholeFile(JoinPath(program_, "mail_kit_calls.txt"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[3 * i], secured);
    EXPECT_EQ(calls[3 * i + 2], "secured|||0") << "authentication is switched off again";
  }
  EXPECT_EQ(calls[1],
            "send|smtp.meadow.example|mary@meadow.example|Ann Lee@mail.example||"
            "Spring catalogue|Dear Ann||0|0");
  EXPECT_NE(calls[4].find("|Carol Fry@mail.example|"), std::string::npos);
  EXPECT_NE(calls[7].find("|Dear Dan|"), std::string::npos);

  // Ids 100 to 103 take in everyone. Ann and Dan have an entry; Bob was deselected and Carol's
  // e-mail failed.
  EXPECT_EQ(HistoryCount(100, 4), 2);
  std::vector<HistoryRecord> ann = History(100);
  ASSERT_EQ(ann.size(), 1u);
  EXPECT_STREQ(ann[0].type, "Mailing");
  // The time of an entry is kept in steps of five minutes.
  EXPECT_EQ(ann[0].minute % 5, 0);
  EXPECT_EQ(History(103).size(), 1u);

  // Sent and not posted, so the window has closed by the time the next line asks for it.
  SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
  EXPECT_EQ(GetMailMergeSendingWindow(), nullptr);
  EXPECT_EQ(IsMailMergeSending(), 0);
}

TEST_F(MailMergeSendingTest, StopDuringAnEmailEndsAfterItWithoutHistory) {
  // The delay keeps the first e-mail under way long enough for Stop to arrive in the middle of it.
  InstallKit("delay=800\n");
  ASSERT_EQ(StartMailMergeSending(EmailRun({"Ann Lee", "Bob Ray", "Carol Fry"})), 1);
  HWND window = GetMailMergeSendingWindow();
  // The first e-mail is on its way once the kit says so in the status box.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return ItemText(window, IDC_MM_SEND_STATUS).rfind("Sending to ", 0) == 0; }, 5000))
      << ItemText(window, IDC_MM_SEND_STATUS);
  SaveWindowShot(window, "mail-merge-sending-running");
  {
    ModalDialogDriver yes([](HWND box) { PressDialogButton(box, IDYES); });
    // Posted, so that this call returns and the question opens while the loop below pumps. The
    // driver that says Yes has to exist before that.
    PostMessageA(window, WM_COMMAND, IDC_MM_SEND_STOP, 0);
    PumpMessagesUntil([&] { return yes.handled(); }, 5000);
    EXPECT_TRUE(yes.handled());
  }
  EXPECT_NE(GetMailMergeSendingWindow(), nullptr) << "waits for the e-mail on its way";
  ASSERT_TRUE(WaitUntilClosed(5000));
  std::vector<std::string> calls = KitCalls();
  int sends = 0;
  for (const std::string& call : calls) sends += call.compare(0, 5, "send|") == 0 ? 1 : 0;
  // Three recipients were selected and one send was begun, so Stop let the current e-mail finish
  // and kept the other two back.
  EXPECT_EQ(sends, 1);
  // Even the e-mail that did go out gets no entry, because the run was stopped before it was
  // complete.
  EXPECT_EQ(HistoryCount(100, 3), 0);
}

// Checks both sides of the limit: 500 recipients leave the window in the middle of the screen, 501
// put it into the frame's lower right corner.
TEST_F(MailMergeSendingTest, LettersSitInTheFramesCornerFrom501Recipients) {
  for (int count : {500, 501}) {
    SCOPED_TRACE(count);
    MailMergeRun run;
    run.settings.mergeKind = kMergeLetters;
    run.settings.textProcessor = kProcessorWord;
    run.recipients.resize(static_cast<std::size_t>(count));
    for (MailMergeRecipient& r : run.recipients) r.item.selected = 1;
    ASSERT_EQ(StartMailMergeSending(run), 1);
    HWND window = GetMailMergeSendingWindow();
    RECT own, frame;
    GetWindowRect(window, &own);
    GetWindowRect(frame_, &frame);
    bool corner = own.right == frame.right && own.bottom == frame.bottom;
    // The distance between the middle of the screen and that of the window. Both halves are
    // rounded to whole pixels, so a difference of one is allowed: edges at 100 and 401 give 250,
    // not 250.5.
    int centreX = GetSystemMetrics(SM_CXSCREEN) / 2 - (own.left + own.right) / 2;
    EXPECT_EQ(corner, count > 500);
    if (count == 500) {
      EXPECT_LE(std::abs(centreX), 1);
    }
    // The run is stopped before the next count is tried, since a second one would be refused while
    // this window is open.
    ModalDialogDriver yes([](HWND box) { PressDialogButton(box, IDYES); });
    PostMessageA(window, WM_COMMAND, IDC_MM_SEND_STOP, 0);
    ASSERT_TRUE(WaitUntilClosed(5000));
  }
}

TEST_F(MailMergeSendingTest, LettersLogEveryLineAndSayTheLettersWereNotProduced) {
  MailMergeRun run = EmailRun({"Ann Lee", "-Bob Ray", "Carol Fry"});
  run.settings.mergeKind = kMergeLetters;
  // No word processor answers its name; its message is caught through the letters' own seam (a
  // dialog driver could take the sending window, a dialog too, for the message box).
  static std::string told;
  // told is static because the calls in the table are plain function pointers and their lambdas
  // can capture nothing. It is cleared here in case the test runs more than once in the same
  // process.
  told.clear();
  // The first call looks the word processor up by name and reports it as not registered, the
  // second would create it, and the third takes the message that would otherwise open a box.
  static const LetterAutomationCalls kNoProcessor = {
      [](const wchar_t*, CLSID*) -> HRESULT { return REGDB_E_CLASSNOTREG; },
      [](const CLSID&, IDispatch**) -> HRESULT { return E_FAIL; },
      [](HWND, const std::string& text, const std::string&) { told = text; }};
  SetLetterAutomationCalls(&kNoProcessor);
  ASSERT_EQ(StartMailMergeSending(run), 1);
  HWND window = GetMailMergeSendingWindow();
  bool done = WaitUntilDone(5000);
  // The table is put back before the assertion, which would leave the test at once and let the
  // next one run with these calls.
  SetLetterAutomationCalls(nullptr);
  ASSERT_TRUE(done);
  EXPECT_FALSE(told.empty()) << "the word processor's failure is told";
  EXPECT_EQ(
      Lines(ItemText(window, IDC_MM_SEND_LOG), "\r\n"),
      (std::vector<std::string>{
          "1 : Text mail : Send to : Ann Lee : True", "2 : Text mail : Send to : Carol Fry : True",
          "The letters were not produced: the word processor merge did not run."}));
  // A letters run shows its totals in the status box, as the MAPI run does; the Internet mail run
  // has them in the counts box.
  EXPECT_EQ(ItemText(window, IDC_MM_SEND_STATUS), "Items 2, True 2, False 0");
  // Both selected contacts get their entry, although the word processor did not run.
  EXPECT_EQ(HistoryCount(100, 3), 2);
  // The data file that the word processor would merge from. The full name is split into first and
  // last name there, and the deselected contact is left out.
  std::string data = ReadWholeFile(JoinPath(GetTemplateFolder(), "__tdatafile.tmp"));
  EXPECT_NE(data.find("\"Ann\",\"Lee\""), std::string::npos) << data;
  EXPECT_EQ(data.find("Bob Ray"), std::string::npos);
}

// A letters run is done at once, yet the user may meet it minutes later: its window comes to the
// front when done, and a delete refused while it is open says where the merge ends and brings
// that window forward again.
TEST_F(MailMergeSendingTest, ADoneRunComesToTheFrontAndTheDeleteRefusalLeadsToIt) {
  // The address book's delete command knows the sending window through these hooks alone: one
  // tells it that a merge is open, the other brings that window forward.
  MailAndPrintHooks hooks;
  hooks.isMailMergeSending = IsMailMergeSending;
  hooks.showMailMergeSending = ShowMailMergeSending;
  ScopedHooks sending(hooks);
  MailMergeRun run = EmailRun({"Ann Lee"});
  run.settings.mergeKind = kMergeLetters;
  static const LetterAutomationCalls kNoProcessor = {
      [](const wchar_t*, CLSID*) -> HRESULT { return REGDB_E_CLASSNOTREG; },
      [](const CLSID&, IDispatch**) -> HRESULT { return E_FAIL; },
      [](HWND, const std::string&, const std::string&) {}};
  SetLetterAutomationCalls(&kNoProcessor);
  ASSERT_EQ(StartMailMergeSending(run), 1);
  HWND window = GetMailMergeSendingWindow();
  // The frame is put in front while the run is under way, so the window must come forward by its
  // own doing when it is done.
  SetForegroundWindow(frame_);
  bool done = WaitUntilDone(5000);
  SetLetterAutomationCalls(nullptr);
  ASSERT_TRUE(done);
  PumpMessagesUntilIdle();
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_TRUE(IsAbove(window, frame_));
  EXPECT_EQ(GetFocus(), GetDlgItem(window, IDC_MM_SEND_OK));

  SetForegroundWindow(frame_);
  PumpMessagesUntilIdle();
  // Under Wine the frame, once active, would lie above the window it owns: the window puts
  // itself back above it.
  EXPECT_TRUE(PumpMessagesUntil([&] { return IsAbove(window, frame_); }, 2000));
  std::string told;
  {
    // The refusal is a modal box inside the delete command, so its driver must be waiting before
    // the call. The command then returns 0, which means nothing was deleted.
    ModalDialogDriver refusal([&](HWND box) {
      told = DescribeDialog(box);
      SaveWindowShot(box, "address-delete-during-merge");
      PressDialogButton(box, IDOK);
    });
    EXPECT_EQ(DeleteSelectedContact(frame_, 0), 0);
  }
  PumpMessagesUntilIdle();
  // The message names both the window to look for and the button that ends it, so the user can
  // find the merge that blocks the delete.
  EXPECT_NE(told.find("\"Mail Merge thread\""), std::string::npos) << told;
  EXPECT_NE(told.find("\"Ok\""), std::string::npos) << told;
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_TRUE(IsAbove(window, frame_));
}

TEST_F(MailMergeSendingTest, AMissingOrOfflineKitOpensNoWindow) {
  struct Case {
    const char* behaviour;  // null: no kit
    const char* told;
  };
  // The case without a kit has to come first, because InstallKit leaves its copy in the program
  // folder for the cases after it.
  for (const Case& c : {Case{nullptr, "Could not load 'Re_mailp.dll'"},
                        Case{"offline\n", "You are currently working offline"}}) {
    SCOPED_TRACE(c.told);
    if (c.behaviour) InstallKit(c.behaviour);
    std::string text;
    {
      ModalDialogDriver box([&](HWND b) {
        text = DescribeDialog(b);
        PressDialogButton(b, IDOK);
      });
      EXPECT_EQ(StartMailMergeSending(EmailRun({"Ann Lee"})), 0);
    }
    EXPECT_NE(text.find(c.told), std::string::npos) << text;
    EXPECT_EQ(GetMailMergeSendingWindow(), nullptr);
    EXPECT_EQ(IsMailMergeSending(), 0);
    {
      // The connection check meets the same trouble by another way and has to tell the user as
      // well, not just give false.
      ModalDialogDriver box([&](HWND b) {
        text = DescribeDialog(b);
        PressDialogButton(b, IDOK);
      });
      EXPECT_FALSE(CheckMailConnection(frame_));
    }
    EXPECT_FALSE(text.empty());
  }
  // Replaces the offline behaviour by none, after which the check succeeds without a box. No
  // driver is waiting here to answer one.
  InstallKit("");
  EXPECT_TRUE(CheckMailConnection(frame_));
}

TEST_F(MailMergeSendingTest, MapiSendsTheSelectedMessagesInTheClientsSession) {
  // Two different failures: Carol's message is refused when it is sent, while Dan's address is not
  // found and so no message is tried.
  InstallMapi("fail=Carol\nunknown=Dan\n");
  MailMergeRun run = MapiRun({"Ann Lee", "-Bob Ray", "Carol Fry", "Dan Orr", "Eve Hart"});
  const std::string price = folder_.File("price list.txt"), map = folder_.File("map.txt");
  std::strcpy(run.settings.attachments[0], price.c_str());
  std::strcpy(run.settings.attachments[1], map.c_str());
  std::strcpy(run.settings.attachments[3], "never.txt");  // after the first empty one
  ASSERT_EQ(StartMailMergeSending(run), 1);
  HWND window = GetMailMergeSendingWindow();
  // Starting the run logs on, and the one session serves the whole run. It stays open after the
  // last message until the window is closed.
  EXPECT_EQ(IsMapiSessionOpen(), 1);
  ASSERT_TRUE(WaitUntilDone(10000));
  EXPECT_EQ(Lines(ItemText(window, IDC_MM_SEND_LOG), "\r\n"),
            (std::vector<std::string>{"1 : Mapi mail : Send to : Ann Lee : True",
                                      "2 : Mapi mail : Send to : Carol Fry : False",
                                      "3 : Mapi mail : Send to : Dan Orr : False",
                                      "4 : Mapi mail : Send to : Eve Hart : True"}));
  EXPECT_EQ(ItemText(window, IDC_MM_SEND_STATUS), "Items 4, True 2, False 2");
  SaveWindowShot(window, "mail-merge-sending-mapi");

  const std::string files = "|file=-1:" + price + ":" + price + "|file=-1:" + map + ":" + map;
  auto send = [&](const char* address) {
    return std::string("send|ui=1|flags=0|message flags=0|to=1:") + address + ":SMTP:" + address +
           "|subject=Spring catalogue|body=Dear " +
           std::string(address, std::strcspn(address, " ")) + files;
  };
  // A resolved address is freed after its message, and this holds for Carol's failed one too. Dan
  // was not resolved, so his single call has neither a send nor a free after it.
  EXPECT_EQ(MapiCalls(),
            (std::vector<std::string>{
                "logon|ui=1|profile=|password=|flags=3", "resolve|Ann Lee@mail.example|flags=0",
                send("Ann Lee@mail.example"), "free", "resolve|Carol Fry@mail.example|flags=0",
                send("Carol Fry@mail.example"), "free", "resolve|Dan Orr@mail.example|flags=0",
                "resolve|Eve Hart@mail.example|flags=0", send("Eve Hart@mail.example"), "free"}));
  // Eve is the fifth name and has id 104, since the deselected Bob uses 101.
  EXPECT_EQ(HistoryCount(100, 5), 2);
  EXPECT_EQ(History(100).size(), 1u);
  EXPECT_EQ(History(104).size(), 1u);

  SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
  EXPECT_EQ(MapiCalls().back(), "logoff");
  EXPECT_EQ(IsMapiSessionOpen(), 0);
}

// With a library that lacks "MAPIDetails" the window still opens and works through the list, but
// each recipient is logged as False and no history is written. As there was no logon, closing the
// window must not log off either.
TEST_F(MailMergeSendingTest, MapiWithoutDetailsFailsEveryLineWithoutALogon) {
  InstallMapi("", "mapi_stand_in_no_details.dll");
  ASSERT_EQ(StartMailMergeSending(MapiRun({"Ann Lee", "Carol Fry"})), 1);
  HWND window = GetMailMergeSendingWindow();
  EXPECT_EQ(IsMapiSessionOpen(), 4);
  ASSERT_TRUE(WaitUntilDone(10000));
  EXPECT_EQ(Lines(ItemText(window, IDC_MM_SEND_LOG), "\r\n"),
            (std::vector<std::string>{"1 : Mapi mail : Send to : Ann Lee : False",
                                      "2 : Mapi mail : Send to : Carol Fry : False"}));
  EXPECT_EQ(HistoryCount(100, 2), 0);
  SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
  EXPECT_EQ(IsMapiSessionOpen(), 0);
  EXPECT_TRUE(MapiCalls().empty()) << "neither logon nor logoff";
}

TEST_F(MailMergeSendingTest, MapiThatCannotBindOpensNoWindow) {
  struct Case {
    const char* behaviour;  // null: no library at the path
    const char* told;       // null: no message of ours (the client had its own logon)
  };
  for (const Case& c :
       {Case{nullptr, "Could not load 'MAPI32.DLL'"}, Case{"logon=fail\n", nullptr}}) {
    SCOPED_TRACE(c.behaviour ? c.behaviour : "no library");
    if (c.behaviour)
      InstallMapi(c.behaviour);
    else
      SetMapiLibraryForTests(folder_.File("none\\mapi32.dll"));
    std::string text;
    {
      // The driver waits in both cases. When the logon fails no box may come, and text staying
      // empty proves that.
      ModalDialogDriver box([&](HWND b) {
        text = DescribeDialog(b);
        PressDialogButton(b, IDOK);
      });
      EXPECT_EQ(StartMailMergeSending(MapiRun({"Ann Lee"})), 0);
    }
    if (c.told) {
      EXPECT_NE(text.find(c.told), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, "");
      // The logon is the whole record: a session that was not opened is not logged off.
      EXPECT_EQ(MapiCalls(), (std::vector<std::string>{"logon|ui=1|profile=|password=|flags=3"}));
    }
    EXPECT_EQ(GetMailMergeSendingWindow(), nullptr);
    EXPECT_EQ(IsMapiSessionOpen(), 0);
  }
}

// Pumps as the frame's message loop does, which hands modeless dialogs their keys, until done()
// holds (true) or the time is up.
bool PumpLikeTheFrameUntil(const std::function<bool()>& done, DWORD milliseconds) {
  for (DWORD start = GetTickCount(); !done();) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 milliseconds.
    if (GetTickCount() - start >= milliseconds) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // True means that the shell has dealt with the message, as an accelerator or as a key for a
      // modeless dialog. Dispatching it again would handle the key twice.
      if (!RouteShellMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
    // Sleeps until a message comes, but no longer than 10 milliseconds, so that done() is asked
    // again even when the queue stays empty.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

TEST_F(MailMergeSendingTest, EscapeIsStopFromTheButtonsAndTheLog) {
  InstallMapi("");
  // As in the program, the section in front has an accelerator for Escape.
  ACCEL escape = {FVIRTKEY, VK_ESCAPE, 40001};
  HACCEL table = CreateAcceleratorTableA(&escape, 1);
  HACCEL before = Shell().currentAccelerators;
  // If the section's accelerators were asked before the sending window, they would swallow Escape
  // and no question would appear. The old table is kept so it can be put back at the end.
  Shell().currentAccelerators = table;
  ASSERT_EQ(StartMailMergeSending(MapiRun({"Ann Lee", "Carol Fry"})), 1);
  HWND window = GetMailMergeSendingWindow();
  // The message loop finds modeless dialogs in this table; without its entry the window would get
  // no dialog keys.
  EXPECT_EQ(Shell().modeless[kMailMergeSendingDialog], window);
  // Paused, so that the two quick messages are not finished before both controls have been tried.
  SendMessageA(window, WM_COMMAND, IDC_MM_SEND_PAUSE, 0);
  for (int id : {IDC_MM_SEND_STOP, IDC_MM_SEND_LOG}) {
    SCOPED_TRACE(id);
    HWND control = GetDlgItem(window, id);
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);
    std::string asked;
    {
      ModalDialogDriver no([&](HWND box) {
        asked = DescribeDialog(box);
        PressDialogButton(box, IDNO);
      });
      // Posted to the control, because the key has to pass through the message loop; a sent
      // message would go straight to the control and skip the routing under test.
      PostMessageA(control, WM_KEYDOWN, VK_ESCAPE, 0);
      PumpLikeTheFrameUntil([&] { return no.handled(); }, 5000);
    }
    EXPECT_NE(asked.find("abort Mail Merge"), std::string::npos) << asked;
    EXPECT_EQ(GetMailMergeSendingWindow(), window) << "No goes on";
    // Answering No must leave the run as it was. "&Continue" is the button's caption while the run
    // is paused.
    EXPECT_EQ(ItemText(window, IDC_MM_SEND_PAUSE), "&Continue") << "still paused";
  }
  // The same command works as a switch, so this second press lets the run go on to its end.
  SendMessageA(window, WM_COMMAND, IDC_MM_SEND_PAUSE, 0);
  ASSERT_TRUE(WaitUntilDone(10000));
  ASSERT_EQ(GetFocus(), GetDlgItem(window, IDC_MM_SEND_OK));
  {
    // The driver may see the window itself before its timer closes it: only a box counts.
    bool askedAgain = false;
    ModalDialogDriver none([&](HWND box) {
      askedAgain = box != window;
      PressDialogButton(box, IDNO);
    });
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    PumpLikeTheFrameUntil([] { return GetMailMergeSendingWindow() == nullptr; }, 5000);
    EXPECT_FALSE(askedAgain) << "once done, Escape closes without asking";
  }
  EXPECT_EQ(GetMailMergeSendingWindow(), nullptr);
  EXPECT_EQ(Shell().modeless[kMailMergeSendingDialog], nullptr);
  EXPECT_EQ(MapiCalls().back(), "logoff");
  // The old table goes back before the test's own is destroyed; the other way round the shell
  // would hold a handle to a table that no longer exists.
  Shell().currentAccelerators = before;
  DestroyAcceleratorTable(table);
}

TEST_F(MailMergeSendingTest, ThroughTheKitTheSinkGetsExactlyTheSelectedMessages) {
  SmtpSink sink;
  ASSERT_TRUE(OpenSmtpSink(&sink)) << "the SMTP sink is not running (ctest starts it)";
  // The kit checks the sink's certificate when it goes over to TLS, so the authority that issued
  // it has to be trusted before anything is sent.
  ASSERT_TRUE(TrustSinkCertificateAuthority(sink));
  ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Re_mailp.dll"),
                             JoinPath(program_, "Re_mailp.dll")));
  ASSERT_TRUE(WriteKitSettings(program_, sink.ports["starttls"], "STARTTLS"));
  const std::string attachment = JoinPath(program_, "catalogue.txt");
  ASSERT_TRUE(WriteWholeFile(attachment, "Roses 4.50\r\nTulips 2.10\r\n"));
  const std::string tag = std::to_string(GetCurrentProcessId()) + "-" +
                          std::to_string(GetTickCount()) + "@meadow.example";

  MailMergeRun run = EmailRun({"Ann Lee", "-Bob Ray", "Carol Fry"});
  for (MailMergeRecipient& r : run.recipients) {
    std::string first(r.record.fields[1], std::strcspn(r.record.fields[1], " "));
    std::snprintf(r.record.fields[19], sizeof r.record.fields[19], "%s.%s", first.c_str(),
                  tag.c_str());
  }
  MailMergeSettings& s = run.settings;
  std::strcpy(s.smtpServer, "localhost");
  std::snprintf(s.userName, sizeof s.userName, "%s", sink.user.c_str());
  std::snprintf(s.password, sizeof s.password, "%s", sink.password.c_str());
  std::snprintf(s.attachments[0], sizeof s.attachments[0], "%s", attachment.c_str());
  // The line with a single dot is a hard case for SMTP, where such a line ends the message. It has
  // to be escaped on the way and arrive as it was written.
  s.message = "Dear <<First_Name>>,\r\n.\r\nThe spring catalogue is attached.";

  ASSERT_EQ(StartMailMergeSending(run), 1);
  HWND window = GetMailMergeSendingWindow();
  ASSERT_TRUE(WaitUntilDone(30000)) << ItemText(window, IDC_MM_SEND_STATUS);
  EXPECT_EQ(Lines(ItemText(window, IDC_MM_SEND_LOG), "\r\n"),
            (std::vector<std::string>{"1 : Internet mail : Send to : Ann Lee : True",
                                      "2 : Internet mail : Send to : Carol Fry : True"}));
  // The status box keeps the last thing the kit reported, so it names the last selected recipient.
  EXPECT_EQ(ItemText(window, IDC_MM_SEND_STATUS), "Sent to Carol." + tag);
  for (int id : {IDC_MM_SEND_LOG, IDC_MM_SEND_STATUS, IDC_MM_SEND_COUNTS})
    EXPECT_EQ(ItemText(window, id).find(sink.password), std::string::npos);
  SaveWindowShot(window, "mail-merge-sending-kit");

  std::vector<SinkMessage> messages = SinkMessagesTo(sink, tag);
  ASSERT_EQ(messages.size(), 2u);
  const char* firstNames[] = {"Ann", "Carol"};
  for (int i = 0; i < 2; ++i) {
    // A reference into the message's fields. Asking it for a missing field adds an empty one, so
    // the comparison fails instead of the program.
    std::map<std::string, std::string>& m = messages[static_cast<std::size_t>(i)].fields;
    EXPECT_EQ(m["rcpt_to"], std::string(firstNames[i]) + "." + tag);
    EXPECT_EQ(m["subject"], "Spring catalogue");
    // The sink gives the body with "\n" line ends where the message had "\r\n". The line with the
    // dot, and the text after it, must both be there.
    EXPECT_EQ(m["body"],
              std::string("Dear ") + firstNames[i] + ",\n.\nThe spring catalogue is attached.");
    EXPECT_EQ(m["auth"], sink.user);
    EXPECT_EQ(m["tls"], "1");
    // The sink lists an attachment as its name and its bytes in hex, so the comparison also covers
    // the "\r\n" inside the file, which must not be changed.
    EXPECT_EQ(messages[static_cast<std::size_t>(i)].attachments,
              std::vector<std::string>{"catalogue.txt:" + HexOf("Roses 4.50\r\nTulips 2.10\r\n")});
  }
  EXPECT_EQ(HistoryCount(100, 3), 2);
}

}  // namespace
