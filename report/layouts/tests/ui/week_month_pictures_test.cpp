// One page of each week and month family of "Example" drawn through the GDI canvas: the
// coloured areas lie where the layout puts them. The pictures are saved in ORVANE_SHOT_DIR
// (when it names a folder) for looking at.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "report/layouts/tests/layout_fixture.h"
#include "report/shell/ui/page_bitmap.h"

namespace {

// 0.4 pixels per page unit.
constexpr double kScale = 0.4;

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

TEST(WeekAndMonthPictures, OnePageOfEachFamilyShowsItsAreasInTheirColours) {
  DataFileList files = ReadAllFixtures();
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  struct Spot {
    int x, y;  // page units
    COLORREF color;
  };
  const struct {
    const char* report;
    int page;
    bool landscape;
    std::vector<Spot> spots;
  } cases[] = {
      // Monday's panel: header and the empty body below its three appointments.
      {"Calendar 7", 0, true, {{1380, 360, RGB(150, 174, 210)}, {688, 1135, RGB(245, 241, 245)}}},
      // 1 and 2 April, and the empty cell before them.
      {"Calendar 10",
       0,
       true,
       {{1100, 700, RGB(226, 240, 226)},
        {1500, 700, RGB(247, 246, 239)},
        {300, 700, RGB(230, 218, 221)}}},
      // The title band and Saturday's half band.
      {"Calendar 6", 0, false, {{1950, 460, RGB(128, 128, 128)}, {600, 2700, RGB(241, 241, 241)}}},
      // The to-do pane's spine.
      {"Calendar 5", 1, true, {{2310, 1000, RGB(80, 80, 80)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    int index = -1;
    for (std::size_t i = 0; i < doc->Reports.size(); ++i)
      if (doc->Reports[i]->Name == c.report) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    doc->SelectReport(index, 0);
    ASSERT_GT(doc->GetDocPage()->GetPageCount(), c.page);
    PageRect page = c.landscape ? PageRect{0, 0, 2970, 2100} : PageRect{0, 0, 2100, 2970};
    int width = static_cast<int>(page.right * kScale);
    int height = static_cast<int>(page.bottom * kScale);
    PageBitmap bitmap(width, height, RGB(128, 128, 128));
    bitmap.DrawPage(*doc->GetDocPage()->Pages[static_cast<std::size_t>(c.page)], page,
                    RECT{0, 0, width, height}, false);
    const char* folder = std::getenv("ORVANE_SHOT_DIR");
    if (folder && *folder) {
      std::string name = std::string(folder) + "/report_" + c.report + ".bmp";
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      bitmap.SaveAs(name.c_str());
    }
    for (const Spot& spot : c.spots) {
      COLORREF seen =
          bitmap.At(static_cast<int>(spot.x * kScale), static_cast<int>(spot.y * kScale));
      EXPECT_TRUE(Near(seen, spot.color))
          << spot.x << "," << spot.y << " shows " << std::hex << seen << " not " << spot.color;
    }
  }
}

}  // namespace
