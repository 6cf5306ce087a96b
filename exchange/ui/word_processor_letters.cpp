// The word processors' automation: each operation looks every name up on the application's
// dispatch interface and invokes it; the word processor stays open for the user afterwards.
#include "exchange/ui/word_processor_letters.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "exchange/mail_merge_settings.h"
#include "exchange/ui/letters_ids.h"
#include "platform/file_io.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/database_paths.h"

namespace {

// The data file and the work form lie in the folder of the merge data file. The path of
// WPForm.arm, from which a new template starts, comes from MakeProgramPath instead.
constexpr char kWordPerfectDataFile[] = "WPDataFile.dat";
constexpr char kWordPerfectWorkForm[] = "__twpfile.arm";
constexpr char kWordPerfectForm[] = "WPForm.arm";

HRESULT SystemFindClass(const wchar_t* programName, CLSID* id) {
  return CLSIDFromProgID(programName, id);
}
// On success the caller owns one reference to the application. Both kinds of server are allowed,
// so it may run as a process of its own or be loaded into this one.
HRESULT SystemCreateApplication(const CLSID& id, IDispatch** application) {
  return CoCreateInstance(id, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(application));
}
void SystemShowMessage(HWND owner, const std::string& text, const std::string& title) {
  MessageBoxA(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
}
// The members are filled by position, so the order here must stay that of LetterAutomationCalls.
const LetterAutomationCalls kSystemCalls = {SystemFindClass, SystemCreateApplication,
                                            SystemShowMessage};
// Never null, because SetLetterAutomationCalls turns null into the system's table; the code below
// uses it without a check.
const LetterAutomationCalls* g_calls = &kSystemCalls;

// Inside the session the operation only changes how a failed start is told or handled. The steps
// after the start are chosen by the public functions.
enum class Operation { kCreate, kEdit, kMerge };
enum class CallKind { kMethod, kGet, kPut };
// kNoName means that the name lookup failed; kFailed means that the invocation failed or gave no
// object where one was asked for. Some steps show a different message for each.
enum class CallResult { kDone, kNoName, kFailed };

// Sets only the type; the caller must fill the matching member before the argument is passed on.
VARIANT TypedArg(VARTYPE type) {
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = type;
  return arg;
}
VARIANT ShortArg(short value) {
  VARIANT arg = TypedArg(VT_I2);
  arg.iVal = value;
  return arg;
}
// Converts from the ANSI code page in two passes: the first gives the length with the closing
// zero, so "abc" needs 4 wide characters, and the second converts. If the length comes back as 0,
// the buffer still holds one zero character and the argument becomes an empty string. The string
// belongs to the argument and is freed by AutomationSession::Call, so each argument may go to one
// call only.
VARIANT TextArg(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> wide(static_cast<std::size_t>(std::max(length, 1)));
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  VARIANT arg = TypedArg(VT_BSTR);
  arg.bstrVal = SysAllocString(wide.data());
  return arg;
}
// A parameter left out.
VARIANT MissingArg() {
  // Automation marks an omitted optional parameter with this error code, which keeps the
  // parameters after it in their places.
  VARIANT arg = TypedArg(VT_ERROR);
  arg.scode = DISP_E_PARAMNOTFOUND;
  return arg;
}
VARIANT TrueArg() {
  VARIANT arg = TypedArg(VT_BOOL);
  // VARIANT_TRUE is -1, not 1, and a server may compare with exactly that value.
  arg.boolVal = VARIANT_TRUE;
  return arg;
}

// Takes either slash as the separator: "C:\data\letters.txt" gives "C:\data", and a bare file name
// gives an empty folder.
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// One operation: COM, the application object and what it handed out, all released at the end.
class AutomationSession {
 public:
  // Any processor but kLetterProcessorWord counts as WordPerfect. Nothing is started here, because
  // starting can fail and Start has a result to say so.
  AutomationSession(HWND owner, int processor, Operation operation)
      : owner_(owner), word_(processor == kLetterProcessorWord), operation_(operation) {}
  ~AutomationSession() {
    // Newest first, so that documents and merge objects go before the application they came from.
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) (*it)->Release();
    // Must come after the releases, since interface pointers may not be used once COM is closed on
    // the thread. Only a CoInitialize that succeeded is balanced.
    if (comStarted_) CoUninitialize();
  }
  AutomationSession(const AutomationSession&) = delete;
  AutomationSession& operator=(const AutomationSession&) = delete;

  // Returns false so that a failing step can show its message and leave in a single return
  // statement.
  bool Fail(int textId, int titleId, const char* argument = nullptr) {
    ShowLetterMessage(owner_, textId, titleId, argument);
    return false;
  }
  int Title() const { return word_ ? IDS_LT_TITLE_WORD : IDS_LT_TITLE_WP; }

  // COM, the application and, for MS Word, its documents made visible; WordPerfect maximized.
  bool Start() {
    // S_FALSE, the answer when the thread has COM running already, is a success too and needs its
    // CoUninitialize just the same.
    HRESULT started = CoInitialize(nullptr);
    if (FAILED(started)) return Fail(IDS_LT_NO_COM, IDS_LT_TITLE_WP);
    comStarted_ = true;
    CLSID id;
    if (FAILED(
            g_calls->findClass(word_ ? L"Word.Application" : L"WordPerfect.PerfectScript", &id))) {
      // A merge has its own text for a program that is not registered; creating and editing share
      // the other one.
      if (operation_ == Operation::kMerge)
        return Fail(word_ ? IDS_LT_WORD_NO_CLASS : IDS_LT_WP_NO_CLASS, Title());
      return Fail(word_ ? IDS_LT_WORD_NOT_INSTALLED : IDS_LT_WP_NOT_INSTALLED, Title());
    }
    IDispatch* application = nullptr;
    if (FAILED(g_calls->createApplication(id, &application)) || !application)
      return Fail(word_ ? IDS_LT_WORD_NO_START : IDS_LT_WP_NO_START, Title());
    // Held before the next step can fail, so that the destructor releases the application on each
    // way out.
    held_.push_back(application);
    application_ = application;
    return word_ ? StartWord() : StartWordPerfect();
  }

  // Looks the name up on the object and invokes it with the arguments (given first to last);
  // *out receives an object the call returns, released with the session.
  CallResult Call(IDispatch* target, const wchar_t* name, CallKind kind,
                  std::vector<VARIANT> args = {}, IDispatch** out = nullptr) {
    // Invoke passes on shallow copies, so the arguments are cleared once, here, whether or not the
    // call worked. This is what frees the strings made by TextArg; callers must not clear them
    // again.
    CallResult result = Invoke(target, name, kind, args, out);
    for (VARIANT& arg : args) VariantClear(&arg);
    return result;
  }

  IDispatch* application() const { return application_; }
  IDispatch* documents() const { return documents_; }

 private:
  bool StartWord() {
    if (Call(application_, L"Documents", CallKind::kGet, {}, &documents_) != CallResult::kDone)
      return Fail(IDS_LT_WORD_NO_DOCUMENTS, IDS_LT_TITLE_WORD);
    // Word started through automation shows no window until this property is set, and the user is
    // to go on working in it.
    CallResult visible = Call(application_, L"Visible", CallKind::kPut, {TrueArg()});
    if (visible == CallResult::kDone) return true;
    // Only a missing name during creation gets the separate text. A put that fails, or either
    // failure while editing or merging, gets the common one.
    bool lookupAtCreation = visible == CallResult::kNoName && operation_ == Operation::kCreate;
    return Fail(lookupAtCreation ? IDS_LT_WORD_VISIBLE_ERROR : IDS_LT_WORD_NO_VISIBLE,
                IDS_LT_TITLE_WORD);
  }
  bool StartWordPerfect() {
    CallResult maximized = Call(application_, L"AppMaximize", CallKind::kMethod);
    if (maximized == CallResult::kDone) return true;
    // The one case in which the application is told to quit: a creation whose program does not
    // know AppMaximize. The result does not matter, since the start is reported as failed either
    // way.
    if (maximized == CallResult::kNoName && operation_ == Operation::kCreate)
      Call(application_, L"ExitWordPerfect", CallKind::kMethod);
    return Fail(IDS_LT_WP_NO_MAXIMIZE, IDS_LT_TITLE_WP);
  }

  // Leaves the arguments in the ownership of Call and reduces the outcome to a CallResult; details
  // of an exception are not requested.
  CallResult Invoke(IDispatch* target, const wchar_t* name, CallKind kind,
                    std::vector<VARIANT>& args, IDispatch** out) {
    DISPID id = DISPID_UNKNOWN;
    // The interface wants a pointer to non-const text but only reads the name, so the cast leads
    // to no write.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    if (FAILED(target->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id)))
      return CallResult::kNoName;
    // Automation takes its arguments last first.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    // A property put has to name its new value with this identifier, or servers reject the call.
    // The variable must live until Invoke returns, because params only points to it.
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    WORD flags = DISPATCH_METHOD;
    if (kind == CallKind::kGet) flags = DISPATCH_PROPERTYGET;
    if (kind == CallKind::kPut) {
      flags = DISPATCH_PROPERTYPUT;
      params.rgdispidNamedArgs = &putId;
      params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    HRESULT invoked = target->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &params, &result,
                                     nullptr, nullptr);
    // The result owns one reference, which the VariantClear below drops; AddRef takes the one that
    // held_ gives back at the end. An answer that is not an object, or is a null one, becomes
    // kFailed and leaves *out as it was.
    if (SUCCEEDED(invoked) && out) {
      if (result.vt == VT_DISPATCH && result.pdispVal) {
        *out = result.pdispVal;
        (*out)->AddRef();
        held_.push_back(*out);
      } else {
        invoked = DISP_E_TYPEMISMATCH;
      }
    }
    VariantClear(&result);
    return SUCCEEDED(invoked) ? CallResult::kDone : CallResult::kFailed;
  }

  HWND owner_;
  bool word_;
  Operation operation_;
  bool comStarted_ = false;
  IDispatch* application_ = nullptr;
  IDispatch* documents_ = nullptr;
  // One owned reference per element, in the order they were obtained. application_, documents_ and
  // the pointers handed out by Call only borrow these, so none of them may be used after the
  // session ends.
  std::vector<IDispatch*> held_;
};

bool Ran(CallResult result) {
  return result == CallResult::kDone;
}

// The document's mail merge opened on the data file; *merge receives it.
bool OpenWordDataSource(AutomationSession& session, IDispatch* document, const char* dataFile,
                        IDispatch** merge) {
  if (!Ran(session.Call(document, L"MailMerge", CallKind::kGet, {}, merge)))
    return session.Fail(IDS_LT_WORD_NO_MAIL_MERGE, IDS_LT_TITLE_WORD);
  if (!Ran(session.Call(*merge, L"OpenDataSource", CallKind::kMethod, {TextArg(dataFile)})))
    return session.Fail(IDS_LT_WORD_NO_DATA_SOURCE, IDS_LT_TITLE_WORD);
  return true;
}

// A new or opened document ("Add" or "Open" with the template or nothing) with its data source.
bool OpenWordDocument(AutomationSession& session, const wchar_t* verb, VARIANT templateArg,
                      int failureId, const char* dataFile, IDispatch** merge) {
  IDispatch* document = nullptr;
  // Add and Open share this list of four arguments, although the second one means something
  // different to each. The call clears templateArg, so the caller must not use it again.
  if (!Ran(session.Call(session.documents(), verb, CallKind::kMethod,
                        {templateArg, TrueArg(), MissingArg(), MissingArg()}, &document)))
    return session.Fail(failureId, IDS_LT_TITLE_WORD);
  return OpenWordDataSource(session, document, dataFile, merge);
}

// The steps of one WordPerfect operation after its start, in the folder of the data file.
using WordPerfectSteps = bool (*)(AutomationSession& session, IDispatch* app,
                                  const std::string& folder, const char* templatePath);

// Every WordPerfect operation makes the WordPerfect data file first, before COM starts.
bool RunWordPerfect(HWND owner, Operation operation, const char* dataFile, const char* templatePath,
                    WordPerfectSteps steps) {
  std::string folder = FolderOf(dataFile);
  if (!MakeWordPerfectDataFile(owner, dataFile, folder.c_str(), kWordPerfectDataFile)) {
    ShowLetterMessage(owner, IDS_LT_WP_NO_DATA_FILE, IDS_LT_TITLE_ERROR);
    return false;
  }
  // Lives until the steps have returned, which keeps the application pointer they receive valid.
  // The steps run only after a successful start.
  AutomationSession session(owner, kLetterProcessorWordPerfect, operation);
  return session.Start() && steps(session, session.application(), folder, templatePath);
}

// "Could not perform Merge" when the name is missing, the same with a blank when the call fails.
bool WordPerfectMergeStep(AutomationSession& session, CallResult result) {
  if (Ran(result)) return true;
  return session.Fail(result == CallResult::kNoName ? IDS_LT_NO_MERGE : IDS_LT_MERGE_FAILED,
                      IDS_LT_TITLE_WP_ERROR);
}

bool CreateWordPerfectTemplate(AutomationSession& session, IDispatch* app,
                               const std::string& folder, const char*) {
  std::string workForm = JoinPath(folder, kWordPerfectWorkForm);
  // An earlier creation leaves the work form read-only, and FileSave could not replace it then. If
  // there is no such file yet, this call fails without effect.
  SetFileAttributesA(workForm.c_str(), FILE_ATTRIBUTE_NORMAL);
  std::string form = MakeProgramPath(kWordPerfectForm);
  // Checked before the first call, so that a missing form is reported by its name and not as a
  // failed FileOpen.
  if (!NameExists(form))
    return session.Fail(IDS_LT_WP_NO_FORM, IDS_LT_TITLE_WP_FORM, kWordPerfectForm);
  if (!Ran(session.Call(app, L"FileOpen", CallKind::kMethod, {TextArg(form)})))
    return session.Fail(IDS_LT_WP_FORM_NOT_OPENED, IDS_LT_TITLE_WP_FORM);
  std::string data = JoinPath(folder, kWordPerfectDataFile);
  if (!Ran(session.Call(app, L"MergeDataFile", CallKind::kMethod, {TextArg(data)})))
    return session.Fail(IDS_LT_WP_DATA_NOT_OPENED, IDS_LT_TITLE_WP_DATA);
  // Saved under the path of the work form, so that the changes do not go into WPForm.arm, which
  // the next creation starts from.
  if (!Ran(session.Call(app, L"FileSave", CallKind::kMethod, {TextArg(workForm)})))
    return session.Fail(IDS_LT_WP_FORM_NOT_SAVED, IDS_LT_TITLE_WP_FORM);
  // Closing comes first, so that the FileOpen below reads the file anew with its read-only mark in
  // place.
  session.Call(app, L"Close", CallKind::kMethod);
  // Read-only, so that the user saves the template under a name of his own.
  SetFileAttributesA(workForm.c_str(), FILE_ATTRIBUTE_READONLY);
  if (!Ran(session.Call(app, L"FileOpen", CallKind::kMethod, {TextArg(workForm)})))
    return session.Fail(IDS_LT_WP_FORM_NOT_OPENED, IDS_LT_TITLE_WP_FORM);
  return true;
}

bool EditWordPerfectTemplate(AutomationSession& session, IDispatch* app, const std::string& folder,
                             const char* templatePath) {
  std::string data = JoinPath(folder, kWordPerfectDataFile);
  // The template is tied to the new data file first; if that fails, the edit ends before a
  // document is opened.
  if (!WordPerfectMergeStep(session, session.Call(app, L"MergeFileAssociate", CallKind::kMethod,
                                                  {TextArg(templatePath), TextArg(data)})))
    return false;
  if (!Ran(session.Call(app, L"FileOpen", CallKind::kMethod, {TextArg(templatePath)})))
    return session.Fail(IDS_LT_WP_FORM_NOT_OPENED, IDS_LT_TITLE_WP_FORM);
  return true;
}

bool MergeWordPerfectLetters(AutomationSession& session, IDispatch* app, const std::string& folder,
                             const char* templatePath) {
  struct Setting {
    const wchar_t* name;
    short value;
    int failureId;
  };
  // Run from top to bottom, each as a method with its value as the only argument, and all before
  // MergeRun. Each row has its own text, so the user learns which setting was refused. If invoking
  // MergeRepeat fails, its text is shown and MergeBlankField comes next; if its name is missing,
  // MergeRun is not reached.
  static const Setting kSettings[] = {{L"MergePageBreak", 1, IDS_LT_NO_PAGE_BREAK},
                                      {L"MergeRepeat", 1, IDS_LT_NO_REPEAT},
                                      {L"MergeBlankField", 1, IDS_LT_NO_BLANK_FIELD},
                                      {L"MergeCodesDisplayRun", 1, IDS_LT_NO_CODES_DISPLAY},
                                      {L"MergeSelect", 0, IDS_LT_NO_SELECT}};
  // A missing name ends the merge; a call that fails is told and the merge goes on.
  for (const Setting& setting : kSettings) {
    CallResult result =
        session.Call(app, setting.name, CallKind::kMethod, {ShortArg(setting.value)});
    if (result == CallResult::kNoName)
      return session.Fail(setting.failureId, IDS_LT_TITLE_WP_ERROR);
    if (result == CallResult::kFailed) session.Fail(setting.failureId, IDS_LT_TITLE_WP_ERROR);
  }
  std::string data = JoinPath(folder, kWordPerfectDataFile);
  // The arguments stand in the order of the command, and Call reverses them. Only this step
  // decides the result from here on: a setting that failed above was reported but does not make
  // the merge return false.
  return WordPerfectMergeStep(session, session.Call(app, L"MergeRun", CallKind::kMethod,
                                                    {ShortArg(2), TextArg(templatePath),
                                                     ShortArg(2), TextArg(data), ShortArg(1)}));
}

}  // namespace

