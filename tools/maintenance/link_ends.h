// The links of "veza.tmp" during a rebuild, held in memory: as each item is restored, the
// entries that name its old key get its new key and id; at the end every link whose two ends
// came back is stored again. The file itself is never changed, so a rebuild that is cut short
// can start again from it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/maintenance/link_transfer.h"

class LinkEnds {
 public:
  // Reads "veza.tmp" of the folder; a missing file holds no link. A trailing partial entry is
  // ignored.
  void Load(const std::string& folder);
  // Every entry whose end A (end B) has the old key and no new id yet takes the new key and id.
  void UpdateLinkEnds(std::int32_t oldKey, std::int32_t newKey, std::int32_t newId);
  const std::vector<LinkTransferEntry>& Entries() const { return entries_; }

 private:
  std::vector<LinkTransferEntry> entries_;
  std::unordered_multimap<std::int32_t, std::size_t> byKeyA_, byKeyB_;
};
