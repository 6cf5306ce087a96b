// One page of each layout family drawn through the GDI canvas, against the picture looked at
// when the layout was made (a small picture, one pixel for two millimetres, compared with a
// tolerance for fonts), and saved at a readable size when ORVANE_SHOT_DIR names a folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/layouts/tests/layout_test_support.h"
#include "report/shell/ui/gdi_canvas.h"
#include "report/shell/ui/page_bitmap.h"

namespace layout_test {
namespace {

constexpr PageRect kA4 = {0, 0, 2100, 2970};

std::string Reference(const std::string& name) {
  return std::string(ORVANE_LAYOUT_TEST_DATA "/") + name + ".bmp";
}

std::string Portrait(int n) {
  return std::string(ORVANE_SAMPLE_PICTURES "\\vork") + std::to_string(n) + ".bmp";
}

// The share of pixels differing from the reference file by more than the tolerance in any
// channel; 1 when the file is missing or of another size.
double DifferingShare(const PageBitmap& bitmap, const std::string& path, int tolerance) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return 1;
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
  bool headers =
      std::fread(&file, sizeof file, 1, in) == 1 && std::fread(&info, sizeof info, 1, in) == 1;
  if (!headers || info.biWidth != bitmap.Width() || info.biHeight != bitmap.Height() ||
      info.biBitCount != 24) {
    std::fclose(in);
    return 1;
  }
  std::size_t rowBytes = (static_cast<std::size_t>(info.biWidth) * 3 + 3) / 4 * 4;
  std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(info.biHeight));
  std::fseek(in, static_cast<long>(file.bfOffBits), SEEK_SET);
  bool read = std::fread(rows.data(), rows.size(), 1, in) == 1;
  std::fclose(in);
  if (!read) return 1;
  int differing = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const unsigned char* row = &rows[static_cast<std::size_t>(bitmap.Height() - 1 - y) * rowBytes];
    for (int x = 0; x < bitmap.Width(); ++x) {
      COLORREF drawn = bitmap.At(x, y);
      int db = std::abs(row[x * 3] - GetBValue(drawn));
      int dg = std::abs(row[x * 3 + 1] - GetGValue(drawn));
      int dr = std::abs(row[x * 3 + 2] - GetRValue(drawn));
      if (std::max({db, dg, dr}) > tolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / (bitmap.Width() * bitmap.Height());
}

struct Family {
  const char* name;
  const char* mode;
  std::unique_ptr<CDataFile> (*data)();
};

std::unique_ptr<CDataFile> Appointments() {
  auto data = DailyRecords("Calendar", kKindCalendar, 50, NineOClock(2003, 12, 1));
  for (int i = 0; i < 50; ++i)
    data->Records[static_cast<std::size_t>(i)]->Text =
        i % 3 ? "Lunch with Tom & Liz at the Harbour" : "Catalogue proofs to Brightline Paper";
  return data;
}
std::unique_ptr<CDataFile> Projects() {
  return DailyRecords("Planner", kKindPlanner, 70, NineOClock(2003, 12, 10));
}
std::unique_ptr<CDataFile> Anniversaries() {
  return DailyRecords("Anniversary", kKindAnniversary, 40, NineOClock(2004, 3, 15));
}
std::unique_ptr<CDataFile> ToDos() {
  return DailyRecords("ToDo", kKindToDo, 60, NineOClock(2004, 3, 15));
}
std::unique_ptr<CDataFile> Friends() {
  std::vector<Contact> contacts;
  const char* names[] = {"Bennett, Claire",        "Cole, Sarah",    "Dunn, Peter and Anna",
                         "Henderson, Jim and Liz", "Hughes, Rachel", "Marsh, Ben"};
  const int portraits[] = {4, 1, 3, 5, 0, 0};
  for (int i = 0; i < 6; ++i) {
    Contact c{{{1, names[i]},
               {2, std::to_string(10 + i) + " Orchard Lane"},
               {3, "Bristol"},
               {6, "BS1 4DJ"},
               {8, "01632 960 23" + std::to_string(i)},
               {7, "friend" + std::to_string(i) + "@mailbox.example"},
               {13, i == 1 ? "Cole & Dean Solicitors" : ""},
               {14, "1 High Street"},
               {15, "Bath"},
               {20, "01632 960 255"}}};
    if (portraits[i]) c.values.push_back({30, Portrait(portraits[i])});
    contacts.push_back(c);
  }
  return AddressBook(contacts);
}

const Family kFamilies[] = {
    {"list_calendar12", "12", Appointments},
    {"year_list_planner1", "1", Projects},
    {"mini_months_anniversary1", "1", Anniversaries},
    {"mini_months_todo1", "1", ToDos},
    {"cards_address1", "1", Friends},
    {"labels_address4", "4", Friends},
    {"list_address5", "5", Friends},
};

TEST(LayoutPictures, EachFamilysFirstPageLooksAsItDidWhenLookedAt) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    auto data = family.data();
    CDocPage pages;
    Rendering(*data, family.mode).Render(pages, nullptr);
    ASSERT_GE(pages.GetPageCount(), 1);
    CPage& page = *pages.Pages[0];

    if (const char* folder = std::getenv("ORVANE_SHOT_DIR"); folder && *folder) {
      PageBitmap large(842, 1190, RGB(128, 128, 128));
      large.DrawPage(page, kA4, {1, 1, 841, 1189}, false);
      large.SaveAs((std::string(folder) + "/report_" + family.name + ".bmp").c_str());
    }
    PageBitmap small(107, 151, RGB(128, 128, 128));
    small.DrawPage(page, kA4, {1, 1, 106, 150}, false);
    std::string reference = Reference(family.name);
    if (std::getenv("ORVANE_UPDATE_REFERENCE")) {
      ASSERT_TRUE(small.SaveAs(reference.c_str()));
    }
    EXPECT_LT(DifferingShare(small, reference, 48), 0.02);
  }
}

