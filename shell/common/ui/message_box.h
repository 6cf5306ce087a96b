// The program's questions and notices, with its two captions: "Question" (string 2173) over a
// Yes/No question, "Confirm" (string 2172) over an information with OK. The owner may be null.
// And the fatal-error box: the shell's way out of the program for unrecoverable errors.
#pragma once

#include <windows.h>

#include <string>

// 1 when the user chose Yes, else 0. The text is string-table text id (at most 255
// characters; a missing text gives an empty question).
int AskYesNoById(HWND owner, int id);
int AskYesNo(HWND owner, const char* text);
// Always 1.
int ShowInfoById(HWND owner, int id);
int ShowInfo(HWND owner, const char* text);
// A plain notice without icon under "Confirm": string-table text id, formatted with one
// argument when one is given (the text then holds one %s). Always 1.
int ShowNoticeById(HWND owner, int id, const char* argument = nullptr);

// The program's end for ExitWithErrorId/ExitWithError (platform/fatal.h, FatalExitHooks): shows
// the message under the caption "Quit" (string 2098) and ends the program with exit code 1. A
// fatal error raised while that message is up (from a message the box dispatches, or on another
// thread) shows nothing more and never returns: the program ends once the first message has
// been closed.
[[noreturn]] void ShowFatalExit(int stringId, const std::string& text);
