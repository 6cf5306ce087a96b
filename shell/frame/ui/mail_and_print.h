// What the data exchange (exchange/ui) offers the section windows: printing a multi-line edit,
// the mail merge and whether it or a mail session is running. The program installs them at
// start-up; until then nothing is printed or sent.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

struct MailAndPrintHooks {
  int (*printEditText)(HINSTANCE instance, HWND owner, HWND edit,
                       const char* caption) = [](HINSTANCE, HWND, HWND, const char*) { return 0; };
  int (*runMailMergeWizard)(HWND parent) = [](HWND) { return 0; };
  int (*isMailMergeSending)() = [] { return 0; };
  // Brings the mail merge's sending window to the front (nothing when none is open).
  void (*showMailMergeSending)() = [] {};
  int (*isMapiSessionOpen)() = [] { return 0; };
};
