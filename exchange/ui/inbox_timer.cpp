// The quick-entry inboxes taken over on the frame's alarm tick, while the frame is the active
// window (no dialog, box or other program has the focus) and no link is being made.
#include <windows.h>

#include "exchange/inbox_import.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/reports_ids.h"
#include "links/ui/linking_window.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"

void ImportInboxFiles(int force) {
  HWND frame = Shell().frame;
  if (!force && (!frame || GetActiveWindow() != frame)) return;
  if (GetLinkingState() != 0) return;  // not while the user links two records
  ImportInboxFolder({[frame] { ShowInfoById(frame, IDS_NOTE_TITLE_EXISTS); }});
}
