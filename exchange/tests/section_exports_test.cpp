// The anniversaries' and planner projects' export files and print data: the range they take, the
// columns chosen, and what print data writes in place of a planner key.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "exchange/anniversary_export.h"
#include "exchange/planner_export.h"
#include "exchange/tests/exchange_fixture.h"
#include "sections/tests/planner_project.h"
#include "store/engine/fixed_text.h"
#include "store/sections/planner_store.h"

namespace {

class SectionExportsTest : public ExchangeTest {
 protected:
  void AddAnniversaryOf(int day, int month, const char* text) {
    // The record takes the month before the day, the reverse of this helper's parameters. The
    // length passed with the text counts its ending zero.
    AnniversaryRecord record{0, month, day, 1001};
    ASSERT_EQ(InsertAnniversary(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1),
              1);
  }
  // The record is taken by value because the insert call needs a pointer to one it may change.
  void AddProject(PlannerProjectRecord record, const char* text) {
    ASSERT_EQ(InsertPlannerProject(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1,
                                   nullptr),
              1);
  }
};

TEST_F(SectionExportsTest, AnniversaryExportStopsAYearAfterItsStart) {
  AddAnniversaryOf(15, 12, "December");
  AddAnniversaryOf(10, 1, "January");
  AddAnniversaryOf(29, 2, "Leap day");
  ExchangeOptions options;
  options.section = kSectionAnniversary;
  // The range runs from November 2004 to March 2007 but is cut after a year, so December 2004 and
  // January 2005 each appear once and not again for later years.
  options.fromDay = 1, options.fromMonth = 11, options.fromYear = 2004;
  options.toDay = 31, options.toMonth = 3, options.toYear = 2007;
  options.qualifier = kNoQualifier;
  // The names pick the columns but not their order: Description is asked for first, yet the file
  // begins with Date.
  std::strcpy(options.names[0], "Description");
  std::strcpy(options.names[1], "Date");
  std::string path = folder_.File("anniversaries.csv");
  CopyFixedText(options.file, path.c_str());
  EXPECT_EQ(ExportAnniversaryFile(options), 2);
  EXPECT_EQ(ReadWholeFile(path), "Date,Description\r\n1/10/2005,January\r\n12/15/2004,December\r\n")
      << "no 29 February in 2005";
}

TEST_F(SectionExportsTest, PlannerExportWidensToWholeYearsAndPrintsColours) {
  // The hooks supply fixed names and colours for planner keys, so the expected text needs no
  // stored key settings.
  ScopedHooks<PlannerKeyHooks> keys{PlannerKeyHooks{
      [](int key) { return std::string(key == 2 ? "Trade fairs" : "Other"); },
      [](int) { return std::uint32_t{65280}; }, [](int) { return std::uint32_t{255}; }}};
  AddProject(Project(1, 10, 2004, 3, 10, 2004, 2, 0, 2), "Book fair");
  // Starts on 1 January 2006, one day after the widened range ends, so it must be left out.
  AddProject(Project(1, 1, 2006, 2, 1, 2006, 1), "Later");
  ExchangeOptions options;
  options.section = kSectionPlanner;
  options.qualifier = kNoQualifier;
  options.fromDay = 15, options.fromMonth = 3, options.fromYear = 2004;
  options.toDay = 2, options.toMonth = 2, options.toYear = 2005;
  const char* names[] = {"Start Date", "Planner Color", "Row", "Description"};
  for (int i = 0; i < 4; ++i) std::strcpy(options.names[i], names[i]);
  std::string path = folder_.File("planner.csv");
  CopyFixedText(options.file, path.c_str());
  EXPECT_EQ(ExportPlannerFile(&options), 1);
  // Day times 100 plus month checks both at once: 101 is 1 January and 3112 is 31 December. The
  // export changes the caller's options, which is why it takes a pointer.
  EXPECT_EQ(options.fromDay * 100 + options.fromMonth, 101);
  EXPECT_EQ(options.toDay * 100 + options.toMonth, 3112);
  EXPECT_EQ(ReadWholeFile(path),
            "Start Date,Planner Color,Row,Description\r\n10/1/2004,2,2,Book fair\r\n");
  // Print data separates its fields with zero bytes. The call reuses the widened range and
  // overwrites the same file.
  options.delimiter = '\0';
  EXPECT_EQ(WritePlannerPrintFile(&options), 1);
  std::string print = ReadWholeFile(path);
  // The length 10 covers nine characters and the zero after them; without it the string would end
  // before that zero. The colour pair stands where the export file had the key 2.
  EXPECT_NE(print.find(std::string("65280/255\0", 10)), std::string::npos);
}

}  // namespace
