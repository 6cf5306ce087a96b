// The printed lists and address books of the sample's print data, page by page, against the
// drawing lists looked at when they were made (report/layouts/tests/data; written anew with
// ORVANE_UPDATE_REFERENCE set, then read and looked at before they are committed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/layouts/tests/layout_fixture.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LayoutReferences, EveryListAndAddressReportOfTheSampleDrawsItsReference) {
  DataFileList files = ReadAllFixtures();
  for (const char* report :
       {"Anniversary 5", "Calendar 12", "todo 7", "Anniversary 4", "Planner 1", "todo 6",
        "Anniversary 1", "todo 2", "todo 1", "Address Book 1", "Address Book 2", "Address Book 3",
        "Address Book 4", "Address Book 5", "Address Book 6"}) {
    SCOPED_TRACE(report);
    std::vector<std::string> pages = RenderBuiltinReport(report, files);
    EXPECT_FALSE(pages.empty());
    std::string drawn;
    for (std::size_t i = 0; i < pages.size(); ++i)
      drawn += "page " + std::to_string(i + 1) + "\n" + pages[i];
    std::string path = ReferencePath(report);
    if (std::getenv("ORVANE_UPDATE_REFERENCE")) {
      std::ofstream out(path, std::ios::binary);
      out << drawn;
    }
    EXPECT_EQ(drawn, ReadText(path));
  }
}

}  // namespace
