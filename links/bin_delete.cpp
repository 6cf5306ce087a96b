#include "links/bin_delete.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "links/intent_journal.h"
#include "links/link_operations.h"
#include "links/recycle_bin.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

namespace {

std::map<int, BinDeleteRemover>& Removers() {
  static std::map<int, BinDeleteRemover> removers;
  return removers;
}

// The other ends of the item's links with the link field each is left with once they go.
std::vector<OtherEndIntent> OtherEnds(std::int32_t id) {
  std::vector<OtherEndIntent> ends;
  for (const LinkEnd& end : LinkedEnds(id)) {
    bool seen = false;
    for (OtherEndIntent& other : ends) {
      if (other.end.id != end.id) continue;
      if (other.finalField != kNoLinkFieldRead) --other.finalField;
      seen = true;
    }
    if (seen) continue;
    std::int32_t field = kNoLinkFieldRead;
    if (end.section != kSectionLinkItem && ReadLinkField(end, &field) == 1)
      --field;
    else
      field = kNoLinkFieldRead;
    ends.push_back({end, field});
  }
  return ends;
}

// True when the last record of the bin is the one the intent names.
bool BinHoldsCopy(const BinDeleteIntent& intent) {
  std::vector<BinRecord> records;
  if (!ReadBinRecords(&records) || records.empty()) return false;
  const std::string& last = records.back().bytes;
  return static_cast<std::int32_t>(last.size()) == intent.binRecordLength &&
         IntentHash(last.data(), last.size()) == intent.binRecordHash;
}

void RemoveLinksAndSetEnds(const BinDeleteIntent& intent, const OtherEndIntent* ends) {
  RemoveLinksInTable(intent.section, intent.id, intent.position);
  for (std::int32_t i = 0; i < intent.otherEndCount; ++i) {
    const OtherEndIntent& other = ends[i];
    if (other.end.section == kSectionLinkItem) {
      LinkItemRecord item{};
      item.uniqueId = other.end.id;
      TheLinkItemStore().DeleteLinkItem(item, nullptr);  // nothing when it went already
    } else if (other.finalField != kNoLinkFieldRead) {
      SetLinkField(other.end, other.finalField);
    }
  }
}

int FinishBinDelete(const std::string& body) {
  BinDeleteIntent intent{};
  if (body.size() < sizeof intent) return 1;
  std::memcpy(&intent, body.data(), sizeof intent);
  const std::size_t fixedAt = sizeof intent;
  const std::size_t endsAt = fixedAt + static_cast<std::size_t>(intent.fixedSize);
  if (intent.fixedSize < 0 || intent.otherEndCount < 0 ||
      body.size() != endsAt + sizeof(OtherEndIntent) * intent.otherEndCount)
    return 1;                           // not a journal this program wrote: nothing to settle
  if (!BinHoldsCopy(intent)) return 1;  // cut short before the copy: nothing else was touched
  auto remover = Removers().find(intent.section);
  if (remover == Removers().end() || !remover->second) return -1;
  remover->second(body.data() + fixedAt, intent.fixedSize);
  std::vector<OtherEndIntent> ends(static_cast<std::size_t>(intent.otherEndCount));
  if (!ends.empty()) std::memcpy(ends.data(), body.data() + endsAt, sizeof ends[0] * ends.size());
  RemoveLinksAndSetEnds(intent, ends.data());
  return 1;
}

}  // namespace

BinDeleteRemover SetBinDeleteRemover(int section, BinDeleteRemover remover) {
  BinDeleteRemover& slot = Removers()[section];
  BinDeleteRemover previous = slot;
  slot = remover;
  return previous;
}

int DeleteIntoBin(const BinDeleteItem& item, const std::function<int()>& remove) {
  auto remover = Removers().find(item.section);
  if (remover == Removers().end() || !remover->second) return kBinDeleteRefused;
  std::string copy;
  if (!BuildBinRecord(item.position, item.section, &copy)) return kBinCopyFailed;
  const std::vector<OtherEndIntent> ends = OtherEnds(item.id);
  const BinDeleteIntent intent{item.section,
                               item.id,
                               item.position,
                               IntentHash(copy.data(), copy.size()),
                               static_cast<std::int32_t>(copy.size()),
                               item.fixedSize,
                               static_cast<std::int32_t>(ends.size())};
  std::string body(reinterpret_cast<const char*>(&intent), sizeof intent);
  body.append(static_cast<const char*>(item.fixed), static_cast<std::size_t>(item.fixedSize));
  body.append(reinterpret_cast<const char*>(ends.data()), sizeof(OtherEndIntent) * ends.size());
  if (!WriteIntentJournal(kIntentBinDelete, body)) return kBinDeleteRefused;
  if (MoveToRecycleBin(item.position, item.section) != 1) {
    ClearIntentJournal();
    return kBinCopyFailed;
  }
  const int removed = remove ? remove() : remover->second(item.fixed, item.fixedSize);
  if (removed != 1) {
    // The copy goes before the journal: a crash in between finds no copy and drops the delete.
    TakeBackFromRecycleBin();
    ClearIntentJournal();
    return kBinRemoveFailed;
  }
  if (!ends.empty()) RemoveLinksInTable(item.section, item.id, item.position);
  ClearIntentJournal();
  return 1;
}

int SettleIntentJournal() {
  std::int32_t kind = 0;
  std::string body;
  if (!ReadIntentJournal(&kind, &body)) return ClearIntentJournal() ? 1 : -1;
  int result = 1;
  if (kind == kIntentLinkPair && body.size() == sizeof(LinkPairIntent)) {
    LinkPairIntent intent{};
    std::memcpy(&intent, body.data(), sizeof intent);
    result = UndoLinkPair(intent);
  } else if (kind == kIntentBinDelete) {
    result = FinishBinDelete(body);
  }
  if (result != 1) return -1;
  return ClearIntentJournal() ? 1 : -1;
}
