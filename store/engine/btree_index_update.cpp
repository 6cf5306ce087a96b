// Changes of the tree: inserting with share-before-split, removing with merge and borrow, and
// the pages they take from and give back to the free list.
#include <cstring>
#include <new>

#include "platform/fatal.h"
#include "platform/message_ids.h"
#include "store/engine/btree_index.h"

std::int32_t BTreeIndex::AllocatePage() {
  std::int32_t page = header_.freeHead;
  if (page != 0 && !LooksFree(View(page))) {
    MarkUnsound();  // a free list into the tree
    header_.freeHead = page = 0;
  }
  if (page != 0) {
    header_.freeHead = View(page).Parent();
    std::memset(pages_[page].bytes, 0, kIndexPageSize);
  } else {
    page = header_.nextPage++;
    try {
      pages_.emplace_back();
      changed_.push_back(0);
      if (!guides_.empty()) guides_.Grow();
    } catch (const std::bad_alloc&) {
      ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
    }
  }
  Edit(page);
  return page;
}

void BTreeIndex::FreePage(std::int32_t page) {
  std::memset(pages_[page].bytes, 0, kIndexPageSize);
  Edit(page).SetParent(header_.freeHead);
  header_.freeHead = page;
}

// A freed page is zeros but for its link to the next free page.
bool BTreeIndex::LooksFree(const IndexPage& view) {
  return view.Internal() == 0 && view.Count() == 0 && view.Left() == 0 && view.Right() == 0 &&
         view.Leftmost() == 0;
}

int BTreeIndex::Insert(const void* key, std::int32_t recordNumber, int refuseDuplicates) {
  if (!MarkOpen()) return -1;
  const int keyLength = header_.keyLength;
  if (IsEmpty()) {
    std::int32_t page = AllocatePage();
    std::memcpy(pending_.data(), key, static_cast<std::size_t>(keyLength));
    StoreInt32(pending_.data() + keyLength, recordNumber);
    Edit(page).InsertEntry(0, pending_.data());
    header_.root = header_.firstLeaf = header_.lastLeaf = page;
    ClearCursor();
    return 0;
  }
  // Descend to the place after every key not greater than key; the key just before that place
  // is the greatest one not above key, so an equal key exists exactly when that one is equal.
  std::int32_t page = header_.root;
  const std::uint8_t* predecessor = nullptr;
  int position;
  for (int level = 0;; ++level) {
    if (level == kMostLevels) {
      MarkUnsound();
      return -1;
    }
    IndexPage view = View(page);
    AskForChildren(view);
    position = UpperBound(view, key);
    if (position > 0) predecessor = view.Entry(position - 1);
    if (!view.Internal()) break;
    page = view.ChildBefore(position);
  }
  if (refuseDuplicates && predecessor != nullptr && compare_(key, predecessor, keyLength) == 0) {
    return -1;
  }
  ClearCursor();
  std::memcpy(pending_.data(), key, static_cast<std::size_t>(keyLength));
  StoreInt32(pending_.data() + keyLength, recordNumber);
  InsertIntoPage(page, position);
  return 0;
}

// Puts the pending entry at position in page; an overflowing page shares its entries with a
// sibling or is split, which sends a separator up to the parent.
void BTreeIndex::InsertIntoPage(std::int32_t page, int position) {
  const int maxEntries = header_.maxEntries;
  const std::size_t entrySize = static_cast<std::size_t>(entrySize_);
  for (int level = 0;; ++level) {
    if (level == kMostLevels) {
      MarkUnsound();
      return;
    }
    IndexPage view = Edit(page);
    int count = view.Count();
    if (count < maxEntries) {
      view.InsertEntry(position, pending_.data());
      return;
    }
    std::uint8_t* all = overflow_.data();
    std::memcpy(all, view.Entry(0), position * entrySize);
    std::memcpy(all + position * entrySize, pending_.data(), entrySize);
    std::memcpy(all + (position + 1) * entrySize, view.Entry(position),
                (count - position) * entrySize);
    if (ShareOverflow(page)) return;
    if (Split(page)) return;  // a new root was made
    // pending_ now holds {separator, new page}, to go right after the pointer to page.
    std::int32_t parent = View(page).Parent();
    IndexPage parentView = View(parent);
    if (parentView.Leftmost() == page) {
      position = 0;
    } else {
      position = parentView.EntryOfChild(page) + 1;
      if (position == 0) {  // a parent that does not hold the page: a damaged tree
        MarkUnsound();
        return;
      }
    }
    page = parent;
  }
}

