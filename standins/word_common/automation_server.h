// What the word processors' stand-in servers share: an IDispatch answered from a table of
// names with the argument count and types each takes, a log line for every call, the class
// factory and the registration of an in-process server under HKEY_CLASSES_ROOT.
//
// Settings, under HKEY_CURRENT_USER\Software\Orvane\Stand-ins\<ProgID>:
//   "Letters folder"  where merged letters are written (default: "Letters" beside the DLL);
//   "Log file"        the call log (default: "<ProgID>.log" in the letters folder).
// Registering the server (DllRegisterServer) drops them.
#pragma once

#include <oaidl.h>
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

// Argument kinds a member accepts, per position (a bit set).
enum ArgKind : unsigned {
  kText = 1,     // VT_BSTR
  kShort = 2,    // VT_I2
  kBool = 4,     // VT_BOOL
  kMissing = 8,  // VT_ERROR with DISP_E_PARAMNOTFOUND, a parameter left out
  kLong = 16,    // VT_I4
};
enum class Access { kMethod, kGet, kPut };

class AutomationObject;
// A member's work: arguments first to last, already checked; *result for a get.
using MemberRun = HRESULT (*)(AutomationObject& self, const std::vector<VARIANT>& args,
                              VARIANT* result);
struct Member {
  const wchar_t* name;
  Access access;
  std::vector<unsigned> args;
  MemberRun run;
};

// An automation object whose names are its members; logged as "<objectName>.<member>".
class AutomationObject : public IDispatch {
 public:
  AutomationObject(const char* objectName, const std::vector<Member>& members);
  virtual ~AutomationObject();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* error, UINT* argError) override;

 protected:
  // Further interfaces the object answers to (as its IDispatch) besides IUnknown and IDispatch.
  virtual bool Implements(REFIID) const { return false; }

 private:
  const char* objectName_;
  const std::vector<Member>& members_;
  LONG references_ = 1;
};

// The server a DLL makes: its ProgID, class id and application object (one reference).
struct ServerInfo {
  const wchar_t* progId;
  const wchar_t* description;
  CLSID classId;
  AutomationObject* (*createApplication)();  // null: the server refuses to start
  // The folder the server keeps its files in: its setting's name and the default beside the DLL.
  const char* folderSetting = "Letters folder";
  const char* folderName = "Letters";
};
extern const ServerInfo kServer;  // defined by each server

// Appends a line to the call log.
void Log(const std::string& line);
// The server's folder (the letters folder of the word processors), created when missing (""
// when it cannot be).
std::string LettersFolder();
// Writes `text` to the first free "<stem> N.txt" of the letters folder; its path, or "".
std::string WriteLetters(const char* stem, const std::string& text);

std::string Narrow(const wchar_t* text);
std::string TextOf(const VARIANT& arg);
// A failure of a call, logged with its reason.
HRESULT Failed(const std::string& reason, HRESULT code = DISP_E_EXCEPTION);
// A failure that the caller sees as an exception with that description (and code).
HRESULT Raise(const std::string& description, HRESULT code = E_FAIL);
// An object handed out by a get (takes over the reference).
HRESULT ReturnObject(AutomationObject* object, VARIANT* result);

}  // namespace standin
