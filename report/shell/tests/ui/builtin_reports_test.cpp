// The built-in definitions come from the program's "TP" resources in list-bar order; a broken
// definition shows its error in one box and loading goes on; a missing one says nothing.
#include "report/shell/ui/builtin_reports.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

TEST(BuiltinReports, LoadInListOrderAndOneBoxPerBrokenDefinition) {
  DataFileList files;
  // The files carry a name and no record, so what loads below cannot depend on their contents.
  for (const char* name : {"Calendar", "ToDo", "Anniversary", "Planner", "Address Book"}) {
    files.push_back(std::make_unique<CDataFile>());
    files.back()->Name = name;
  }
  LayoutRegistry layouts;
  CDocS doc(files, nullptr, layouts, false);
  {
    // The callback would press OK on an unexpected box, so a definition that fails to parse ends
    // in a failed handled() check instead of a test that waits for input.
    ModalDialogDriver driver([](HWND box) { PressDialogButton(box, IDOK); });
    LoadBuiltinReports(doc, nullptr, nullptr);
    EXPECT_FALSE(driver.handled()) << "every built-in definition parses";
  }
  // Both counts are asserted, not just expected, because the lines below read index 30 and need
  // all 31 entries.
  ASSERT_EQ(doc.Reports.size(), 31u);
  ASSERT_EQ(doc.ListNames.size(), 31u);
  EXPECT_EQ(doc.ListNames[0], "Calendar 2");
  EXPECT_EQ(doc.ListIcons[0], 4);
  EXPECT_EQ(doc.ListNames[21], "Address Book 5");
  EXPECT_EQ(doc.ListIcons[21], 30);
  EXPECT_EQ(doc.ListNames[30], "Anniversary 5");

  // The expected text holds the complaint, the number of the line it was noticed at and that line
  // quoted.
  const struct {
    const char* resource;
    const char* error;
  } broken[] = {{"BROKEN_KEY", "Error Bad line\r\nLine 2 >\"icons 3\""},
                {"BROKEN_FRAME", "Error No \"end:\"\r\nLine 3 >\"pos: 0 0\""}};
  for (const auto& b : broken) {
    std::string text;
    int boxes = 0;
    {
      ModalDialogDriver driver([&](HWND box) {
        ++boxes;
        text = DescribeDialog(box);
        SaveWindowShot(box, std::string("report_definition_error_") + b.resource);
        PressDialogButton(box, IDOK);
      });
      // A broken and a missing resource both return 1; only the box, shown once or not at all,
      // tells them apart.
      EXPECT_EQ(LoadReportResource(doc, nullptr, b.resource, nullptr), 1) << b.resource;
    }
    EXPECT_EQ(boxes, 1) << b.resource;
    EXPECT_NE(text.find(b.error), std::string::npos) << text;
  }
  {
    ModalDialogDriver driver([](HWND box) { PressDialogButton(box, IDOK); });
    EXPECT_EQ(LoadReportResource(doc, nullptr, "NO_SUCH_DEFINITION", nullptr), 1);
    EXPECT_FALSE(driver.handled()) << "a missing resource shows nothing";
  }
  // None of the three failed loads left a half-read report behind.
  EXPECT_EQ(doc.Reports.size(), 31u);
}
