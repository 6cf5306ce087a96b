// The index file's life: creating it, opening it whole or on demand, marking it open, closing
// it, and what a closed file tells without being opened.
#include "store/engine/btree_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/fatal.h"
#include "platform/message_ids.h"
#include "store/engine/btree_index_internal.h"

using btree_index::IsSoundHeader;
using btree_index::MaxEntriesFor;
using btree_index::ValidKeyLength;

bool btree_index::IsSoundHeader(const IndexFileHeader& h, std::int32_t length, bool acceptOpen) {
  if (length < kIndexPageSize || length % kIndexPageSize != 0) return false;
  if (!ValidKeyLength(h.keyLength) || h.maxEntries != MaxEntriesFor(h.keyLength)) return false;
  if (h.openFlag != 0 && !acceptOpen) return false;  // left open: pages and header may disagree
  if (h.nextPage < 1 || h.nextPage != length / kIndexPageSize) return false;
  for (std::int32_t page : {h.root, h.freeHead, h.firstLeaf, h.lastLeaf}) {
    if (page < 0 || page >= h.nextPage) return false;
  }
  return true;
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
