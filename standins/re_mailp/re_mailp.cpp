// "Re_mailp.dll": the SMTP mail kit that mail merge sends "Internet Mail" through. Every
// connection is encrypted (STARTTLS, or TLS from the first byte) and the server's certificate
// and name are checked before the kit says anything else; a password is sent only then, and
// never written anywhere. Settings: kit_settings.h.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>
// After windows.h:
#include <iphlpapi.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit_settings.h"
#include "mail_message.h"
#include "smtp_session.h"

namespace {

// The sign-in that "SecuredSMTP" switches on for the following sends.
struct SignInState {
  CRITICAL_SECTION lock;
  bool on = false;
  SmtpSignIn signIn;
  SignInState() { InitializeCriticalSection(&lock); }
  void Wipe() {
    SecureZeroMemory(signIn.password.data(), signIn.password.size());
    signIn = SmtpSignIn{};
    on = false;
  }
};

SignInState& State() {
  static SignInState state;
  return state;
}

std::string Text(const char* text) {
  return text ? text : "";
}

// The paths of an attachment list, each followed by "|".
bool ReadAttachments(const std::string& list, std::vector<MailAttachment>* files,
                     std::string* error) {
  std::size_t start = 0, end;
  while ((end = list.find('|', start)) != std::string::npos) {
    std::string path = list.substr(start, end - start);
    start = end + 1;
    if (path.empty()) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      *error = "Could not read the attachment " + path;
      return false;
    }
    MailAttachment file;
    file.name = path.substr(path.find_last_of("\\/") + 1);
    file.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    files->push_back(std::move(file));
  }
  return true;
}

std::string Today() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  return FormatMailDate(now.wYear, now.wMonth, now.wDay, now.wDayOfWeek, now.wHour, now.wMinute,
                        now.wSecond);
}

std::string Boundary() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return "=_orvane_" + std::to_string(GetCurrentProcessId()) + "_" +
         std::to_string(counter.QuadPart);
}

}  // namespace

// Nonzero when a network connection is up: any working interface, the loopback one included
// (a server on this machine is reachable through it).
extern "C" __declspec(dllexport) int WINAPI IsRasOpen() {
  ULONG size = 16384;
  std::vector<char> buffer(size);
  ULONG result;
  while ((result =
              GetAdaptersAddresses(AF_UNSPEC, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST,
                                   nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()),
                                   &size)) == ERROR_BUFFER_OVERFLOW)
    buffer.resize(size);
  if (result != NO_ERROR) return 0;
  for (auto* a = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); a; a = a->Next)
    if (a->OperStatus == IfOperStatusUp && a->FirstUnicastAddress) return 1;
  return 0;
}

// Present for callers that look it up; it does nothing.
extern "C" __declspec(dllexport) int WINAPI NoRAS() {
  return 0;
}

// Switches sign-in on for the following sends, or off with an empty user name. The POP3 host
// is not needed: the kit signs in to the SMTP server itself.
extern "C" __declspec(dllexport) int WINAPI
    SecuredSMTP(const char* pop3Host, const char* user, const char* password) {
  (void)pop3Host;
  SignInState& state = State();
  EnterCriticalSection(&state.lock);
  state.Wipe();
  if (user && *user) {
    state.signIn.user = user;
    state.signIn.password = Text(password);
    state.on = true;
  }
  LeaveCriticalSection(&state.lock);
  return 0;
}

// Sends one message; 0 when the server took it. The fourth text and the ninth value are not
// used. Encoding 0 sends attachments as MIME parts, 1 uuencodes them after the body.
extern "C" __declspec(dllexport) int WINAPI
    RESendMailPlus(const char* server, const char* sender, const char* recipient,
                   const char* unused, const char* subject, const char* body,
                   const char* attachments, HWND status, int zero, int encoding) {
  (void)unused;
  (void)zero;
  auto show = [status](const std::string& text) {
    if (status) SetWindowTextA(status, text.c_str());
  };
  MailMessageParts parts;
  parts.sender = Text(sender);
  parts.recipient = Text(recipient);
  const std::string host = Text(server);
  if (host.empty() || !IsPlainMailAddress(parts.sender) || !IsPlainMailAddress(parts.recipient)) {
    show("Not sent: the server or an address is not valid");
    return kSmtpBadArguments;
  }
  std::string error;
  if (!ReadAttachments(Text(attachments), &parts.attachments, &error)) {
    show("Not sent: " + error);
    return kSmtpBadArguments;
  }
  parts.subject = Text(subject);
  parts.body = Text(body);
  parts.uuencode = encoding == 1;
  parts.date = Today();
  parts.boundary = Boundary();

  SignInState& state = State();
  EnterCriticalSection(&state.lock);
  bool signIn = state.on;
  SmtpSignIn credentials = state.signIn;
  LeaveCriticalSection(&state.lock);

  SmtpDelivery delivery{
      host, parts.sender, parts.recipient, BuildMailMessage(parts), signIn ? &credentials : nullptr,
      show};
  SmtpResult result = DeliverMail(ReadKitSettings(), delivery);
  SecureZeroMemory(credentials.password.data(), credentials.password.size());
  return result;
}
