// Page 1 of each printed list and address book of the sample's print data, drawn through the
// GDI canvas as the report program shows it (saved when ORVANE_SHOT_DIR names a folder). The
// address book's print data names the portraits in the installed program's folder: they are
// put there for the test, so that the cards show them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "report/layouts/tests/layout_fixture.h"
#include "report/shell/ui/page_bitmap.h"

namespace {

constexpr char kInstalledFolder[] = "C:\\Orvane\\Example";

// The sample portraits where the print data names them, for as long as the test runs.
class InstalledPortraits {
 public:
  InstalledPortraits() {
    CreateDirectoryA("C:\\Orvane", nullptr);
    CreateDirectoryA(kInstalledFolder, nullptr);
    for (int n = 1; n <= 6; ++n) CopyFileA(Source(n).c_str(), Target(n).c_str(), FALSE);
  }
  ~InstalledPortraits() {
    for (int n = 1; n <= 6; ++n) DeleteFileA(Target(n).c_str());
    RemoveDirectoryA(kInstalledFolder);
    RemoveDirectoryA("C:\\Orvane");
  }

 private:
  static std::string Source(int n) {
    return std::string(ORVANE_SAMPLE_PICTURES "\\vork") + std::to_string(n) + ".bmp";
  }
  static std::string Target(int n) {
    return std::string(kInstalledFolder) + "\\vork" + std::to_string(n) + ".bmp";
  }
};

// Pixels of the left half of the page's cards that are none of the card's own colours: the
// portraits' ink.
int PortraitInk(const PageBitmap& bitmap) {
  int ink = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = bitmap.Width() / 2; x < bitmap.Width() * 2 / 3; ++x) {
      COLORREF c = bitmap.At(x, y);
      bool plain = c == RGB(255, 255, 255) || c == RGB(0, 0, 0) || c == RGB(243, 239, 215) ||
                   c == RGB(230, 218, 221) || c == RGB(223, 229, 239) || c == RGB(201, 211, 227);
      if (!plain) ++ink;
    }
  return ink;
}

TEST(ExamplePages, TheFirstPageOfEachListAndAddressBookShowsTheSample) {
  InstalledPortraits portraits;
  DataFileList files = ReadAllFixtures();
  auto doc = BuiltinDocument(files, nullptr);
  int shown = 0;
  for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
    const std::string name = doc->Reports[i]->Name;
    bool cards = name == "Address Book 1" || name == "Address Book 2" || name == "Address Book 3";
    bool mine = cards || name.rfind("Address Book", 0) == 0 || name == "Anniversary 5" ||
                name == "Calendar 12" || name == "todo 7" || name == "Anniversary 4" ||
                name == "Planner 1" || name == "todo 6" || name == "Anniversary 1" ||
                name == "todo 2" || name == "todo 1";
    if (!mine) continue;
    SCOPED_TRACE(name);
    doc->SelectReport(static_cast<int>(i), 0);
    ASSERT_NE(doc->GetDocPage(), nullptr);
    ASSERT_GE(doc->GetDocPage()->GetPageCount(), 1);
    PageBitmap bitmap(842, 1190, RGB(128, 128, 128));
    bitmap.DrawPage(*doc->GetDocPage()->Pages[0], {0, 0, 2100, 2970}, {1, 1, 841, 1189}, false);
    if (const char* folder = std::getenv("ORVANE_SHOT_DIR"); folder && *folder) {
      std::string file = name;
      for (char& c : file) c = c == ' ' ? '_' : c;
      bitmap.SaveAs((std::string(folder) + "/example_" + file + ".bmp").c_str());
    }
    if (cards) {
      EXPECT_GT(PortraitInk(bitmap), 5000) << "the Friends' portraits are drawn";
    }
    ++shown;
  }
  EXPECT_EQ(shown, 15);
}

}  // namespace
