#include "platform/file_view.h"

#include <algorithm>
#include <cstring>

#include "platform/fault_injection.h"
#include "platform/file_read_at.h"

void FileReadView::MapAnewIfGrown(FileHandle handle, std::int32_t fileLength) {
  if (fileLength < kMinViewedLength || fileLength <= mapping_.length ||
      fileLength == failedLength_ || fileLength - mapping_.length < mapping_.length / 4) {
    return;
  }
  Release();
  if (!MapFileForReading(handle, fileLength, &mapping_)) {
    mapping_ = FileMapping{};
    failedLength_ = fileLength;
  }
}

void FileReadView::Prefetch(FileHandle handle, std::int32_t fileLength, std::int32_t position,
                            std::int32_t count) {
  if (position < 0 || count < 0 || position > fileLength - count) return;
  if (position + count > mapping_.length) MapAnewIfGrown(handle, fileLength);
  if (position + count <= mapping_.length) PrefetchMapped(mapping_, position, count);
}

std::int32_t FileReadView::ReadAt(FileHandle handle, std::int32_t fileLength, std::int32_t position,
                                  void* buffer, std::int32_t count) {
  if (position >= 0 && count >= 0 && position <= fileLength - count) {
    if (position + count > mapping_.length) MapAnewIfGrown(handle, fileLength);
    if (position + count <= mapping_.length) {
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

void FileReadView::Release() {
  if (mapping_.bytes != nullptr) UnmapFile(&mapping_);
  mapping_ = FileMapping{};
}
