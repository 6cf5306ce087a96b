/*
 * Reads the one pending journal, hands its body to the routine for its kind and deletes it once
 * the outcome is on the disk. A result of 1 lets the journal go; anything else keeps it, so
 * settling may run again over work already done.
 */
#include "links/settle_journal.h"

#include <cstring>
#include <string>

#include "links/bin_delete.h"
#include "links/folder_notes_delete.h"
#include "links/intent_journal.h"
#include "links/link_operations.h"
#include "links/series_add.h"
#include "links/series_delete.h"
#include "links/series_replace.h"

namespace {

int Settle(std::int32_t kind, const std::string& body) {
  switch (kind) {
    case kIntentLinkPair: {
      LinkPairIntent intent{};
      std::size_t at = 0;
      // A body that is too short or has bytes left over is not acted on; the 1 lets the journal be
      // deleted.
      if (!TakeIntent(body, &at, &intent) || at != body.size()) return 1;
      return UndoLinkPair(intent);
    }
    case kIntentBinDelete:
      return FinishBinDelete(body);
    case kIntentBreakLink:
      return FinishBreakLink(body);
    case kIntentProjectLinksDelete:
      return FinishProjectLinksDelete(body);
    case kIntentLinksMove:
      return FinishLinksMove(body);
    case kIntentSeriesDelete:
      return FinishSeriesDelete(body, SeriesDeleter::kUser);
    case kIntentHandheldSeriesDelete:
      return FinishSeriesDelete(body, SeriesDeleter::kHandheld);
    case kIntentSeriesAdd:
      return FinishSeriesAdd(body);
    case kIntentSeriesReplace:
      return FinishSeriesReplace(body);
    case kIntentFolderNotesDelete:
      return FinishFolderNotesDelete(body);
    default:
      return 1;  // not a journal this program wrote
  }
}

}  // namespace

int SettleIntentJournal() {
  std::int32_t kind = 0;
  std::string body;
  if (!ReadIntentJournal(&kind, &body)) return ClearIntentJournal() ? 1 : -1;
  // Settling spans the same files: it too must be on the disk before the journal goes.
  DurableWork work;
  if (Settle(kind, body) != 1) return -1;
  // Finish comes first: were the journal deleted earlier, a crash could lose settled work with
  // nothing left to repeat it.
  return work.Finish() && ClearIntentJournal() ? 1 : -1;
}
