// The soundness check that Open runs on an index file's pages, so that a damaged file is
// rebuilt instead of being walked: every page reached once, levels of equal depth linked left
// to right, parents and counts right, keys in order and between their separators, and the free
// list apart from the tree.
#include <vector>

#include "store/engine/btree_index.h"

bool BTreeIndex::CheckStructure() const {
  const std::int32_t pageCount = header_.nextPage;
  const int keyLength = header_.keyLength;
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(pageCount), 0);
  auto claim = [&](std::int32_t page) {
    if (page < 1 || page >= pageCount || seen[page]) return false;
    seen[page] = 1;
    return true;
  };
  for (std::int32_t page = header_.freeHead; page != 0; page = View(page).Parent()) {
    if (!claim(page)) return false;
  }
  if (header_.root == 0) return header_.firstLeaf == 0 && header_.lastLeaf == 0;

  struct Slot {
    std::int32_t page;
    std::int32_t parent;
    const std::uint8_t* low;   // keys of the page are not below it (null: no bound)
    const std::uint8_t* high;  // nor above it
  };
  std::vector<Slot> level{{header_.root, 0, nullptr, nullptr}};
  for (;;) {
    std::vector<Slot> below;
    bool leaves = false;
    for (std::size_t n = 0; n < level.size(); ++n) {
      const Slot& slot = level[n];
      if (!claim(slot.page)) return false;
      IndexPage view = View(slot.page);
      std::int32_t internal = view.Internal();
      if (internal != 0 && internal != 1) return false;
      if (n == 0) {
        leaves = internal == 0;
      } else if (leaves != (internal == 0)) {
        return false;
      }
      std::int32_t count = view.Count();
      if (count < 1 || count > header_.maxEntries) return false;
      if (view.Parent() != slot.parent) return false;
      if (view.Left() != (n > 0 ? level[n - 1].page : 0)) return false;
      if (view.Right() != (n + 1 < level.size() ? level[n + 1].page : 0)) return false;
      const std::uint8_t* previous = slot.low;
      for (int i = 0; i < count; ++i) {
        if (previous != nullptr && compare_(previous, view.Entry(i), keyLength) > 0) return false;
        previous = view.Entry(i);
      }
      if (slot.high != nullptr && compare_(previous, slot.high, keyLength) > 0) return false;
      if (internal) {
        for (int i = 0; i <= count; ++i) {
          below.push_back({view.ChildBefore(i), slot.page, i == 0 ? slot.low : view.Entry(i - 1),
                           i < count ? view.Entry(i) : slot.high});
        }
      }
    }
    if (leaves) {
      return level.front().page == header_.firstLeaf && level.back().page == header_.lastLeaf &&
             View(header_.firstLeaf).Leftmost() == 0;
    }
    level.swap(below);
  }
}
