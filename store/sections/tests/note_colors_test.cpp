/*
 * Pins the colour tables for notes and note folders. Paper and edge colours depend on the low byte
 * of the index, read as signed, while folder colours depend on the whole number. Both fall back to
 * a fixed colour for values outside their table.
 */
#include "store/records/note_colors.h"

#include <gtest/gtest.h>

namespace {

// Red sits in the lowest byte: Rgb(255, 255, 204) is 0xCCFFFF.
constexpr std::uint32_t Rgb(int red, int green, int blue) {
  return static_cast<std::uint32_t>(red | green << 8 | blue << 16);
}

TEST(NoteColorsTest, PaperAndEdgeByTheLowByteReadSigned) {
  const struct {
    int index;
    std::uint32_t paper, edge;
  } cases[] = {
      {0, Rgb(255, 255, 204), Rgb(190, 190, 139)},
      {1, Rgb(204, 255, 204), Rgb(144, 195, 144)},
      {2, Rgb(255, 204, 204), Rgb(215, 164, 164)},
      {3, Rgb(195, 200, 247), Rgb(138, 138, 208)},
      {4, Rgb(255, 255, 255), Rgb(177, 177, 177)},
      {300, Rgb(255, 255, 255), Rgb(177, 177, 177)},  // read as 44
      {258, Rgb(255, 204, 204), Rgb(215, 164, 164)},  // read as 2
      {-1, Rgb(255, 255, 255), Rgb(177, 177, 177)},
      {255, Rgb(255, 255, 255), Rgb(177, 177, 177)},  // the signed byte -1
  };
  // Index 4 has the same colours as the fallback, so its row alone cannot show a lost table entry.
  for (const auto& c : cases) {
    EXPECT_EQ(GetNoteColor(c.index), c.paper) << c.index;
    EXPECT_EQ(GetNoteShadeColor(c.index), c.edge) << c.index;
  }
}

TEST(NoteColorsTest, FolderShadesLowerEveryChannel) {
  const struct {
    int folder;
    std::uint32_t shade, light;
  } cases[] = {
      {0, Rgb(189, 81, 81), Rgb(149, 41, 41)},    {1, Rgb(139, 140, 60), Rgb(99, 100, 20)},
      {2, Rgb(58, 148, 58), Rgb(18, 108, 18)},    {8, Rgb(97, 121, 81), Rgb(57, 81, 41)},
      {9, Rgb(130, 130, 130), Rgb(90, 90, 90)},   // light grey, as any other folder
      {-3, Rgb(130, 130, 130), Rgb(90, 90, 90)},  // the whole value counts
      {256, Rgb(130, 130, 130), Rgb(90, 90, 90)},
  };
  // The light colour is the shade less 40 in each channel, as 189, 81, 81 gives 149, 41, 41.
  // Folder 256 would get folder 0's colours if only its low byte counted.
  for (const auto& c : cases) {
    EXPECT_EQ(GetNoteFolderShadeColor(c.folder), c.shade) << c.folder;
    EXPECT_EQ(GetNoteFolderLightColor(c.folder), c.light) << c.folder;
    EXPECT_EQ(GetNoteFolderTabFrameColor(c.folder), 0u);
    EXPECT_EQ(GetNoteFolderTabTextColor(c.folder), 0u);
  }
}

}  // namespace
