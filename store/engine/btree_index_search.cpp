// Finding a key: the key orders, the binary search of a page and the descent from the root,
// through the pages or through their guides. The comparators sit here so that the page search
// calls them directly.
#include "store/engine/btree_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "platform/fatal.h"
#include "platform/message_ids.h"

namespace {

std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return table;
}

const std::array<unsigned char, 256> kFold = MakeFoldTable();

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// A-Z folded to lower case in each byte of a word; bytes of 0x80 and above stay as they are.
std::uint64_t FoldWord(std::uint64_t w) {
  const std::uint64_t low = w & ~kHighBits;
  const std::uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
  const std::uint64_t aboveZ = low + (0x80 - 'Z' - 1) * kOnes;
  const std::uint64_t capital = atLeastA & ~aboveZ & ~w & kHighBits;
  return w | (capital >> 2);
}

// The first eight bytes of a text key folded, those from a NUL on zero, as a big-endian number:
// keys that compare less never have a greater number, so unequal numbers order their keys.
std::uint64_t TextKeyPrefix(const void* key) {
  std::uint64_t w;
  std::memcpy(&w, key, 8);
  w = FoldWord(w);
  const std::uint64_t nul = (w - kOnes) & ~w & kHighBits;
  if (nul != 0) {
    const int kept = std::countr_zero(nul) & ~7;
    w = kept == 0 ? 0 : w & (~std::uint64_t{0} >> (64 - kept));
  }
  return __builtin_bswap64(w);
}

}  // namespace

int CompareKeyText(const void* a, const void* b, int keyLength) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  int i = 0;
  // A word at a time, folded: the first byte that differs decides unless x ended (a NUL, where
  // y is equal so far) before it. Bytes are little-endian, so the lowest set bit is the first.
  for (; i + 8 <= keyLength; i += 8) {
    std::uint64_t wx, wy;
    std::memcpy(&wx, x + i, 8);
    std::memcpy(&wy, y + i, 8);
    const std::uint64_t fx = FoldWord(wx), fy = FoldWord(wy);
    const std::uint64_t differ = fx ^ fy;
    const std::uint64_t nul = (fx - kOnes) & ~fx & kHighBits;
    if ((differ | nul) == 0) continue;
    const int first = differ == 0 ? 64 : std::countr_zero(differ) & ~7;
    if (nul != 0 && (std::countr_zero(nul) & ~7) < first) return 0;
    const unsigned cx = static_cast<unsigned>(fx >> first) & 0xFF;
    const unsigned cy = static_cast<unsigned>(fy >> first) & 0xFF;
    return cx < cy ? -1 : 1;
  }
  for (; i < keyLength; ++i) {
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
// A descent goes on to one of an internal page's children, which are seldom cached: asking for
// the lines of each child that its search reads first (the header and the middle entries) lets
// those loads overlap with the search of this page instead of following it. Only pages of few
// children (long keys) are worth it: asking for every child of a page of short keys costs more
// than the one miss it saves.
void BTreeIndex::AskForChildren(const IndexPage& view) const {
  constexpr int kMostAskedChildren = 8;
  const int n = view.Count();
  if (!view.Internal() || n >= kMostAskedChildren) return;
  for (int c = 0; c <= n; ++c) {
    const std::int32_t child = view.ChildBefore(c);
    if (child < 1 || static_cast<std::size_t>(child) >= pages_.size()) continue;
    if (onDemand_ && !pages_.Holds(static_cast<std::size_t>(child))) continue;
    const std::uint8_t* bytes = pages_[static_cast<std::size_t>(child)].bytes;
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + kIndexPageSize / 2 - 64);
  }
}

