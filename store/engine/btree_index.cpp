#include "store/engine/btree_index.h"

#include <array>
#include <cstring>
#include <new>

#include "platform/fatal.h"

namespace {

constexpr int kStringNotEnoughMemory = 1100;

int MaxEntriesFor(int keyLength) {
  return kIndexEntryArea / (keyLength + 4);
}

bool ValidKeyLength(int keyLength) {
  return keyLength >= kMinIndexKeyLength && keyLength <= kMaxIndexKeyLength;
}

std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return table;
}

const std::array<unsigned char, 256> kFold = MakeFoldTable();

}  // namespace

int CompareKeyText(const void* a, const void* b, int keyLength) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  for (int i = 0; i < keyLength; ++i) {
    unsigned char cx = kFold[x[i]];
    unsigned char cy = kFold[y[i]];
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx == 0) return 0;
  }
  return 0;
}

int CompareKeyInt(const void* a, const void* b, int /*keyLength*/) {
  std::int32_t x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x < y ? -1 : (x > y ? 1 : 0);
}

BTreeIndex::~BTreeIndex() {
  Close();
}

int BTreeIndex::Create(const std::string& fileName, int keyLength) {
  if (!ValidKeyLength(keyLength)) return -1;
  DeleteFileByName(fileName);
  FileHandle file = CreateNewFile(fileName);
  if (file == kNoFile) ExitWithError("Error in creating a database. No.7");
  std::uint8_t page[kIndexPageSize] = {};
  IndexFileHeader header{};
  header.keyLength = keyLength;
  header.maxEntries = MaxEntriesFor(keyLength);
  header.nextPage = 1;
  std::memcpy(page, &header, sizeof header);
  std::int32_t written = WriteFileBytes(file, page, kIndexPageSize);
  int closed = CloseFile(file);
  if (written != kIndexPageSize || closed == 0) {
    ExitWithError("Error in creating a database. No.7");
  }
  return 0;
}

int BTreeIndex::Open(const std::string& fileName, KeyCompare compare) {
  if (IsOpen() || compare == nullptr) return -1;
  file_ = OpenFile(fileName, kAccessReadWrite, kShareNone);
  if (file_ == kNoFile) return -1;
  compare_ = compare;
  damaged_ = false;
  unflushed_ = false;
  if (!LoadFile() || !CheckStructure()) {
    ReleaseFile();
    return -1;
  }
  header_.openFlag = 1;
  if (!WriteHeader()) {
    ReleaseFile();
    return -1;
  }
  ClearCursor();
  return 0;
}

void BTreeIndex::Close() {
  if (!IsOpen()) return;
  if (!damaged_) {
    bool written = true;
    for (std::int32_t page = 1; page < header_.nextPage && written; ++page) {
      if (changed_[page]) written = WritePage(page, pages_[page].bytes) == 1;
    }
    // The pages must be on the disk before a header that calls them sound.
    if (written && FlushIfSafe(file_, 0) >= 0) {
      header_.openFlag = 0;
      WriteHeader();
    }
  }
  ReleaseFile();
}

void BTreeIndex::ReleaseFile() {
  CloseFile(file_);
  file_ = kNoFile;
  header_ = IndexFileHeader{};
  pages_.clear();
  changed_.clear();
  ClearCursor();
}

// Reads the whole file; false when it is not a complete, cleanly closed index file.
bool BTreeIndex::LoadFile() {
  std::int32_t length = GetFileLength(file_);
  if (length < kIndexPageSize || length % kIndexPageSize != 0) return false;
  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(kStringNotEnoughMemory);
  }
  if (SeekPage(0) != 1 || ReadFileBytes(file_, bytes.data(), length) != length) return false;
  std::memcpy(&header_, bytes.data(), sizeof header_);
  const IndexFileHeader& h = header_;
  if (!ValidKeyLength(h.keyLength) || h.maxEntries != MaxEntriesFor(h.keyLength)) return false;
  if (h.openFlag != 0) return false;  // left open: pages and header may disagree
  if (h.nextPage < 1 || h.nextPage != length / kIndexPageSize) return false;
  for (std::int32_t page : {h.root, h.freeHead, h.firstLeaf, h.lastLeaf}) {
    if (page < 0 || page >= h.nextPage) return false;
  }
  entrySize_ = h.keyLength + 4;
  try {
    pages_.resize(static_cast<std::size_t>(h.nextPage));
    changed_.assign(static_cast<std::size_t>(h.nextPage), 0);
    pending_.assign(static_cast<std::size_t>(entrySize_), 0);
    overflow_.assign(static_cast<std::size_t>((h.maxEntries + 1) * entrySize_), 0);
    sequence_.assign(static_cast<std::size_t>((2 * h.maxEntries + 2) * entrySize_), 0);
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(kStringNotEnoughMemory);
  }
  for (std::int32_t page = 0; page < h.nextPage; ++page) {
    std::memcpy(pages_[page].bytes, bytes.data() + page * kIndexPageSize, kIndexPageSize);
  }
  return true;
}

