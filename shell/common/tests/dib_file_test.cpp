/*
 * Checks which bitmap files ParseDibFile accepts and how it classifies the others. A well-formed
 * image is built in memory, one field or its length is damaged, and the result tells a wrong
 * signature, an unsupported format and a layout that does not fit the data apart. The last test
 * covers two less common forms that must still pass.
 */
#include "shell/common/dib_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shell/common/tests/dib_fixture.h"

namespace {

// A well-formed 24-bit file of width x height pixels.
std::vector<std::uint8_t> MakeBitmapFile(int width, int height) {
  return MakeDibFileImage(width, height, 24, 0x7F);
}

// The pointer refers into the vector's own buffer, so writing through it damages the image in
// place. It must not be kept across a resize, which may move the buffer.
DibInfoHeader* InfoOf(std::vector<std::uint8_t>& data) {
  return reinterpret_cast<DibInfoHeader*>(data.data() + kDibFileHeaderSize);
}
DibFileHeader* FileOf(std::vector<std::uint8_t>& data) {
  return reinterpret_cast<DibFileHeader*>(data.data());
}

TEST(DibFile, AcceptsAWellFormedImageAndDescribesIt) {
  auto data = MakeBitmapFile(5, 3);
  DibLayout layout;
  ASSERT_EQ(ParseDibFile(data.data(), data.size(), &layout), DibFileCheck::kOk);
  // Five pixels of 3 bytes make 15, and three padded rows make 48. They start at 54, after the
  // 14-byte file header and the 40-byte information header.
  EXPECT_EQ(layout.rowBytes, 16u) << "15 bytes padded to 4";
  EXPECT_EQ(layout.bitsOffset, 54u);
  EXPECT_EQ(layout.bitsBytes, 48u);
  EXPECT_EQ(layout.info.width, 5);
  EXPECT_EQ(layout.colorTableBytes, 0u);
}

TEST(DibFile, RefusesEveryMalformedHeaderOrOffset) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    DibFileCheck expected;
  };
  // Several values aim at arithmetic that could wrap. Offset 0xFFFFFFF0 plus the 48 pixel bytes is
  // 0x20 in 32 bits, which would look as if it fitted, and INT32_MIN has no positive counterpart
  // in 32 bits.
  const Case cases[] = {
      {"BA", [](auto& d) { d[1] = 'A'; }, DibFileCheck::kNotBitmap},
      {"XM", [](auto& d) { d[0] = 'X'; }, DibFileCheck::kNotBitmap},
      {"cut inside the info header", [](auto& d) { d.resize(40); }, DibFileCheck::kBadLayout},
      {"cut inside the rows", [](auto& d) { d.pop_back(); }, DibFileCheck::kBadLayout},
      {"bits offset past the end", [](auto& d) { FileOf(d)->bitsOffset = 0xFFFFFFF0u; },
       DibFileCheck::kBadLayout},
      {"bits offset inside the header", [](auto& d) { FileOf(d)->bitsOffset = 20; },
       DibFileCheck::kBadLayout},
      {"header size beyond the data", [](auto& d) { InfoOf(d)->headerSize = 0x7FFFFFFF; },
       DibFileCheck::kBadLayout},
      {"core header", [](auto& d) { InfoOf(d)->headerSize = 12; }, DibFileCheck::kBadLayout},
      {"huge width", [](auto& d) { InfoOf(d)->width = 0x40000000; }, DibFileCheck::kUnsupported},
      {"negative width", [](auto& d) { InfoOf(d)->width = -5; }, DibFileCheck::kUnsupported},
      {"zero height", [](auto& d) { InfoOf(d)->height = 0; }, DibFileCheck::kUnsupported},
      {"most negative height", [](auto& d) { InfoOf(d)->height = INT32_MIN; },
       DibFileCheck::kUnsupported},
      {"compressed", [](auto& d) { InfoOf(d)->compression = 1; }, DibFileCheck::kUnsupported},
      {"odd depth", [](auto& d) { InfoOf(d)->bitCount = 7; }, DibFileCheck::kUnsupported},
      {"8 bits without room for the palette", [](auto& d) { InfoOf(d)->bitCount = 8; },
       DibFileCheck::kBadLayout},
      {"palette larger than the depth allows",
       [](auto& d) {
         InfoOf(d)->bitCount = 1;
         // One bit per pixel can name two colours, so a third palette entry contradicts the depth.
         InfoOf(d)->colorsUsed = 3;
       },
       DibFileCheck::kBadLayout},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh image, so the expected result comes from that one change.
    auto data = MakeBitmapFile(5, 3);
    c.damage(data);
    EXPECT_EQ(ParseDibFile(data.data(), data.size(), nullptr), c.expected) << c.what;
  }
  // One byte is too short for the signature. The size has to be tested before the second character
  // is compared.
  EXPECT_EQ(ParseDibFile("B", 1, nullptr), DibFileCheck::kNotBitmap);
}

TEST(DibFile, TopDownRowsAndPalettesFit) {
  auto data = MakeBitmapFile(4, 2);
  // A negative height means that the top row is stored first. The rows take the same space, so the
  // magnitude counts for the size.
  InfoOf(data)->height = -2;
  EXPECT_EQ(ParseDibFile(data.data(), data.size(), nullptr), DibFileCheck::kOk);

  // An 8-bit image of 2 palette entries: header, 8 bytes of palette, 2 rows of 4 bytes.
  std::vector<std::uint8_t> small(kDibFileHeaderSize + kDibInfoHeaderSize + 8 + 8, 0);
  // The pixels start at 62 = 14 + 40 + 8, directly behind the two palette entries.
  DibFileHeader file = {{'B', 'M'}, 0, 0, 0, 62};
  // The 2 near the end is the number of colours used. With 0 the format would mean a full table of
  // 256 entries, for which this file has no room.
  DibInfoHeader info = {kDibInfoHeaderSize, 3, 2, 1, 8, 0, 0, 0, 0, 2, 0};
  std::memcpy(small.data(), &file, sizeof file);
  std::memcpy(small.data() + kDibFileHeaderSize, &info, sizeof info);
  DibLayout layout;
  ASSERT_EQ(ParseDibFile(small.data(), small.size(), &layout), DibFileCheck::kOk);
  EXPECT_EQ(layout.colorTableBytes, 8u);
  EXPECT_EQ(layout.rowBytes, 4u);
}

}  // namespace
