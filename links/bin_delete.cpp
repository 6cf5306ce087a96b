#include "links/bin_delete.h"

#include <cstring>
#include <string>
#include <vector>

#include "links/intent_journal.h"
#include "links/link_operations.h"
#include "links/recycle_bin.h"
#include "links/removed_links.h"

bool BinHoldsCopy(std::uint32_t hash, std::int32_t length) {
  std::vector<BinRecord> records;
  if (!ReadBinRecords(&records) || records.empty()) return false;
  const std::string& last = records.back().bytes;
  return static_cast<std::int32_t>(last.size()) == length &&
         IntentHash(last.data(), last.size()) == hash;
}

int FinishBinDelete(const std::string& body) {
  BinDeleteIntent intent{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || intent.fixedSize < 0 ||
      body.size() - at < static_cast<std::size_t>(intent.fixedSize))
    return 1;  // not a journal this program wrote: nothing to settle
  const std::size_t fixedAt = at;
  at += static_cast<std::size_t>(intent.fixedSize);
  std::vector<OtherEndIntent> ends;
  if (!TakeOtherEnds(body, &at, intent.otherEndCount, &ends) || at != body.size()) return 1;
  // Cut short before the copy: nothing else was touched.
  if (!BinHoldsCopy(intent.binRecordHash, intent.binRecordLength)) return 1;
  const BinDeleteRemover remover = InstalledHooks<BinDeleteHooks>().removerFor(intent.section);
  if (!remover) return -1;
  remover(body.data() + fixedAt, intent.fixedSize);
  RemoveLinksAndSetEnds({intent.id}, ends);
  return 1;
}

int DeleteIntoBin(const BinDeleteItem& item, const std::function<int()>& remove) {
  const BinDeleteRemover remover = InstalledHooks<BinDeleteHooks>().removerFor(item.section);
  if (!remover) return kBinDeleteRefused;
  std::string copy;
  if (!BuildBinRecord(item.position, item.section, &copy)) return kBinCopyFailed;
  const std::vector<OtherEndIntent> ends = OtherEndsAfterRemoving({item.id});
  const BinDeleteIntent intent{item.section,
                               item.id,
                               item.position,
                               IntentHash(copy.data(), copy.size()),
                               static_cast<std::int32_t>(copy.size()),
                               item.fixedSize,
                               static_cast<std::int32_t>(ends.size())};
  std::string body;
  AppendIntent(&body, intent);
  body.append(static_cast<const char*>(item.fixed), static_cast<std::size_t>(item.fixedSize));
  AppendOtherEnds(&body, ends);
  JournaledStep step(kIntentBinDelete, body);
  if (!step.Started()) return kBinDeleteRefused;
  if (MoveToRecycleBin(item.position, item.section) != 1) return kBinCopyFailed;
  const int removed = remove ? remove() : remover(item.fixed, item.fixedSize);
  if (removed != 1) {
    // The copy goes before the journal: a crash in between finds no copy and drops the delete.
    TakeBackFromRecycleBin();
    return kBinRemoveFailed;
  }
  if (!ends.empty()) RemoveLinksInTable(item.section, item.id, item.position);
  // Once the bin holds the copy the delete is settled forward: a journal kept by a failed
  // flush finishes what is already done.
  step.Finish();
  return 1;
}
