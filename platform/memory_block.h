// A movable block of memory that outlives a function (day index, group tables, item tables).
// It must be locked to be used. Allocation failure ends the program (IDS_NOT_ENOUGH_MEMORY).
#pragma once

#include <cstddef>

class MemoryBlock {
 public:
  MemoryBlock() = default;
  MemoryBlock(const MemoryBlock&) = delete;
  MemoryBlock& operator=(const MemoryBlock&) = delete;
  virtual ~MemoryBlock();

  // Keeps an existing block (no resize) and returns 1; otherwise allocates a zero-filled block.
  virtual int Allocate(std::size_t size);
  virtual void Free();
  virtual void Reserved() {}
  // The block's address, or null when no block is held.
  virtual void* Lock();
  virtual void Unlock();

  bool IsAllocated() const { return handle_ != nullptr; }
  std::size_t Size() const { return size_; }

 private:
  void* handle_ = nullptr;
  std::size_t size_ = 0;
};
