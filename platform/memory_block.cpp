/*
 * Owns one backend handle: Allocate obtains it once, Lock and Unlock pass it on, and Free gives it
 * back.
 */
#include "platform/memory_block.h"

#include "platform/fatal.h"
#include "platform/memory_backend.h"
#include "platform/message_ids.h"

MemoryBlock::~MemoryBlock() {
  // Named with its class, as overrides in derived classes are already out of reach during
  // destruction.
  MemoryBlock::Free();
}

int MemoryBlock::Allocate(std::size_t size) {
  if (handle_) return 1;
  handle_ = BackendAllocZeroed(size);
  if (!handle_) ExitWithErrorId(IDS_NOT_ENOUGH_MEMORY);
  size_ = size;
  return 1;
}

void MemoryBlock::Free() {
  if (!handle_) return;
  BackendFree(handle_);
  handle_ = nullptr;
  size_ = 0;
}

void* MemoryBlock::Lock() {
  return handle_ ? BackendLock(handle_) : nullptr;
}

void MemoryBlock::Unlock() {
  if (handle_) BackendUnlock(handle_);
}
