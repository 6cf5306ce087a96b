/*
 * Holds one process-wide atomic counter, which each noted change raises by one.
 */
#include "platform/file_changes.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> g_changes{0};

}  // namespace

std::uint64_t FileChangeCount() {
  return g_changes.load(std::memory_order_acquire);
}

void NoteFileChange() {
  g_changes.fetch_add(1, std::memory_order_acq_rel);
}
