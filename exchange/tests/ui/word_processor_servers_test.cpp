// The letters through the word processors' stand-in servers, registered in the prefix with
// regsvr32 and reached by real COM activation: template creation and editing as the wizard's
// buttons run them, and the sending's final merge writing each selected contact's letter.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "exchange/mail_merge_run.h"
#include "exchange/tests/ui/sending_window_waits.h"
#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/mail_merge_sending_ids.h"
#include "exchange/ui/word_processor_letters.h"
#include "platform/file_io.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Ties together what belongs to one word processor. The settings and the automation each have a
// constant of their own for it, and the two must not be mixed up.
struct Processor {
  int textProcessor;  // of the settings
  int processor;      // of the automation
  // Also names the server's registry key and its log file.
  const char* progId;
  const char* server;  // the stand-in DLL
  // The file in the letters folder in which a test finds the merged letters.
  const char* letters;
};
const Processor kWordProcessor = {kProcessorWord, kLetterProcessorWord, "Word.Application",
                                  "word_app.dll", "Word letters 1.txt"};
const Processor kWordPerfectProcessor = {kProcessorWordPerfect, kLetterProcessorWordPerfect,
                                         "WordPerfect.PerfectScript", "word_perfect.dll",
                                         "WordPerfect letters 1.txt"};

// The key of one server under HKEY_CURRENT_USER. SetUp writes the server's folder and log file
// there and TearDown deletes it.
std::string SettingsKey(const Processor& p) {
  return std::string("Software\\Orvane\\Stand-ins\\") + p.progId;
}

// Returns only lines that end in CR LF; a rest without one is dropped. The text "a\r\nb\r\nc"
// gives a and b, and an empty text gives no lines.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

class WordProcessorServersTest : public SectionWindowTest {
 protected:
  WordProcessorServersTest() : SectionWindowTest("word-servers", kSectionAddressBook) {}