namespace {

// The binary search of a page: the first entry not less than key (greater than key when
// upper). Every insert searches a page of each index at each level, so the two comparators of
// this file are called directly rather than through the index's pointer.
template <bool kUpper, typename Compare>
int BoundIn(const IndexPage& page, const void* key, int keyLength, Compare compare) {
  int low = 0, high = page.Count();
  while (low < high) {
    const int mid = (low + high) / 2;
    const int order = compare(key, page.Entry(mid), keyLength);
    if (kUpper ? order >= 0 : order > 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

template <bool kUpper>
int Bound(const IndexPage& page, const void* key, int keyLength, KeyCompare compare) {
  if (compare == CompareKeyText) {
    return BoundIn<kUpper>(page, key, keyLength, [](const void* a, const void* b, int length) {
      return CompareKeyText(a, b, length);
    });
  }
  if (compare == CompareKeyInt) {
    return BoundIn<kUpper>(page, key, keyLength, [](const void* a, const void* b, int length) {
      return CompareKeyInt(a, b, length);
    });
  }
  return BoundIn<kUpper>(page, key, keyLength, compare);
}

}  // namespace

int BTreeIndex::LowerBound(const IndexPage& page, const void* key) const {
  return Bound<false>(page, key, header_.keyLength, compare_);
}

int BTreeIndex::UpperBound(const IndexPage& page, const void* key) const {
  return Bound<true>(page, key, header_.keyLength, compare_);
}
// Puts the cursor on the first key not less than key (nowhere when there is none) and tells
// whether that key equals it. The first such key is either in the leaf the descent ends in, or
// it is the deepest internal entry that the descent passed on its left side, whose record
// number is position 0 of the next leaf.
bool BTreeIndex::SeekFirstNotLess(const void* key) {
  const bool guided = StartGuidedDescent();
  const std::uint64_t keyPrefix = guided ? TextKeyPrefix(key) : 0;
  std::int32_t page = header_.root;
  const std::uint8_t* bound = nullptr;
  pageSteps_ = 0;
  stepDirection_ = 0;
  for (int level = 0;; ++level) {
    if (level == kMostLevels) {
      MarkUnsound();
      ClearCursor();
      return false;
    }
    const Step step = Descend(page, key, keyPrefix, guided);
    const int i = step.position;
    if (!step.internal) {
      if (i < step.count) {
        cursorPage_ = page;
        cursorPosition_ = i + 1;
        return step.prefix == keyPrefix &&
               compare_(key, View(page).Entry(i), header_.keyLength) == 0;
      }
      const std::int32_t right = View(page).Right();
      if (bound == nullptr || right == 0) {
        ClearCursor();
        return false;
      }
      cursorPage_ = right;
      cursorPosition_ = 0;
      return compare_(key, bound, header_.keyLength) == 0;
    }
    if (i < step.count) bound = View(page).Entry(i);
    page = step.child;
  }
}

bool BTreeIndex::StartGuidedDescent() {
  if (compare_ != CompareKeyText || header_.maxEntries > kMaxGuideEntries) return false;
  if (guides_.size() != pages_.size()) {
    try {
      guides_.Reset(pages_.size());
    } catch (const std::bad_alloc&) {
      ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
    }
  }
  return true;
}

const BTreeIndex::Guide& BTreeIndex::GuideOf(std::int32_t page) {
  Guide* made;
  try {
    made = &guides_[static_cast<std::size_t>(page)];
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
  }
  Guide& guide = *made;
  if (guide.count < 0) {
    const IndexPage view = View(page);
    const int n = std::min(view.Count(), kMaxGuideEntries);
    guide.internal = view.Internal();
    for (int i = 0; i < n; ++i) guide.prefix[i] = TextKeyPrefix(view.Entry(i));
    if (guide.internal) {
      for (int i = 0; i <= n; ++i) guide.child[i] = view.ChildBefore(i);
    }
    guide.count = n;
  }
  return guide;
}

BTreeIndex::Step BTreeIndex::Descend(std::int32_t page, const void* key, std::uint64_t keyPrefix,
                                     bool guided) {
  if (!guided) {
    const IndexPage view = View(page);
    AskForChildren(view);
    const int i = LowerBound(view, key);
    const bool internal = view.Internal() != 0;
    return Step{i, view.Count(), internal, internal ? view.ChildBefore(i) : 0, 0};
  }
  const Guide& guide = GuideOf(page);
  if (guide.internal) {
    // The children's guides are read next: asked for while this one is searched.
    for (int c = 0; c <= guide.count; ++c) {
      const std::int32_t child = guide.child[c];
      const Guide* made = child < 1 ? nullptr : guides_.Find(static_cast<std::size_t>(child));
      if (made == nullptr) continue;
      const auto* bytes = reinterpret_cast<const char*>(made);
      __builtin_prefetch(bytes);
      __builtin_prefetch(bytes + 64);
    }
  }
  int i = 0;
  for (; i < guide.count; ++i) {
    if (guide.prefix[i] < keyPrefix) continue;
    if (guide.prefix[i] > keyPrefix) break;
    if (compare_(key, View(page).Entry(i), header_.keyLength) <= 0) break;
  }
  return Step{i, guide.count, guide.internal != 0, guide.internal ? guide.child[i] : 0,
              i < guide.count ? guide.prefix[i] : 0};
}

bool BTreeIndex::Contains(const void* key) {
  return IsOpen() && !IsEmpty() && SeekFirstNotLess(key);
}

std::int32_t BTreeIndex::Search(const void* key) {
  return Contains(key) ? Current() : -1;
}
