/*
 * Loads the SMTP mail kit from the program folder, looks up its entries by name and sends single
 * messages through them. A run starts with BindMailKit, passes the filled MailKit to
 * SendThroughMailKit for each message and ends with UnbindMailKit, which frees the library and
 * clears the pointers into it. CheckMailConnection needs no bound kit: it loads the library for
 * one question and frees it again.
 */
#include "exchange/ui/mail_kit.h"

#include <cstdio>

#include "exchange/ui/mail_merge_sending.h"
#include "platform/file_io.h"
#include "shell/common/ui/message_box.h"
#include "store/engine/database_paths.h"

const char kMailKitLibrary[] = "Re_mailp.dll";

namespace {

template <typename T>
T Entry(HMODULE library, const char* name) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

void ShowCouldNotLoad(HWND owner, const char* library) {
  char text[300];
  std::snprintf(text, sizeof text, "Could not load '%s'", library);
  MessageBoxA(owner, text, "Error", MB_OK | MB_ICONWARNING);
}

HMODULE LoadProgramLibrary(const char* name) {
  const std::string path = JoinPath(GetProgramFolderPath(), name);
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return nullptr;
  // With this flag and a full path, the library's own dependencies are searched for in its folder
  // first.
  return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

bool BindMailKit(MailKit* kit, HWND owner) {
  *kit = MailKit{};
  HMODULE library = LoadProgramLibrary(kMailKitLibrary);
  auto isRasOpen = library ? Entry<MailKit::IsRasOpenFn>(library, "IsRasOpen") : nullptr;
  // "NoRAS" is only tested for presence and is not called.
  if (!library || !isRasOpen || !GetProcAddress(library, "NoRAS")) {
    ShowCouldNotLoad(owner, kMailKitLibrary);
    if (library) FreeLibrary(library);
    return false;
  }
  if (isRasOpen() == 0) {
    ShowInfo(owner, "You are currently working offline. Please connect before continue.");
    FreeLibrary(library);
    return false;
  }
  kit->library = library;
  kit->isRasOpen = isRasOpen;
  // These two entries may be missing without failing the bind: without send every message is
  // refused, and without secured the mail goes out without authentication.
  kit->send = Entry<MailKit::SendFn>(library, "RESendMailPlus");
  kit->secured = Entry<MailKit::SecuredFn>(library, "SecuredSMTP");
  kit->bound = true;
  return true;
}

void UnbindMailKit(MailKit* kit) {
  if (kit->library) FreeLibrary(kit->library);
  *kit = MailKit{};
}

bool SendThroughMailKit(const MailKit& kit, const MailKitMessage& message, HWND status) {
  if (!kit.bound || !kit.send) return false;
  const bool secured = message.authenticate && kit.secured;
  if (secured) kit.secured(message.pop3Host, message.user, message.password);
  int result = kit.send(message.smtpServer, message.sender, message.recipient, "", message.subject,
                        message.body, message.attachments, status, 0, message.encoding);
  // Empty strings clear the login again, so it does not carry over to the next message.
  if (secured) kit.secured("", "", "");
  return result == 0;
}

bool CheckMailConnection(HWND owner) {
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  HMODULE library = LoadProgramLibrary(kMailKitLibrary);
  auto isRasOpen = library ? Entry<MailKit::IsRasOpenFn>(library, "IsRasOpen") : nullptr;
  bool usable = false;
  if (library && isRasOpen) {
    // Offline and not loadable give different messages, but both return false.
    usable = isRasOpen() != 0;
    if (!usable)
      ShowInfo(owner,
               "To send this mail merge, please make sure you are\r\nconnected to the Internet. "
               "Once you have established\r\na connection, select Finish.\r\n");
  } else {
    ShowCouldNotLoad(owner, kMailKitLibrary);
  }
  if (library) FreeLibrary(library);
  SetCursor(old);
  return usable;
}
