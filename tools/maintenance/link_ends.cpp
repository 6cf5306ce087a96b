/*
 * Keeps the dumped links in memory and fills in new keys and ids as items come back. Two indexes
 * lead from an old key to its entries, one for each end; they are built once by Load and keep the
 * old keys even after an entry has changed.
 */
#include "tools/maintenance/link_ends.h"

#include <cstring>

#include "platform/file_io.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/whole_file.h"

void LinkEnds::Load(const std::string& folder) {
  entries_.clear();
  byKeyA_.clear();
  byKeyB_.clear();
  std::vector<char> bytes;
  if (ReadWholeFileBytes(JoinPath(folder, kLinkTransferFileName), &bytes) != 1) return;
  entries_.resize(bytes.size() / sizeof(LinkTransferEntry));
  if (entries_.empty()) return;
  std::memcpy(entries_.data(), bytes.data(), entries_.size() * sizeof(LinkTransferEntry));
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    byKeyA_.emplace(std::int32_t{entries_[i].keyA}, i);
    byKeyB_.emplace(std::int32_t{entries_[i].keyB}, i);
  }
}

void LinkEnds::UpdateLinkEnds(std::int32_t oldKey, std::int32_t newKey, std::int32_t newId) {
  auto [a, aEnd] = byKeyA_.equal_range(oldKey);
  for (; a != aEnd; ++a) {
    LinkTransferEntry& entry = entries_[a->second];
    // An end is filled once. If two restored items carry the same old key, the first keeps the
    // link and the second changes nothing.
    if (entry.newIdA == -1) entry.keyA = newKey, entry.newIdA = newId;
  }
  auto [b, bEnd] = byKeyB_.equal_range(oldKey);
  for (; b != bEnd; ++b) {
    LinkTransferEntry& entry = entries_[b->second];
    if (entry.newIdB == -1) entry.keyB = newKey, entry.newIdB = newId;
  }
}
