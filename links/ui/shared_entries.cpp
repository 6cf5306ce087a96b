#include "links/ui/shared_entries.h"

#include "links/record_clipboard.h"
#include "links/recycle_bin.h"

SharedEntryState SharedEntriesOf(int code) {
  return {GetBinItemCount() > 0, CanPasteInto(code)};
}

void UpdateUndoMenuState(HMENU menu, int, int, int) {
  SetUndoEntry(menu, GetBinItemCount() > 0);
}