// The overflowing page's entries are in overflow_. Tries the left and then the right
// neighbour under the same parent that has room.
bool BTreeIndex::ShareOverflow(std::int32_t page) {
  const int maxEntries = header_.maxEntries;
  IndexPage view = View(page);
  std::int32_t parent = view.Parent();
  if (parent == 0) return false;
  std::int32_t left = view.Left();
  if (left != 0) {
    IndexPage leftView = View(left);
    if (leftView.Parent() == parent && leftView.Count() < maxEntries) {
      Redistribute(left, page, leftView.Entry(0), leftView.Count(), overflow_.data(),
                   maxEntries + 1);
      return true;
    }
  }
  std::int32_t right = view.Right();
  if (right != 0) {
    IndexPage rightView = View(right);
    if (rightView.Parent() == parent && rightView.Count() < maxEntries) {
      Redistribute(page, right, overflow_.data(), maxEntries + 1, rightView.Entry(0),
                   rightView.Count());
      return true;
    }
  }
  return false;
}

// Splits the page whose maxEntries + 1 entries are in overflow_: it keeps the first half, the
// next entry goes up as the separator (its value becoming the new page's leftmost slot) and the
// rest go to a new right neighbour. True when the page was the root and a new root was made;
// otherwise pending_ holds the entry {separator, new page} for the parent.
bool BTreeIndex::Split(std::int32_t page) {
  const int maxEntries = header_.maxEntries;
  const int keyLength = header_.keyLength;
  const std::size_t entrySize = static_cast<std::size_t>(entrySize_);
  const int keep = (maxEntries + 1) / 2;
  const std::uint8_t* separator = overflow_.data() + keep * entrySize;

  std::int32_t fresh = AllocatePage();
  IndexPage old = Edit(page);
  IndexPage made = Edit(fresh);
  made.SetInternal(old.Internal());
  made.SetLeft(page);
  made.SetRight(old.Right());
  made.SetLeftmost(LoadInt32(separator + keyLength));
  made.SetEntries(separator + entrySize, maxEntries - keep);
  old.SetEntries(overflow_.data(), keep);
  if (old.Right() != 0) Edit(old.Right()).SetLeft(fresh);
  old.SetRight(fresh);
  if (!old.Internal() && header_.lastLeaf == page) header_.lastLeaf = fresh;

  std::memcpy(pending_.data(), separator, static_cast<std::size_t>(keyLength));
  StoreInt32(pending_.data() + keyLength, fresh);
  bool newRoot = page == header_.root;
  if (newRoot) {
    std::int32_t root = AllocatePage();
    IndexPage top = Edit(root);
    top.SetInternal(1);
    top.SetLeftmost(page);
    top.InsertEntry(0, pending_.data());
    old.SetParent(root);
    made.SetParent(root);
    header_.root = root;
  } else {
    made.SetParent(old.Parent());
  }
  if (made.Internal()) AdoptChildren(fresh);
  return newRoot;
}

// The separator between two neighbours as one entry: its key from the parent, and the right
// page's leftmost slot as its value (the record number or child that belongs to that key).
void BTreeIndex::CopySeparator(std::uint8_t* entry, const IndexPage& parent, int slot,
                               const IndexPage& right) const {
  std::memcpy(entry, parent.Entry(slot), static_cast<std::size_t>(header_.keyLength));
  StoreInt32(entry + header_.keyLength, right.Leftmost());
}

// Shares the entries of two neighbours under one parent. With the parent's separator between
// them (carrying the right page's leftmost slot) they form one sequence; the left page keeps
// the first half, the next entry becomes the separator and the right page takes the rest.
void BTreeIndex::Redistribute(std::int32_t left, std::int32_t right,
                              const std::uint8_t* leftEntries, int leftCount,
                              const std::uint8_t* rightEntries, int rightCount) {
  const int keyLength = header_.keyLength;
  const std::size_t entrySize = static_cast<std::size_t>(entrySize_);
  IndexPage leftView = Edit(left);
  IndexPage rightView = Edit(right);
  IndexPage parent = Edit(rightView.Parent());
  int slot = parent.EntryOfChild(right);
  if (slot < 0) {  // a parent that does not hold the page: a damaged tree
    MarkUnsound();
    return;
  }

  std::uint8_t* sequence = sequence_.data();
  std::memcpy(sequence, leftEntries, leftCount * entrySize);
  std::uint8_t* middle = sequence + leftCount * entrySize;
  CopySeparator(middle, parent, slot, rightView);
  std::memcpy(middle + entrySize, rightEntries, rightCount * entrySize);

  const int keep = (leftCount + rightCount) / 2;
  const std::uint8_t* separator = sequence + keep * entrySize;
  leftView.SetEntries(sequence, keep);
  std::memcpy(parent.Entry(slot), separator, static_cast<std::size_t>(keyLength));
  rightView.SetLeftmost(LoadInt32(separator + keyLength));
  rightView.SetEntries(separator + entrySize, leftCount + rightCount - keep);
  if (leftView.Internal()) {
    AdoptChildren(left);
    AdoptChildren(right);
  }
}