// Keeps the pointer and not a copy, so the table must live until another one is set. Nothing
// guards the pointer, so it must not be changed while another thread runs an operation.
void SetLetterAutomationCalls(const LetterAutomationCalls* calls) {
  g_calls = calls ? calls : &kSystemCalls;
}

void ShowLetterMessage(HWND owner, int textId, int titleId, const char* argument) {
  std::string text = LoadTextString(textId);
  if (argument) {
    // Room for the text, the argument and the closing zero. "Cannot find %s" with "WPForm.arm"
    // gives 14 + 10 + 1 = 25 bytes, of which 23 are used, since the argument replaces the two
    // characters of "%s". The text serves as the format here, so it may hold one "%s" and no other
    // conversion.
    std::vector<char> buffer(text.size() + std::char_traits<char>::length(argument) + 1);
    std::snprintf(buffer.data(), buffer.size(), text.c_str(), argument);
    text = buffer.data();
  }
  g_calls->showMessage(owner, text, LoadTextString(titleId));
}

int LetterProcessorFor(int textProcessor) {
  return textProcessor == kProcessorWord ? kLetterProcessorWord : kLetterProcessorWordPerfect;
}

bool CreateWordProcessorTemplate(HWND owner, int processor, const char* dataFile) {
  if (processor != kLetterProcessorWord)
    return RunWordPerfect(owner, Operation::kCreate, dataFile, nullptr, CreateWordPerfectTemplate);
  AutomationSession session(owner, processor, Operation::kCreate);
  // Borrowed from the session. Creating a template needs no further call on it once the data
  // source is open.
  IDispatch* merge = nullptr;
  return session.Start() &&
         OpenWordDocument(session, L"Add", MissingArg(), IDS_LT_WORD_NO_ADD, dataFile, &merge);
}

