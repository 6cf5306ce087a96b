// The word-processor letters: the WordPerfect data file through the merge formatter stand-in of
// the program folder, and each automation sequence as a logging dispatch interface receives it.
#include <gtest/gtest.h>
#include <oaidl.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exchange/ui/word_processor_letters.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Converts to the ANSI code page. Passing -1 makes the length count the terminator, which the last
// resize drops: L"Add" gives length 4, a buffer of 4 and a string of 3. A failed conversion gives
// length 0, and the max keeps one character in the buffer so that the resize still works and the
// result is empty.
std::string Narrow(const wchar_t* text) {
  int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(length, 1)), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], length, nullptr, nullptr);
  out.resize(out.size() - 1);
  return out;
}

// Puts the type in front of the value so that an expected log checks both. A long of 1 comes out
// as "vt 3", not "i2 1", and so fails the comparison with a short of 1.
std::string DescribeArg(const VARIANT& arg) {
  switch (arg.vt) {
    case VT_I2:
      return "i2 " + std::to_string(arg.iVal);
    case VT_BSTR:
      return "str " + Narrow(arg.bstrVal);
    case VT_BOOL:
      return arg.boolVal == VARIANT_TRUE ? "bool true" : "bool false";
    case VT_ERROR:
      // Automation passes an omitted optional argument as VT_ERROR holding DISP_E_PARAMNOTFOUND;
      // another error code there is logged as a plain error.
      return arg.scode == DISP_E_PARAMNOTFOUND ? "missing" : "error";
    default:
      return "vt " + std::to_string(arg.vt);
  }
}

// An application object that logs every call with its argument types and hands itself out as
// each object a call returns. Names in failingLookups are unknown; calls in failingCalls fail.
class LoggingDispatch : public IDispatch {
 public:
  // One entry for each invoked call and each refused lookup, in order. Successful lookups leave no
  // entry.
  std::vector<std::string> log;
  std::set<std::string> failingLookups, failingCalls;
  // Starts at 1 for the fixture that holds the object, so a test is balanced when the count is
  // back at 1.
  LONG references = 1;

  // Grants only the two interfaces this class implements. A granted pointer carries a reference,
  // which the caller has to release.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown && iid != IID_IDispatch) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references); }
  // Only counts and never deletes, because the object is a member of the fixture and not allocated
  // on the heap.
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--references); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Gives a name its id when it is first asked for: its position in names_ plus one. If Documents
  // is the first name it gets 1, and Visible after it gets 2. A name in failingLookups is logged
  // as "no Visible" and gets no id.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    // Accepts a lookup of a single name, so a request that also asks for the ids of named
    // arguments is refused.
    if (count != 1) return E_INVALIDARG;
    std::string name = Narrow(names[0]);
    if (failingLookups.count(name)) {
      log.push_back("no " + name);
      return DISP_E_UNKNOWNNAME;
    }
    auto found = std::find(names_.begin(), names_.end(), name);
    // Insertion may move the vector's storage, so found is taken again from the iterator that
    // insert returns.
    if (found == names_.end()) found = names_.insert(names_.end(), name);
    ids[0] = static_cast<DISPID>(found - names_.begin()) + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT*) override {
    // Reverses the plus one of GetIDsOfNames. An id that was never handed out makes at() throw
    // instead of reading past the vector.
    const std::string& name = names_.at(static_cast<std::size_t>(id - 1));
    std::string entry;
    // The flags are compared whole, not bit by bit. A call made as method and property get at once
    // has flags 3 and is logged as "flags 3" with its name, so it cannot pass for either.
    if (flags == DISPATCH_PROPERTYGET) entry = "get " + name;
    if (flags == DISPATCH_PROPERTYPUT) {
      // A property put has to pass its new value as the one named argument DISPID_PROPERTYPUT. The
      // log says "put unnamed" when that is left out, which a real server may refuse.
      bool named = params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
      entry = (named ? "put " : "put unnamed ") + name;
    }
    if (flags == DISPATCH_METHOD) entry = name;
    if (entry.empty()) entry = "flags " + std::to_string(flags) + " " + name;
    // A property get is logged without an argument list, so arguments passed to one would not show
    // here.
    if (flags != DISPATCH_PROPERTYGET) {
      entry += "(";
      // Automation stores arguments in reverse, so the loop runs from the highest index down to 0
      // to log them as written. With four arguments i takes 3, 2, 1 and 0, and the comma follows
      // the first three.
      for (UINT i = params->cArgs; i-- > 0;)  // last first
        entry += DescribeArg(params->rgvarg[i]) + (i ? ", " : "");
      entry += ")";
    }
    // Logged before the failures below, so that a call made to fail is still the last entry, which
    // the failure test relies on.
    log.push_back(entry);
    if (failingCalls.count(name)) return DISP_E_EXCEPTION;
    // Saving writes the file, as the word processor would: a read-only file fails.
    if (name == "FileSave" && params->cArgs == 1 && params->rgvarg[0].vt == VT_BSTR &&
        !WriteWholeFile(Narrow(params->rgvarg[0].bstrVal), "saved form\r\n"))
      return DISP_E_EXCEPTION;
    // A caller that wants no result passes null. Otherwise it receives this same object with a
    // reference of its own, so Documents, a document and MailMerge all log into one list.
    if (result) {
      VariantInit(result);
      result->vt = VT_DISPATCH;
      result->pdispVal = this;
      AddRef();
    }
    return S_OK;
  }

 private:
  // Only ever appended to, which keeps the ids valid when a test clears the log between its cases.
  std::vector<std::string> names_;
};

