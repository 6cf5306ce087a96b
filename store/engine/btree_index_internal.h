// What the files of the index (store/engine/btree_index*.cpp) share about the header page of
// its file.
#pragma once

#include <cstdint>

#include "store/engine/btree_index.h"
#include "store/engine/btree_page.h"

namespace btree_index {

inline int MaxEntriesFor(int keyLength) {
  return kIndexEntryArea / (keyLength + 4);
}

inline bool ValidKeyLength(int keyLength) {
  return keyLength >= kMinIndexKeyLength && keyLength <= kMaxIndexKeyLength;
}

// A header of a complete index file of that length, cleanly closed unless a file that was just
// created (and is still marked open) is accepted.
bool IsSoundHeader(const IndexFileHeader& h, std::int32_t length, bool acceptOpen = false);

}  // namespace btree_index
