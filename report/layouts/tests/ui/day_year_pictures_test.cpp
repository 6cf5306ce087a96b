// Calendar 1 and Planner 2 drawn through the GDI canvas under Wine: the colours land where the
// drawing lists put them, and the whole page matches the picture looked at when the layout was
// made, within a tolerance for fonts.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/layouts/tests/day_year_fixture.h"
#include "report/layouts/tests/layout_fixture.h"
#include "report/shell/ui/page_bitmap.h"

namespace {

// A quarter of a pixel per page unit.
constexpr double kPictureScale = 0.25;

// Ties a page in page units to a bitmap a quarter its size, so that drawing and reading back share
// one scale. The pixel size is truncated: 2100 by 2970 units give 525 by 742 pixels, the half
// pixel dropped.
struct Picture {
  PageBitmap bitmap;
  PageRect page;
  Picture(int widthUnits, int heightUnits)
      : bitmap(static_cast<int>(widthUnits * kPictureScale),
               static_cast<int>(heightUnits * kPictureScale), RGB(128, 128, 128)),
        page{0, 0, widthUnits, heightUnits} {}
  // Truncates as the constructor does, so (1600, 500) reads pixel (400, 125). The point has to lie
  // inside the page: x = 2100 would give column 525, one past the last.
  COLORREF AtUnits(int x, int y) const {
    return bitmap.At(static_cast<int>(x * kPictureScale), static_cast<int>(y * kPictureScale));
  }
};

// Takes page 0 without checking that there is one, so the tests assert the result of Render before
// they call it. The device rectangle is the whole bitmap, which lets AtUnits find a spot by the
// scale alone.
void Draw(ReportRun& run, Picture* picture) {
  RECT device{0, 0, picture->bitmap.Width(), picture->bitmap.Height()};
  picture->bitmap.DrawPage(*run.Pages().GetPage(0), picture->page, device, false);
}

void SaveShot(const PageBitmap& bitmap, const std::string& name) {
  const char* folder = std::getenv("ORVANE_SHOT_DIR");
  // An unset variable and an empty one both mean that nothing is saved.
  if (folder && *folder) bitmap.SaveAs((std::string(folder) + "/" + name + ".bmp").c_str());
}

// The share of pixels that differ from the reference bitmap file by more than the tolerance in
// a channel; 1 when the file is missing or of another size. ORVANE_UPDATE_REFERENCE writes it.
double DifferingShare(const PageBitmap& bitmap, const char* name, int tolerance) {
  std::string path = std::string(ORVANE_LAYOUT_TEST_DATA "/") + name;
  // The file is written before it is read, so an updating run compares the picture with the copy
  // just saved.
  if (std::getenv("ORVANE_UPDATE_REFERENCE")) bitmap.SaveAs(path.c_str());
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return 1;
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
  bool headers =
      std::fread(&file, sizeof file, 1, in) == 1 && std::fread(&info, sizeof info, 1, in) == 1;
  // A file stored top row first has a negative biHeight and is turned down here too, so the code
  // below can count on bottom-up rows of three bytes a pixel.
  if (!headers || info.biWidth != bitmap.Width() || info.biHeight != bitmap.Height() ||
      info.biBitCount != 24) {
    std::fclose(in);
    return 1;
  }
  // BMP rows are padded to a multiple of four bytes: 525 pixels need 1575 bytes and take 1576.
  std::size_t rowBytes = (static_cast<std::size_t>(info.biWidth) * 3 + 3) / 4 * 4;
  std::vector<unsigned char> rows(rowBytes * info.biHeight);
  std::fseek(in, static_cast<long>(file.bfOffBits), SEEK_SET);
  bool read = std::fread(rows.data(), rows.size(), 1, in) == 1;
  std::fclose(in);
  if (!read) return 1;
  int differing = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    // The last row in the file is the top of the picture: at height 742, y = 0 reads row 741.
    const unsigned char* row = &rows[(bitmap.Height() - 1 - y) * rowBytes];
    for (int x = 0; x < bitmap.Width(); ++x) {
      COLORREF drawn = bitmap.At(x, y);
      int db = std::abs(row[x * 3] - GetBValue(drawn));
      int dg = std::abs(row[x * 3 + 1] - GetGValue(drawn));
      int dr = std::abs(row[x * 3 + 2] - GetRValue(drawn));
      // The worst channel decides and a pixel counts once; a difference of exactly the tolerance
      // still passes.
      if (std::max({db, dg, dr}) > tolerance) ++differing;
    }
  }
  // 525 by 742 pixels are 389550, so a limit of 0.01 lets 3895 of them differ.
  return static_cast<double>(differing) / (bitmap.Width() * bitmap.Height());
}

