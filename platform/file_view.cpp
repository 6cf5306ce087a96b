/*
 * Answers positioned reads either by a copy from a mapped view or through ReadFileBytesAt. ReadAt
 * and Prefetch let MapAnewIfGrown replace a view that ends before the request, and ReadAt then
 * picks the path. Where first reads go through the file, ReadThroughFile sets a bit for each page
 * it brought in, PagesRead tests those bits, and walked_ ends the detour until Release.
 */
#include "platform/file_view.h"

#include <algorithm>
#include <cstring>

#include "platform/fault_injection.h"
#include "platform/file_read_at.h"

namespace {
constexpr std::int32_t kPagesAWord = 64;
}  // namespace

void FileReadView::MapAnewIfGrown(FileHandle handle, std::int32_t fileLength) {
  // With a view of 100000 bytes, a file of 124999 bytes keeps it and one of 125000 maps anew. With
  // no view the quarter is 0, so the first map passes this test.
  if (fileLength < kMinViewedLength || fileLength <= mapping_.length ||
      fileLength == failedLength_ || fileLength - mapping_.length < mapping_.length / 4) {
    return;
  }
  Unmap();
  if (!MapFileForReading(handle, fileLength, &mapping_)) {
    mapping_ = FileMapping{};
    failedLength_ = fileLength;
  }
}

bool FileReadView::PagesRead(std::int32_t position, std::int32_t count) const {
  if (count == 0) return true;
  // The last page is inclusive: 200 bytes at position 4000 end at byte 4199, so pages 0 and 1 are
  // both tested.
  const std::int32_t last = (position + count - 1) / kViewPageSize;
  if (last / kPagesAWord >= static_cast<std::int32_t>(pagesRead_.size())) return false;
  for (std::int32_t page = position / kViewPageSize; page <= last; ++page) {
    if ((pagesRead_[static_cast<std::size_t>(page / kPagesAWord)] >> (page % kPagesAWord) & 1) ==
        0) {
      return false;
    }
  }
  return true;
}

// The pages of the bytes read are in the system's cache now, so later reads of them can touch
// the view without the system reading around them.
std::int32_t FileReadView::ReadThroughFile(FileHandle handle, std::int32_t position, void* buffer,
                                           std::int32_t count) {
  const std::int32_t got = ReadFileBytesAt(handle, position, buffer, count);
  if (got <= 0) return got;
  const std::int32_t last = (position + got - 1) / kViewPageSize;
  const std::size_t words = static_cast<std::size_t>(last / kPagesAWord) + 1;
  if (pagesRead_.size() < words) pagesRead_.resize(words);
  for (std::int32_t page = position / kViewPageSize; page <= last; ++page) {
    std::uint64_t& word = pagesRead_[static_cast<std::size_t>(page / kPagesAWord)];
    const std::uint64_t bit = std::uint64_t{1} << (page % kPagesAWord);
    // Counts a page once, however often it is read, so that the count matches the bits set.
    if ((word & bit) == 0) ++pagesReadCount_;
    word |= bit;
  }
  // Without a view PagesToWalk is 0 and would count as reached at once. A view of 1 MiB has 256
  // pages and needs 16.
  if (mapping_.length > 0 && pagesReadCount_ >= PagesToWalk()) walked_ = true;
  return got;
}

void FileReadView::Prefetch(FileHandle handle, std::int32_t fileLength, std::int32_t position,
                            std::int32_t count) {
  // Subtracting keeps the test from overflowing; past it, position + count is at most fileLength.
  if (position < 0 || count < 0 || position > fileLength - count) return;
  if (position + count > mapping_.length) MapAnewIfGrown(handle, fileLength);
  if (position + count <= mapping_.length) PrefetchMapped(mapping_, position, count);
}

std::int32_t FileReadView::ReadAt(FileHandle handle, std::int32_t fileLength, std::int32_t position,
                                  void* buffer, std::int32_t count) {
  if (position >= 0 && count >= 0 && position <= fileLength - count) {
    if (position + count > mapping_.length) MapAnewIfGrown(handle, fileLength);
    if (firstReadsThroughFile_ && !walked_ && !PagesRead(position, count)) {
      return ReadThroughFile(handle, position, buffer, count);
    }
    if (position + count <= mapping_.length) {
      // ReadFileBytesAt asks the injector itself, so just the copy from the view has to ask here.
      if (FileFaultCheck(FileOp::Read)) return -1;
      if (count >= kMinPrefetchedRead) {
        PrefetchMapped(mapping_, position, std::min(2 * count, mapping_.length - position));
      }
      std::memcpy(buffer, mapping_.bytes + position, static_cast<std::size_t>(count));
      return count;
    }
  }
  return ReadFileBytesAt(handle, position, buffer, count);
}

void FileReadView::Unmap() {
  if (mapping_.bytes != nullptr) UnmapFile(&mapping_);
  mapping_ = FileMapping{};
}

void FileReadView::Release() {
  Unmap();
  pagesRead_ = std::vector<std::uint64_t>();
  pagesReadCount_ = 0;
  walked_ = false;
}
