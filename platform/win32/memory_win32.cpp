/*
 * Supplies zeroed blocks as movable global handles, and large pieces directly from virtual memory.
 * A block's handle is no address: BackendLock gives the pointer to use until BackendUnlock.
 */
#include <windows.h>

#include "platform/large_pieces.h"
#include "platform/memory_backend.h"

void* BackendAllocZeroed(std::size_t size) {
  // A movable block of 0 bytes would be created discarded, with nothing to lock.
  return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size ? size : 1);
}
void BackendFree(void* handle) {
  GlobalFree(static_cast<HGLOBAL>(handle));
}
void* BackendLock(void* handle) {
  return GlobalLock(static_cast<HGLOBAL>(handle));
}
void BackendUnlock(void* handle) {
  GlobalUnlock(static_cast<HGLOBAL>(handle));
}

void* AllocateLargePiece() {
  return VirtualAlloc(nullptr, kLargePieceBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}
void FreeLargePiece(void* piece) {
  // MEM_RELEASE requires size 0 and frees the whole reservation.
  if (piece != nullptr) VirtualFree(piece, 0, MEM_RELEASE);
}
