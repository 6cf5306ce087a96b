// A count that moves on with every change a file of this process may see: a write, a
// creation, an open or close (a handle number can name another file afterwards), a rename, a
// deletion, a copy, a simulated power loss. Whoever keeps bytes of a file in memory between
// reads (the chain store's read blocks) uses them only while the count stands still.
#pragma once

#include <cstdint>

std::uint64_t FileChangeCount();
// Called by the file helpers of each backend.
void NoteFileChange();