bool BTreeIndex::WriteHeader() {
  std::uint8_t page[kIndexPageSize] = {};
  std::memcpy(page, &header_, sizeof header_);
  return WritePage(0, page) == 1;
}

int BTreeIndex::SeekPage(std::int32_t page) {
  if (SeekFile(file_, page * kIndexPageSize, kSeekStart) < 0) {
    OnIoError();
    return -1;
  }
  return 1;
}

int BTreeIndex::ReadPage(std::int32_t page, void* buffer) {
  if (SeekPage(page) != 1) return -1;
  if (ReadFileBytes(file_, buffer, kIndexPageSize) != kIndexPageSize) {
    OnIoError();
    return -1;
  }
  return 1;
}

int BTreeIndex::WritePage(std::int32_t page, const void* buffer) {
  if (SeekPage(page) != 1) return -1;
  unflushed_ = true;
  if (WriteFileBytes(file_, buffer, kIndexPageSize) != kIndexPageSize) {
    OnIoError();
    return -1;
  }
  return 1;
}

void BTreeIndex::OnIoError() {
  damaged_ = true;
}

std::int32_t BTreeIndex::Tell() {
  return IsOpen() ? TellFile(file_) : -1;
}

int BTreeIndex::Seek(std::int32_t position) {
  if (!IsOpen()) return -1;
  return SeekFile(file_, position, kSeekStart) < 0 ? -1 : 1;
}

// Pages reach the file only at Close; a flush is needed only after a write.
int BTreeIndex::Flush() {
  if (!IsOpen()) return -1;
  if (!unflushed_) return 0;
  int result = FlushIfSafe(file_, 0);
  if (result == 1) unflushed_ = false;
  return result;
}

IndexPage BTreeIndex::View(std::int32_t page) const {
  return IndexPage(const_cast<std::uint8_t*>(pages_[page].bytes), entrySize_);
}

IndexPage BTreeIndex::Edit(std::int32_t page) {
  changed_[page] = 1;
  return IndexPage(pages_[page].bytes, entrySize_);
}

std::int32_t BTreeIndex::AllocatePage() {
  std::int32_t page = header_.freeHead;
  if (page != 0) {
    header_.freeHead = View(page).Parent();
    std::memset(pages_[page].bytes, 0, kIndexPageSize);
  } else {
    page = header_.nextPage++;
    try {
      pages_.emplace_back();
      changed_.push_back(0);
    } catch (const std::bad_alloc&) {
      ExitWithErrorId(kStringNotEnoughMemory);
    }
  }
  changed_[page] = 1;
  return page;
}

void BTreeIndex::FreePage(std::int32_t page) {
  std::memset(pages_[page].bytes, 0, kIndexPageSize);
  Edit(page).SetParent(header_.freeHead);
  header_.freeHead = page;
}

