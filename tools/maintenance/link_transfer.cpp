/*
 * Turns the link table into transfer entries for the rebuild and counts links by item.
 * DumpLinkTable skips records freed in the slot list, tests both ends against the bounds of their
 * files, and writes one entry for each record left. The counts it fills are read later through
 * CountLinkEnds, so the link dump has to come before the items are dumped.
 */
#include "tools/maintenance/link_transfer.h"

#include <cstring>
#include <vector>

#include "links/link_table.h"
#include "platform/file_io.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/free_slot_stack.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/whole_file.h"

namespace {

bool IsLinkableSection(std::int32_t section, const LinkEndBounds& bounds) {
  if (section == kSectionLinkItem) return bounds.linkItems;
  for (int code :
       {kSectionNotes, kSectionCalendar, kSectionTodo, kSectionPlanner, kSectionAddressBook})
    if (section == code) return true;
  return false;
}

// Address keys are record numbers from 1, and the whole record must lie in the file: with
// 3376-byte records and a file of 6752 bytes, 2 fits and 3 does not. The product is taken in 64
// bits, since a damaged key could overflow 32.
bool KeyFits(std::int32_t section, std::int32_t key, const LinkEndBounds& bounds) {
  if (section == kSectionAddressBook)
    return key >= 1 &&
           static_cast<std::int64_t>(key) * bounds.addressRecordSize <= bounds.addressFileSize;
  return key >= bounds.firstItemPosition && key <= bounds.itemFileSize;
}

bool IsEndInFile(const LinkEnd& end, const LinkEndBounds& bounds) {
  return IsLinkableSection(end.section, bounds) && KeyFits(end.section, end.position, bounds);
}

}  // namespace

void FreeSlotList::Load(const std::string& path) {
  firstFlag_.clear();
  std::vector<char> bytes;
  if (ReadWholeFileBytes(path, &bytes) != 1) return;
  for (std::size_t at = 0; at + sizeof(FreeSlotEntry) <= bytes.size();
       at += sizeof(FreeSlotEntry)) {
    FreeSlotEntry entry;
    std::memcpy(&entry, bytes.data() + at, sizeof entry);
    std::int32_t number = entry.recordNumber;
    // emplace leaves a number already present alone, which makes the first entry win: 7 set and
    // then 7 clear leaves 7 free.
    firstFlag_.emplace(number, entry.flag != 0);
  }
}

bool FreeSlotList::IsFree(std::int32_t recordNumber) const {
  auto found = firstFlag_.find(recordNumber);
  return found != firstFlag_.end() && found->second;
}

std::int32_t LinkEndCounts::CountLinkEnds(std::int32_t key) const {
  auto found = counts_.find(key);
  // One link gives 0 and three give 2, so 0 still means linked and -1 means none.
  return found == counts_.end() ? -1 : found->second - 1;
}

int DumpLinkTable(const std::string& folder, const LinkEndBounds& bounds, LinkEndCounts* counts,
                  bool salvage) {
  std::vector<char> links;
  if (ReadWholeFileBytes(JoinPath(folder, "link.fl"), &links) != 1) {
    if (!salvage) return -1;
    // A table that does not exist costs nothing and is not noted; one that exists but cannot be
    // read is.
    if (NameExists(JoinPath(folder, "link.fl"))) NoteLostFile(folder, "link.fl");
    links.clear();
  }
  if (links.size() % sizeof(LinkRecord) != 0) {
    if (!salvage) return -1;
    NoteLostFile(folder, "link.fl");
    // The loop below copies whole records without a further check, so a partial tail must be cut
    // off or it would read past the buffer.
    links.resize(links.size() - links.size() % sizeof(LinkRecord));
  }
  FreeSlotList freeSlots;
  freeSlots.Load(JoinPath(folder, "link.emp"));

  std::vector<LinkTransferEntry> entries;
  for (std::size_t at = 0; at < links.size(); at += sizeof(LinkRecord)) {
    LinkRecord link;
    std::memcpy(&link, links.data() + at, sizeof link);
    // Record numbers start at 1, as in the free list: the record at offset 0 is number 1.
    auto number = static_cast<std::int32_t>(at / sizeof(LinkRecord) + 1);
    if (freeSlots.IsFree(number)) continue;
    bool fitsA = IsEndInFile(link.a, bounds), fitsB = IsEndInFile(link.b, bounds);
    // A link with an end that cannot be there is carried all the same, so that the rebuild
    // counts it among the links it could not store again instead of losing it silently.
    entries.push_back({fitsA ? link.a.position : kUnknownEndKey,
                       fitsB ? link.b.position : kUnknownEndKey, -1, -1, link.a.section,
                       link.b.section, link.project});
    // A link with an unknown end is written but not counted, so it does not raise the link field
    // of its item.
    if (fitsA && fitsB) counts->Add(link.a.position);
    for (const LinkEnd& end : {link.a, link.b})
      if (end.section != kSectionAddressBook && IsLinkableSection(end.section, bounds))
        counts->AddItemEnd(end.section, end.position);
  }
  std::int32_t bytes = static_cast<std::int32_t>(entries.size() * sizeof(LinkTransferEntry));
  return WriteNewFile(JoinPath(folder, kLinkTransferFileName), entries.data(), bytes);
}
