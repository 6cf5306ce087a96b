/*
 * Checks how pictures are loaded from disk, at two levels. CPictureLoader is given paths and asked
 * for pixel sizes, while PictureFile is called directly with a byte limit. Each test writes its
 * own bitmaps into a fresh TestFolder, so sizes and byte counts are known exactly.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "report/shell/tests/ui/test_pictures.h"
#include "report/shell/ui/picture_loader.h"
#include "testsupport/test_folder.h"

namespace {

TEST(PictureLoader, ReadsAPictureFileAndMeasuresItInPixels) {
  TestFolder folder("report-pictures");
  std::string path = folder.File("wide.bmp");
  ASSERT_TRUE(WriteWholeFile(path, TwoColourBitmap(400, 200)));
  HDC screen = GetDC(nullptr);
  CPictureLoader loader;
  ASSERT_EQ(loader.Load(path.c_str()), 1);
  EXPECT_EQ(loader.GetWidthPixels(screen), 400);
  EXPECT_EQ(loader.GetHeightPixels(screen), 200);
  // The same loader is reused after a success, so a zero width proves that the failed load dropped
  // the 400 x 200 picture.
  EXPECT_EQ(loader.Load(folder.File("missing.bmp").c_str()), 0);
  EXPECT_EQ(loader.GetWidthPixels(screen), 0) << "a failed load holds no picture";
  ReleaseDC(nullptr, screen);
}

TEST(PictureLoader, RefusesWhatIsNoLocalPictureFile) {
  TestFolder folder("report-pictures");
  ASSERT_TRUE(WriteWholeFile(folder.File("note.txt"), "not a picture at all"));
  ASSERT_TRUE(WriteWholeFile(folder.File("empty.bmp"), ""));
  const std::string refused[] = {
      folder.File("note.txt"),
      folder.File("empty.bmp"),
      folder.path(),                  // a folder
      "\\\\server\\share\\face.bmp",  // the network
      "//server/share/face.bmp",
      "\\\\.\\pipe\\orvane-picture",  // devices
      "\\\\?\\" + folder.File("face.bmp"),
      "CON",
      "NUL",
      "",
  };
  ASSERT_TRUE(WriteWholeFile(folder.File("face.bmp"), TwoColourBitmap(8, 8)));
  CPictureLoader loader;
  for (const std::string& path : refused) EXPECT_EQ(loader.Load(path.c_str()), 0) << path;
  EXPECT_EQ(loader.Load(folder.File("face.bmp").c_str()), 1);
}

TEST(PictureLoader, FilesOverTheCapAreNotRead) {
  TestFolder folder("report-pictures");
  std::string path = folder.File("big.bmp");
  std::string bytes = TwoColourBitmap(64, 64);
  ASSERT_TRUE(WriteWholeFile(path, bytes));
  PictureFile picture;
  EXPECT_EQ(picture.LoadLocalPictureFile(path.c_str(), static_cast<std::uint32_t>(bytes.size())),
            1);
  // The limit is inclusive: a file of exactly that many bytes loads, one byte more is refused.
  EXPECT_EQ(
      picture.LoadLocalPictureFile(path.c_str(), static_cast<std::uint32_t>(bytes.size() - 1)), 0);
  EXPECT_TRUE(picture.HasPicture()) << "a refused file keeps the picture held so far";
}

}  // namespace
