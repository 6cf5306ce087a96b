// Well-formed bitmap files for the tests of the bitmap-file code.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "shell/common/dib_file.h"

// An uncompressed bottom-up image of the depth whose pixel bytes all hold fill; images of 8
// bits or fewer get a full colour table of zeros.
inline std::vector<std::uint8_t> MakeDibFileImage(int width, int height, int bitCount,
                                                  std::uint8_t fill) {
  std::size_t rowBytes = ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
  std::size_t tableBytes = bitCount <= 8 ? (std::size_t{4} << bitCount) : 0;
  std::size_t bitsOffset = kDibFileHeaderSize + kDibInfoHeaderSize + tableBytes;
  std::vector<std::uint8_t> data(bitsOffset + rowBytes * static_cast<std::size_t>(height), fill);
  std::memset(data.data() + kDibFileHeaderSize + kDibInfoHeaderSize, 0, tableBytes);
  DibFileHeader file = {{'B', 'M'},
                        static_cast<std::uint32_t>(data.size()),
                        0,
                        0,
                        static_cast<std::uint32_t>(bitsOffset)};
  DibInfoHeader info = {};
  info.headerSize = kDibInfoHeaderSize;
  info.width = width;
  info.height = height;
  info.planes = 1;
  info.bitCount = static_cast<std::uint16_t>(bitCount);
  std::memcpy(data.data(), &file, sizeof file);
  std::memcpy(data.data() + kDibFileHeaderSize, &info, sizeof info);
  return data;
}
