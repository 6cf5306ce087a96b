// The library's two exports: SetItemType starts the mail client, opens the default folder of
// the kind and lets the user pick items; GetItem hands the picked ones out, one record a call.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "connectors/quillet/mail_item_fill.h"
#include "connectors/quillet/ui/quillet_ids.h"
#include "connectors/quillet/ui/quillet_state.h"
#include "store/records/mail_records.h"

namespace {

constexpr char kFrameClass[] = "_Orvane_FrameClass_";
constexpr DWORD kStartPauseMs = 2000;

// The pause after the mail client's first start; tests shorten it with ORVANE_QUILLET_PAUSE_MS.
DWORD StartPause() {
  // Unset leaves the usual pause. A value such as "500" gives 500 ms, while text that is not a
  // number parses to 0 and so means no pause at all.
  char text[16] = {};
  if (GetEnvironmentVariableA("ORVANE_QUILLET_PAUSE_MS", text, sizeof text) > 0)
    return static_cast<DWORD>(std::strtoul(text, nullptr, 10));
  return kStartPauseMs;
}

// Without a window of the main program's class this falls back to the focus window of the calling
// thread. That may be null, so users of the frame have to test it.
HWND FindMainFrame() {
  HWND frame = FindWindowA(kFrameClass, nullptr);
  return frame ? frame : GetFocus();
}

// Starts the mail client once and lets it go.
int StartMailClient() {
  // This object lives only for this function. OpenDefaultFolder creates another one, which stays
  // in the state for the reads.
  DispatchRef application = CreateMailApplication();
  if (!application) {
    ShowMailErrorById(GetFocus(), IDS_CANNOT_INITIALIZE);
    return 0;
  }
  try {
    VARIANT result = application.Call(L"Quit");
    VariantClear(&result);
  } catch (const MailClientError& error) {
    ShowMailError(GetFocus(), error.description);
    return 0;
  }
  return 1;
}

// Answers through the shared state: picked and a held folder after an import, status cancelled and
// no folder after a cancel. A mail-client error is not caught here but passes to
// OpenDefaultFolder, which shows it.
void ShowItemPicker(int folderNumber) {
  QuilletState& state = Quillet();
  DispatchRef space = OpenMailNamespace();
  VARIANT number;
  number.vt = VT_I4;
  number.lVal = folderNumber;
  state.folder = ObjectOf(space.Call(L"GetDefaultFolder", &number, 1));
  space.Release();
  if (!state.folder) {
    ShowMailErrorById(GetFocus(), IDS_NO_DEFAULT_FOLDER);
    return;
  }
  state.items = state.folder.GetObject(L"Items");
  if (!state.items) {
    ShowMailErrorById(GetFocus(), IDS_NO_ITEMS);
    return;
  }
  INT_PTR result = RunItemPicker(state.frame);
  // The picker keeps its error in the state instead of throwing it. It has to be looked at before
  // the result, because a failed picker also answers 0 and would pass for a cancel.
  if (state.pickerFailed) throw state.pickerError;
  if (result == 1) {
    state.picked = true;
    state.readPosition = 0;
  } else {
    state.folder.Release();
    state.status = RunStatus::kCancelled;
  }
}

int OpenDefaultFolder(int folderNumber) {
  QuilletState& state = Quillet();
  state.application.Release();
  state.application = CreateMailApplication();
  if (!state.application) {
    ShowMailErrorById(GetFocus(), IDS_CANNOT_INITIALIZE);
    return 0;
  }
  try {
    ShowItemPicker(folderNumber);
  } catch (const MailClientError& error) {
    ShowMailError(GetFocus(), error.description);
    return 0;
  }
  // Both a cancel and a missing folder leave the folder empty; the status tells them apart, so a
  // cancel ends without a message.
  if (state.status == RunStatus::kCancelled) return 0;
  if (state.folder) return 1;
  ShowMailErrorById(GetFocus(), IDS_NO_OUTLOOK_FOLDER);
  return 0;
}

const IID* ItemInterface(int kind) {
  switch (kind) {
    case kMailContacts:
      return &kContactItemIid;
    case kMailCalendar:
      return &kAppointmentItemIid;
    case kMailTasks:
      return &kTaskItemIid;
    case kMailNotes:
      return &kNoteItemIid;
  }
  return nullptr;
}

// Widens each char by itself, which is enough for plain ASCII property names but would garble
// multi-byte text.
std::wstring Wide(const char* name) {
  return std::wstring(name, name + std::strlen(name));
}

// An item's properties read through its automation object; a failure is kept and answered false.
class DispatchItemReader : public MailItemReader {
 public:
  // Keeps a reference to the caller's object, so the item must outlive the reader.
  explicit DispatchItemReader(DispatchRef& item) : item_(item) {}
  bool Text(const char* name, std::string* value) override {
    return Guard([&] { *value = item_.GetText(Wide(name).c_str()); });
  }
  bool Date(const char* name, double* value) override {
    return Guard([&] { *value = item_.GetDate(Wide(name).c_str()); });
  }
  bool Number(const char* name, std::int32_t* value) override {
    return Guard([&] { *value = static_cast<std::int32_t>(item_.GetNumber(Wide(name).c_str())); });
  }

