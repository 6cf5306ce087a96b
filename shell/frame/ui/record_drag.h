// A record dragged out of a section window onto the side bar's recycle basket (which deletes it)
// or onto another section's icon: the side bar holds the capture while the record is dragged,
// and opens and closes the basket's lid (mode 1 opens it). The side bar installs its own at
// start-up; until then nothing is dragged.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

struct RecordDragHooks {
  void (*beginRecordDrag)(HWND source, int code) = [](HWND, int) {};
  void (*endRecordDrag)(int x, int y) = [](int, int) {};
  int (*isCursorOverBasket)() = [] { return 0; };
  void (*animateBasketLid)(int mode) = [](int) {};
  void (*animateBasketDrop)() = [] {};
};
