/*
 * Checks a bitmap file image from the front to the back, each step relying on the sizes the
 * earlier ones established, and fills in the layout only when everything has passed. After a
 * refusal the caller's DibLayout is unchanged.
 */
#include "shell/common/dib_file.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::int32_t kMaxDibSide = 16384;
constexpr std::uint32_t kUncompressed = 0;

bool IsKnownDepth(std::uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

DibFileCheck ParseDibFile(const void* data, std::size_t size, DibLayout* layout) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M') return DibFileCheck::kNotBitmap;
  if (size < kDibFileHeaderSize + kDibInfoHeaderSize) return DibFileCheck::kBadLayout;
  DibFileHeader file;
  DibInfoHeader info;
  // Copied out rather than read in place, so the data needs no particular alignment.
  std::memcpy(&file, bytes, sizeof file);
  std::memcpy(&info, bytes + kDibFileHeaderSize, sizeof info);
  // The subtraction cannot wrap, because size is at least 54 by now.
  if (info.headerSize < kDibInfoHeaderSize || info.headerSize > size - kDibFileHeaderSize)
    return DibFileCheck::kBadLayout;
  if (info.planes != 1 || !IsKnownDepth(info.bitCount) || info.compression != kUncompressed)
    return DibFileCheck::kUnsupported;
  if (info.width <= 0 || info.width > kMaxDibSide || info.height == 0 ||
      info.height < -kMaxDibSide || info.height > kMaxDibSide)
    return DibFileCheck::kUnsupported;

  std::size_t paletteEntries = 0;
  if (info.bitCount <= 8) {
    std::size_t most = std::size_t{1} << info.bitCount;
    // A count of 0 stands for the full table: 256 entries, or 1024 bytes, at 8 bits.
    paletteEntries = info.colorsUsed == 0 ? most : info.colorsUsed;
    if (paletteEntries > most) return DibFileCheck::kBadLayout;
  }
  std::size_t colorTableBytes = paletteEntries * 4;
  std::size_t headersEnd = kDibFileHeaderSize + info.headerSize + colorTableBytes;
  if (headersEnd > size) return DibFileCheck::kBadLayout;

  // Sides are at most 16384, so these products stay far inside 64 bits.
  std::size_t rowBytes = ((static_cast<std::size_t>(info.width) * info.bitCount + 31) / 32) * 4;
  // The height is negative for top-down rows; only its magnitude counts for the size.
  std::size_t rows = static_cast<std::size_t>(std::abs(info.height));
  std::size_t bitsBytes = rowBytes * rows;
  std::size_t bitsOffset = file.bitsOffset;
  // The offset is compared with size first, so size - bitsOffset cannot wrap.
  if (bitsOffset < headersEnd || bitsOffset > size || bitsBytes > size - bitsOffset)
    return DibFileCheck::kBadLayout;

  // A null layout is allowed, for a caller that wants only the verdict.
  if (layout) {
    layout->info = info;
    layout->infoOffset = kDibFileHeaderSize;
    layout->colorTableBytes = colorTableBytes;
    layout->bitsOffset = bitsOffset;
    layout->rowBytes = rowBytes;
    layout->bitsBytes = bitsBytes;
  }
  return DibFileCheck::kOk;
}