  // Registers both servers as an installation would.
  static void SetUpTestSuite() {
    std::string folder = TestProgramFolder();
    std::string standins = folder.substr(0, folder.find_last_of('\\')) + "\\standins";
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    for (const Processor* p : {&kWordProcessor, &kWordPerfectProcessor}) {
      TestProcess regsvr32;
      // The switch /s keeps regsvr32 silent; without it a message box would wait for a click.
      ASSERT_TRUE(
          regsvr32.Start(JoinPath(system, "regsvr32.exe"), {"/s", JoinPath(standins, p->server)}));
      // regsvr32 exits with 0 only when the registration succeeded, so a server that fails to
      // register stops the suite here by name.
      ASSERT_EQ(regsvr32.WaitForExit(30000), 0) << p->server;
    }
  }
  void SetUp() override {
    SectionWindowTest::SetUp();
    // A fatal failure in the base class only returns from its own SetUp, so it has to be asked for
    // here before going on with a half-built fixture.
    if (HasFatalFailure()) return;
    program_ = folder_.File("program");
    CreateFolder(program_);
    SetProgramFolder(program_);
    ASSERT_EQ(InitHistory(), 1);
    templates_ = GetTemplateFolder();
    data_ = JoinPath(templates_, "__tdatafile.tmp");
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Lettrix.dll"),
                               JoinPath(program_, "Lettrix.dll")));
    ASSERT_TRUE(WriteWholeFile(JoinPath(program_, "WPForm.arm"), "Dear <<First_Name>>\r\n"));
    letters_ = folder_.File("letters");
    CreateFolder(letters_);
    // Each server logs and writes its letters into this test's folder.
    for (const Processor* p : {&kWordProcessor, &kWordPerfectProcessor}) {
      std::string log = JoinPath(letters_, std::string(p->progId) + ".log");
      // The size of a REG_SZ value includes the terminating null, hence the plus one here and for
      // the log file.
      RegSetKeyValueA(HKEY_CURRENT_USER, SettingsKey(*p).c_str(), "Letters folder", REG_SZ,
                      letters_.c_str(), static_cast<DWORD>(letters_.size() + 1));
      RegSetKeyValueA(HKEY_CURRENT_USER, SettingsKey(*p).c_str(), "Log file", REG_SZ, log.c_str(),
                      static_cast<DWORD>(log.size() + 1));
    }
  }
  void TearDown() override {
    // A test that stopped at a failed assertion can leave the sending window open. It is closed
    // through its own OK button while the history is still open.
    if (HWND window = GetMailMergeSendingWindow()) {
      SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
      PumpMessagesUntilIdle();
    }
    // The user's registry outlives the test, so the keys are removed; otherwise they would go on
    // pointing at this test's folder.
    for (const Processor* p : {&kWordProcessor, &kWordPerfectProcessor})
      RegDeleteTreeA(HKEY_CURRENT_USER, SettingsKey(*p).c_str());
    CloseHistory();
    SetProgramFolder("");
    SectionWindowTest::TearDown();
  }
  // Returns everything the server has logged in this test so far, so calls made one after the
  // other appear in one list.
  std::vector<std::string> CallLog(const Processor& p) {
    return CrLfLines(ReadWholeFile(JoinPath(letters_, std::string(p.progId) + ".log")));
  }
  // Runs the letters call; a message box it shows is recorded ("title|text") and closed.
  std::string MessageOf(const std::function<bool()>& call, bool* result) {
    // Stays empty when no box appears. If a call showed several boxes, only the last would be
    // kept.
    std::string told;
    // A modal box holds up the call that shows it, so it has to be read and closed by a driver
    // already in place before the call is made.
    ModalDialogDriver driver([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    *result = call();
    return told;
  }
  std::string program_, templates_, data_, letters_;
};

// Creates a template and then opens an existing one in each processor, without any message box,
// and compares the server's log of both runs.
TEST_F(WordProcessorServersTest, TemplatesAreCreatedAndOpenedInEachProcessor) {
  // The empty record that the wizard writes before its template buttons.
  ASSERT_TRUE(WriteWholeFile(data_, "Title,First_Name,Last_Name\r\n,,\r\n"));
  std::string dot = JoinPath(templates_, "Letter.dot"), frm = JoinPath(templates_, "Letter.frm");
  ASSERT_TRUE(WriteWholeFile(dot, "Dear <<Last_Name>>\r\n"));
  ASSERT_TRUE(WriteWholeFile(frm, "Dear <<Last_Name>>\r\n"));
  const std::string wpData = JoinPath(templates_, "WPDataFile.dat");
  const std::string workForm = JoinPath(templates_, "__twpfile.arm");
  // The log covers both calls. The "new" line comes twice because creating and editing each
  // activate an application object of their own.
  struct Case {
    const Processor* p;
    std::vector<std::string> log;
  } cases[] = {
      {&kWordProcessor,
       {"new Word.Application", "get Application.Documents()", "put Application.Visible(bool true)",
        "Documents.Add(missing, bool true, missing, missing)", "get Document.MailMerge()",
        "MailMerge.OpenDataSource(str " + data_ + ")", "new Word.Application",
        "get Application.Documents()", "put Application.Visible(bool true)",
        "Documents.Open(str " + dot + ", bool true, missing, missing)", "get Document.MailMerge()",
        "MailMerge.OpenDataSource(str " + data_ + ")"}},
      {&kWordPerfectProcessor,
       {"new WordPerfect.PerfectScript", "PerfectScript.AppMaximize()",
        "PerfectScript.FileOpen(str " + JoinPath(program_, "WPForm.arm") + ")",
        "PerfectScript.MergeDataFile(str " + wpData + ")",
        "PerfectScript.FileSave(str " + workForm + ")", "PerfectScript.Close()",
        "PerfectScript.FileOpen(str " + workForm + ")", "new WordPerfect.PerfectScript",
        "PerfectScript.AppMaximize()",
        "PerfectScript.MergeFileAssociate(str " + frm + ", str " + wpData + ")",
        "PerfectScript.FileOpen(str " + frm + ")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p->progId);
    bool created = false, edited = false;
    // Each processor opens the template with its own extension, .dot for Word and .frm for
    // WordPerfect.
    std::string tmpl = c.p == &kWordProcessor ? dot : frm;
    EXPECT_EQ(
        MessageOf(
            [&] { return CreateWordProcessorTemplate(frame_, c.p->processor, data_.c_str()); },
            &created),
        "");
    EXPECT_EQ(MessageOf(
                  [&] {
                    return EditWordProcessorTemplate(frame_, c.p->processor, tmpl.c_str(),
                                                     data_.c_str());
                  },
                  &edited),
              "");
    EXPECT_TRUE(created);
    EXPECT_TRUE(edited);
    EXPECT_EQ(CallLog(*c.p), c.log);
  }
  // WordPerfect saved the program's form as the new template, left read-only for the user.
  EXPECT_EQ(ReadWholeFile(workForm), "Dear <<First_Name>>\r\n");
  EXPECT_NE(GetFileAttributesA(workForm.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // A read-only file cannot be deleted on Windows, so the attribute is cleared once it has been
  // checked.
  SetFileAttributesA(workForm.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WordProcessorServersTest, AServerFailureIsToldWithTheProgramsMessage) {
  ASSERT_TRUE(WriteWholeFile(data_, "Title,First_Name,Last_Name\r\n,,\r\n"));
  // This file is never written, so the failure comes from the server itself when it tries to read
  // the template.
  std::string missing = JoinPath(templates_, "Gone.dot");
  // Starts as true, so that the false expected below can only have come from the call.
  bool edited = true;
  std::string told = MessageOf(
      [&] {
        return EditWordProcessorTemplate(frame_, kLetterProcessorWord, missing.c_str(),
                                         data_.c_str());
      },
      &edited);
  EXPECT_FALSE(edited);
  EXPECT_NE(told.find("Could not open existing Word Template"), std::string::npos) << told;
  std::vector<std::string> log = CallLog(kWordProcessor);
  // The entry before the last is read next, which needs at least two lines.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2],
            "Documents.Open(str " + missing + ", bool true, missing, missing)");
  // The server logs a failure as an indented line below the call it belongs to, so the call comes
  // second to last and its reason last.
  EXPECT_EQ(log.back(), "  failed: cannot read " + missing);
}

// The servers take only the calls the letters make, so that a wrong argument shows in a test.
TEST_F(WordProcessorServersTest, ServersRefuseOtherNamesCountsAndTypes) {
  // Expects S_OK and not S_FALSE, so COM must not already be initialized on this thread.
  // CoUninitialize at the end balances it.
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  CLSID id;
  ASSERT_EQ(CLSIDFromProgID(L"WordPerfect.PerfectScript", &id), S_OK);
  IDispatch* app = nullptr;
  ASSERT_EQ(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                             reinterpret_cast<void**>(&app)),
            S_OK);
  // Looks up the name and then invokes it as a method, returning the first failure. A misspelled
  // name therefore ends at the lookup and never reaches Invoke.
  auto call = [&](const wchar_t* name, std::vector<VARIANT> args) {
    DISPID member = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    HRESULT found = app->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &member);
    if (FAILED(found)) return found;
    DISPPARAMS params = {args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    return app->Invoke(member, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                       nullptr, nullptr);
  };
  // Both hold the value 1 and differ only in type, a short and a long, so a refusal of the second
  // can only be about the type.
  VARIANT two, four;
  VariantInit(&two);
  two.vt = VT_I2;
  two.iVal = 1;
  VariantInit(&four);
  four.vt = VT_I4;
  four.lVal = 1;
  EXPECT_EQ(call(L"MergeRepeat", {two}), S_OK);
  EXPECT_EQ(call(L"MergeRepeat", {four}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(call(L"MergeRepeat", {two, two}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(call(L"MergeRepat", {two}), DISP_E_UNKNOWNNAME);
  // The object has to be released before CoUninitialize, which may unload the server's DLL.
  app->Release();
  CoUninitialize();
  std::vector<std::string> log = CallLog(kWordPerfectProcessor);
  // The three refusals leave five lines: two each for the wrong type and the wrong count, and one
  // for the lookup. Lines of the accepted call come before them and are not compared. A long shows
  // as "vt 3" because VT_I4 is 3.
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
            (std::vector<std::string>{
                "PerfectScript.MergeRepeat(vt 3)", "  failed: argument 1 has the wrong type",
                "PerfectScript.MergeRepeat(i2 1, i2 1)", "  failed: takes 1 arguments",
                "lookup PerfectScript.MergeRepat: unknown name"}));
}

// Sends to three contacts, one of them not selected, through the sending window and reads the
// letters the server wrote.
TEST_F(WordProcessorServersTest, TheFinalMergeWritesEachSelectedContactsLetter) {
  for (const Processor* p : {&kWordProcessor, &kWordPerfectProcessor}) {
    SCOPED_TRACE(p->progId);
    std::string tmpl = JoinPath(templates_, p == &kWordProcessor ? "Thanks.dot" : "Thanks.frm");
    ASSERT_TRUE(WriteWholeFile(tmpl, "Dear <<Title>> <<First_Name>> <<Last_Name>>,\r\n"));
    MailMergeRun run;
    MailMergeSettings& s = run.settings;
    s.mergeKind = kMergeLetters;
    s.textProcessor = p->textProcessor;
    std::snprintf(s.wordTemplate, sizeof s.wordTemplate, "%s", tmpl.c_str());
    run.fieldNames = {"Title", "First_Name", "Last_Name"};
    int id = 100;
    // A leading minus marks a contact that is not selected; it is a mark of this test and not part
    // of the name.
    for (const char* name : {"Ann Lee", "-Bob Ray", "Carol Fry"}) {
      // Starts zeroed, so fields that are not filled below are empty strings.
      MailMergeRecipient r{};
      r.item.selected = name[0] == '-' ? 0 : 1;
      r.record.uniqueId = id++;
      std::snprintf(r.record.fields[0], sizeof r.record.fields[0], "Ms");
      // The comparison adds 1 to the pointer for a marked name and 0 otherwise, so "-Bob Ray" is
      // stored as "Bob Ray". The whole name goes into one field, although the template asks for
      // first and last name separately.
      std::snprintf(r.record.fields[1], sizeof r.record.fields[1], "%s", name + (name[0] == '-'));
      run.recipients.push_back(r);
    }
    ASSERT_EQ(StartMailMergeSending(run), 1);
    HWND window = GetMailMergeSendingWindow();
    ASSERT_TRUE(WaitUntilDone(10000));
    char log[4096] = {};
    GetDlgItemTextA(window, IDC_MM_SEND_LOG, log, sizeof log);
    // The window's own log must not report a letter as failed; it is printed in full if it does.
    EXPECT_EQ(std::string(log).find("not produced"), std::string::npos) << log;
    SaveWindowShot(window, std::string("mail-merge-letters-") + p->progId);
    // The form feed stands between the two letters and not after the last. Bob Ray was not
    // selected, so no letter of his lies between them.
    EXPECT_EQ(ReadWholeFile(JoinPath(letters_, p->letters)),
              "Dear Ms Ann Lee,\r\n\fDear Ms Carol Fry,\r\n");
    std::vector<std::string> calls = CallLog(*p);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "  wrote 2 letters to " + JoinPath(letters_, p->letters));
    // Closes the window before the next processor's round opens another.
    SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
    PumpMessagesUntilIdle();
  }
}

// A letter as the processors' own merges make it: the date field filled, the blank of an empty
// field gone with it (and a line of nothing but empty fields), each letter on a page of its own.
TEST_F(WordProcessorServersTest, LettersFillEveryFieldAndBeginOnTheirOwnPage) {
  char date[128] = {};
  // Without a given time this formats today's date in the user's long form, which is what the DATE
  // field of the letters is expected to hold.
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, date, sizeof date);
  for (const Processor* p : {&kWordProcessor, &kWordPerfectProcessor}) {
    SCOPED_TRACE(p->progId);
    std::string tmpl = JoinPath(templates_, p == &kWordProcessor ? "Every.dot" : "Every.frm");
    ASSERT_TRUE(WriteWholeFile(tmpl,
                               "<<DATE>>\r\n<<Title>> <<First_Name>> <<Last_Name>>\r\n"
                               "<<Home_Street_Address>>\r\nDear <<Title>> <<Last_Name>>,\r\n"));
    MailMergeRun run;
    MailMergeSettings& s = run.settings;
    s.mergeKind = kMergeLetters;
    s.textProcessor = p->textProcessor;
    std::snprintf(s.wordTemplate, sizeof s.wordTemplate, "%s", tmpl.c_str());
    // Four field names face three record fields: the name field supplies both First_Name and
    // Last_Name, so the street is field 2 of the record.
    run.fieldNames = {"Title", "First_Name", "Last_Name", "Home_Street_Address"};
    // The first person has every field filled. The second lacks title and street, which tests the
    // blank and the line that have to go.
    struct {
      const char *title, *name, *street;
    } people[] = {{"Ms", "Ann Lee", "1 Mill Lane"}, {"", "Carol Fry", ""}};
    int id = 200;
    for (const auto& person : people) {
      MailMergeRecipient r{};
      r.item.selected = 1;
      r.record.uniqueId = id++;
      std::snprintf(r.record.fields[0], sizeof r.record.fields[0], "%s", person.title);
      std::snprintf(r.record.fields[1], sizeof r.record.fields[1], "%s", person.name);
      std::snprintf(r.record.fields[2], sizeof r.record.fields[2], "%s", person.street);
      run.recipients.push_back(r);
    }
    ASSERT_EQ(StartMailMergeSending(run), 1);
    HWND window = GetMailMergeSendingWindow();
    ASSERT_TRUE(WaitUntilDone(10000));
    std::string letters = ReadWholeFile(JoinPath(letters_, p->letters));
    // For Carol Fry the address line loses the blank after the empty title, the street line goes
    // altogether, and "Dear <<Title>> <<Last_Name>>," becomes "Dear Fry,". The form feed comes
    // directly before the date of the second letter.
    EXPECT_EQ(letters, std::string(date) + "\r\nMs Ann Lee\r\n1 Mill Lane\r\nDear Ms Lee,\r\n\f" +
                           date + "\r\nCarol Fry\r\nDear Fry,\r\n");
    SendMessageA(window, WM_COMMAND, IDC_MM_SEND_OK, 0);
    PumpMessagesUntilIdle();
  }
}

}  // namespace
