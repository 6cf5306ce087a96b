// The index's pages in memory and their file: the header, the whole file read at an open or
// the pages kept by the last Close taken again, the pages read on demand and checked on their
// own, and the changed pages written back.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/fatal.h"
#include "platform/file_read_at.h"
#include "platform/message_ids.h"
#include "store/engine/btree_index.h"
#include "store/engine/btree_index_internal.h"

using btree_index::IsSoundHeader;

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
