#include "standins/word_common/automation_server.h"

#include <olectl.h>

#include <algorithm>
#include <cstdio>

namespace standin {
namespace {

LONG g_objects = 0;  // live objects and factory locks: the DLL stays while any is left
// The description and code of the exception that the running member raised.
thread_local std::string g_raised;
// Raise sets both values and Invoke reads them right after the member returns. They are kept per
// thread so that calls on different threads do not mix their errors.
thread_local HRESULT g_raisedCode = S_OK;

// Looks the module up by the address of this very function, which gives the DLL's path and not
// that of the program that loaded it. The reference count is left unchanged, so there is no handle
// to free.
std::string ModulePath() {
  HMODULE self = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&ModulePath), &self);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(self, path, MAX_PATH);
  return path;
}
// Cuts at the last separator of either kind: "C:\kit\a.dll" gives "C:\kit". A path without one is
// returned whole.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.find_last_of("\\/"));
}
std::string SettingsKey() {
  return "Software\\Orvane\\Stand-ins\\" + Narrow(kServer.progId);
}
// A missing value, one that is not a string and one too long for the buffer all give an empty
// string, which callers take as "use the default".
std::string Setting(const char* name) {
  char value[MAX_PATH] = {};
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, SettingsKey().c_str(), name, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS)
    return "";
  return value;
}

std::string DescribeArg(const VARIANT& arg) {
  switch (arg.vt) {
    case VT_BSTR:
      return "str " + TextOf(arg);
    case VT_I2:
      return "i2 " + std::to_string(arg.iVal);
    case VT_BOOL:
      return arg.boolVal ? "bool true" : "bool false";
    case VT_ERROR:
      return arg.scode == DISP_E_PARAMNOTFOUND ? "missing" : "error";
    default:
      return "vt " + std::to_string(arg.vt);
  }
}
// Gives one bit that Invoke tests against the mask of kinds a member accepts. Other types give 0,
// which fits no mask, so they are refused; that includes values passed by reference.
unsigned KindOf(const VARIANT& arg) {
  if (arg.vt == VT_BSTR) return kText;
  if (arg.vt == VT_I2) return kShort;
  if (arg.vt == VT_BOOL) return kBool;
  if (arg.vt == VT_ERROR && arg.scode == DISP_E_PARAMNOTFOUND) return kMissing;
  if (arg.vt == VT_I4) return kLong;
  return 0;
}

class ClassFactory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // The factory is a static object, so its counts are fixed: it must never reach zero or be
  // deleted.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    AutomationObject* application = kServer.createApplication();
    if (!application) return Failed("the application refused to start", E_FAIL);
    Log("new " + Narrow(kServer.progId));
    // On success the client holds a reference of its own, and the Release below drops the one from
    // creation. On failure that same Release destroys the object, so nothing leaks.
    HRESULT result = application->QueryInterface(iid, out);
    application->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock)
      InterlockedIncrement(&g_objects);
    else
      InterlockedDecrement(&g_objects);
    return S_OK;
  }
};
ClassFactory g_factory;

// A null name sets the key's default value. The size includes the closing null, as the registry
// expects for strings.
bool SetKey(const std::string& key, const char* name, const std::string& value) {
  return RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(),
                         static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}
std::string ClassIdText() {
  // The text form of a GUID is 38 characters with its braces, plus the null, so 40 is enough.
  wchar_t text[40] = {};
  StringFromGUID2(kServer.classId, text, 40);
  return Narrow(text);
}

}  // namespace

AutomationObject::AutomationObject(const char* objectName, const std::vector<Member>& members)
    : objectName_(objectName), members_(members) {
  InterlockedIncrement(&g_objects);
}
AutomationObject::~AutomationObject() {
  InterlockedDecrement(&g_objects);
}

HRESULT AutomationObject::QueryInterface(REFIID iid, void** out) {
  *out = nullptr;
  // An interface accepted by Implements gets the same IDispatch pointer, so it may only be one
  // that adds no methods of its own to IDispatch.
  if (iid != IID_IUnknown && iid != IID_IDispatch && !Implements(iid)) return E_NOINTERFACE;
  *out = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}
ULONG AutomationObject::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}
ULONG AutomationObject::Release() {
  // The count is kept in a local because the field is gone once the object has deleted itself.
  LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}
HRESULT AutomationObject::GetTypeInfoCount(UINT* count) {
  *count = 0;  // no type library: names are looked up one by one
  return S_OK;
}
HRESULT AutomationObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = nullptr;
  return DISP_E_BADINDEX;
}

