// Stands in for a mail client's Simple MAPI library in the tests, which bind it by its full path
// instead of the system's "MAPI32.DLL". It sends nothing: each logon, resolved name, message,
// freed buffer and logoff is appended as one line to "mapi_calls.txt" beside the library:
//
//   logon|ui=1|profile=|password=|flags=3
//   resolve|ann@mail.example|flags=0
//   send|ui=1|flags=0|to=1:ann@mail.example:SMTP:ann@mail.example|subject=Spring|body=Dear Ann
//       |file=-1:C:\a.txt:C:\a.txt          (one "file=" per attachment, on the same line)
//   free
//   logoff
//
// Line breaks of a body are written as "\n". "mapi.txt" beside it sets its behaviour, one word
// a line: "logon=fail" (the logon is refused), "fail=TEXT" (a send to an address holding TEXT
// fails), "unknown=TEXT" (such an address does not resolve). Built once more without
// "MAPIDetails", as a library that lacks one of the entries.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "standins/mapi/mapi_interface.h"

namespace {

constexpr MapiSession kSession = 0x5150;

std::string Beside(const char* name) {
  char path[MAX_PATH] = {};
  HMODULE self = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&Beside), &self);
  GetModuleFileNameA(self, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1) + name;
}

// The value after "key" on its line of "mapi.txt", or empty.
std::string Setting(const char* key) {
  std::ifstream in(Beside("mapi.txt"));
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, length, key) == 0) return line.substr(length);
  }
  return std::string();
}

bool Holds(const char* text, const char* key) {
  std::string part = Setting(key);
  return !part.empty() && text && std::strstr(text, part.c_str()) != nullptr;
}

void Record(const std::string& line) {
  std::ofstream out(Beside("mapi_calls.txt"), std::ios::app | std::ios::binary);
  out << line << "\n";
}

std::string Text(const char* text) {
  std::string out;
  for (const char* c = text ? text : ""; *c; ++c) {
    if (*c == '\r') continue;
    out += *c == '\n' ? std::string("\\n") : std::string(1, *c);
  }
  return out;
}

char* CopyText(const std::string& text) {
  char* copy = new (std::nothrow) char[text.size() + 1];
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

extern "C" {

__declspec(dllexport) ULONG WINAPI MAPILogon(ULONG_PTR uiParam, char* profile, char* password,
                                             ULONG flags, ULONG, MapiSession* session) {
  Record("logon|ui=" + std::to_string(uiParam != 0 ? 1 : 0) + "|profile=" + Text(profile) +
         "|password=" + Text(password) + "|flags=" + std::to_string(flags));
  if (Setting("logon=") == "fail") return kMapiLoginFailure;
  *session = kSession;
  return kMapiSuccess;
}

__declspec(dllexport) ULONG WINAPI MAPILogoff(MapiSession session, ULONG_PTR, ULONG, ULONG) {
  Record("logoff");
  return session == kSession ? kMapiSuccess : kMapiInvalidSession;
}

__declspec(dllexport) ULONG WINAPI MAPIResolveName(MapiSession session, ULONG_PTR, char* name,
                                                   ULONG flags, ULONG, MapiRecipDesc** recip) {
  Record("resolve|" + Text(name) + "|flags=" + std::to_string(flags));
  if (session != kSession) return kMapiInvalidSession;
  if (Holds(name, "unknown=")) return kMapiUnknownRecipient;
  auto* found = new (std::nothrow) MapiRecipDesc{};
  if (!found) return kMapiFailure;
  found->name = CopyText(name);
  found->address = CopyText(std::string("SMTP:") + name);
  *recip = found;
  return kMapiSuccess;
}

__declspec(dllexport) ULONG WINAPI MAPIFreeBuffer(void* memory) {
  // Only resolved recipients are handed out.
  auto* recip = static_cast<MapiRecipDesc*>(memory);
  if (recip) {
    delete[] recip->name;
    delete[] recip->address;
    delete recip;
  }
  Record("free");
  return kMapiSuccess;
}

__declspec(dllexport) ULONG WINAPI
    MAPISendMail(MapiSession session, ULONG_PTR uiParam, MapiMessage* message, ULONG flags, ULONG) {
  std::string line = "send|ui=" + std::to_string(uiParam != 0 ? 1 : 0) +
                     "|flags=" + std::to_string(flags) +
                     "|message flags=" + std::to_string(message->flags);
  const char* address = nullptr;
  for (ULONG i = 0; i < message->recipCount; ++i) {
    const MapiRecipDesc& r = message->recips[i];
    line += "|to=" + std::to_string(r.recipClass) + ":" + Text(r.name) + ":" + Text(r.address);
    address = r.address;
  }
  line += "|subject=" + Text(message->subject) + "|body=" + Text(message->noteText);
  for (ULONG i = 0; i < message->fileCount; ++i) {
    const MapiFileDesc& f = message->files[i];
    line += "|file=" + std::to_string(static_cast<LONG>(f.position)) + ":" + Text(f.pathName) +
            ":" + Text(f.fileName);
  }
  Record(line);
  if (session != kSession) return kMapiInvalidSession;
  return Holds(address, "fail=") ? kMapiFailure : kMapiSuccess;
}

// Present for the binding; the mail merge never calls them.
__declspec(dllexport) ULONG WINAPI MAPISendDocuments(ULONG_PTR, char*, char*, char*, ULONG) {
  return kMapiFailure;
}
__declspec(dllexport) ULONG WINAPI
    MAPIFindNext(MapiSession, ULONG_PTR, char*, char*, ULONG, ULONG, char*) {
  return kMapiFailure;
}
__declspec(dllexport) ULONG WINAPI
    MAPIReadMail(MapiSession, ULONG_PTR, char*, ULONG, ULONG, MapiMessage**) {
  return kMapiFailure;
}
__declspec(dllexport) ULONG WINAPI
    MAPISaveMail(MapiSession, ULONG_PTR, MapiMessage*, ULONG, ULONG, char*) {
  return kMapiFailure;
}
__declspec(dllexport) ULONG WINAPI MAPIDeleteMail(MapiSession, ULONG_PTR, char*, ULONG, ULONG) {
  return kMapiFailure;
}
__declspec(dllexport) ULONG WINAPI
    MAPIAddress(MapiSession, ULONG_PTR, char*, ULONG, char*, ULONG, MapiRecipDesc*, ULONG, ULONG,
                ULONG*, MapiRecipDesc**) {
  return kMapiFailure;
}
#ifndef MAPI_STAND_IN_WITHOUT_DETAILS
__declspec(dllexport) ULONG WINAPI
    MAPIDetails(MapiSession, ULONG_PTR, MapiRecipDesc*, ULONG, ULONG) {
  return kMapiFailure;
}
#endif

}  // extern "C"
