#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/large_pieces.h"
#include "platform/memory_backend.h"

namespace {

// A block this large gets fresh zero pages of its own, as a large global memory block does on
// Windows: its pages cost time only when first touched, however the heap was used before. From
// the heap, a block of room freed earlier would be cleared byte by byte.
constexpr std::size_t kOwnPagesFrom = std::size_t{1} << 20;

struct alignas(16) BlockHeader {
  std::size_t total;
  bool ownPages;
};

}  // namespace

void* BackendAllocZeroed(std::size_t size) {
  const std::size_t total = sizeof(BlockHeader) + (size ? size : 1);
  const bool ownPages = total >= kOwnPagesFrom;
  void* at = ownPages
                 ? mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                 : std::calloc(total, 1);
  if (at == nullptr || at == MAP_FAILED) return nullptr;
  return new (at) BlockHeader{total, ownPages} + 1;
}

void BackendFree(void* handle) {
  auto* header = static_cast<BlockHeader*>(handle) - 1;
  if (header->ownPages)
    munmap(header, header->total);
  else
    std::free(header);
}

void* BackendLock(void* handle) {
  return handle;
}
void BackendUnlock(void*) {}

// Mapped twice as large and trimmed, so that the piece starts on a large-page boundary (a
// large page backs only an aligned range).
void* AllocateLargePiece() {
  const std::size_t span = 2 * kLargePieceBytes;
  void* at = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  const std::uintptr_t piece = (start + kLargePieceBytes - 1) & ~(kLargePieceBytes - 1);
  const std::uintptr_t end = piece + kLargePieceBytes;
  if (piece > start) munmap(at, piece - start);
  if (start + span > end) munmap(reinterpret_cast<void*>(end), start + span - end);
  madvise(reinterpret_cast<void*>(piece), kLargePieceBytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(piece);
}

void FreeLargePiece(void* piece) {
  if (piece != nullptr) munmap(piece, kLargePieceBytes);
}
