/*
 * Sends mail through the Simple MAPI functions of a library loaded at run time. BindMapi loads the
 * library, looks up its functions and logs on; SendThroughMapi then resolves an address and sends
 * with that session, and UnbindMapi logs off and unloads. All of them share one static binding, so
 * there is a single session per process. Call BindMapi before sending, and UnbindMapi once no send
 * is running any more.
 */
#include "exchange/ui/mapi.h"

#include "exchange/ui/mail_kit.h"
#include "platform/file_io.h"
#include "standins/mapi/mapi_interface.h"

namespace {

constexpr char kMapiLibrary[] = "MAPI32.DLL";
constexpr int kLoggedOn = 1;
constexpr int kEntriesMissing = 4;

// The entries in the order they are looked up: the first missing one ends the binding.
enum MapiEntry {
  kLogon,
  kLogoff,
  kSendMail,
  kSendDocuments,
  kFindNext,
  kReadMail,
  kSaveMail,
  kDeleteMail,
  kFreeBuffer,
  kAddress,
  kDetails,
  kResolveName,
  kEntryCount
};
// Positions must match MapiEntry, because the index that finds a name also picks the function type
// at the call.
constexpr const char* kEntryNames[kEntryCount] = {
    "MAPILogon",      "MAPILogoff",   "MAPISendMail", "MAPISendDocuments",
    "MAPIFindNext",   "MAPIReadMail", "MAPISaveMail", "MAPIDeleteMail",
    "MAPIFreeBuffer", "MAPIAddress",  "MAPIDetails",  "MAPIResolveName"};

// Bound and unbound on the user-interface thread; the workers only read it while a run is bound.
struct MapiBinding {
  HMODULE library = nullptr;
  FARPROC entries[kEntryCount] = {};
  MapiSession session = 0;
  // Kept apart from result, which is also non-zero when entries are missing and no session exists.
  bool loggedOn = false;
  int result = 0;
};

MapiBinding& Binding() {
  static MapiBinding binding;
  return binding;
}

std::string& TestLibrary() {
  static std::string path;
  return path;
}

// Fn is not checked against the entry; a wrong pair would call the function with the wrong
// signature.
template <typename Fn>
Fn EntryOf(MapiEntry entry) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(Binding().entries[entry]));
}

ULONG_PTR UiParam(HWND window) {
  return reinterpret_cast<ULONG_PTR>(window);
}

// The system folder's library by its full path: a copy elsewhere on the search path never binds.
std::string MapiLibraryPath() {
  if (!TestLibrary().empty()) return TestLibrary();
  char folder[MAX_PATH] = {};
  UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  // A length of MAX_PATH or more is the size needed, not a path that was written.
  if (length == 0 || length >= MAX_PATH) return std::string();
  return JoinPath(folder, kMapiLibrary);
}

}  // namespace

int BindMapi(HWND frame) {
  MapiBinding& b = Binding();
  // Forgets the old binding without releasing it, so UnbindMapi must have run before.
  b = MapiBinding{};
  const std::string path = MapiLibraryPath();
  HMODULE library =
      path.empty() ? nullptr : LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) {
    ShowCouldNotLoad(frame, kMapiLibrary);
    return 0;
  }
  b.library = library;
  for (int i = 0; i < kEntryCount; ++i) {
    b.entries[i] = GetProcAddress(library, kEntryNames[i]);
    if (!b.entries[i]) {
      // The library stays loaded here, and UnbindMapi frees it later.
      b.result = kEntriesMissing;
      return b.result;
    }
  }
  MapiSession session = 0;
  ULONG logon = EntryOf<MapiLogonFn>(kLogon)(UiParam(frame), nullptr, nullptr,
                                             kMapiLogonUi | kMapiNewSession, 0, &session);
  if (logon != kMapiSuccess) {
    FreeLibrary(library);
    b = MapiBinding{};
    return 0;
  }
  b.session = session;
  b.loggedOn = true;
  b.result = kLoggedOn;
  return b.result;
}

void UnbindMapi(HWND frame) {
  MapiBinding& b = Binding();
  // Logging off calls into the library and so has to come before FreeLibrary.
  if (b.loggedOn) EntryOf<MapiLogoffFn>(kLogoff)(b.session, UiParam(frame), 0, 0);
  if (b.library) FreeLibrary(b.library);
  b = MapiBinding{};
}

int IsMapiSessionOpen() {
  return Binding().result;
}

bool SendThroughMapi(HWND frame, const std::string& address, const std::string& subject,
                     const std::string& body, const std::vector<std::string>& attachments) {
  const MapiBinding& b = Binding();
  if (!b.loggedOn) return false;
  // The calls take writable texts: each gets a copy of its own.
  std::string name = address, subjectText = subject, noteText = body;
  // Allocated by the library, so it is returned through its own free function, whether or not the
  // send succeeded.
  MapiRecipDesc* recipient = nullptr;
  if (EntryOf<MapiResolveNameFn>(kResolveName)(b.session, UiParam(frame), name.data(), 0, 0,
                                               &recipient) != kMapiSuccess ||
      !recipient)
    return false;
  recipient->recipClass = kMapiRecipientTo;
  std::vector<std::string> paths = attachments;
  std::vector<MapiFileDesc> files(paths.size());
  // The descriptors point into the strings of paths, which must not change until the send returns.
  for (std::size_t i = 0; i < paths.size(); ++i)
    files[i] = MapiFileDesc{0, 0, kMapiNoPosition, paths[i].data(), paths[i].data(), nullptr};
  MapiMessage message{};
  message.subject = subjectText.data();
  message.noteText = noteText.data();
  message.recipCount = 1;
  message.recips = recipient;
  message.fileCount = static_cast<ULONG>(files.size());
  message.files = files.empty() ? nullptr : files.data();
  ULONG sent = EntryOf<MapiSendMailFn>(kSendMail)(b.session, UiParam(frame), &message, 0, 0);
  EntryOf<MapiFreeBufferFn>(kFreeBuffer)(recipient);
  return sent == kMapiSuccess;
}

void SetMapiLibraryForTests(const std::string& fullPath) {
  TestLibrary() = fullPath;
}