// The replacement calls below are plain functions without a context argument, so what they record
// and return has to be kept in a global.
struct Outside {
  LoggingDispatch* application = nullptr;
  // When set, the lookup of the program's class fails as if the word processor were not installed.
  bool noClass = false;
  std::vector<std::string> classes;
  std::vector<std::string> messages;  // "title|text"
} g_outside;

// Records the name even when the lookup is made to fail. The class id can be null because
// CreateApplication ignores it.
HRESULT FindClass(const wchar_t* name, CLSID* id) {
  g_outside.classes.push_back(Narrow(name));
  *id = CLSID_NULL;
  return g_outside.noClass ? CO_E_CLASSSTRING : S_OK;
}
// Adds the reference that the caller will release, as real activation hands over an object already
// counted.
HRESULT CreateApplication(const CLSID&, IDispatch** application) {
  g_outside.application->AddRef();
  *application = g_outside.application;
  return S_OK;
}
void ShowMessage(HWND, const std::string& text, const std::string& title) {
  g_outside.messages.push_back(title + "|" + text);
}
// Takes the place of the class lookup, the activation and the message box, so that the tests need
// no installed word processor and no box waits for a click.
const LetterAutomationCalls kTestCalls = {FindClass, CreateApplication, ShowMessage};

enum Operation { kCreate, kEdit, kMerge };
constexpr int kWord = kLetterProcessorWord;
constexpr int kWp = kLetterProcessorWordPerfect;

class WordProcessorLettersTest : public ::testing::Test {
 protected:
  // Builds a program folder of its own for each test, with the formatter library, the WordPerfect
  // form and a data file of two records. Tests may therefore delete any of these without touching
  // the real program folder.
  void SetUp() override {
    program_ = folder_.path();
    SetProgramFolder(program_);
    templates_ = JoinPath(program_, "Template");
    CreateFolder(templates_);
    data_ = JoinPath(templates_, "__tdatafile.tmp");
    template_ = JoinPath(templates_, "Default.frm");
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Lettrix.dll"),
                               JoinPath(program_, "Lettrix.dll")));
    ASSERT_TRUE(WriteWholeFile(JoinPath(program_, "WPForm.arm"), "<<Title>>\r\n"));
    // The second record leaves its title and last name empty, to show that empty fields keep their
    // place in the output.
    ASSERT_TRUE(WriteWholeFile(data_, "Title,First_Name,Last_Name\r\nMr,Tom,Kerr\r\n,Ann,\r\n"));
    // The global outlives a test, so messages, classes and noClass of the one before are cleared
    // before the application is set.
    g_outside = Outside();
    g_outside.application = &application_;
    SetLetterAutomationCalls(&kTestCalls);
  }
  // Takes back the global settings first, then checks the reference count, so a leak on any path a
  // test took makes that test fail.
  void TearDown() override {
    SetLetterAutomationCalls(nullptr);
    SetProgramFolder("");
    EXPECT_EQ(application_.references, 1) << "every object is released";
  }
  // Maps an operation to its call. Editing takes the template before the data file and merging
  // takes them the other way round; as both are plain strings, the compiler would not notice a
  // swap.
  bool Run(int processor, Operation operation) {
    if (operation == kCreate) return CreateWordProcessorTemplate(nullptr, processor, data_.c_str());
    if (operation == kEdit)
      return EditWordProcessorTemplate(nullptr, processor, template_.c_str(), data_.c_str());
    return RunWordProcessorMerge(nullptr, processor, data_.c_str(), template_.c_str());
  }
  std::string InTemplates(const char* name) const { return JoinPath(templates_, name); }

  TestFolder folder_{"letters"};
  LoggingDispatch application_;
  std::string program_, templates_, data_, template_;
};

