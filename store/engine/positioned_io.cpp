/*
 * Reads try the image in memory before the file, while writes reach the file first and then tell
 * the image what happened, which keeps the two in step. A transfer of fewer bytes than asked
 * counts as a failure.
 */
#include "store/engine/positioned_io.h"

#include "platform/file_read_at.h"
#include "platform/file_write_at.h"
#include "store/engine/item_file_image.h"

namespace positioned_io {

int ReadAt(FileHandle file, std::int32_t position, void* buffer, std::int32_t count) {
  if (file == kNoFile || position < 0 || count < 0) return -1;
  // Only 0 falls through to the file; a failed page read returns its -1 at once.
  if (int kept = ReadItemFileImage(file, position, buffer, count); kept != 0) return kept;
  return ReadFileBytesAt(file, position, buffer, count) == count ? 1 : -1;
}

namespace {

int WriteOnce(FileHandle file, std::int32_t position, const void* data, std::int32_t count) {
  return WriteFileBytesAt(file, position, data, count) == count ? 1 : -1;
}

}  // namespace

int WriteAt(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
            const void* previous) {
  if (file == kNoFile || position < 0 || count < 0) return -1;
  if (WriteOnce(file, position, data, count) == 1) {
    NoteItemFileWrite(file, position, data, count, true);
    return 1;
  }
  // Part of the new bytes may have landed; the old ones are the only known good state.
  bool restored = previous && WriteOnce(file, position, previous, count) == 1;
  // After a successful write-back the image is given the old bytes as a good write; otherwise it
  // learns that the range is uncertain. The caller gets -1 in both cases.
  NoteItemFileWrite(file, position, restored ? previous : data, count, restored);
  return -1;
}

}  // namespace positioned_io