// Moves the right page into its left neighbour: the separator (with the right page's leftmost
// slot as its value) and then all of the right page's entries. The right page is freed.
void BTreeIndex::Merge(std::int32_t left, std::int32_t right) {
  const std::size_t entrySize = static_cast<std::size_t>(entrySize_);
  IndexPage leftView = Edit(left);
  IndexPage rightView = Edit(right);
  IndexPage parent = Edit(rightView.Parent());
  int slot = parent.EntryOfChild(right);
  if (slot < 0 || leftView.Count() + 1 + rightView.Count() > header_.maxEntries) {
    MarkUnsound();  // a damaged tree
    return;
  }

  int count = leftView.Count();
  std::uint8_t* tail = leftView.Entry(count);
  CopySeparator(tail, parent, slot, rightView);
  std::memcpy(tail + entrySize, rightView.Entry(0), rightView.Count() * entrySize);
  leftView.SetCount(count + 1 + rightView.Count());
  parent.RemoveEntry(slot);

  leftView.SetRight(rightView.Right());
  if (rightView.Right() != 0) Edit(rightView.Right()).SetLeft(left);
  if (header_.lastLeaf == right) header_.lastLeaf = left;
  if (leftView.Internal()) AdoptChildren(left);
  FreePage(right);
}

void BTreeIndex::AdoptChildren(std::int32_t page) {
  IndexPage view = View(page);
  for (int i = 0, n = view.Count(); i <= n; ++i) {
    std::int32_t child = view.ChildBefore(i);
    if (View(child).Parent() != page) Edit(child).SetParent(page);
  }
}

int BTreeIndex::Remove(const void* key, std::int32_t recordNumber) {
  if (!IsOpen() || IsEmpty() || !FindEntry(key, recordNumber)) return 0;
  if (!MarkOpen()) return -1;
  std::int32_t leaf = cursorPage_;
  int position = cursorPosition_;
  ClearCursor();
  IndexPage view = Edit(leaf);
  if (position == 0) {
    // The key lives in an internal page: its successor (this leaf's first entry) takes its
    // place there, and that entry is removed from the leaf instead.
    std::int32_t holder = 0;
    int slot = SeparatorOf(leaf, &holder);
    if (slot < 0 || view.Count() == 0) return 0;
    std::memcpy(Edit(holder).Entry(slot), view.Entry(0),
                static_cast<std::size_t>(header_.keyLength));
    view.SetLeftmost(view.Value(0));
    view.RemoveEntry(0);
  } else {
    view.RemoveEntry(position - 1);
  }
  FixUnderflow(leaf);
  return 0;
}

// A page holding no more than half the maximum merges with a neighbour under the same parent
// (which then lost an entry and is examined next) or borrows from one.
void BTreeIndex::FixUnderflow(std::int32_t page) {
  const int maxEntries = header_.maxEntries;
  for (int level = 0; page != header_.root; ++level) {
    if (level == kMostLevels) {
      MarkUnsound();
      return;
    }
    IndexPage view = View(page);
    int count = view.Count();
    if (count > maxEntries / 2) return;
    std::int32_t parent = view.Parent();
    std::int32_t left = view.Left();
    std::int32_t right = view.Right();
    bool rightSibling = right != 0 && View(right).Parent() == parent;
    bool leftSibling = left != 0 && View(left).Parent() == parent;
    if (rightSibling && count + View(right).Count() < maxEntries) {
      Merge(page, right);
    } else if (leftSibling) {
      IndexPage leftView = View(left);
      if (leftView.Count() + count >= maxEntries) {
        Redistribute(left, page, leftView.Entry(0), leftView.Count(), view.Entry(0), count);
        return;
      }
      Merge(left, page);
    } else {
      if (rightSibling) {
        IndexPage rightView = View(right);
        Redistribute(page, right, view.Entry(0), count, rightView.Entry(0), rightView.Count());
      }
      return;
    }
    page = parent;
  }
  // An emptied root gives way to its only child, or leaves the tree empty.
  IndexPage root = View(page);
  if (root.Count() > 0) return;
  if (root.Internal()) {
    std::int32_t child = root.Leftmost();
    FreePage(page);
    header_.root = child;
    Edit(child).SetParent(0);
  } else {
    FreePage(page);
    header_.root = header_.firstLeaf = header_.lastLeaf = 0;
  }
}
