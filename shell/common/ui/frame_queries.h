// What the shell's controls ask of the frame, which lies above them: the program installs the
// answers at start-up. Until then there is no active section and no mail-merge session.
#pragma once

#include "platform/hook_table.h"

struct FrameQueryHooks {
  // The section code of the active section window, 0 for none.
  int (*activeSection)() = [] { return 0; };
  // Non-zero while the mail merge holds a Simple MAPI session open.
  int (*mapiSessionOpen)() = [] { return 0; };
};
