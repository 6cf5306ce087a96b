// Stands in for the SMTP mail kit in the sending tests (copied into the program folder as
// "Re_mailp.dll"). It sends nothing: each call is appended to "mail_kit_calls.txt" beside it.
// "mail_kit.txt" beside it sets its behaviour, one word a line: "offline" (IsRasOpen answers 0),
// "delay=N" (each send takes N ms), "fail=TEXT" (a send to an address holding TEXT fails).
// Of a password only its length is written.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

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

std::string Setting(const char* key) {
  std::ifstream in(Beside("mail_kit.txt"));
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, length, key) == 0) return line.substr(length);
  }
  return std::string();
}

bool Has(const char* word) {
  std::ifstream in(Beside("mail_kit.txt"));
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, std::strlen(word), word) == 0) return true;
  return false;
}

void Record(const std::string& line) {
  std::ofstream out(Beside("mail_kit_calls.txt"), std::ios::app | std::ios::binary);
  out << line << "\n";
}

}  // namespace

extern "C" __declspec(dllexport) int WINAPI IsRasOpen() {
  return Has("offline") ? 0 : 1;
}

extern "C" __declspec(dllexport) int WINAPI NoRAS() {
  return 0;
}

extern "C" __declspec(dllexport) int WINAPI
    SecuredSMTP(const char* pop3Host, const char* user, const char* password) {
  Record(std::string("secured|") + pop3Host + "|" + user + "|" +
         std::to_string(std::strlen(password)));
  return 0;
}

extern "C" __declspec(dllexport) int WINAPI
    RESendMailPlus(const char* server, const char* sender, const char* recipient,
                   const char* unused, const char* subject, const char* body,
                   const char* attachments, HWND status, int zero, int encoding) {
  SetWindowTextA(status, (std::string("Sending to ") + recipient).c_str());
  std::string delay = Setting("delay=");
  if (!delay.empty()) Sleep(static_cast<DWORD>(std::stoi(delay)));
  Record(std::string("send|") + server + "|" + sender + "|" + recipient + "|" + unused + "|" +
         subject + "|" + body + "|" + attachments + "|" + std::to_string(zero) + "|" +
         std::to_string(encoding));
  std::string fail = Setting("fail=");
  bool failed = !fail.empty() && std::strstr(recipient, fail.c_str()) != nullptr;
  SetWindowTextA(status, failed ? "Refused" : "Sent");
  return failed ? 1 : 0;
}
