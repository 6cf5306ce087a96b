// The SMTP mail kit "Re_mailp.dll" that mail merge sends "Internet Mail" through. It is loaded
// only from the program folder, by its full path, never through the search path.
#pragma once

#include <windows.h>

#include <string>

extern const char kMailKitLibrary[];

struct MailKit {
  using IsRasOpenFn = int(WINAPI*)();
  using SendFn = int(WINAPI*)(const char* smtpServer, const char* sender, const char* recipient,
                              const char* unused, const char* subject, const char* body,
                              const char* attachments, HWND status, int zero, int encoding);
  using SecuredFn = int(WINAPI*)(const char* pop3Host, const char* user, const char* password);

  HMODULE library = nullptr;
  IsRasOpenFn isRasOpen = nullptr;
  SendFn send = nullptr;
  SecuredFn secured = nullptr;
  bool bound = false;
};

// Loads a library of the program folder by its full path; null when it is not there.
HMODULE LoadProgramLibrary(const char* name);
// "Could not load '<library>'" over the owner.
void ShowCouldNotLoad(HWND owner, const char* library);
// Loads the kit for a run. Shows "Could not load" when the kit or its entries are missing and
// the offline notice when no connection is open (both over owner); false then, nothing loaded.
bool BindMailKit(MailKit* kit, HWND owner);
void UnbindMailKit(MailKit* kit);
// Sends one message; true when the kit took it. With authentication the password goes to the
// kit's "SecuredSMTP" entry only, and authentication is switched off again after the send.
struct MailKitMessage {
  const char* smtpServer;
  const char* sender;
  const char* recipient;
  const char* subject;
  const char* body;
  const char* attachments;  // each path followed by "|"
  int encoding;
  bool authenticate;
  const char* pop3Host;
  const char* user;
  const char* password;
};
bool SendThroughMailKit(const MailKit& kit, const MailKitMessage& message, HWND status);