bool EditWordProcessorTemplate(HWND owner, int processor, const char* templatePath,
                               const char* dataFile) {
  if (processor != kLetterProcessorWord)
    return RunWordPerfect(owner, Operation::kEdit, dataFile, templatePath, EditWordPerfectTemplate);
  AutomationSession session(owner, processor, Operation::kEdit);
  IDispatch* merge = nullptr;
  // TextArg is evaluated only after Start has succeeded, so no string is allocated that no Call
  // would free.
  return session.Start() && OpenWordDocument(session, L"Open", TextArg(templatePath),
                                             IDS_LT_WORD_NO_TEMPLATE, dataFile, &merge);
}

bool RunWordProcessorMerge(HWND owner, int processor, const char* dataFile,
                           const char* templatePath) {
  if (processor != kLetterProcessorWord)
    return RunWordPerfect(owner, Operation::kMerge, dataFile, templatePath,
                          MergeWordPerfectLetters);
  AutomationSession session(owner, processor, Operation::kMerge);
  IDispatch* merge = nullptr;
  // Add bases a new document on the template, whereas editing uses Open on the template file
  // itself.
  if (!session.Start() || !OpenWordDocument(session, L"Add", TextArg(templatePath),
                                            IDS_LT_WORD_NO_TEMPLATE, dataFile, &merge))
    return false;
  // Needs the data source that OpenWordDocument has attached. A missing name and a failed call
  // share one message here, unlike in WordPerfectMergeStep.
  if (!Ran(session.Call(merge, L"Execute", CallKind::kMethod)))
    return session.Fail(IDS_LT_NO_MERGE, IDS_LT_TITLE_WORD);
  return true;
}
