// Help files, documents, web addresses and the mail program, opened through the system.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

// Opens the help file of that name in the program folder with the help engine's command and
// data (a keyword, say).
void OpenHelpTopic(HWND window, const char* file, UINT command, ULONG_PTR data);
// Opens a document, program or web address with its associated program. Always 1.
int ShellOpen(const char* target);
// Opens the mail program on "mailto:" and the address (or "mailto:" alone). Always 1.
int ShellMailTo(const char* address);

// The checked forms for text from outside (contact fields): a web address is opened only as an
// http or https address (safe_links.h), a new e-mail only to a plain address. 1 when handed to
// the shell, 0 when refused.
int OpenWebAddress(const char* text);
int SendMailTo(const char* address);

// How ShellOpen opens: through the system's shell; tests see what would be opened instead.
void OpenThroughShell(const char* target);
struct ShellOpenHooks {
  void (*open)(const char* target) = OpenThroughShell;
};
