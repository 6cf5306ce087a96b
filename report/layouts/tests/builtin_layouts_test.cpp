// The built-in reports over the print data of "Example": every fixture reads, every
// definition's frame finds its layout entry, and every report renders.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "report/layouts/builtin_layouts.h"
#include "report/layouts/tests/layout_fixture.h"
#include "report/shell/report_frame.h"

// Takes the built-in reports from print data to pages: BuiltinDocument parses every definition
// over a list of data files, SelectReport picks one report by index, and GetDocPage must then give
// its pages. The first test does this with the fixture files and also looks up each frame's layout
// by data kind and mode; the second does it with files made here, each holding a single void
// record. In both, the file list and the measuring canvas are declared before the document, so
// they outlive it.
TEST(BuiltinLayouts, EveryReportOfExampleFindsItsEntryAndRenders) {
  DataFileList files = ReadAllFixtures();
  const struct {
    const char* name;
    int kind;
    int version;
  } expected[] = {{"Calendar", kKindCalendar, 1},
                  {"ToDo", kKindToDo, 1},
                  {"Anniversary", kKindAnniversary, 1},
                  {"Planner", kKindPlanner, 1},
                  {"Address Book", kKindAddressBook, 3}};
  // Stops the test on a mismatch, because the loop uses the file index for expected[] too and a
  // sixth file would read past its end. The rows follow the order in which ReadAllFixtures loads
  // the files.
  ASSERT_EQ(files.size(), 5u);
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i]->Name, expected[i].name);
    EXPECT_EQ(files[i]->Version, expected[i].version) << expected[i].name;
    ASSERT_GT(files[i]->GetRecordCount(), 0) << expected[i].name;
    EXPECT_EQ(files[i]->GetRecord(0)->Kind, expected[i].kind) << expected[i].name;
  }
  // The contacts name their portraits in the last field.
  const CDataFile& friends = *files[4];
  EXPECT_STREQ(friends.GetFieldName(friends.NFld - 1), "#vork#");
  int portraits = 0;
  for (int i = 0; i < friends.GetRecordCount(); ++i) {
    const CDataCalendarTpl* contact = friends.GetRecord(i);
    // The comparison adds 1 or 0, so one contact with a portrait is enough for the check below.
    portraits +=
        std::string(contact->GetValue(contact->ValueCount() - 1)).find("vork") != std::string::npos;
  }
  EXPECT_GT(portraits, 0);

  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  ASSERT_EQ(doc->Reports.size(), 31u);
  EXPECT_EQ(BuiltinLayouts().Count(), 31);
  for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
    const CReport& report = *doc->Reports[i];
    ASSERT_EQ(report.Frames.size(), 1u) << report.Name;
    std::string mode;
    ASSERT_TRUE(report.Frames[0]->GetParam("mode", &mode)) << report.Name;
    // A layout is keyed by the kind number behind the frame's kind name together with its mode, so
    // a misspelt mode in a definition shows up here under the report's name.
    EXPECT_NE(BuiltinLayouts().Find(DataKindOfName(report.Frames[0]->Kind), mode), nullptr)
        << report.Name;
    doc->SelectReport(static_cast<int>(i), 0);
    ASSERT_NE(doc->GetDocPage(), nullptr) << report.Name;
  }
}

TEST(BuiltinLayouts, EveryReportOfferedWithoutDataRendersItsVoidRecord) {
  // No print data: a file of each kind holding one void record stands in.
  DataFileList files;
  const struct {
    const char* name;
    int kind;
  } kinds[] = {{"Calendar", kKindCalendar},
               {"ToDo", kKindToDo},
               {"Anniversary", kKindAnniversary},
               {"Planner", kKindPlanner},
               {"Address Book", kKindAddressBook}};
  for (const auto& k : kinds) {
    files.push_back(std::make_unique<CDataFile>());
    files.back()->Name = k.name;
    files.back()->Records.push_back(std::make_unique<CDataCalendarTpl>());
    files.back()->Records.back()->InitVoid(k.kind);
  }
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure, true);
  // Six fewer than the 31 reports of the test above, as the document is built with its last
  // argument true.
  ASSERT_EQ(doc->Reports.size(), 25u);
  for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
    doc->SelectReport(static_cast<int>(i), 0);
    ASSERT_NE(doc->GetDocPage(), nullptr) << doc->Reports[i]->Name;
  }
}
