#include "store/engine/index_warming.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>

#include "platform/warming_read.h"
#include "store/engine/index_page_store.h"

namespace {

constexpr std::int32_t kBlockPages = static_cast<std::int32_t>(IndexPageStore::kBlockPages);
constexpr std::int32_t kBlockBytes = kBlockPages * kIndexPageSize;
constexpr int kMostLevels = 64;  // as the index: no sound tree has more

// One index's walk: its file in the 16 KB-aligned blocks that the index reads on demand, each
// asked for and read at most once, and where its descent stands.
class Walk {
 public:
  explicit Walk(const IndexToWarm& index) : index_(index), file_(OpenForWarming(index.fileName)) {}
  ~Walk() { CloseForWarming(file_); }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  bool IsOpen() const { return file_ != kNoFile; }
  // Whether the system has the header cached (read without waiting for the disk).
  bool HeadCached() {
    IndexFileHeader header;
    return ReadIfCached(file_, 0, &header, sizeof header) == sizeof header;
  }
  void AskHead() { AskForFileBytes(file_, 0, kBlockBytes); }
  // Takes the header from the first block; false when it does not look like an index's.
  bool TakeHeader() {
    const std::uint8_t* head = Block(0);
    if (head == nullptr) return false;
    std::memcpy(&header_, head, sizeof header_);
    const IndexFileHeader& h = header_;
    if (h.keyLength < kMinIndexKeyLength || h.keyLength > kMaxIndexKeyLength ||
        h.maxEntries != kIndexEntryArea / (h.keyLength + 4) || h.nextPage < 1) {
      return false;
    }
    entrySize_ = h.keyLength + 4;
    pages_ = h.nextPage;
    return true;
  }
  const IndexFileHeader& Header() const { return header_; }

