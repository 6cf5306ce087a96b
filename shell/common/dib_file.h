// The layout of a bitmap file held in memory (a "DIBITMAP" resource holds a whole one): the
// 14-byte file header starting "BM", the information header at byte 14, an optional colour
// table and the pixel rows at the offset the file header gives. Nothing of such a file is used
// before ParseDibFile has checked that every part lies inside the data.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kDibFileHeaderSize = 14;
constexpr std::size_t kDibInfoHeaderSize = 40;

#pragma pack(push, 1)
struct DibFileHeader {
  char magic[2];  // "BM"
  std::uint32_t fileSize;
  std::uint16_t reserved1;
  std::uint16_t reserved2;
  std::uint32_t bitsOffset;  // from the start of the file
};
struct DibInfoHeader {
  std::uint32_t headerSize;
  std::int32_t width;
  std::int32_t height;  // negative for rows stored top-down
  std::uint16_t planes;
  std::uint16_t bitCount;
  std::uint32_t compression;
  std::uint32_t imageSize;
  std::int32_t xPixelsPerMeter;
  std::int32_t yPixelsPerMeter;
  std::uint32_t colorsUsed;
  std::uint32_t colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(DibFileHeader) == kDibFileHeaderSize);
static_assert(offsetof(DibFileHeader, bitsOffset) == 10);
static_assert(sizeof(DibInfoHeader) == kDibInfoHeaderSize);
static_assert(offsetof(DibInfoHeader, bitCount) == 14);
static_assert(offsetof(DibInfoHeader, colorsUsed) == 32);

enum class DibFileCheck {
  kOk,
  kNotBitmap,   // the data does not begin with "BM"
  kBadLayout,   // a header, the colour table or the rows do not fit the data
  kUnsupported  // compressed, or an unusual depth or size
};

struct DibLayout {
  DibInfoHeader info;
  std::size_t infoOffset;       // always kDibFileHeaderSize
  std::size_t colorTableBytes;  // following the information header
  std::size_t bitsOffset;
  std::size_t rowBytes;   // one row of pixels, padded to 4 bytes
  std::size_t bitsBytes;  // rowBytes * the number of rows
};

// Checks the file image of size bytes and describes it. Only uncompressed images of 1, 4, 8,
// 16, 24 or 32 bits per pixel, at most 16384 pixels wide and high, pass.
DibFileCheck ParseDibFile(const void* data, std::size_t size, DibLayout* layout);