TEST(DayYearPictures, CalendarOneDayPage) {
  ReportRun run;
  CDataFile& calendar = run.AddFile("Calendar");
  CDataFile& toDo = run.AddFile("ToDo");
  ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 0), "Dentist");
  ReportRun::Appointment(calendar, At(2003, 4, 15, 13, 30), "Lunch with the printers");
  ReportRun::Appointment(calendar, At(2003, 4, 15), "Tax day", true);
  ReportRun::Add(toDo, kKindToDo, At(2003, 4, 15), "Send the forms");
  ASSERT_EQ(run.Render("tcal01"), 1);
  Picture picture(2100, 2970);
  Draw(run, &picture);
  SaveShot(picture.bitmap, "report_calendar1");
  // The single spots must match exactly; only the comparison of the whole page allows a
  // difference.
  EXPECT_EQ(picture.AtUnits(1600, 500), RGB(168, 160, 160)) << "the TIME band";
  EXPECT_EQ(picture.AtUnits(120, 600), RGB(241, 239, 225)) << "the 8 o'clock hour cell";
  EXPECT_EQ(picture.AtUnits(1200, 700), RGB(242, 245, 241)) << "an item area";
  EXPECT_EQ(picture.AtUnits(1900, 1000), RGB(241, 239, 225)) << "the to-do pane";
  EXPECT_EQ(picture.AtUnits(1900, 2700), RGB(230, 218, 221)) << "an even row of ALL DAY";
  EXPECT_LT(DifferingShare(picture.bitmap, "calendar1.bmp", 40), 0.01);
}

TEST(DayYearPictures, PlannerTwoChart) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  auto project = [&](CDateTime start, CDateTime end, const char* text, int percent, int row,
                     ColorRef bar, ColorRef progress) {
    CDataCalendarTpl& p = ReportRun::Add(planner, kKindPlanner, start, text);
    p.End = end;
    p.Percent = percent;
    p.Row = row;
    p.BarColor = bar;
    p.ProgressColor = progress;
  };
  // 60 per cent of the 73 days from 6 January is about 44 days, so 15 January, nine days in, is
  // checked for the progress colour and not the bar's.
  project(At(2003, 1, 6), At(2003, 3, 20), "Catalogue", 60, 0, Rgb(255, 0, 0), Rgb(120, 0, 0));
  project(At(2003, 2, 10), At(2003, 6, 30), "Garden", 30, 1, Rgb(0, 160, 0), Rgb(0, 80, 0));
  project(At(2003, 5, 1), At(2004, 2, 1), "New house", 10, 2, Rgb(0, 0, 255), Rgb(0, 0, 120));
  ASSERT_EQ(run.Render("tplan2"), 1);
  Picture picture(2970, 2100);
  Draw(run, &picture);
  SaveShot(picture.bitmap, "report_planner2");
  // 15 January 2003, a Wednesday in column 16 (1 January was a Wednesday, column 2): the
  // progress bar in the upper band, the weekday cell under it.
  EXPECT_EQ(picture.AtUnits(457 + 66 * 16 + 33, 380 + 20), RGB(120, 0, 0)) << "progress bar";
  // The same column 60 units lower: (1546, 460) is pixel (386, 115), 15 pixels below the spot on
  // the bar.
  EXPECT_EQ(picture.AtUnits(457 + 66 * 16 + 33, 380 + 80), RGB(220, 220, 255)) << "the cell";
  EXPECT_LT(DifferingShare(picture.bitmap, "planner2.bmp", 40), 0.01);
}

// The first page of each over the print data of "Example", as the report program shows it.
TEST(DayYearPictures, ExamplePages) {
  DataFileList files = ReadAllFixtures();
  // The files and the canvas are declared before the document, so they are destroyed after it.
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  struct Case {
    const char* report;
    int width, height;
    const char* reference;
  };
  for (const Case& c : {Case{"Calendar 1", 2100, 2970, "example_calendar1.bmp"},
                        Case{"Planner 2", 2970, 2100, "example_planner2.bmp"}}) {
    SCOPED_TRACE(c.report);
    // Stays -1 when no report has the name, and the assertion after the search then ends the test
    // before SelectReport gets a bad index.
    int index = -1;
    for (std::size_t i = 0; i < doc->Reports.size(); ++i)
      if (doc->Reports[i]->Name == c.report) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    doc->SelectReport(index, 0);
    ASSERT_GT(doc->GetDocPage()->GetPageCount(), 0);
    Picture picture(c.width, c.height);
    RECT device{0, 0, picture.bitmap.Width(), picture.bitmap.Height()};
    picture.bitmap.DrawPage(*doc->GetDocPage()->GetPage(0), picture.page, device, false);
    // The first letter is enough to tell the two cases apart; a further report would need its own
    // file name here.
    SaveShot(picture.bitmap,
             std::string("report_example_") + (c.report[0] == 'C' ? "calendar1" : "planner2"));
    EXPECT_LT(DifferingShare(picture.bitmap, c.reference, 40), 0.01);
  }
}

}  // namespace
