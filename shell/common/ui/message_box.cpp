/*
 * Shows the program's modal questions, notices and its final error box. Questions and information
 * boxes each go through one helper that loads the caption and turns the answer into the returned
 * number. The fatal path is different: the first thread to arrive records its id in a shared
 * variable and shows the box. Later arrivals compare that id with their own, to choose between
 * serving the open box and sleeping until the process ends.
 */
#include "shell/common/ui/message_box.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/fatal.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kQuestionCapacity = 256;
constexpr int kFatalTextCapacity = 251;

int Ask(HWND owner, const char* text) {
  std::string caption = LoadTextString(IDS_QUESTION);
  return MessageBoxA(owner, text, caption.c_str(), MB_ICONQUESTION | MB_YESNO) == IDYES ? 1 : 0;
}

int Inform(HWND owner, const char* text) {
  std::string caption = LoadTextString(IDS_CONFIRM);
  MessageBoxA(owner, text, caption.c_str(), MB_ICONINFORMATION | MB_OK);
  return 1;
}

}  // namespace

int ShowNoticeById(HWND owner, int id, const char* argument) {
  std::string text = LoadTextString(id);
  if (argument) {
    // The two characters of %s make way for the argument, so the sum of both lengths always
    // suffices: "Delete %s?" (10) with "Bob" (3) gives a buffer of 14 for 11 characters and the
    // terminator. Without an argument the text is never used as a format, so a percent sign in it
    // is shown as it is.
    std::vector<char> buffer(text.size() + std::strlen(argument) + 1);
    std::snprintf(buffer.data(), buffer.size(), text.c_str(), argument);
    text = buffer.data();
  }
  MessageBoxA(owner, text.c_str(), LoadTextString(IDS_CONFIRM).c_str(), MB_OK);
  return 1;
}

namespace {

// The thread showing the first fatal message, 0 before one is shown.
volatile LONG g_fatalThread = 0;

struct BoxSearch {
  std::string caption;
  HWND found;
};

// "#32770" is the window class of system dialogs, message boxes included; the caption then singles
// out the fatal one. Returning FALSE stops the enumeration at the first match.
BOOL CALLBACK FindFatalBox(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<BoxSearch*>(param);
  char className[16];
  char title[64];
  if (GetClassNameA(window, className, sizeof className) && lstrcmpA(className, "#32770") == 0 &&
      IsWindowVisible(window) && GetWindowTextA(window, title, sizeof title) &&
      search->caption == title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// A second fatal error on the thread whose box is up: keep the box working until the user
// closes it, then end.
[[noreturn]] void WaitForFirstFatalBox(const std::string& caption) {
  BoxSearch search = {caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindFatalBox, reinterpret_cast<LPARAM>(&search));
  MSG message;
  // The box's own message loop is suspended below this call, so its messages are dispatched here.
  // If no box was found, or WM_QUIT arrives, the loop ends and the process exits at once.
  while (search.found && IsWindow(search.found) && IsWindowVisible(search.found) &&
         GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageA(search.found, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  ExitProcess(1);
}

}  // namespace

void ShowFatalExit(int stringId, const std::string& text) {
  std::string caption = LoadTextString(IDS_QUIT);
  DWORD self = GetCurrentThreadId();
  // The id is stored only while the variable is still 0, and the old value comes back, so exactly
  // one thread sees 0 and goes on to show its message.
  LONG first = InterlockedCompareExchange(&g_fatalThread, static_cast<LONG>(self), 0);
  if (first != 0) {
    if (static_cast<DWORD>(first) == self) WaitForFirstFatalBox(caption);
    for (;;) Sleep(INFINITE);  // the first thread ends the program
  }
  std::string message = stringId != 0 ? LoadTextString(stringId, kFatalTextCapacity)
                                      : text.substr(0, kQuestionCapacity - 1);
  MessageBoxA(nullptr, message.c_str(), caption.c_str(), MB_ICONINFORMATION | MB_OK | MB_TASKMODAL);
  ExitProcess(1);
}

int AskYesNoById(HWND owner, int id) {
  char text[kQuestionCapacity];
  return Ask(owner, LoadText(text, id, sizeof text));
}

int AskYesNo(HWND owner, const char* text) {
  return Ask(owner, text);
}

int ShowInfoById(HWND owner, int id) {
  char text[kQuestionCapacity];
  return Inform(owner, LoadText(text, id, sizeof text));
}

int ShowInfo(HWND owner, const char* text) {
  return Inform(owner, text);
}
