// Coordinates worked out by hand from the fractions of the week and month pages on the built-in
// papers (A4 with margins 5, 5, 10, 10 mm): the frame is (50, 100, 2920, 2000) landscape and
// (50, 100, 2050, 2870) portrait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/layouts/layout_entries.h"
#include "report/layouts/tests/memory_layout_fixture.h"

namespace {

std::string DrawnPage(bool landscape, void (*entry)(CReportFrame&), const char* file, int kind,
                      const CDateTime& start) {
  LayoutFixture fixture(landscape);
  CDataFile& data = fixture.AddFile(file, kind);
  fixture.Add(data, start, "First");
  fixture.Run(entry, data);
  return fixture.PageCount() == 1 ? fixture.Drawing(0) : std::string();
}

TEST(WeekAndMonthGeometry, PanelsBandsAndCellsLieWhereTheirFractionsPutThem) {
  struct Case {
    const char* layout;
    bool landscape;
    void (*entry)(CReportFrame&);
    std::vector<std::string> lines;
  } cases[] = {
      // Content (107, 347, 2863, 1962); days area from 0.2: (658, 347, 2863, 1962); Tuesday is
      // cell (1, 0) = (1393, 347, 2128, 1155) in 15 lines of 53.9: line 1 is (401 .. 455).
      {"Calendar 7",
       true,
       LayoutCalendar7,
       {"text 1400,402,2128,455 0x8824 \"Times New Roman\" 37 400 rgb(0,0,0) \"10:00 A  First\"",
        "fill 658,347,2863,1962 rgb(218,218,218)"}},
      // Work area (90, 155, 2010, 2815); title band (90, 394, 2010, 474); Tuesday's band is row
      // 1 of six in (90, 474, 2010, 2815), 390.2 each: (90, 864, 2010, 1254); its lined part
      // from 0.05, (186, 864, 2010, 1254), in six lines of 65.
      {"Calendar 6",
       false,
       LayoutCalendar6,
       {"fill 90,394,2010,474 rgb(128,128,128)",
        "text 128,394,2010,474 0x0820 \"Times New Roman\" 72 100 rgb(255,255,255) \"Monday "
        "04.07.2003 - Sunday 04.13.2003\"",
        "text 222,864,2010,923 0x8824 \"Times New Roman\" 47 400 rgb(0,0,0) \"10:00 A - 10:00 A  "
        "First\""}},
      // Content (107, 138, 2863, 1962); grid (107, 503, 2863, 2509) in columns of 393 and rows
      // of 250; April 2003 starts on a Tuesday, so the 8th is in row 1, column 2: (893, 753, 1286,
      // 1003), its
      // records below 0.15 in six rows of 35.3.
      {"Calendar 10",
       true,
       LayoutCalendar10,
       {"fill 107,428,500,503 rgb(131,155,191)",
        "text 107,428,500,503 0x0825 \"Times New Roman\" 52 400 rgb(255,255,255) \"Sunday\"",
        "fill 893,753,1286,1003 rgb(247,246,239)",
        "text 901,791,1286,823 0x8824 \"Times New Roman\" 28 400 rgb(0,0,0) \"10:00 A  First\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    std::string drawing =
        DrawnPage(c.landscape, c.entry, "Calendar", kKindCalendar, At(2003, 4, 8, 10, 0));
    for (const std::string& line : c.lines)
      EXPECT_NE(drawing.find(line + "\n"), std::string::npos) << line << "\n" << drawing;
  }
}

}  // namespace