// Names are compared without regard to case, and the id is the position in the member table plus
// one. Only the first name can be a member; any further ones are argument names, which are not
// supported, so they get DISPID_UNKNOWN and the whole call reports an unknown name.
HRESULT AutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  HRESULT result = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    auto found = std::find_if(members_.begin(), members_.end(), [&](const Member& member) {
      return lstrcmpiW(member.name, names[i]) == 0;
    });
    if (i == 0 && found != members_.end()) {
      ids[i] = static_cast<DISPID>(found - members_.begin()) + 1;
    } else {
      Log(std::string("lookup ") + objectName_ + "." + Narrow(names[i]) + ": unknown name");
      result = DISP_E_UNKNOWNNAME;
    }
  }
  return result;
}

// Logs the call before checking it, so refused calls show up in the log too. The checks run in a
// fixed order: kind of member, number of arguments, type of each argument, place for the result.
// The member's function can rely on all of them.
HRESULT AutomationObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                 VARIANT* result, EXCEPINFO* error, UINT* argError) {
  if (id < 1 || static_cast<std::size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
  const Member& member = members_[static_cast<std::size_t>(id - 1)];
  // These are plain copies of the VARIANT structures. Strings and objects inside still belong to
  // the caller and must not be cleared here.
  std::vector<VARIANT> args(params->rgvarg, params->rgvarg + params->cArgs);
  std::reverse(args.begin(), args.end());  // they arrive last first
  std::string line = std::string(objectName_) + "." + Narrow(member.name) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + DescribeArg(args[i]);
  line += ")";
  // Indexed by the numeric value of Access, so the order here must match that of the enum: method,
  // get, put.
  const char* kinds[] = {"", "get ", "put "};
  Log(kinds[static_cast<int>(member.access)] + line);

  // Automation passes the new value of a property as an argument named DISPID_PROPERTYPUT, so a
  // put must have exactly that one named argument.
  bool named = params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
  // Methods and gets test a single bit, as clients may set both flags when they cannot tell the
  // two apart. A put must match exactly, so an assignment by reference is refused.
  bool flagsFit =
      (member.access == Access::kMethod && (flags & DISPATCH_METHOD) && params->cNamedArgs == 0) ||
      (member.access == Access::kGet && (flags & DISPATCH_PROPERTYGET) &&
       params->cNamedArgs == 0) ||
      (member.access == Access::kPut && flags == DISPATCH_PROPERTYPUT && named);
  if (!flagsFit) return Failed("not called as its kind of member", DISP_E_MEMBERNOTFOUND);
  if (args.size() != member.args.size())
    return Failed("takes " + std::to_string(member.args.size()) + " arguments",
                  DISP_E_BADPARAMCOUNT);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!(KindOf(args[i]) & member.args[i])) {
      // The caller's array runs last to first, so the index is turned round: with 3 arguments a
      // wrong first one is reported as 2. The logged text counts from 1 in reading order.
      if (argError) *argError = static_cast<UINT>(args.size() - 1 - i);
      return Failed("argument " + std::to_string(i + 1) + " has the wrong type",
                    DISP_E_TYPEMISMATCH);
    }
  }
  // Initialized and not cleared, since the caller may pass uninitialized memory whose contents
  // must not be freed.
  if (result) VariantInit(result);
  if (member.access == Access::kGet && !result) return Failed("no place for the result");
  // Drops text left by an earlier call on this thread, so that an old description cannot be
  // attached to a new exception.
  g_raised.clear();
  HRESULT outcome = member.run(*this, args, result);
  if (outcome == DISP_E_EXCEPTION && !g_raised.empty() && error) {
    *error = {};
    error->scode = g_raisedCode;
    std::wstring wide(g_raised.begin(), g_raised.end());
    // The string passes to the caller, who frees it along with the rest of the exception data.
    error->bstrDescription = SysAllocString(wide.c_str());
  }
  return outcome;
}

// Opens and closes the file for each line, so earlier lines are on disk even if the host program
// ends abruptly. With no folder or an unopenable file the line is silently dropped, so logging
// never makes a call fail. LettersFolder must not log, because Log calls it.
void Log(const std::string& line) {
  std::string path = Setting("Log file");
  if (path.empty()) {
    std::string folder = LettersFolder();
    if (folder.empty()) return;
    path = folder + "\\" + Narrow(kServer.progId) + ".log";
  }
  if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
    std::fprintf(file, "%s\r\n", line.c_str());
    std::fclose(file);
  }
}

