// Layout of an index file: 512-byte pages, page 0 the header page, every other page a tree
// page (or a page of the free list) with a 24-byte page header followed by its entries.
// An entry is the key bytes followed by an int32 value.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "index files are little-endian images");

constexpr int kIndexPageSize = 512;
constexpr int kIndexPageHeaderSize = 24;
constexpr int kIndexEntryArea = kIndexPageSize - kIndexPageHeaderSize;  // 488

#pragma pack(push, 1)
// The first 32 bytes of page 0; the rest of the page is zero.
struct IndexFileHeader {
  std::int32_t root;        // 0 when the tree is empty
  std::int32_t keyLength;   // bytes
  std::int32_t maxEntries;  // 488 / (key length + 4)
  std::int32_t freeHead;    // first page of the free list, 0 when none
  std::int32_t nextPage;    // next page number never used yet
  std::int32_t openFlag;    // 1 while open, 0 after a clean close
  std::int32_t firstLeaf;   // 0 when empty
  std::int32_t lastLeaf;    // 0 when empty
};

struct IndexPageHeader {
  std::int32_t internal;  // 0 leaf, 1 internal page
  std::int32_t parent;    // 0 for the root; on the free list: the next free page
  std::int32_t left;      // neighbour on the same level, 0 for none
  std::int32_t right;
  std::int32_t count;
  // Internal page: the child for keys below the first entry. Leaf: the record number of the
  // key that separates it from its left neighbour (0 in the first leaf).
  std::int32_t leftmost;
};
#pragma pack(pop)

static_assert(sizeof(IndexFileHeader) == 32);
static_assert(offsetof(IndexFileHeader, keyLength) == 4);
static_assert(offsetof(IndexFileHeader, maxEntries) == 8);
static_assert(offsetof(IndexFileHeader, freeHead) == 12);
static_assert(offsetof(IndexFileHeader, nextPage) == 16);
static_assert(offsetof(IndexFileHeader, openFlag) == 20);
static_assert(offsetof(IndexFileHeader, firstLeaf) == 24);
static_assert(offsetof(IndexFileHeader, lastLeaf) == 28);
static_assert(sizeof(IndexPageHeader) == kIndexPageHeaderSize);
static_assert(offsetof(IndexPageHeader, parent) == 4);
static_assert(offsetof(IndexPageHeader, left) == 8);
static_assert(offsetof(IndexPageHeader, right) == 12);
static_assert(offsetof(IndexPageHeader, count) == 16);
static_assert(offsetof(IndexPageHeader, leftmost) == 20);

inline std::int32_t LoadInt32(const std::uint8_t* at) {
  std::int32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

inline void StoreInt32(std::uint8_t* at, std::int32_t value) {
  std::memcpy(at, &value, sizeof value);
}

// A view of one tree page image; it does not own the bytes.
class IndexPage {
 public:
  IndexPage(std::uint8_t* bytes, int entrySize) : bytes_(bytes), entrySize_(entrySize) {}

  std::int32_t Internal() const { return Field(offsetof(IndexPageHeader, internal)); }
  std::int32_t Parent() const { return Field(offsetof(IndexPageHeader, parent)); }
  std::int32_t Left() const { return Field(offsetof(IndexPageHeader, left)); }
  std::int32_t Right() const { return Field(offsetof(IndexPageHeader, right)); }
  std::int32_t Count() const { return Field(offsetof(IndexPageHeader, count)); }
  std::int32_t Leftmost() const { return Field(offsetof(IndexPageHeader, leftmost)); }
  void SetInternal(std::int32_t v) { SetField(offsetof(IndexPageHeader, internal), v); }
  void SetParent(std::int32_t v) { SetField(offsetof(IndexPageHeader, parent), v); }
  void SetLeft(std::int32_t v) { SetField(offsetof(IndexPageHeader, left), v); }
  void SetRight(std::int32_t v) { SetField(offsetof(IndexPageHeader, right), v); }
  void SetCount(std::int32_t v) { SetField(offsetof(IndexPageHeader, count), v); }
  void SetLeftmost(std::int32_t v) { SetField(offsetof(IndexPageHeader, leftmost), v); }

  std::uint8_t* Entry(int i) const { return bytes_ + kIndexPageHeaderSize + i * entrySize_; }
  std::int32_t Value(int i) const { return LoadInt32(Entry(i) + entrySize_ - 4); }
  // The child followed when a scan of an internal page stops at entry i (count: past the end).
  std::int32_t ChildBefore(int i) const { return i == 0 ? Leftmost() : Value(i - 1); }
  // The entry whose value is child, or -1 (also when child is the leftmost slot).
  int EntryOfChild(std::int32_t child) const {
    for (int i = 0, n = Count(); i < n; ++i) {
      if (Value(i) == child) return i;
    }
    return -1;
  }

  // Puts an entry at i, the later ones moving up; the caller makes sure there is room.
  void InsertEntry(int i, const std::uint8_t* entry) {
    int n = Count();
    std::memmove(Entry(i + 1), Entry(i), static_cast<std::size_t>((n - i) * entrySize_));
    std::memcpy(Entry(i), entry, static_cast<std::size_t>(entrySize_));
    SetCount(n + 1);
  }
  // Takes entry i out, the later ones moving down; the freed place is zeroed.
  void RemoveEntry(int i) {
    int n = Count();
    std::memmove(Entry(i), Entry(i + 1), static_cast<std::size_t>((n - i - 1) * entrySize_));
    std::memset(Entry(n - 1), 0, static_cast<std::size_t>(entrySize_));
    SetCount(n - 1);
  }
  // Replaces all entries; the rest of the page is zeroed.
  void SetEntries(const std::uint8_t* entries, int n) {
    std::memcpy(Entry(0), entries, static_cast<std::size_t>(n * entrySize_));
    std::memset(Entry(n), 0, static_cast<std::size_t>(bytes_ + kIndexPageSize - Entry(n)));
    SetCount(n);
  }

 private:
  std::int32_t Field(std::size_t offset) const { return LoadInt32(bytes_ + offset); }
  void SetField(std::size_t offset, std::int32_t v) { StoreInt32(bytes_ + offset, v); }

  std::uint8_t* bytes_;
  int entrySize_;
};