// The cards draw the contacts' portraits; one whose file is gone leaves its place white.
TEST(LayoutPictures, CardsDrawThePortraitsTheyName) {
  auto data = Friends();
  std::vector<std::string> values;
  for (int i = 0; i < data->Records[0]->ValueCount(); ++i)
    values.push_back(data->Records[0]->GetValue(i));
  values[30] = "C:\\nowhere\\vork9.bmp";
  data->Records[0]->SetValues(values);
  CDocPage pages;
  Rendering(*data, "1").Render(pages, nullptr);
  ASSERT_EQ(pages.GetPageCount(), 2);
  PageBitmap bitmap(420, 594, RGB(128, 128, 128));
  bitmap.DrawPage(*pages.Pages[0], kA4, {0, 0, 420, 594}, true);
  // Count the pixels that are neither the panel's colour, white, black nor grey in each
  // card's picture area (0.7 to 0.98 of the left panel).
  auto inkInCard = [&](int card) {
    int top = 480 + card * 467;  // the cards of the built-in frame, 444 units high with gaps
    int count = 0;
    for (int y = (top + 50) / 5; y < (top + 390) / 5; ++y)
      for (int x = 960 / 5; x < 1300 / 5; ++x) {
        COLORREF c = bitmap.At(x, y);
        if (c != RGB(243, 239, 215) && c != RGB(255, 255, 255) && c != RGB(0, 0, 0)) ++count;
      }
    return count;
  };
  EXPECT_EQ(inkInCard(0), 0) << "the missing portrait draws nothing";
  EXPECT_GT(inkInCard(1), 200) << "Sarah Cole's portrait";
  EXPECT_GT(inkInCard(2), 200);
  EXPECT_EQ(inkInCard(4), 0) << "no portrait named";
}

}  // namespace
}  // namespace layout_test
