// The week and month reports over the print data of "Example" (7 to 21 April 2003), compared
// with their drawing lists in tests/data/, which were looked through by hand
// against the layout fractions. ORVANE_WRITE_REFERENCES=1 writes them anew instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/layouts/tests/layout_fixture.h"

namespace {

const char* const kReports[] = {"Anniversary 2", "Calendar 7", "ToDo 3",     "Calendar 6",
                                "todo 4",        "Calendar 5", "Calendar 8", "Anniversary 3",
                                "Calendar 10",   "todo 5"};

std::string Joined(const std::vector<std::string>& pages) {
  std::string text;
  for (std::size_t page = 0; page < pages.size(); ++page)
    text += "page " + std::to_string(page + 1) + "\n" + pages[page];
  return text;
}

TEST(WeekAndMonthExample, EachReportDrawsItsReferencePages) {
  DataFileList files = ReadAllFixtures();
  bool write = std::getenv("ORVANE_WRITE_REFERENCES") != nullptr;
  for (const char* report : kReports) {
    SCOPED_TRACE(report);
    std::vector<std::string> pages = RenderBuiltinReport(report, files);
    ASSERT_FALSE(pages.empty());
    std::string drawing = Joined(pages);
    if (write) {
      std::ofstream(ReferencePath(report), std::ios::binary) << drawing;
      continue;
    }
    std::ifstream in(ReferencePath(report), std::ios::binary);
    ASSERT_TRUE(in) << ReferencePath(report);
    std::stringstream reference;
    reference << in.rdbuf();
    EXPECT_EQ(drawing, reference.str());
  }
}

TEST(WeekAndMonthExample, RenderingAMonthGridAgainDrawsTheSameFirstPage) {
  // The mini months leave the grid style with the weekday line; a second rendering must not
  // start from it.
  DataFileList files = ReadAllFixtures();
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  for (const char* name : {"Calendar 10", "todo 5"}) {
    SCOPED_TRACE(name);
    int index = -1;
    for (std::size_t i = 0; i < doc->Reports.size(); ++i)
      if (doc->Reports[i]->Name == name) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    std::string first[2];
    for (std::string& drawing : first) {
      doc->SelectReport(index, 0);
      RecordingCanvas canvas(true);
      doc->GetDocPage()->Pages.front()->Draw(canvas, 0, 0, 0, 0);
      drawing = canvas.Text();
    }
    EXPECT_EQ(first[0], first[1]);
  }
}

}  // namespace