// The first line of the output counts and lists the fields, then each record is numbered from 1.
// An empty field still gets its line, with nothing after the colon and blank.
TEST_F(WordProcessorLettersTest, FormatterWritesEachRecordOfTheDataFile) {
  ASSERT_EQ(MakeWordPerfectDataFile(nullptr, data_.c_str(), templates_.c_str(), "WPDataFile.dat"),
            1);
  EXPECT_EQ(ReadWholeFile(InTemplates("WPDataFile.dat")),
            "Fields (3): Title; First_Name; Last_Name\r\n"
            "Record 1\r\n  Title: Mr\r\n  First_Name: Tom\r\n  Last_Name: Kerr\r\n"
            "End of record 1\r\n"
            "Record 2\r\n  Title: \r\n  First_Name: Ann\r\n  Last_Name: \r\n"
            "End of record 2\r\n");
  EXPECT_TRUE(g_outside.messages.empty());
}

// Goes from a missing data file to a missing library. The direct calls tell one message each,
// while the merge tells two: the formatter's own and then that the data file could not be made.
// That makes four in all.
TEST_F(WordProcessorLettersTest, FormatterFailuresAreTold) {
  std::string missing = InTemplates("none.tmp");
  EXPECT_EQ(MakeWordPerfectDataFile(nullptr, missing.c_str(), templates_.c_str(), "W.dat"), 0);
  ASSERT_TRUE(DeleteFileByName(JoinPath(program_, "Lettrix.dll")));
  // Only the program folder's library is loaded, so none is found now; the letters stop before
  // the word processor is looked for.
  EXPECT_EQ(MakeWordPerfectDataFile(nullptr, data_.c_str(), templates_.c_str(), "W.dat"), 0);
  EXPECT_FALSE(Run(kWp, kMerge));
  EXPECT_EQ(
      g_outside.messages,
      (std::vector<std::string>{
          "Error|Could not open " + missing + ".", "Error|Could not load 'Lettrix.dll'",
          "Error|Could not load 'Lettrix.dll'", "Error|Could not make WordPerfect Data file"}));
  EXPECT_TRUE(g_outside.classes.empty());
  // Neither failed call may leave an output file behind.
  EXPECT_FALSE(NameExists(InTemplates("W.dat")));
}

