// Flushes of several files at once, each on a thread of its own but the first: a system that
// forces its journal to the disk for each flush does so once for the flushes that wait together,
// so that marking several files (the indexes of a table) costs about one flush instead of one
// each. Used by the backends' FlushFilesTogether.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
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

// FlushSideBySide with meanwhile run on the calling thread while the flushes wait: one thread
// starts them all, so that meanwhile starts at once (what it throws is thrown once the flushes
// are done).
template <typename Flush>
std::vector<char> FlushSideBySideWhile(const std::vector<FileHandle>& handles, Flush flush,
                                       const std::function<void()>& meanwhile) {
  std::vector<char> flushed;
  std::thread flushing;
  try {
    flushing =
        std::thread([&flushed, &handles, &flush] { flushed = FlushSideBySide(handles, flush); });
  } catch (const std::system_error&) {
    flushed = FlushSideBySide(handles, flush);  // no thread to be had: in turn
  }
  std::exception_ptr thrown;
  try {
    meanwhile();
  } catch (...) {
    thrown = std::current_exception();
  }
  if (flushing.joinable()) flushing.join();
  if (thrown) std::rethrow_exception(thrown);
  return flushed;
}

// FlushSideBySide of the handles that the test fault injector lets through. The injector is
// asked here, on the calling thread, once per handle in their order, as for a flush of each in
// turn. One result per handle: 0 for a flush that was faulted or failed.
template <typename Flush>
std::vector<char> FlushSideBySideUnlessFaulted(const std::vector<FileHandle>& handles, Flush flush,
                                               const std::function<void()>& meanwhile = {}) {
  std::vector<FileHandle> due;
  std::vector<std::size_t> dueAt;
  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (FileFaultCheck(FileOp::Flush)) continue;
    due.push_back(handles[i]);
    dueAt.push_back(i);
  }
  const std::vector<char> dueFlushed =
      meanwhile ? FlushSideBySideWhile(due, flush, meanwhile) : FlushSideBySide(due, flush);
  std::vector<char> flushed(handles.size(), 0);
  for (std::size_t k = 0; k < due.size(); ++k) flushed[dueAt[k]] = dueFlushed[k];
  return flushed;
}
