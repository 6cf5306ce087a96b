// Positioned reads of an open file through a read-only view of it mapped into memory, so that
// a small read (a record of a table) is a copy from memory instead of a call of the system.
// The view shows what the process writes to the file through the file helpers at once (both
// systems keep a mapped view and the file's own reads and writes coherent).
//
// The view covers the file as long as it was when mapped. A read past its end goes to the file;
// once the file has grown a quarter past the view, the next such read maps the file anew, so a
// growing file is mapped a few times, not at every read. A file shorter than kMinViewedLength
// is never mapped (a read of it costs less than a mapping), and a failed map falls back to
// reads of the file until the file grows again. The view's pages count in the process's
// working set while the system keeps them there; they belong to the file's cache, so the
// system can drop them at any time.
//
// Every read, from the view or the file, counts as one read for the test fault injector.
#pragma once

#include <cstdint>

#include "platform/file_io.h"

constexpr std::int32_t kMinViewedLength = 64 * 1024;
// A read at least this long is a run: the view asks for it and as much again after it ahead of
// the copy, as the system no longer reads around a touched page of the view by itself.
constexpr std::int32_t kMinPrefetchedRead = 64 * 1024;

// A mapped view as the backends make it.
struct FileMapping {
  const std::uint8_t* bytes = nullptr;
  std::int32_t length = 0;
};
// Maps the first length bytes of the open file for reading; false (nothing mapped) when the
// system refuses or the file is shorter than that.
bool MapFileForReading(FileHandle handle, std::int32_t length, FileMapping* mapping);
void UnmapFile(FileMapping* mapping);
// Asks the system to bring that part of the view in ahead of its use (a long run of records).
void PrefetchMapped(const FileMapping& mapping, std::int32_t position, std::int32_t count);

class FileReadView {
 public:
  FileReadView() = default;
  FileReadView(const FileReadView&) = delete;
  FileReadView& operator=(const FileReadView&) = delete;
  ~FileReadView() { Release(); }

  // As ReadFileBytesAt: the bytes read (fewer at the end of the file), or -1. fileLength is
  // the length of the file as its one writer knows it; no byte past it is read from the view.
  std::int32_t ReadAt(FileHandle handle, std::int32_t fileLength, std::int32_t position,
                      void* buffer, std::int32_t count);
  // Asks the system to bring in those bytes of the view ahead of their reads, so that reads
  // spread over a file not in memory wait for the disk together rather than one by one.
  void Prefetch(FileHandle handle, std::int32_t fileLength, std::int32_t position,
                std::int32_t count);
  // Unmaps the view; called before the file is closed (and by the destructor).
  void Release();

  std::int32_t ViewedLength() const { return mapping_.length; }

 private:
  void MapAnewIfGrown(FileHandle handle, std::int32_t fileLength);

  FileMapping mapping_;
  std::int32_t failedLength_ = 0;  // the file length a map last failed at
};
