// The Home page's preview pane (app/home/ui) as the calendar's day view holds it: its tabs, the
// pane, its brushes, its size and its lists (-1 all) for a new date. The program installs the
// real pane at start-up; until then there is none.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

struct PreviewPaneHooks {
  int (*initPreviewTabs)() = [] { return 0; };
  HWND (*createPreviewPane)(HWND parent) = [](HWND) { return HWND{}; };
  int (*deletePreviewBrushes)() = [] { return 0; };
  void (*setPreviewEnlarged)(bool enlarged) = [](bool) {};
  void (*refreshPreviewLists)(int kind) = [](int) {};
};
