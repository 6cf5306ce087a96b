// The mail client's automation objects, reached through IDispatch by member name. Every
// failing call throws MailClientError with the failure code and the error's description.
#pragma once

#include <oaidl.h>
#include <windows.h>

#include <string>

struct MailClientError {
  HRESULT code;
  std::string description;
};

// One held interface pointer (released when replaced or destroyed).
class DispatchRef {
 public:
  DispatchRef() = default;
  explicit DispatchRef(IDispatch* held) : held_(held) {}
  DispatchRef(const DispatchRef&) = delete;
  DispatchRef& operator=(const DispatchRef&) = delete;
  DispatchRef(DispatchRef&& other) noexcept : held_(other.held_) { other.held_ = nullptr; }
  DispatchRef& operator=(DispatchRef&& other) noexcept;
  ~DispatchRef() { Release(); }

  void Release();
  explicit operator bool() const { return held_ != nullptr; }
  IDispatch* get() const { return held_; }

  // Queries the object for one of the mail client's interfaces; empty when it answers that it
  // does not support it, throws on any other failure.
  DispatchRef Query(const IID& iid) const;

  // Property gets and method calls with the arguments given first to last.
  VARIANT Get(const wchar_t* name);
  VARIANT Call(const wchar_t* name, VARIANT* args = nullptr, UINT count = 0);
  DispatchRef GetObject(const wchar_t* name);
  std::string GetText(const wchar_t* name);
  double GetDate(const wchar_t* name);
  LONG GetNumber(const wchar_t* name);

 private:
  VARIANT Invoke(const wchar_t* name, WORD flags, VARIANT* args, UINT count);
  IDispatch* held_ = nullptr;
};

// Takes the object out of a VARIANT result (VT_DISPATCH or VT_UNKNOWN); empty for VT_EMPTY or a
// null pointer.
DispatchRef ObjectOf(VARIANT value);

// The application object: created (any server context) and run; the _Application interface,
// or empty when the mail client is not there.
DispatchRef CreateMailApplication();

// The interface ids of the mail client's objects.
extern const IID kApplicationIid, kNameSpaceIid, kFolderIid, kItemsIid, kContactItemIid,
    kAppointmentItemIid, kTaskItemIid, kNoteItemIid;