 private:
  template <typename Read>
  bool Guard(Read read) {
    try {
      read();
      return true;
    } catch (const MailClientError&) {
      return false;
    }
  }
  DispatchRef& item_;
};

}  // namespace

// Needs the application to be held in the state already. The BSTR belongs to this function and
// Call may throw, so it is freed on both ways out.
DispatchRef OpenMailNamespace() {
  VARIANT mapi;
  mapi.vt = VT_BSTR;
  mapi.bstrVal = SysAllocString(L"MAPI");
  DispatchRef space;
  try {
    space = ObjectOf(Quillet().application.Call(L"GetNamespace", &mapi, 1));
  } catch (...) {
    SysFreeString(mapi.bstrVal);
    throw;
  }
  SysFreeString(mapi.bstrVal);
  return space;
}

// Built at the first call, which DllMain makes at load, and shared by the whole library from then
// on.
QuilletState& Quillet() {
  static QuilletState state;
  return state;
}

int ReadNextRawItem(void* record) {
  QuilletState& state = Quillet();
  // The position moves on before anything can fail, so the next call goes past a bad item instead
  // of meeting it again. Starting from 0, the first call asks for Item 1, the first one of an
  // Outlook collection.
  int index = ++state.readPosition;
  const IID* iid = ItemInterface(state.kind);
  if (!state.items || !iid) return 0;
  try {
    VARIANT position;
    position.vt = VT_I4;
    position.lVal = index;
    DispatchRef item = ObjectOf(state.items.Call(L"Item", &position, 1));
    if (!item) return 0;
    DispatchRef typed = item.Query(*iid);
    if (!typed) return 0;  // another type of item, such as a distribution list
    DispatchItemReader reader(typed);
    if (FillMailRecord(state.kind, reader, record)) return 1;
  } catch (const MailClientError&) {
  }
  // Reached after a thrown error and after a record that could not be filled. An item of another
  // type has returned earlier and leaves the status alone, so the caller's 0 can be told apart.
  state.status = RunStatus::kItemFailed;
  return 0;
}

extern "C" int __stdcall SetItemType(int kind) {
  QuilletState& state = Quillet();
  if (!StartMailClient()) return 0;
  if (state.frame) SetFocus(state.frame);
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  Sleep(StartPause());
  SetCursor(previous);
  state.readPosition = 0;
  state.kind = kind;
  // Indexed by kind 1..4, so the leading 0 only fills the unused place: kind 2 asks for default
  // folder 9. The range check has to come before the lookup.
  static constexpr int kFolderNumbers[] = {0, 10, 9, 13, 12};
  if (kind < kMailContacts || kind > kMailNotes) return 0;
  return OpenDefaultFolder(kFolderNumbers[kind]);
}

// The record must have room for the size of the current kind, so SetItemType has to come first.
// With picked items the checked rows of that kind's list are handed out; otherwise the held
// collection is read item by item.
extern "C" int __stdcall GetItem(void* record) {
  QuilletState& state = Quillet();
  int size = MailRecordSize(state.kind);
  if (size == 0) return 0;
  std::memset(record, 0, static_cast<std::size_t>(size));
  if (state.picked) return state.lists[state.kind].NextChecked(&state.readPosition, record) ? 1 : 0;
  return ReadNextRawItem(record);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  QuilletState& state = Quillet();
  if (reason == DLL_PROCESS_ATTACH) {
    state.instance = instance;
    state.frame = FindMainFrame();
  } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    // Unloaded by the caller (not at the process's end): let go of everything.
    if (state.frame && IsWindow(state.frame)) InvalidateRect(state.frame, nullptr, TRUE);
    for (PickedList& list : state.lists) list.Reset(0);
    state.failed.clear();
    // Released from the inside out: the items, their folder, then the application they came from.
    state.items.Release();
    state.folder.Release();
    state.application.Release();
  }
  return TRUE;
}
