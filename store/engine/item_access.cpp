/*
 * Turns a record position into file offsets for the fixed part, the text length and the text,
 * range-checks them, and passes the transfer to positioned_io on the shared item file handle, so
 * the item file must be open first.
 */
#include "store/engine/item_access.h"

#include <limits>
#include <vector>

#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"

namespace {

constexpr std::int32_t kFixedPartOffset = 8;
constexpr std::int32_t kTextLengthOffset = 4;

// A position past the day index from which offset + count bytes stay within 32 bits.
bool Reachable(std::int32_t position, std::int32_t offset, std::int32_t count) {
  // The sum is taken in 64 bits so that it cannot wrap: at position 445788 with offset 8, the
  // largest count accepted is 2147037851. The file's real length is not looked at here.
  return position >= kFirstChainPosition && count >= 0 &&
         std::int64_t{position} + offset + count <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::int32_t ReadItemRecord(void* buffer, std::int32_t position, std::int32_t size) {
  if (!Reachable(position, kFixedPartOffset, size) ||
      positioned_io::ReadAt(ItemFileHandle(), position + kFixedPartOffset, buffer, size) != 1)
    return -1;
  return size;
}

std::int32_t WriteItemRecord(const void* buffer, std::int32_t position, std::int32_t size) {
  std::vector<char> old(static_cast<std::size_t>(size > 0 ? size : 0));
  // The old bytes must be in hand before the write, since WriteAt is given them to restore from.
  if (ReadItemRecord(old.data(), position, size) != size) return -1;
  if (positioned_io::WriteAt(ItemFileHandle(), position + kFixedPartOffset, buffer, size,
                             old.data()) != 1)
    return -1;
  return size;
}

std::int32_t ReadItemTextLength(std::int32_t position) {
  std::int32_t length;
  if (!Reachable(position, kTextLengthOffset, sizeof length) ||
      positioned_io::ReadAt(ItemFileHandle(), position + kTextLengthOffset, &length,
                            sizeof length) != 1)
    return -1;
  return length;
}

std::int32_t ReadItemText(std::int32_t position, std::int32_t fixedSize, char* buffer,
                          std::int32_t count) {
  // A negative fixedSize would place the read inside the record's header or before it.
  if (fixedSize < 0 || !Reachable(position, kFixedPartOffset + fixedSize, count) ||
      positioned_io::ReadAt(ItemFileHandle(), position + kFixedPartOffset + fixedSize, buffer,
                            count) != 1)
    return -1;
  // For a stored length of 6 ("Hello" and its NUL) this writes buffer[6], the seventh byte.
  buffer[count] = '\0';
  return count;
}
