/*
 * Turns member names into IDispatch calls on the mail client's objects and the answers into C++
 * values. Property reads and method calls go through DispatchRef::Invoke, which looks up the name,
 * runs the call and throws MailClientError on failure; the typed getters then convert the VARIANT.
 * ObjectOf moves a returned object into a DispatchRef, which owns one reference and releases it
 * once. CreateMailApplication answers failure with an empty reference instead of throwing. COM
 * must already be initialised on the calling thread.
 */
#include "connectors/quillet/ui/mail_client.h"

#include <ole2.h>

#include <algorithm>
#include <vector>

namespace {

constexpr CLSID kApplicationClass = {
    0x0006F03A, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The ids differ only in their first field: 0x00063001 gives
// {00063001-0000-0000-C000-000000000046}.
constexpr IID MailIid(unsigned long first) {
  return {first, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

std::string Narrow(const wchar_t* text, int length) {
  if (!text || length <= 0) return "";
  // The first call only measures and the second converts. With an explicit length no terminator is
  // counted, so the size is exactly that of the string.
  int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
  if (size > 0) WideCharToMultiByte(CP_ACP, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

// The description of a failed call: the exception's text, else the thread's error object's.
std::string DescriptionOf(EXCEPINFO& exception) {
  // A server may put off filling in the texts until asked, so this must run before the description
  // is read.
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  std::string text;
  if (exception.bstrDescription)
    text = Narrow(exception.bstrDescription,
                  static_cast<int>(SysStringLen(exception.bstrDescription)));
  // The caller of Invoke owns these three strings. SysFreeString accepts null, so unset ones need
  // no test.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  return text;
}

std::string ErrorObjectDescription() {
  IErrorInfo* info = nullptr;
  std::string text;
  // Fetching the error object also clears it for the thread, so it can be read once. S_FALSE means
  // there is none, hence the comparison with S_OK.
  if (GetErrorInfo(0, &info) == S_OK && info) {
    BSTR description = nullptr;
    if (SUCCEEDED(info->GetDescription(&description)) && description)
      text = Narrow(description, static_cast<int>(SysStringLen(description)));
    SysFreeString(description);
    info->Release();
  }
  return text;
}

[[noreturn]] void Throw(HRESULT code, std::string description = {}) {
  if (description.empty()) description = ErrorObjectDescription();
  throw MailClientError{code, description};
}

}  // namespace

// The extern declarations in the header give these constants external linkage; without them, const
// objects would be local to this file.
const IID kApplicationIid = MailIid(0x00063001);
const IID kNameSpaceIid = MailIid(0x00063002);
const IID kFolderIid = MailIid(0x00063006);
const IID kItemsIid = MailIid(0x00063041);
const IID kContactItemIid = MailIid(0x00063021);
const IID kAppointmentItemIid = MailIid(0x00063033);
const IID kTaskItemIid = MailIid(0x00063035);
const IID kNoteItemIid = MailIid(0x00063025);

DispatchRef& DispatchRef::operator=(DispatchRef&& other) noexcept {
  // Without this test a self-move would release the held object and leave the reference empty.
  if (this != &other) {
    Release();
    held_ = other.held_;
    other.held_ = nullptr;
  }
  return *this;
}

void DispatchRef::Release() {
  if (held_) held_->Release();
  // Cleared so that a second Release, or the destructor after it, does nothing.
  held_ = nullptr;
}

DispatchRef DispatchRef::Query(const IID& iid) const {
  if (!held_) Throw(E_POINTER);
  void* out = nullptr;
  HRESULT result = held_->QueryInterface(iid, &out);
  // Lack of support is an ordinary answer, so callers can test an object's type without catching
  // an exception.
  if (result == E_NOINTERFACE) return {};
  if (FAILED(result) || !out) Throw(FAILED(result) ? result : E_POINTER);
  // The cast holds only for interfaces derived from IDispatch. The result has its own reference;
  // this object keeps its own.
  return DispatchRef(static_cast<IDispatch*>(out));
}

VARIANT DispatchRef::Invoke(const wchar_t* name, WORD flags, VARIANT* args, UINT count) {
  if (!held_) Throw(E_POINTER);
  DISPID id = DISPID_UNKNOWN;
  auto* member = const_cast<LPOLESTR>(name);
  HRESULT result = held_->GetIDsOfNames(IID_NULL, &member, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(result)) Throw(result);
  // The arguments go last first.
  std::vector<VARIANT> reversed(args, args + count);
  // Arguments a, b, c are passed as c, b, a. The copies are shallow, so the caller still owns and
  // clears the originals.
  std::reverse(reversed.begin(), reversed.end());
  DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr, count, 0};
  VARIANT value;
  VariantInit(&value);
  EXCEPINFO exception = {};
  UINT argError = 0;
  result = held_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &value, &exception,
                         &argError);
  // The server's own failure code is preferred. If scode is not a failure, for instance 0, the
  // error carries DISP_E_EXCEPTION.
  if (result == DISP_E_EXCEPTION)
    Throw(FAILED(exception.scode) ? exception.scode : result, DescriptionOf(exception));
  if (FAILED(result)) Throw(result);
  return value;
}

VARIANT DispatchRef::Get(const wchar_t* name) {
  return Invoke(name, DISPATCH_PROPERTYGET, nullptr, 0);
}
VARIANT DispatchRef::Call(const wchar_t* name, VARIANT* args, UINT count) {
  return Invoke(name, DISPATCH_METHOD, args, count);
}

DispatchRef DispatchRef::GetObject(const wchar_t* name) {
  return ObjectOf(Get(name));
}

std::string DispatchRef::GetText(const wchar_t* name) {
  VARIANT value = Get(name);
  HRESULT result = VariantChangeType(&value, &value, 0, VT_BSTR);
  // Tested before the result, because a VT_NULL value cannot become a string: the conversion
  // fails, yet the answer here is empty text, not an error.
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return "";
  if (FAILED(result)) {
    VariantClear(&value);
    Throw(result);
  }
  std::string text = Narrow(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
  VariantClear(&value);
  return text;
}

double DispatchRef::GetDate(const wchar_t* name) {
  VARIANT value = Get(name);
  // An absent date gives 0, the same value as midnight on 30 December 1899, so callers cannot tell
  // the two apart.
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return 0;
  HRESULT result = VariantChangeType(&value, &value, 0, VT_DATE);
  if (FAILED(result)) {
    VariantClear(&value);
    Throw(result);
  }
  return value.date;
}

LONG DispatchRef::GetNumber(const wchar_t* name) {
  VARIANT value = Get(name);
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return 0;
  // True is -1, as in VARIANT_TRUE, so callers should test for nonzero and not for 1.
  if (value.vt == VT_BOOL) return value.boolVal ? -1 : 0;
  HRESULT result = VariantChangeType(&value, &value, 0, VT_I4);
  if (FAILED(result)) {
    VariantClear(&value);
    Throw(result);
  }
  return value.lVal;
}

// Takes over what the VARIANT owns; the caller must not clear it afterwards.
DispatchRef ObjectOf(VARIANT value) {
  IDispatch* object = nullptr;
  if (value.vt == VT_DISPATCH) {
    object = value.pdispVal;  // the reference passes to the result
  } else if (value.vt == VT_UNKNOWN && value.punkVal) {
    HRESULT result =
        value.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object));
    // QueryInterface added its own reference, so the original is dropped, and before the check, so
    // that a failure does not leak it.
    value.punkVal->Release();
    if (FAILED(result)) Throw(result);
  } else {
    VariantClear(&value);
  }
  return DispatchRef(object);
}

DispatchRef CreateMailApplication() {
  IUnknown* unknown = nullptr;
  if (FAILED(CoCreateInstance(kApplicationClass, nullptr,
                              CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                              IID_IUnknown, reinterpret_cast<void**>(&unknown))) ||
      !unknown)
    return {};
  void* application = nullptr;
  // The object is put into the running state before its application interface is asked for.
  if (FAILED(OleRun(unknown)) || FAILED(unknown->QueryInterface(kApplicationIid, &application)))
    application = nullptr;
  // Released on success and failure alike; a found application interface holds its own reference.
  unknown->Release();
  return DispatchRef(static_cast<IDispatch*>(application));
}
