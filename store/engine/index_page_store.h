// The pages of an open index in memory, page n of its file at [n]. Pages live in blocks of
// kBlockPages that never move, so that a page stays in place while others are added; a lookup
// is one step through a short table of blocks, and each page starts a cache line, so that a
// search down the tree touches as few lines as it can.
//
// A store that grows page by page at its end (an index built, filled or read whole) takes its
// blocks from large pieces (platform/large_pieces.h) once it holds kPagesBeforePieces pages, so
// that a big index costs the system a fault per large page instead of one per small page, and
// its descents miss the address cache less. A store whose pages come in any order (an index read
// on demand) takes each block from the heap when one of its pages is first put, the rest of the
// block left unwritten, so that pages never read cost no memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/large_pieces.h"
#include "store/engine/btree_page.h"

struct alignas(64) IndexPageImage {
  std::uint8_t bytes[kIndexPageSize];
};

class IndexPageStore {
 public:
  static constexpr std::size_t kBlockPages = 32;
  static constexpr std::size_t kPagesBeforePieces = 2048;  // 1 MB

  std::size_t size() const { return size_; }
  void clear();
  // Whether page n is in memory (every page is, unless the store was made with Absent).
  bool Holds(std::size_t n) const { return present_[n] != 0; }
  IndexPageImage& operator[](std::size_t n) { return blocks_[n / kBlockPages][n % kBlockPages]; }
  const IndexPageImage& operator[](std::size_t n) const {
    return blocks_[n / kBlockPages][n % kBlockPages];
  }
  // A page of zeros, or a copy of from, after the last; throws std::bad_alloc.
  void emplace_back(const std::uint8_t* from = nullptr);
  // count pages, none of them in memory yet; throws std::bad_alloc.
  void Absent(std::size_t count);
  // Page n (of size()) made a copy of from, or zeros; throws std::bad_alloc.
  void Put(std::size_t n, const std::uint8_t* from) { PutAt(n, from, false); }

 private:
  void PutAt(std::size_t n, const std::uint8_t* from, bool atEnd);
  IndexPageImage* NewBlock(bool atEnd);

  struct FreePiece {
    void operator()(void* piece) const { FreeLargePiece(piece); }
  };
  std::vector<IndexPageImage*> blocks_;  // null until a page of the block is put
  std::vector<std::unique_ptr<IndexPageImage[]>> heapBlocks_;
  std::vector<std::unique_ptr<void, FreePiece>> pieces_;
  std::size_t piecesBlocksUsed_ = 0;  // of the last piece
  std::vector<std::uint8_t> present_;
  std::size_t size_ = 0;
  bool anyOrder_ = false;  // made with Absent
};
