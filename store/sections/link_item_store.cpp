/*
 * Keeps the link items in one chain of the item file, hung on the Special field of a fixed day.
 * Inserting takes an id, stores the record through StoreItem and flushes; deleting does the
 * reverse. An update removes and stores again under the same id, then has the links moved to the
 * new position through MoveItemLinks.
 */
#include "store/sections/link_item_store.h"

#include <cstring>

#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/unique_ids.h"
#include "store/sections/item_link_hooks.h"

namespace {

constexpr char kLinkItemText[] = " ";  // stored with length 1, no NUL

int LinkItemHeadDay() {
  return GetDayIndex(2005, 1, 1);
}

std::int32_t LinkItemHead() {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, LinkItemHeadDay()) != 1) return kNoChain;
  return GetDayField(entry, DayField::Special);
}

}  // namespace

LinkItemStore& TheLinkItemStore() {
  static LinkItemStore store;
  return store;
}

// Records are ordered and found by the id at their start, so uniqueId must stay the first field of
// LinkItemRecord.
int LinkItemStore::Compare(const void* storedKey, const void* otherKey) {
  return CompareIdsLowestFirst(storedKey, otherKey);
}

int LinkItemStore::OpenLinkItemStore() {
  RecordSetInit(ItemFileHandle(), 4, sizeof(LinkItemRecord));
  return 1;
}

int LinkItemStore::StoreItem(const LinkItemRecord& item, std::int32_t* position) {
  if (InsertIntoDaySlot(LinkItemHeadDay(), DayField::Special, &item, kLinkItemText, 1,
                        kChainRefuseEqual) != 1) {
    return -1;
  }
  if (position) *position = CurrentRecordOffset();
  return 1;
}

int LinkItemStore::InsertLinkItem(LinkItemRecord* item, std::int32_t* position) {
  std::int32_t id = AllocateUniqueId();
  if (id == kNoUniqueId) return -1;
  item->uniqueId = id;
  if (StoreItem(*item, position) != 1) {
    // The item still shows this id after a failure, though it has been given back, so the field
    // counts only when the result is 1.
    ReleaseUniqueId(id);
    return -1;
  }
  Flush();
  return 1;
}

int LinkItemStore::DeleteLinkItem(const LinkItemRecord& item, std::int32_t* position) {
  if (RemoveFromDaySlot(LinkItemHeadDay(), DayField::Special, &item.uniqueId) != 1) return -1;
  // The id is released after the removal has worked, since a stored item must not share its id
  // with a new one.
  ReleaseUniqueId(item.uniqueId);
  if (position) *position = LastRemovedOffset();
  Flush();
  return 1;
}

int LinkItemStore::FindLinkItem(LinkItemRecord* item, std::int32_t* position) {
  if (Find(LinkItemHead(), item, nullptr, kReadNoText) != 1) return -1;
  if (position) *position = CurrentRecordOffset();
  return 1;
}

// The id stays taken across the rewrite (it is neither given back nor taken anew), so the
// item keeps it; its links follow it to its new position.
int LinkItemStore::UpdateLinkItem(const LinkItemRecord& item) {
  LinkItemRecord old = item;
  std::int32_t oldPosition = kNoChain;
  if (FindLinkItem(&old, &oldPosition) != 1) return -1;
  // The old record has to go first, because the insert refuses a second record with an equal id.
  if (RemoveFromDaySlot(LinkItemHeadDay(), DayField::Special, &item.uniqueId) != 1) return -1;
  std::int32_t newPosition = kNoChain;
  int result = StoreItem(item, &newPosition);
  // The old version is put back only when the new one failed. It may land at another position, so
  // its links are moved in that case too.
  if (result != 1 && StoreItem(old, &newPosition) != 1) newPosition = kNoChain;
  if (newPosition != kNoChain && newPosition != oldPosition)
    MoveItemLinks(kSectionLinkItem, item.uniqueId, newPosition);
  Flush();
  // A restored old version still reports -1, as the caller's change was not stored.
  return result == 1 ? 1 : -1;
}