// Runs each operation in both processors and compares the whole log, so an extra, missing or
// reordered call fails as surely as a wrong argument type.
TEST_F(WordProcessorLettersTest, EachSequenceCallsItsNamesWithTheirArgumentTypes) {
  const std::string data = "str " + data_, tmpl = "str " + template_;
  const std::string wpData = "str " + InTemplates("WPDataFile.dat");
  const std::string workForm = "str " + InTemplates("__twpfile.arm");
  struct Case {
    int processor;
    Operation operation;
    std::vector<std::string> calls;
  } cases[] = {
      {kWord,
       kCreate,
       {"get Documents", "put Visible(bool true)", "Add(missing, bool true, missing, missing)",
        "get MailMerge", "OpenDataSource(" + data + ")"}},
      {kWord,
       kEdit,
       {"get Documents", "put Visible(bool true)",
        "Open(" + tmpl + ", bool true, missing, missing)", "get MailMerge",
        "OpenDataSource(" + data + ")"}},
      {kWord,
       kMerge,
       {"get Documents", "put Visible(bool true)", "Add(" + tmpl + ", bool true, missing, missing)",
        "get MailMerge", "OpenDataSource(" + data + ")", "Execute()"}},
      {kWp,
       kCreate,
       {"AppMaximize()", "FileOpen(str " + JoinPath(program_, "WPForm.arm") + ")",
        "MergeDataFile(" + wpData + ")", "FileSave(" + workForm + ")", "Close()",
        "FileOpen(" + workForm + ")"}},
      {kWp,
       kEdit,
       {"AppMaximize()", "MergeFileAssociate(" + tmpl + ", " + wpData + ")",
        "FileOpen(" + tmpl + ")"}},
      {kWp,
       kMerge,
       {"AppMaximize()", "MergePageBreak(i2 1)", "MergeRepeat(i2 1)", "MergeBlankField(i2 1)",
        "MergeCodesDisplayRun(i2 1)", "MergeSelect(i2 0)",
        "MergeRun(i2 2, " + tmpl + ", i2 2, " + wpData + ", i2 1)"}},
  };
  // A form left read-only by an earlier run is made writable for the save.
  ASSERT_TRUE(WriteWholeFile(InTemplates("__twpfile.arm"), "old form\r\n"));
  SetFileAttributesA(InTemplates("__twpfile.arm").c_str(), FILE_ATTRIBUTE_READONLY);
  // The application object is shared by all the cases, so its log and the recorded classes are
  // emptied before each run.
  for (const Case& c : cases) {
    application_.log.clear();
    g_outside.classes.clear();
    EXPECT_TRUE(Run(c.processor, c.operation)) << c.processor << " " << c.operation;
    EXPECT_EQ(application_.log, c.calls) << c.processor << " " << c.operation;
    EXPECT_EQ(g_outside.classes,
              std::vector<std::string>{c.processor == kWord ? "Word.Application"
                                                            : "WordPerfect.PerfectScript"});
  }
  EXPECT_TRUE(g_outside.messages.empty());
  // The WordPerfect data file was made for each run, and the saved form left read-only.
  EXPECT_NE(ReadWholeFile(InTemplates("WPDataFile.dat")).find("End of record 2"),
            std::string::npos);
  // The text comes from the FileSave of the logging object and has replaced "old form", which
  // proves that the read-only file was really written.
  EXPECT_EQ(ReadWholeFile(InTemplates("__twpfile.arm")), "saved form\r\n");
  EXPECT_NE(GetFileAttributesA(InTemplates("__twpfile.arm").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // Windows refuses to delete a read-only file, so the attribute is taken off again.
  SetFileAttributesA(InTemplates("__twpfile.arm").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Breaks a lookup or a call in each case and checks the return value, the message and the point
// where the sequence ended.
TEST_F(WordProcessorLettersTest, FailuresTellTheirMessageAndStopOrGoOn) {
  struct Case {
    int processor;
    Operation operation;
    const char* failingLookup;
    const char* failingCall;
    bool result;
    std::vector<std::string> messages;
    // The beginning of the last log entry, which shows how far the sequence went. A refused lookup
    // is logged with "no " in front of its name.
    const char* lastCall;
  } cases[] = {
      // A failing WordPerfect setting goes on; a name it cannot find ends the merge.
      {kWp,
       kMerge,
       "",
       "MergeRepeat",
       true,
       {"WP Error|Could not invoke the MergeRepeat method"},
       "MergeRun"},
      {kWp,
       kMerge,
       "MergeBlankField",
       "",
       false,
       {"WP Error|Could not invoke the MergeBlankField method"},
       "no MergeBlankField"},
      {kWp, kMerge, "MergeRun", "", false, {"WP Error|Could not perform Merge"}, "no MergeRun"},
      {kWp, kMerge, "", "MergeRun", false, {"WP Error|Could not perform Merge "}, "MergeRun"},
      {kWp,
       kEdit,
       "",
       "MergeFileAssociate",
       false,
       {"WP Error|Could not perform Merge "},
       "MergeFileAssociate"},
      // A template creation that cannot maximize ends WordPerfect again.
      {kWp,
       kCreate,
       "AppMaximize",
       "",
       false,
       {"Error - WP|Could not maximize WordPerfect"},
       "ExitWordPerfect"},
      {kWp,
       kMerge,
       "AppMaximize",
       "",
       false,
       {"Error - WP|Could not maximize WordPerfect"},
       "no AppMaximize"},
      {kWp,
       kCreate,
       "",
       "MergeDataFile",
       false,
       {"Error - WP Data File|Could not open WordPerfect data file"},
       "MergeDataFile"},
      {kWp,
       kCreate,
       "",
       "FileSave",
       false,
       {"Error - WP Form File|Could not save WordPerfect form file"},
       "FileSave"},
      {kWord,
       kCreate,
       "Visible",
       "",
       false,
       {"Error - MS Word|SetVisible function error"},
       "no Visible"},
      {kWord,
       kMerge,
       "Visible",
       "",
       false,
       {"Error - MS Word|MS Word failed in SetVisible function"},
       "no Visible"},
      {kWord,
       kCreate,
       "",
       "Documents",
       false,
       {"Error - MS Word|Documents collection could not be invoked"},
       "get Documents"},
      {kWord,
       kCreate,
       "",
       "Add",
       false,
       {"Error - MS Word|Could not invoke the Add method on the Documents collection object"},
       "Add"},
      {kWord,
       kEdit,
       "",
       "Open",
       false,
       {"Error - MS Word|Could not open existing Word Template"},
       "Open"},
      {kWord,
       kEdit,
       "MailMerge",
       "",
       false,
       {"Error - MS Word|Could not invoke the MailMerge method on the Document object"},
       "no MailMerge"},
      {kWord,
       kCreate,
       "",
       "OpenDataSource",
       false,
       {"Error - MS Word|Could not invoke the OpenDataSource method on the Merge object"},
       "OpenDataSource"},
      {kWord, kMerge, "", "Execute", false, {"Error - MS Word|Could not perform Merge"}, "Execute"},
  };
  for (const Case& c : cases) {
    application_.log.clear();
    // Assigned anew for each case, so a failure set up for one does not carry over into the next.
    application_.failingLookups = {c.failingLookup};
    application_.failingCalls = {c.failingCall};
    g_outside.messages.clear();
    std::string label = std::string(c.failingLookup) + c.failingCall;
    EXPECT_EQ(Run(c.processor, c.operation), c.result) << label;
    EXPECT_EQ(g_outside.messages, c.messages) << label;
    ASSERT_FALSE(application_.log.empty()) << label;
    // Searching backwards from position 0 can only match at the start, so this tests a prefix:
    // "MergeRun" matches "MergeRun(i2 2, ..." without spelling out the arguments.
    EXPECT_EQ(application_.log.back().rfind(c.lastCall, 0), 0u)
        << label << ": " << application_.log.back();
    // Checked for each case as well as in TearDown, so that a reference lost on a failing path is
    // reported with its label.
    EXPECT_EQ(application_.references, 1) << label;
  }
}

// First the class lookup fails, then the program is found but its form is gone. For a missing
// program the merge words its message differently from creation and editing, and includes the
// ProgID it looked for.
TEST_F(WordProcessorLettersTest, MissingProgramsAndFormAreTold) {
  g_outside.noClass = true;
  struct Case {
    int processor;
    Operation operation;
    const char* message;
  } cases[] = {
      {kWord, kCreate, "Error - MS Word|MS Word is not installed or corrupted"},
      {kWord, kMerge,
       "Error - MS Word|Could not start MS Word.\r\nCLSIDFromProgID(Word.Application)=false"},
      {kWp, kEdit, "Error - WP|WordPerfect is not installed or corrupted"},
      {kWp, kMerge,
       "Error - WP|Could not start WordPerfect.\r\nCLSIDFromProgID(WordPerfect.PerfectScript)"
       "=false"},
  };
  for (const Case& c : cases) {
    g_outside.messages.clear();
    EXPECT_FALSE(Run(c.processor, c.operation));
    EXPECT_EQ(g_outside.messages, std::vector<std::string>{c.message});
  }
  // Without a class no application object is reached, so nothing may have been called.
  EXPECT_TRUE(application_.log.empty());
  g_outside.noClass = false;
  g_outside.messages.clear();
  ASSERT_TRUE(DeleteFileByName(JoinPath(program_, "WPForm.arm")));
  EXPECT_FALSE(Run(kWp, kCreate));
  EXPECT_EQ(g_outside.messages,
            std::vector<std::string>{"Error - WP Form File|Unable to find WPForm.arm"});
  // The missing form is noticed after WordPerfect has been maximized but before FileOpen is
  // called, so one entry is all the log holds.
  EXPECT_EQ(application_.log, std::vector<std::string>{"AppMaximize()"});
}

}  // namespace
