/*
 * Exercises the Dib class, which keeps headers, colour table and pixels in one block. Images are
 * made by CreateDib or loaded from bytes or a file, then read back through the pixel, row and
 * table accessors. Loading also rearranges the colours of an 8-bit picture, and a failed create or
 * load must leave the object empty, even if it held an image before.
 */
#include "shell/common/dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "shell/common/tests/dib_fixture.h"
#include "testsupport/test_folder.h"

namespace {

// An 8-bit bitmap file of width x height whose colour table entry i is (i, i + 1, 200) and
// whose pixels all hold index.
std::vector<std::uint8_t> Make8BitFile(int width, int height, std::uint8_t index) {
  std::vector<std::uint8_t> data = MakeDibFileImage(width, height, 8, index);
  std::uint8_t* table = data.data() + kDibFileHeaderSize + kDibInfoHeaderSize;
  // Table entries are stored blue, green, red, then a fourth byte. The 7 there makes it visible
  // whether loading keeps that byte. Green wraps to 0 in entry 255.
  for (int i = 0; i < 256; ++i) {
    table[i * 4] = 200;  // blue
    table[i * 4 + 1] = static_cast<std::uint8_t>(i + 1);
    table[i * 4 + 2] = static_cast<std::uint8_t>(i);
    table[i * 4 + 3] = 7;
  }
  return data;
}

// Returns the error text, or an empty string when the load succeeds. Exceptions other than
// DibError pass through and fail the test.
std::string ErrorOf(Dib& dib, std::vector<std::uint8_t> image) {
  try {
    dib.LoadDibImage(std::move(image));
  } catch (const DibError& e) {
    return e.what();
  }
  return "";
}

TEST(Dib, CreateLaysOutHeaderStrideAndPixels) {
  struct Case {
    int width, height, depth;
    std::size_t header, stride;
  };
  // The stride is the row rounded up to 4 bytes: 10 pixels of 3 bytes take 32. In the 8-bit block
  // the pixels begin at 1082, 4 bytes more than 14 + 40 + 1024, so code must find them by Pixels()
  // or the stored offset and not by adding up the headers.
  const Case cases[] = {
      {705, 705, 8, 1082, 708}, {10, 3, 24, 54, 32}, {3, 2, 16, 54, 8}, {5, 1, 32, 54, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    Dib dib;
    dib.CreateDib(c.width, c.height, c.depth);
    ASSERT_FALSE(dib.IsDibEmpty());
    EXPECT_EQ(dib.BlockSize(), c.header + c.stride * c.height);
    EXPECT_EQ(dib.Pixels() - dib.Block(), static_cast<std::ptrdiff_t>(c.header));
    EXPECT_EQ(dib.GetDibScanLine(c.height - 1) - dib.Pixels(),
              static_cast<std::ptrdiff_t>(c.stride * (c.height - 1)));
    EXPECT_EQ(dib.GetDibWidth(), c.width);
    EXPECT_EQ(dib.GetDibHeight(), c.height);
    EXPECT_EQ(std::uint32_t{dib.Info()->imageSize}, c.stride * c.height);
    EXPECT_EQ(std::int32_t{dib.Info()->xPixelsPerMeter}, 3790);
    EXPECT_EQ(std::int32_t{dib.Info()->yPixelsPerMeter}, 3800);
    DibLayout layout;
    EXPECT_EQ(ParseDibFile(dib.Block(), dib.BlockSize(), &layout), DibFileCheck::kOk);
  }
  for (int depth : {1, 4, 12, 0}) {
    Dib dib;
    // A valid image comes first, to show that a refused depth also discards the image already
    // held.
    dib.CreateDib(8, 8, 24);
    dib.CreateDib(8, 8, depth);
    EXPECT_TRUE(dib.IsDibEmpty()) << depth;
    EXPECT_EQ(dib.GetDibWidth(), 0);
    // The argument is a depth in bits and is used while there is no image; a made image answers
    // with its own depth, as the calls with 0 in the next test show.
    EXPECT_EQ(dib.GetDibBytesPerPixel(24), 3) << "the default depth of an empty image";
  }
}

TEST(Dib, AccessorsOfEmptyAndMadeImages) {
  Dib dib;
  dib.InitDib();
  EXPECT_TRUE(dib.IsDibEmpty());
  EXPECT_EQ(dib.FreeDib(), 0) << "nothing to free";
  EXPECT_EQ(dib.GetDibWidth(), 0);
  EXPECT_EQ(dib.GetDibHeight(), 0);
  EXPECT_EQ(dib.GetDibBytesPerPixel(0), 0);
  EXPECT_EQ(dib.ColorTable(), nullptr);
  dib.CreateDib(3, 2, 8);
  EXPECT_EQ(dib.GetDibBytesPerPixel(0), 1);
  EXPECT_EQ(dib.ColorTable(), dib.Block() + 54) << "right after the 40-byte information header";
  EXPECT_EQ(dib.GetDibScanLine(0), dib.Pixels()) << "row 0, the bottom line, comes first";
  // Rows of 3 one-byte pixels are padded to 4, so column 2 of row 1 lies at 4 + 2.
  EXPECT_EQ(dib.GetDibPixelAddress(2, 1), dib.Pixels() + 4 + 2);
  dib.CreateDib(3, 2, 24);
  EXPECT_EQ(dib.GetDibBytesPerPixel(0), 3);
  EXPECT_EQ(dib.ColorTable(), nullptr) << "no colour table beyond 8 bits";
  EXPECT_EQ(dib.ClearDib(), 0);
  EXPECT_TRUE(dib.IsDibEmpty());
}

// The meaning of FillDib's arguments depends on the depth: red, green and blue at 24 bits, 5-bit
// channels at 16, and at 8 bits the first one is the colour index. The 24-bit bytes are stored
// blue first.
TEST(Dib, FillWritesEveryPixelInTheDepthsOwnForm) {
  Dib dib;
  dib.CreateDib(3, 2, 24);
  dib.FillDib(1, 2, 3);
  EXPECT_EQ(std::vector<std::uint8_t>(dib.GetDibScanLine(1), dib.GetDibScanLine(1) + 9),
            (std::vector<std::uint8_t>{3, 2, 1, 3, 2, 1, 3, 2, 1}));
  dib.CreateDib(2, 1, 16);
  dib.FillDib(31, 1, 2);
  // The 16-bit value is stored low byte first, so 0x22 comes before 0x7C.
  EXPECT_EQ(dib.GetDibPixelAddress(1, 0)[0], 0x22);  // 31 << 10 | 1 << 5 | 2 = 0x7C22
  EXPECT_EQ(dib.GetDibPixelAddress(1, 0)[1], 0x7C);
  dib.CreateDib(2, 2, 32);
  dib.FillDib(0x1AB, 9, 9);
  EXPECT_EQ(dib.GetDibPixelAddress(1, 1)[3], 0xAB) << "every byte gets red's low byte";
  dib.CreateDib(5, 2, 8);
  // Sixteen bytes cover both rows of stride 8. The marker shows which of them the fill leaves
  // untouched: byte 5 is the first one after the five pixels.
  std::memset(dib.Pixels(), 0xEE, 16);
  dib.FillDib(4, 0, 0);
  EXPECT_EQ(dib.GetDibPixelAddress(4, 1)[0], 4);
  EXPECT_EQ(dib.GetDibScanLine(0)[5], 0xEE) << "the row's padding is left alone";
}

TEST(Dib, LoadMovesThePictureIntoTheGlobesColourRanges) {
  Dib dib;
  dib.LoadDibImage(Make8BitFile(3, 2, 5));
  // Loading adds 64 to the pixel's index, 5 + 64 = 69. Entry 69 is a copy of entry 5, so the
  // picture keeps its colour.
  EXPECT_EQ(*dib.GetDibPixelAddress(2, 1), 69);
  const std::uint8_t* table = dib.ColorTable();
  EXPECT_EQ(std::memcmp(table + 64 * 4, table, 64 * 4), 0) << "64..127 copy 0..63";
  // Entry 197 is entry 5 darkened, in whole numbers: green 6 * 55 / 100 = 3 and red 5 * 55 / 100 =
  // 2.
  EXPECT_EQ(table[197 * 4], 110) << "entry 197: blue 200 at 55 %";
  EXPECT_EQ(table[197 * 4 + 1], 6 * 55 / 100);
  EXPECT_EQ(table[197 * 4 + 2], 5 * 55 / 100);
  EXPECT_EQ(table[197 * 4 + 3], 7) << "the fourth byte is kept";
  EXPECT_EQ(std::vector<int>(table + 128 * 4, table + 128 * 4 + 12),
            (std::vector<int>{0, 0, 0, 7, 255, 255, 255, 7, 128, 128, 128, 7}));

  Dib other;
  other.CreateDib(4, 4, 8);
  other.CopyDibPalette(dib);
  EXPECT_EQ(std::memcmp(other.ColorTable(), table, 1024), 0);
}

// Loading is stricter than ParseDibFile: 24-bit images and top-down rows are valid bitmap files,
// yet they are refused here because the load needs a bottom-up 8-bit image with a full table.
TEST(Dib, LoadRefusesMalformedImagesAndIsLeftEmpty) {
  struct Case {
    const char* what;
    void (*damage)(std::vector<std::uint8_t>&);
  };
  // The byte positions count from the start of the file: 10 is the pixel offset, 18 the width, 22
  // the height, 28 the depth and 46 the number of colours. The pixel offset is 1078 (0x436), so
  // clearing byte 11 leaves 0x36 = 54, the start of the colour table.
  const Case cases[] = {
      {"BA", [](std::vector<std::uint8_t>& d) { d[1] = 'A'; }},
      {"empty", [](std::vector<std::uint8_t>& d) { d.clear(); }},
      {"only BM", [](std::vector<std::uint8_t>& d) { d.resize(2); }},
      {"truncated rows", [](std::vector<std::uint8_t>& d) { d.resize(d.size() - 1); }},
      {"truncated colour table", [](std::vector<std::uint8_t>& d) { d.resize(600); }},
      {"24 bits", [](std::vector<std::uint8_t>& d) { d[28] = 24; }},
      {"short colour table", [](std::vector<std::uint8_t>& d) { d[46] = 16; }},
      {"pixel offset past the end", [](std::vector<std::uint8_t>& d) { d[11] = 0x40; }},
      {"pixel offset inside the table", [](std::vector<std::uint8_t>& d) { d[11] = 0; }},
      {"huge width", [](std::vector<std::uint8_t>& d) { d[21] = 0x7F; }},
      {"top-down rows",
       [](std::vector<std::uint8_t>& d) {
         std::int32_t h = -2;
         std::memcpy(d.data() + 22, &h, 4);
       }},
  };
  for (const Case& c : cases) {
    auto data = Make8BitFile(3, 2, 5);
    c.damage(data);
    Dib dib;
    // The object starts with an image, so the check for emptiness below proves that a failed load
    // drops it.
    dib.CreateDib(2, 2, 8);
    EXPECT_EQ(ErrorOf(dib, data), "Bad file format") << c.what;
    EXPECT_TRUE(dib.IsDibEmpty()) << c.what;
  }
}

TEST(Dib, LoadFromFileReportsOpenFailuresAndReadsTheImage) {
  TestFolder folder;
  Dib dib;
  std::string missing = JoinPath(folder.path(), "none.bmp");
  try {
    dib.LoadDib(missing.c_str());
    // Reached only if LoadDib did not throw. FAIL records the failure and returns from the test.
    FAIL() << "no exception";
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Unable to open file");
  }
  std::string path = JoinPath(folder.path(), "map.bmp");
  auto data = Make8BitFile(4, 3, 1);
  FileHandle file = CreateNewFile(path);
  ASSERT_EQ(WriteFileBytes(file, data.data(), static_cast<std::int32_t>(data.size())),
            static_cast<std::int32_t>(data.size()));
  // The file is closed before LoadDib opens it by name, so the load does not depend on the sharing
  // mode of this handle.
  CloseFile(file);
  dib.LoadDib(path.c_str());
  EXPECT_EQ(dib.GetDibWidth(), 4);
  EXPECT_EQ(*dib.GetDibPixelAddress(3, 2), 65);
  // Windows refuses to delete a file that is open without delete sharing, so a handle left open by
  // LoadDib would show here.
  EXPECT_TRUE(DeleteFileByName(path)) << "the file is closed again";
}

}  // namespace
