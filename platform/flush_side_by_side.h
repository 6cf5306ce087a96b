// Flushes of several files at once, each on a thread of its own but the first: a system that
// forces its journal to the disk for each flush does so once for the flushes that wait together,
// so that marking several files (the indexes of a table) costs about one flush instead of one
// each. Used by the Win32 backend's FlushFilesTogether (the POSIX one starts every file's writes
// before it waits for each in turn: threads cost more than they saved there).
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

// FlushSideBySide of the handles that the test fault injector lets through. The injector is
// asked here, on the calling thread, once per handle in their order, as for a flush of each in
// turn. One result per handle: 0 for a flush that was faulted or failed.
template <typename Flush>
std::vector<char> FlushSideBySideUnlessFaulted(const std::vector<FileHandle>& handles,
                                               Flush flush) {
  std::vector<FileHandle> due;
  std::vector<std::size_t> dueAt;
  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (FileFaultCheck(FileOp::Flush)) continue;
    due.push_back(handles[i]);
    dueAt.push_back(i);
  }
  const std::vector<char> dueFlushed = FlushSideBySide(due, flush);
  std::vector<char> flushed(handles.size(), 0);
  for (std::size_t k = 0; k < due.size(); ++k) flushed[dueAt[k]] = dueFlushed[k];
  return flushed;
}
