// The first change of a table whose indexes are read on demand (see btree_index.h) reads, one
// after another, each index's header, its last leaf and the pages of the descent to the new
// key, and more where a page shares or splits: about a hundred reads that wait for the disk in
// turn when the files are cold. Warming walks those descents of all the indexes together, level
// by level, asking the system for the 16 KB blocks of every index's next level at once
// (platform/warming_read.h), so that the disk serves them at the same time; the change that
// follows finds them in the system's cache. Where the system cannot be asked without waiting
// (the Win32 build) nothing is done, and when the first index's header is cached already the
// files are taken for warm and nothing is walked.
//
// It is a guess and never more: it runs on the calling thread, changes no file and no object of
// the index, reads through handles and into buffers of its own, and gives up quietly on anything
// it cannot read or that does not look like a tree page. What the change then reads, checks and
// reports is exactly what it would have been.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/btree_index.h"

struct IndexToWarm {
  std::string fileName;
  const void* key;  // the new key; read only, and only until WarmIndexes returns
  KeyCompare compare;
};

// Warms the indexes of the list, where the system can be asked without waiting and the first
// one's header is not cached already.
void WarmIndexes(const std::vector<IndexToWarm>& indexes);

// The walk itself, done whatever the system or its cache (the Win32 build reads each block in
// turn). For each index, in the list's order, the tree pages whose blocks were read or asked for:
// the leaves at the ends, the descent to the key, and the neighbours, the free list's head and the
// children that an insert into a full page would read. Empty for an index whose header could not
// be read or does not look like an index's.
std::vector<std::vector<std::int32_t>> WalkIndexes(const std::vector<IndexToWarm>& indexes);
