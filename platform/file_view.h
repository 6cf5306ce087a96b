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
// Where a fault of the view reads far around the page it touches (kViewFaultsReadAround), the
// first read of a page goes to the file instead, which reads about the page alone into the
// system's cache; the view keeps a bit a page for the pages so read, and copies from memory
// only when all of a read's pages have one. Once a sixteenth of the view's pages are read so,
// the process is walking the file (a search in another order than the file's): the view is
// then copied from at once, as the system's reads around a page fetch the rest faster than
// reads of a page each. The bits outlive a new map of the same file (its pages stay cached) and
// are cleared by Release.
//
// Every read, from the view or the file, counts as one read for the test fault injector.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_io.h"

constexpr std::int32_t kMinViewedLength = 64 * 1024;
// A read at least this long is a run: the view asks for it and as much again after it ahead of
// the copy, as the system no longer reads around a touched page of the view by itself. Where
// the view's pages are read first through the file, a run not yet read is one read of the file.
constexpr std::int32_t kMinPrefetchedRead = 64 * 1024;
// The unit of the pages-read bits: the smallest page of the systems built for.
constexpr std::int32_t kViewPageSize = 4096;

// True where the system reads far around a page of a view at its first touch and the view
// cannot ask it not to (Win32); set by the backend.
extern const bool kViewFaultsReadAround;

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

// The share of the view's pages (one in this many) whose reads through the file mark a walk.
constexpr std::int32_t kWalkedShare = 16;

class FileReadView {
 public:
  // firstReadsThroughFile: read each page through the file before copying it from the view.
  explicit FileReadView(bool firstReadsThroughFile = kViewFaultsReadAround)
      : firstReadsThroughFile_(firstReadsThroughFile) {}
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
  // Unmaps the view and forgets the pages read; called before the file is closed (and by the
  // destructor).
  void Release();

  std::int32_t ViewedLength() const { return mapping_.length; }
  // The pages read first through the file before the view is copied from at once.
  std::int32_t PagesToWalk() const { return mapping_.length / kViewPageSize / kWalkedShare; }

 private:
  void MapAnewIfGrown(FileHandle handle, std::int32_t fileLength);
  void Unmap();
  bool PagesRead(std::int32_t position, std::int32_t count) const;
  std::int32_t ReadThroughFile(FileHandle handle, std::int32_t position, void* buffer,
                               std::int32_t count);

  const bool firstReadsThroughFile_;
  FileMapping mapping_;
  std::int32_t failedLength_ = 0;         // the file length a map last failed at
  std::vector<std::uint64_t> pagesRead_;  // a bit a page read through the file
  std::int32_t pagesReadCount_ = 0;       // the bits set
  bool walked_ = false;                   // a share of the view read: no more reads first
};
