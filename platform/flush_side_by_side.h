// Flushes of several files at once, each on a thread of its own but the first: a system that
// forces its journal to the disk for each flush does so once for the flushes that wait together,
// so that marking several files (the indexes of a table) costs about one flush instead of one
// each. Used by the backends' FlushFilesTogether.
#pragma once

#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/file_io.h"

// flush(handle) -> true when that file is on the disk. One result per handle, in their order.
template <typename Flush>
std::vector<char> FlushSideBySide(const std::vector<FileHandle>& handles, Flush flush) {
  std::vector<char> flushed(handles.size(), 0);
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < handles.size(); ++i) {
    try {
      threads.emplace_back([&flushed, &handles, &flush, i] { flushed[i] = flush(handles[i]); });
    } catch (const std::system_error&) {
      flushed[i] = flush(handles[i]);  // no thread to be had: in turn
    }
  }
  if (!handles.empty()) flushed[0] = flush(handles[0]);
  for (std::thread& thread : threads) thread.join();
  return flushed;
}
