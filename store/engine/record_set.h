// A chain store that also holds its items in memory for its view: the item buffer is a
// movable memory block, locked only while it is read or written.
#pragma once

#include "platform/memory_block.h"
#include "store/engine/chain_store.h"

class RecordSet : public ChainStore {
 public:
  // The address of the first item, or null when no buffer is held.
  void* LockBuffer() { return items_.Lock(); }
  void UnlockBuffer() { items_.Unlock(); }
  void FreeBuffer() { items_.Free(); }

 protected:
  MemoryBlock items_;
};
