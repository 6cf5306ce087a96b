#include "store/engine/btree_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "platform/fatal.h"
#include "platform/file_read_at.h"
#include "platform/message_ids.h"

namespace {

int MaxEntriesFor(int keyLength) {
  return kIndexEntryArea / (keyLength + 4);
}

bool ValidKeyLength(int keyLength) {
  return keyLength >= kMinIndexKeyLength && keyLength <= kMaxIndexKeyLength;
}

// A header of a complete index file of that length, cleanly closed unless a file that was just
// created (and is still marked open) is accepted.
bool IsSoundHeader(const IndexFileHeader& h, std::int32_t length, bool acceptOpen = false) {
  if (length < kIndexPageSize || length % kIndexPageSize != 0) return false;
  if (!ValidKeyLength(h.keyLength) || h.maxEntries != MaxEntriesFor(h.keyLength)) return false;
  if (h.openFlag != 0 && !acceptOpen) return false;  // left open: pages and header may disagree
  if (h.nextPage < 1 || h.nextPage != length / kIndexPageSize) return false;
  for (std::int32_t page : {h.root, h.freeHead, h.firstLeaf, h.lastLeaf}) {
    if (page < 0 || page >= h.nextPage) return false;
  }
  return true;
}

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

BTreeIndex::~BTreeIndex() {
  Close();
}

int BTreeIndex::Create(const std::string& fileName, int keyLength) {
  return WriteNewFile(fileName, keyLength, 0);
}

int BTreeIndex::CreateOpen(const std::string& fileName, int keyLength, KeyCompare compare) {
  if (IsOpen() || compare == nullptr) return -1;
  if (WriteNewFile(fileName, keyLength, 1) != 0) return -1;
  return OpenIndexFile(fileName, compare, true);
}

int BTreeIndex::WriteNewFile(const std::string& fileName, int keyLength, std::int32_t openFlag) {
  if (!ValidKeyLength(keyLength)) return -1;
  DeleteFileByName(fileName);
  FileHandle file = CreateNewFile(fileName);
  if (file == kNoFile) ExitWithError("Error in creating a database. No.7");
  std::uint8_t page[kIndexPageSize] = {};
  IndexFileHeader header{};
  header.keyLength = keyLength;
  header.maxEntries = MaxEntriesFor(keyLength);
  header.nextPage = 1;
  header.openFlag = openFlag;
  std::memcpy(page, &header, sizeof header);
  std::int32_t written = WriteFileBytes(file, page, kIndexPageSize);
  int closed = CloseFile(file);
  if (written != kIndexPageSize || closed == 0) {
    ExitWithError("Error in creating a database. No.7");
  }
  return 0;
}

int BTreeIndex::Open(const std::string& fileName, KeyCompare compare) {
  return OpenIndexFile(fileName, compare, false);
}

int BTreeIndex::OpenIndexFile(const std::string& fileName, KeyCompare compare, bool created) {
  if (IsOpen() || compare == nullptr) return -1;
  const bool kept = keptPages_ && !created && fileName == fileName_ && compare == compare_;
  if (!kept) DropPages();
  file_ = OpenExistingFile(fileName, kAccessReadWrite, kShareNone);
  if (file_ == kNoFile) {
    DropPages();
    return -1;
  }
  fileName_ = fileName;
  compare_ = compare;
  damaged_ = unsound_ = false;
  unflushed_ = false;
  edited_ = false;
  onDemand_ = false;
  guides_.clear();
  // Kept pages that the file still holds are a tree that was sound when it was closed.
  const bool taken = kept && TakeKeptPages();
  if (!taken && (!LoadFile(created) || !CheckStructure())) {
    ReleaseFile();
    return -1;
  }
  header_.openFlag = 1;
  if (!created && !WriteHeader()) {
    ReleaseFile();
    return -1;
  }
  ClearCursor();
  return 0;
}

int BTreeIndex::OpenOnDemand(const std::string& fileName, KeyCompare compare) {
  if (IsOpen() || compare == nullptr) return -1;
  DropPages();
  file_ = OpenExistingFile(fileName, kAccessReadWrite, kShareNone);
  if (file_ == kNoFile) return -1;
  fileName_ = fileName;
  compare_ = compare;
  damaged_ = unsound_ = false;
  unflushed_ = false;
  edited_ = false;
  if (!ReadHeader(false)) {
    ReleaseFile();
    return -1;
  }
  try {
    pages_.Absent(static_cast<std::size_t>(header_.nextPage));
    fetchBuffer_.resize(IndexPageStore::kBlockPages * kIndexPageSize);
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
  }
  filePages_ = header_.nextPage;
  onDemand_ = true;
  // Marked open by the first change (MarkOpen): until then the file on the disk is the sound
  // tree its header vouches for, whatever happens to the program.
  ClearCursor();
  return 0;
}

bool BTreeIndex::MarkOpen() {
  if (!IsOpen()) return false;
  if (header_.openFlag == 1) return true;
  header_.openFlag = 1;
  if (WriteHeader()) return true;
  header_.openFlag = 0;
  return false;
}

bool BTreeIndex::IsCleanFile(const std::string& fileName, int keyLength) {
  FileHandle file = OpenExistingFile(fileName, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return false;
  IndexFileHeader header{};
  std::int32_t length = GetFileLength(file);
  bool read =
      ReadFileBytes(file, &header, sizeof header) == static_cast<std::int32_t>(sizeof header);
  CloseFile(file);
  return read && header.keyLength == keyLength && IsSoundHeader(header, length);
}

std::int32_t BTreeIndex::HighestRecordOfFile(const std::string& fileName) {
  FileHandle file = OpenExistingFile(fileName, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return -1;
  IndexFileHeader header{};
  std::int32_t length = GetFileLength(file);
  std::int32_t highest = -1;
  if (ReadFileBytes(file, &header, sizeof header) == static_cast<std::int32_t>(sizeof header) &&
      IsSoundHeader(header, length)) {
    // Every record number sits in a leaf: in its entries or, past the first leaf, in its
    // leftmost slot. The walk takes no more steps than the file has pages.
    highest = 0;
    std::uint8_t bytes[kIndexPageSize];
    IndexPage page(bytes, header.keyLength + 4);
    std::int32_t steps = header.nextPage;
    for (std::int32_t at = header.firstLeaf; at != 0 && highest >= 0; at = page.Right()) {
      if (--steps < 0 || at < 1 || at >= header.nextPage ||
          SeekFile(file, at * kIndexPageSize, kSeekStart) < 0 ||
          ReadFileBytes(file, bytes, kIndexPageSize) != kIndexPageSize || page.Internal() != 0 ||
          page.Count() < 0 || page.Count() > header.maxEntries) {
        highest = -1;
        break;
      }
      if (at != header.firstLeaf) highest = std::max(highest, page.Leftmost());
      for (int i = 0; i < page.Count(); ++i) highest = std::max(highest, page.Value(i));
    }
  }
  CloseFile(file);
  return highest;
}

bool BTreeIndex::Close() {
  if (!IsOpen()) return true;
  if (onDemand_ && header_.openFlag == 0 && !edited_) {
    // Never changed nor marked: the file is as the open found it, and nothing is written, unless
    // a page read proved it damaged: it is then marked open, so that the next open refuses it.
    const bool sound = !damaged_;
    if (!sound) MarkOpen();
    ReleaseFile();
    return sound;
  }
  bool keep = false;
  // A changed tree read on demand is checked whole before its file is called sound again.
  if (!damaged_ && onDemand_ && edited_ && !CheckStructure()) damaged_ = true;
  if (!damaged_) {
    // The pages must be on the disk before a header that calls them sound.
    if (WriteChangedPages() && FlushIfSafe(file_, 0) >= 0) {
      header_.openFlag = 0;
      keep = WriteHeader();
    }
  }
  if (!keep) {
    ReleaseFile();
    return false;
  }
  CloseFile(file_);
  file_ = kNoFile;
  ClearCursor();
  guides_.clear();
  // Pages read on demand are a part of the file: nothing a reopen could take whole.
  if (onDemand_)
    DropPages();
  else
    keptPages_ = true;
  return true;
}

// A run of changed pages goes out in one write: an index built or filled anew changes them all.
bool BTreeIndex::WriteChangedPages() {
  constexpr std::int32_t kRunPages = 128;
  std::vector<std::uint8_t> run;
  for (std::int32_t page = 1; page < header_.nextPage;) {
    if (!changed_[page]) {
      ++page;
      continue;
    }
    const std::int32_t first = page;
    while (page < header_.nextPage && changed_[page] && page - first < kRunPages) ++page;
    if (page - first == 1) {
      if (WritePage(first, pages_[first].bytes) != 1) return false;
      continue;
    }
    // Pages side by side in memory (a large piece holds thousands) go out from where they are.
    const auto size = static_cast<std::int32_t>((page - first) * kIndexPageSize);
    const std::uint8_t* bytes = pages_[first].bytes;
    for (std::int32_t at = first + 1; at < page; ++at) {
      if (pages_[at].bytes == bytes + (at - first) * kIndexPageSize) continue;
      run.resize(static_cast<std::size_t>(size));
      for (std::int32_t from = first; from < page; ++from) {
        std::memcpy(run.data() + (from - first) * kIndexPageSize, pages_[from].bytes,
                    kIndexPageSize);
      }
      bytes = run.data();
      break;
    }
    if (SeekPage(first) != 1) return false;
    unflushed_ = true;
    if (WriteFileBytes(file_, bytes, size) != size) {
      OnIoError();
      return false;
    }
  }
  return true;
}

void BTreeIndex::ReleaseFile() {
  CloseFile(file_);
  file_ = kNoFile;
  DropPages();
  ClearCursor();
}

void BTreeIndex::DropPages() {
  keptPages_ = false;
  onDemand_ = false;
  filePages_ = 0;
  fetchBuffer_.clear();
  fetchBuffer_.shrink_to_fit();
  guides_.clear();
  header_ = IndexFileHeader{};
  pages_.clear();
  changed_.clear();
}

// The whole file read in large blocks and compared with the kept pages (the header page as
// WriteHeader writes it). On a difference nothing is taken: the file is read and checked as
// any other.
bool BTreeIndex::TakeKeptPages() {
  constexpr std::int32_t kPagesPerRead = 128;
  keptPages_ = false;
  const std::int32_t pageCount = header_.nextPage;
  if (pageCount < 1 || static_cast<std::size_t>(pageCount) != pages_.size() ||
      GetFileLength(file_) != pageCount * kIndexPageSize || SeekPage(0) != 1) {
    return false;
  }
  std::vector<std::uint8_t> block(static_cast<std::size_t>(kPagesPerRead) * kIndexPageSize);
  std::uint8_t header[kIndexPageSize] = {};
  std::memcpy(header, &header_, sizeof header_);
  for (std::int32_t first = 0; first < pageCount; first += kPagesPerRead) {
    const std::int32_t count = std::min(kPagesPerRead, pageCount - first);
    const std::int32_t length = count * kIndexPageSize;
    if (ReadFileBytes(file_, block.data(), length) != length) return false;
    for (std::int32_t i = 0; i < count; ++i) {
      const std::int32_t page = first + i;
      const std::uint8_t* kept = page == 0 ? header : pages_[page].bytes;
      if (std::memcmp(&block[static_cast<std::size_t>(i) * kIndexPageSize], kept, kIndexPageSize) !=
          0) {
        return false;
      }
    }
  }
  changed_.assign(static_cast<std::size_t>(pageCount), 0);
  return true;
}

bool BTreeIndex::ReadHeader(bool created) {
  constexpr std::int32_t kHeaderBytes = sizeof header_;
  const std::int32_t length = GetFileLength(file_);
  if (SeekPage(0) != 1 || ReadFileBytes(file_, &header_, kHeaderBytes) != kHeaderBytes)
    return false;
  const IndexFileHeader& h = header_;
  if (!IsSoundHeader(h, length, created)) return false;
  entrySize_ = h.keyLength + 4;
  try {
    changed_.assign(static_cast<std::size_t>(h.nextPage), 0);
    pending_.assign(static_cast<std::size_t>(entrySize_), 0);
    overflow_.assign(static_cast<std::size_t>((h.maxEntries + 1) * entrySize_), 0);
    sequence_.assign(static_cast<std::size_t>((2 * h.maxEntries + 2) * entrySize_), 0);
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
  }
  return true;
}

bool BTreeIndex::LoadFile(bool created) {
  constexpr std::int32_t kPagesPerRead = 128;
  pages_.clear();
  guides_.clear();
  if (!ReadHeader(created) || SeekPage(0) != 1) return false;
  const IndexFileHeader& h = header_;
  std::vector<std::uint8_t> block;
  try {
    block.resize(static_cast<std::size_t>(kPagesPerRead * kIndexPageSize));
    for (std::int32_t page = 0; page < h.nextPage; page += kPagesPerRead) {
      std::int32_t count = std::min(kPagesPerRead, h.nextPage - page);
      std::int32_t bytes = count * kIndexPageSize;
      if (ReadFileBytes(file_, block.data(), bytes) != bytes) return false;
      for (std::int32_t i = 0; i < count; ++i) pages_.emplace_back(&block[i * kIndexPageSize]);
    }
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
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
  if (onDemand_ && !pages_.Holds(static_cast<std::size_t>(page))) Fetch(page);
  return IndexPage(const_cast<std::uint8_t*>(pages_[page].bytes), entrySize_);
}

IndexPage BTreeIndex::Edit(std::int32_t page) {
  if (onDemand_ && !pages_.Holds(static_cast<std::size_t>(page))) Fetch(page);
  edited_ = true;
  changed_[page] = 1;
  if (Guide* guide = guides_.Find(static_cast<std::size_t>(page))) guide->count = -1;
  return IndexPage(pages_[page].bytes, entrySize_);
}

// The block of pages around page in one read: the pages it needs next (its neighbours and
// children) are mostly near it, as the tree was built and written in page order.
void BTreeIndex::Fetch(std::int32_t page) const {
  const auto perBlock = static_cast<std::int32_t>(IndexPageStore::kBlockPages);
  const std::int32_t first = page / perBlock * perBlock;
  const std::int32_t end = std::min(first + perBlock, static_cast<std::int32_t>(pages_.size()));
  const std::int32_t fileEnd = std::min(end, filePages_);
  bool read = false;
  if (fileEnd > first) {
    const std::int32_t bytes = (fileEnd - first) * kIndexPageSize;
    read = ReadFileBytesAt(file_, first * kIndexPageSize, fetchBuffer_.data(), bytes) == bytes;
  }
  try {
    for (std::int32_t at = first; at < end; ++at) {
      if (pages_.Holds(static_cast<std::size_t>(at))) continue;
      const std::uint8_t* bytes =
          read && at < fileEnd
              ? &fetchBuffer_[static_cast<std::size_t>(at - first) * kIndexPageSize]
              : nullptr;
      // Page 0 is the header page, never viewed as a tree page.
      if (at != 0 && (bytes == nullptr || !PageFits(bytes))) {
        bytes = nullptr;
        MarkUnsound();
      }
      pages_.Put(static_cast<std::size_t>(at), bytes);
    }
  } catch (const std::bad_alloc&) {
    ExitWithErrorId(IDS_INDEX_NOT_ENOUGH_MEMORY);
  }
}

// What a page of the file must be on its own: a leaf or an internal page, no more entries than a
// page holds, its links and children pages of the file, its keys in order.
bool BTreeIndex::PageFits(const std::uint8_t* bytes) const {
  const IndexPage view(const_cast<std::uint8_t*>(bytes), entrySize_);
  const std::int32_t internal = view.Internal();
  const std::int32_t count = view.Count();
  if ((internal != 0 && internal != 1) || count < 0 || count > header_.maxEntries) return false;
  auto inFile = [this](std::int32_t page) { return page >= 0 && page < filePages_; };
  if (!inFile(view.Parent()) || !inFile(view.Left()) || !inFile(view.Right())) return false;
  if (internal) {
    for (int i = 0; i <= count; ++i) {
      const std::int32_t child = view.ChildBefore(i);
      if (child < 1 || !inFile(child)) return false;
    }
  }
  for (int i = 0; i + 1 < count; ++i) {
    if (compare_(view.Entry(i), view.Entry(i + 1), header_.keyLength) > 0) return false;
  }
  return true;
}

void BTreeIndex::MarkUnsound() const {
  unsound_ = true;
  damaged_ = true;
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

void BTreeIndex::ClearCursor() {
  cursorPage_ = 0;
  cursorPosition_ = 0;
  pageSteps_ = 0;
  stepDirection_ = 0;
}

bool BTreeIndex::CountPageStep(int direction) {
  if (direction != stepDirection_) {
    stepDirection_ = direction;
    pageSteps_ = 0;
  }
  if (++pageSteps_ <= header_.nextPage) return true;
  MarkUnsound();
  return false;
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

// The internal entry that holds the key of position 0 of a leaf: found in the lowest ancestor
// that the leaf does not reach through leftmost slots. -1 for the first leaf.
int BTreeIndex::SeparatorOf(std::int32_t leaf, std::int32_t* holder) const {
  std::int32_t child = leaf;
  int level = 0;
  for (std::int32_t page = View(child).Parent(); page != 0; page = View(page).Parent()) {
    if (++level == kMostLevels) {
      MarkUnsound();
      return -1;
    }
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
    // A neighbour that does not point back, or a chain that goes round, is a damaged tree.
    const std::int32_t right = view.Right();
    if (View(right).Left() != cursorPage_ || !CountPageStep(1)) {
      MarkUnsound();
      return false;
    }
    cursorPage_ = right;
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
    if (View(left).Right() != cursorPage_ || !CountPageStep(-1)) {
      MarkUnsound();
      return false;
    }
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
  ClearCursor();
  if (View(header_.firstLeaf).Left() != 0) {
    MarkUnsound();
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
  ClearCursor();
  if (View(header_.lastLeaf).Right() != 0) {
    MarkUnsound();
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

const std::uint8_t* BTreeIndex::CurrentKey() const {
  return cursorPage_ == 0 ? nullptr : KeyAt(cursorPage_, cursorPosition_);
}
