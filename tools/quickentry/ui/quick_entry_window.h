// What the two quick-entry programs share: the dialog-class window and its message loop, the
// start (the user, the "Example" date, the caption), the fixed window size, the mini calendar,
// and storing the record.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tools/quickentry/inbox_blocks.h"

constexpr int kInboxTries = 100;

struct QuickEntryState {
  std::string argument;  // the command line as the user argument
  std::string user;
  bool monthFirst = false;
  SIZE size = {};  // the only size the window takes, once known
};
QuickEntryState& QuickEntry();

// The command line (after the program name) is the user argument. Registers the class (the dialog
// window's extra bytes, icon 1000), creates dialog 1000 of that class, sends it WM_INITDIALOG,
// shows it and runs the loop. The exit code.
int RunQuickEntry(HINSTANCE instance, const char* commandLine, const char* className,
                  WNDPROC procedure, int show);

// WM_INITDIALOG's common steps: the size, the date order, the user (no user: the message box,
// the window destroyed and false), "Example"'s fixed today, the caption with the user.
bool StartQuickEntry(HWND window);
// WM_GETMINMAXINFO: the remembered size, both as least and most.
void KeepWindowSize(MINMAXINFO* info);
// WM_DESTROY.
void EndQuickEntry();

// The mini calendar over the window, starting at the date: true with the date chosen.
bool ShowMiniCalendar(HWND owner, QuickDate* date);
// Today (the fixed day of "Example").
QuickDate QuickToday();

// Appends block and text to the user's inbox file with its tries; on failure tells the user
// and answers false (the window stays open).
bool StoreQuickEntry(HWND window, const char* inboxName, const std::vector<char>& block,
                     const std::string& text);
// The edit's text, at most 1023 characters.
std::string ReadQuickEntryText(HWND window);
// Shows a string of the tool's table in a box "Confirm" with the information icon.
void ShowQuickMessage(HWND owner, int id);