  // Asks for the block of page n; false when n is no page of the file.
  bool Ask(std::int32_t n) {
    if (n < 1 || n >= pages_) return false;
    const std::int32_t first = n / kBlockPages * kBlockPages;
    if (blocks_.count(first) != 0 || !asked_.emplace(first).second) return true;
    AskForFileBytes(file_, first * kIndexPageSize, BlockPagesFrom(first) * kIndexPageSize);
    return true;
  }
  // Page n read (its block waited for where it must), seen as a tree page; false when it cannot
  // be read or does not look like one.
  bool Read(std::int32_t n, IndexPage* page) {
    if (n < 1 || n >= pages_) return false;
    std::uint8_t* block = Block(n / kBlockPages * kBlockPages);
    if (block == nullptr) return false;
    *page =
        IndexPage(block + static_cast<std::size_t>(n % kBlockPages) * kIndexPageSize, entrySize_);
    return (page->Internal() == 0 || page->Internal() == 1) && page->Count() >= 0 &&
           page->Count() <= header_.maxEntries;
  }
  // The first entry greater than the key: where an insert descends.
  int UpperBound(const IndexPage& page) const {
    int low = 0, high = page.Count();
    while (low < high) {
      const int mid = (low + high) / 2;
      if (index_.compare(index_.key, page.Entry(mid), header_.keyLength) >= 0) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    return low;
  }

  std::vector<std::int32_t> path;    // the descent so far, root first
  std::int32_t next = 0;             // the page the descent reads next, 0 when it ended
  std::vector<std::int32_t> looked;  // pages read or asked for, in order

 private:
  std::int32_t BlockPagesFrom(std::int32_t first) const {
    return std::min(kBlockPages, pages_ - first);
  }
  std::uint8_t* Block(std::int32_t first) {
    auto found = blocks_.find(first);
    if (found == blocks_.end()) {
      // The first block is read whole before the header tells the file's length; zeros past a
      // short file's end are no page worth following.
      const std::int32_t bytes =
          (first == 0 ? kBlockPages : BlockPagesFrom(first)) * kIndexPageSize;
      std::vector<std::uint8_t> block(static_cast<std::size_t>(bytes));
      const std::int32_t read = ReadForWarming(file_, first * kIndexPageSize, block.data(), bytes);
      const std::int32_t needed =
          first == 0 ? static_cast<std::int32_t>(sizeof(IndexFileHeader)) : bytes;
      if (read < needed) block.clear();
      found = blocks_.emplace(first, std::move(block)).first;
    }
    return found->second.empty() ? nullptr : found->second.data();
  }

  const IndexToWarm& index_;
  FileHandle file_;
  IndexFileHeader header_{};
  int entrySize_ = 0;
  std::int32_t pages_ = 1;  // the header page, until the header tells
  std::map<std::int32_t, std::vector<std::uint8_t>> blocks_;
  std::set<std::int32_t> asked_;  // first pages of the blocks asked for
};

// What an insert into a full page reads (btree_index_update.cpp): the neighbours it would share
// with, the free list's head and, for an internal page, the children a split hands to the new
// page; then the same one level up while the pages are full. Only asked for: whether the
// neighbours have room is not waited for, so a few blocks may be asked for that the insert will
// not read.
void AskForOverflow(Walk& walk) {
  const int maxEntries = walk.Header().maxEntries;
  auto ask = [&walk](std::int32_t page) {
    if (walk.Ask(page)) walk.looked.push_back(page);
  };
  for (auto at = walk.path.rbegin(); at != walk.path.rend(); ++at) {
    IndexPage page(nullptr, 0);
    if (!walk.Read(*at, &page) || page.Count() < maxEntries || page.Parent() == 0) return;
    if (at == walk.path.rbegin()) ask(walk.Header().freeHead);
    ask(page.Left());
    ask(page.Right());
    if (page.Internal()) {
      for (int i = (maxEntries + 1) / 2; i <= page.Count(); ++i) ask(page.ChildBefore(i));
    }
  }
}

using Walks = std::vector<std::unique_ptr<Walk>>;

Walks OpenWalks(const std::vector<IndexToWarm>& indexes) {
  Walks walks;
  for (const IndexToWarm& index : indexes) walks.push_back(std::make_unique<Walk>(index));
  return walks;
}

std::vector<std::vector<std::int32_t>> WalkAll(Walks& walks) {
  for (auto& walk : walks) {
    if (!walk->IsOpen()) continue;
    walk->AskHead();
  }
  for (auto& walk : walks) {
    if (!walk->IsOpen() || !walk->TakeHeader()) continue;
    const IndexFileHeader& h = walk->Header();
    // The ends, which the table reads when it loads the index.
    for (std::int32_t end : {h.firstLeaf, h.lastLeaf}) {
      if (walk->Ask(end)) walk->looked.push_back(end);
    }
    if (walk->Ask(h.root)) walk->next = h.root;
  }
  // Level by level: every descent's next page was asked for before any of them is waited for.
  for (int level = 0; level < kMostLevels; ++level) {
    bool any = false;
    for (auto& walk : walks) {
      if (walk->next == 0) continue;
      IndexPage page(nullptr, 0);
      const std::int32_t at = walk->next;
      walk->next = 0;
      if (!walk->Read(at, &page)) continue;
      walk->looked.push_back(at);
      walk->path.push_back(at);
      if (!page.Internal()) continue;
      const std::int32_t child = page.ChildBefore(walk->UpperBound(page));
      if (walk->Ask(child)) {
        walk->next = child;
        any = true;
      }
    }
    if (!any) break;
  }
  std::vector<std::vector<std::int32_t>> looked;
  for (auto& walk : walks) {
    AskForOverflow(*walk);
    looked.push_back(std::move(walk->looked));
  }
  return looked;
}

}  // namespace

std::vector<std::vector<std::int32_t>> WalkIndexes(const std::vector<IndexToWarm>& indexes) {
  try {
    Walks walks = OpenWalks(indexes);
    return WalkAll(walks);
  } catch (const std::bad_alloc&) {
    return {};  // a guess that cannot be had costs nothing but its time
  }
}

void WarmIndexes(const std::vector<IndexToWarm>& indexes) {
  if (!CanAskForFileBytes() || indexes.empty()) return;
  try {
    // Warm files are left to their readers: the walk would only read them twice. The first
    // header tells for all, so that a warm change opens one file more, not one more each: a
    // table's index files are written, closed and left to the cache together.
    {
      Walk first(indexes.front());
      if (first.IsOpen() && first.HeadCached()) return;
    }
    Walks walks = OpenWalks(indexes);
    WalkAll(walks);
  } catch (const std::bad_alloc&) {
  }
}