// First entry not less than key.
int BTreeIndex::LowerBound(const IndexPage& page, const void* key) const {
  int low = 0, high = page.Count();
  while (low < high) {
    int mid = (low + high) / 2;
    if (compare_(key, page.Entry(mid), header_.keyLength) > 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

// First entry greater than key.
int BTreeIndex::UpperBound(const IndexPage& page, const void* key) const {
  int low = 0, high = page.Count();
  while (low < high) {
    int mid = (low + high) / 2;
    if (compare_(key, page.Entry(mid), header_.keyLength) >= 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

void BTreeIndex::ClearCursor() {
  cursorPage_ = 0;
  cursorPosition_ = 0;
}

// Puts the cursor on the first key not less than key (nowhere when there is none) and tells
// whether that key equals it. The first such key is either in the leaf the descent ends in, or
// it is the deepest internal entry that the descent passed on its left side, whose record
// number is position 0 of the next leaf.
bool BTreeIndex::SeekFirstNotLess(const void* key) {
  std::int32_t page = header_.root;
  const std::uint8_t* bound = nullptr;
  for (;;) {
    IndexPage view = View(page);
    int i = LowerBound(view, key);
    if (!view.Internal()) {
      if (i < view.Count()) {
        cursorPage_ = page;
        cursorPosition_ = i + 1;
        return compare_(key, view.Entry(i), header_.keyLength) == 0;
      }
      if (bound == nullptr || view.Right() == 0) {
        ClearCursor();
        return false;
      }
      cursorPage_ = view.Right();
      cursorPosition_ = 0;
      return compare_(key, bound, header_.keyLength) == 0;
    }
    if (i < view.Count()) bound = view.Entry(i);
    page = view.ChildBefore(i);
  }
}

bool BTreeIndex::Contains(const void* key) {
  return IsOpen() && !IsEmpty() && SeekFirstNotLess(key);
}

std::int32_t BTreeIndex::Search(const void* key) {
  return Contains(key) ? Current() : -1;
}

// The internal entry that holds the key of position 0 of a leaf: found in the lowest ancestor
// that the leaf does not reach through leftmost slots. -1 for the first leaf.
int BTreeIndex::SeparatorOf(std::int32_t leaf, std::int32_t* holder) const {
  std::int32_t child = leaf;
  for (std::int32_t page = View(child).Parent(); page != 0; page = View(page).Parent()) {
    IndexPage view = View(page);
    if (view.Leftmost() != child) {
      *holder = page;
      return view.EntryOfChild(child);
    }
    child = page;
  }
  return -1;
}

const std::uint8_t* BTreeIndex::KeyAt(std::int32_t page, int position) const {
  if (position > 0) return View(page).Entry(position - 1);
  std::int32_t holder = 0;
  int entry = SeparatorOf(page, &holder);
  return entry < 0 ? nullptr : View(holder).Entry(entry);
}

std::int32_t BTreeIndex::ValueAt(std::int32_t page, int position) const {
  IndexPage view = View(page);
  return position == 0 ? view.Leftmost() : view.Value(position - 1);
}

bool BTreeIndex::StepForward() {
  if (cursorPage_ == 0) return false;
  IndexPage view = View(cursorPage_);
  if (cursorPosition_ < view.Count()) {
    ++cursorPosition_;
  } else if (view.Right() != 0) {
    cursorPage_ = view.Right();
    cursorPosition_ = 0;
  } else {
    return false;
  }
  return true;
}

bool BTreeIndex::StepBack() {
  if (cursorPage_ == 0) return false;
  if (cursorPosition_ > 0) {
    --cursorPosition_;
  } else {
    std::int32_t left = View(cursorPage_).Left();
    if (left == 0) return false;
    cursorPage_ = left;
    cursorPosition_ = View(left).Count();
  }
  return true;
}

// Cursor on the entry with that key and record number, walking on from the first equal key.
bool BTreeIndex::FindEntry(const void* key, std::int32_t recordNumber) {
  if (!SeekFirstNotLess(key)) return false;
  for (;;) {
    if (ValueAt(cursorPage_, cursorPosition_) == recordNumber) return true;
    if (!StepForward()) return false;
    const std::uint8_t* next = KeyAt(cursorPage_, cursorPosition_);
    if (next == nullptr || compare_(key, next, header_.keyLength) != 0) return false;
  }
}

bool BTreeIndex::ContainsKeyBesides(const void* key, std::int32_t recordNumber) {
  if (!Contains(key)) return false;
  for (;;) {
    if (ValueAt(cursorPage_, cursorPosition_) != recordNumber) return true;
    if (!StepForward()) return false;
    const std::uint8_t* next = KeyAt(cursorPage_, cursorPosition_);
    if (next == nullptr || compare_(key, next, header_.keyLength) != 0) return false;
  }
}

std::int32_t BTreeIndex::First() {
  if (!IsOpen() || IsEmpty()) {
    ClearCursor();
    return -1;
  }
  cursorPage_ = header_.firstLeaf;
  cursorPosition_ = 1;
  return Current();
}

std::int32_t BTreeIndex::Last() {
  if (!IsOpen() || IsEmpty()) {
    ClearCursor();
    return -1;
  }
  cursorPage_ = header_.lastLeaf;
  cursorPosition_ = View(cursorPage_).Count();
  return Current();
}

std::int32_t BTreeIndex::Next() {
  if (cursorPage_ == 0) return First();
  return StepForward() ? Current() : -1;
}

std::int32_t BTreeIndex::Previous() {
  if (cursorPage_ == 0) return Last();
  return StepBack() ? Current() : -1;
}

std::int32_t BTreeIndex::Current() const {
  return cursorPage_ == 0 ? -1 : ValueAt(cursorPage_, cursorPosition_);
}

int BTreeIndex::Insert(const void* key, std::int32_t recordNumber, int refuseDuplicates) {
  if (!IsOpen()) return -1;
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
  for (;;) {
    IndexPage view = View(page);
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
  for (;;) {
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
    position = parentView.Leftmost() == page ? 0 : parentView.EntryOfChild(page) + 1;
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

  std::uint8_t* sequence = sequence_.data();
  std::memcpy(sequence, leftEntries, leftCount * entrySize);
  std::uint8_t* middle = sequence + leftCount * entrySize;
  std::memcpy(middle, parent.Entry(slot), static_cast<std::size_t>(keyLength));
  StoreInt32(middle + keyLength, rightView.Leftmost());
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
  const int keyLength = header_.keyLength;
  const std::size_t entrySize = static_cast<std::size_t>(entrySize_);
  IndexPage leftView = Edit(left);
  IndexPage rightView = Edit(right);
  IndexPage parent = Edit(rightView.Parent());
  int slot = parent.EntryOfChild(right);

  int count = leftView.Count();
  std::uint8_t* tail = leftView.Entry(count);
  std::memcpy(tail, parent.Entry(slot), static_cast<std::size_t>(keyLength));
  StoreInt32(tail + keyLength, rightView.Leftmost());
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
  while (page != header_.root) {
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
