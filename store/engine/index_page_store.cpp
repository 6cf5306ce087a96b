/*
 * Hands out page memory in fixed blocks and reaches each page through a table of block pointers.
 * The heap list and the large pieces own the blocks while blocks_ only points into them, so
 * growing these lists leaves the pages where they are. Appending and putting both go through
 * PutAt, which gets a missing block from NewBlock.
 */
#include "store/engine/index_page_store.h"

#include <cstring>
#include <new>

namespace {

constexpr std::size_t kBlocksPerPiece =
    kLargePieceBytes / (sizeof(IndexPageImage) * IndexPageStore::kBlockPages);

// Made before a block is taken, so that growing the list cannot fail with the block unowned;
// doubling, so that a list of many blocks is not copied at every one.
template <typename List>
void RoomForOneMore(List& list) {
  if (list.size() == list.capacity()) list.reserve(2 * list.size() + 8);
}

}  // namespace

void IndexPageStore::clear() {
  blocks_.clear();
  heapBlocks_.clear();
  pieces_.clear();
  piecesBlocksUsed_ = 0;
  present_.clear();
  size_ = 0;
  anyOrder_ = false;
}

void IndexPageStore::emplace_back(const std::uint8_t* from) {
  present_.push_back(0);
  ++size_;
  PutAt(size_ - 1, from, true);
}

void IndexPageStore::Absent(std::size_t count) {
  clear();
  // Rounded up: 33 pages need 2 blocks.
  blocks_.assign((count + kBlockPages - 1) / kBlockPages, nullptr);
  present_.assign(count, 0);
  size_ = count;
  anyOrder_ = true;
}

void IndexPageStore::PutAt(std::size_t n, const std::uint8_t* from, bool atEnd) {
  const std::size_t block = n / kBlockPages;
  if (block == blocks_.size()) blocks_.push_back(nullptr);
  if (blocks_[block] == nullptr) blocks_[block] = NewBlock(atEnd);
  IndexPageImage& page = (*this)[n];
  if (from != nullptr) {
    std::memcpy(page.bytes, from, kIndexPageSize);
  } else {
    std::memset(page.bytes, 0, kIndexPageSize);
  }
  present_[n] = 1;
}

IndexPageImage* IndexPageStore::NewBlock(bool atEnd) {
  // size_ already counts the page being added, so the earliest block taken from a piece is the one
  // that starts at page 2048. When no piece can be had, the heap serves instead.
  if (atEnd && !anyOrder_ && size_ > kPagesBeforePieces) {
    if (pieces_.empty() || piecesBlocksUsed_ == kBlocksPerPiece) {
      RoomForOneMore(pieces_);
      if (void* piece = AllocateLargePiece()) {
        pieces_.emplace_back(piece);
        piecesBlocksUsed_ = 0;
      }
    }
    if (!pieces_.empty() && piecesBlocksUsed_ < kBlocksPerPiece) {
      return static_cast<IndexPageImage*>(pieces_.back().get()) + kBlockPages * piecesBlocksUsed_++;
    }
  }
  RoomForOneMore(heapBlocks_);
  heapBlocks_.emplace_back(new IndexPageImage[kBlockPages]);
  return heapBlocks_.back().get();
}
