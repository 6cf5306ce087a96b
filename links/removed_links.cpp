/*
 * Works out which items stand at the far ends of links about to go and what link field each keeps,
 * then applies that as absolute values. The list has to be built while the links still exist,
 * since it is read from them.
 */
#include "links/removed_links.h"

#include <algorithm>

#include "links/link_operations.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

std::vector<OtherEndIntent> OtherEndsAfterRemoving(const std::vector<std::int32_t>& ids) {
  std::vector<OtherEndIntent> ends;
  for (std::int32_t id : ids) {
    for (const LinkEnd& end : LinkedEnds(id)) {
      if (std::find(ids.begin(), ids.end(), end.id) != ids.end()) continue;
      auto seen = std::find_if(ends.begin(), ends.end(),
                               [&](const OtherEndIntent& other) { return other.end.id == end.id; });
      // An end met again loses one more: a field of 3 becomes 2 at the first link and 1 at the
      // second.
      if (seen != ends.end()) {
        if (seen->finalField != kNoLinkFieldRead) --seen->finalField;
        continue;
      }
      std::int32_t field = kNoLinkFieldRead;
      // A failed read leaves kNoLinkFieldRead, and SetFinalLinkFields then leaves that end's field
      // alone.
      if (end.section != kSectionLinkItem && ReadLinkField(end, &field) == 1)
        --field;
      else
        field = kNoLinkFieldRead;
      ends.push_back({end, field});
    }
  }
  return ends;
}

void SetFinalLinkFields(const std::vector<OtherEndIntent>& ends) {
  for (const OtherEndIntent& other : ends) {
    if (other.end.section == kSectionLinkItem) {
      LinkItemRecord item{};
      item.uniqueId = other.end.id;
      TheLinkItemStore().DeleteLinkItem(item, nullptr);  // nothing when it went already
    } else if (other.finalField != kNoLinkFieldRead) {
      SetLinkField(other.end, other.finalField);
    }
  }
}

void RemoveLinksAndSetEnds(const std::vector<std::int32_t>& ids,
                           const std::vector<OtherEndIntent>& ends) {
  for (std::int32_t id : ids) RemoveLinksInTable(0, id, 0);  // found by id alone
  SetFinalLinkFields(ends);
}