// Takes the folder from the settings, or else one beside the DLL, and creates it if needed. Only
// the last level is created, so its parent must exist. An empty result means that there is no
// usable folder.
std::string LettersFolder() {
  std::string folder = Setting(kServer.folderSetting);
  if (folder.empty()) folder = FolderOf(ModulePath()) + "\\" + kServer.folderName;
  if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    return "";
  return folder;
}

std::string WriteLetters(const char* stem, const std::string& text) {
  std::string folder = LettersFolder();
  if (folder.empty()) return "";
  for (int n = 1; n < 100000; ++n) {
    std::string path = folder + "\\" + stem + " " + std::to_string(n) + ".txt";
    // CREATE_NEW fails when the file exists, so checking and creating are one step and two
    // programs cannot take the same number. With files 1 and 2 present, the text goes to number 3.
    // Any other error ends the search, since a higher number would not help.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return "";
    }
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
              written == text.size();
    CloseHandle(file);
    return ok ? path : "";
  }
  return "";
}

// Asks for the length first and then converts. The length counts the closing null, which is cut
// off at the end: "Add" needs 4 bytes and gives 3. If the first call fails with 0, the buffer
// still has one byte, so the cut leaves an empty string.
std::string Narrow(const wchar_t* text) {
  if (!text) return "";
  int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(length, 1)), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], length, nullptr, nullptr);
  out.resize(out.size() - 1);
  return out;
}
std::string TextOf(const VARIANT& arg) {
  return arg.vt == VT_BSTR ? Narrow(arg.bstrVal) : "";
}

// Logs the reason and hands the code back, so a check can end in one return statement. The client
// sees just the code; Raise is the way to give it a description too.
HRESULT Failed(const std::string& reason, HRESULT code) {
  Log("  failed: " + reason);
  return code;
}

// For errors that the client should see as an exception with a text. The member must return this
// result, since Invoke fills in the exception data only for DISP_E_EXCEPTION.
HRESULT Raise(const std::string& description, HRESULT code) {
  Log("  raised: " + description);
  g_raised = description;
  g_raisedCode = code;
  return DISP_E_EXCEPTION;
}

// Hands over the object's existing reference without AddRef, so the client's Release is the one
// that frees it. The result must not be null: Invoke makes sure of that for gets, and methods must
// check it themselves.
HRESULT ReturnObject(AutomationObject* object, VARIANT* result) {
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  return S_OK;
}

}  // namespace standin

using standin::kServer;

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** out) {
  *out = nullptr;
  if (id != kServer.classId) return CLASS_E_CLASSNOTAVAILABLE;
  // The factory's own QueryInterface decides which interfaces are served, and sets out to null for
  // others.
  return standin::g_factory.QueryInterface(iid, out);
}

STDAPI DllCanUnloadNow() {
  return standin::g_objects == 0 ? S_OK : S_FALSE;
}

// A new registration starts from the default folders.
STDAPI DllRegisterServer() {
  // Removes the log file and folder settings of the current user only; those of other users stay.
  RegDeleteTreeA(HKEY_CURRENT_USER, standin::SettingsKey().c_str());
  std::string progId = standin::Narrow(kServer.progId);
  std::string description = standin::Narrow(kServer.description);
  std::string classKey = "CLSID\\" + standin::ClassIdText();
  // Stops at the first key that cannot be written. The entries point both ways: class id to
  // program name, and program name back to class id, which is how clients find the server by name.
  bool ok = standin::SetKey(classKey, nullptr, description) &&
            standin::SetKey(classKey + "\\InprocServer32", nullptr, standin::ModulePath()) &&
            standin::SetKey(classKey + "\\InprocServer32", "ThreadingModel", "Apartment") &&
            standin::SetKey(classKey + "\\ProgID", nullptr, progId) &&
            standin::SetKey(progId, nullptr, description) &&
            standin::SetKey(progId + "\\CLSID", nullptr, standin::ClassIdText());
  return ok ? S_OK : SELFREG_E_CLASS;
}

// Results are ignored, so unregistering a server that is not registered, or only partly, also
// succeeds.
STDAPI DllUnregisterServer() {
  RegDeleteTreeA(HKEY_CLASSES_ROOT, ("CLSID\\" + standin::ClassIdText()).c_str());
  RegDeleteTreeA(HKEY_CLASSES_ROOT, standin::Narrow(kServer.progId).c_str());
  RegDeleteTreeA(HKEY_CURRENT_USER, standin::SettingsKey().c_str());
  return S_OK;
}
