// Report definitions: the built-in ones parse and filter by the loaded kinds in list order;
// the grammar's corners (paper blocks, comments, keys and their values) and its error texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "report/shell/report_definition.h"

namespace {

// Skips the four-character prefix of the resource name and lowers the rest to get the file name.
// The cast to unsigned char is needed because tolower is undefined for negative values, and binary
// mode keeps the line ends as stored.
std::string BuiltinText(const char* resource) {
  std::string file = std::string(resource + 4);
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::ifstream in(std::string(ORVANE_REPORT_DEFINITIONS) + "/" + file + ".tp", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Parses each definition from its own stream into one shared vector. The parser appends, so the
// result follows the order of kBuiltinReportNames.
std::vector<std::unique_ptr<CReport>> LoadBuiltins(const std::vector<std::string>& data,
                                                   bool emptyMode) {
  std::vector<std::unique_ptr<CReport>> reports;
  for (const char* resource : kBuiltinReportNames) {
    std::string text = BuiltinText(resource);
    EXPECT_FALSE(text.empty()) << resource;
    DefinitionStream in(text.data(), text.size());
    std::string error;
    EXPECT_EQ(ParseReportList(in, data, emptyMode, &reports, &error), 0) << resource << error;
  }
  return reports;
}

// Offers Calendar as the one loaded kind, which is the frame kind of kSmall; a definition for
// another kind would be filtered out.
int Parse(const std::string& text, std::vector<std::unique_ptr<CReport>>* reports,
          std::string* error) {
  DefinitionStream in(text.data(), text.size());
  return ParseReportList(in, {"Calendar"}, false, reports, error);
}

// The smallest definition the cases below vary. The line of eight zeros ends the paper block,
// "end:" closes the frame and "end." the report.
const char kSmall[] =
    "name: Small\r\nicon: 3\r\nShowIfEmpty: 1\r\npapersize: 210 297 5 5 10 10 A4\r\n"
    "0 0 0 0 0 0 0 0\r\nframe: Calendar\r\npos: 0 0\r\nwh: 1000 1000\r\nmode: 1\r\nend:\r\n"
    "end.\r\nend\r\n";

// Changes the first match only. The searched text has to occur, since replace throws when find
// returns npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

}  // namespace

TEST(ReportDefinition, BuiltinsFilterByKindInListOrder) {
  auto all = LoadBuiltins({"Calendar", "ToDo", "Anniversary", "Planner", "Address Book"}, false);
  ASSERT_EQ(all.size(), 31u);
  for (const auto& report : all) {
    ASSERT_EQ(report->Frames.size(), 1u) << report->Name;
    const CFrameDefinition& frame = *report->Frames[0];
    int mode = 0;
    EXPECT_TRUE(frame.GetIntParam("mode", &mode)) << report->Name;
    // Each built-in report carries its mode number in its name, which ties the name to the frame
    // it was parsed with.
    EXPECT_NE(report->Name.find(std::to_string(mode)), std::string::npos) << report->Name;
    EXPECT_EQ(frame.Width, 1000);
    EXPECT_EQ(frame.Height, 1000);
    const PaperFormat& a4 = report->PaperFormats[0];
    EXPECT_EQ(a4.left, 50);
    EXPECT_EQ(a4.top, 100);
    // The printable area is checked against the paper's own width and height, so the same margins
    // of 50 and 100 hold for upright and sideways formats.
    EXPECT_EQ(a4.printRight, a4.width - 50);
    EXPECT_EQ(a4.printBottom, a4.height - 100);
    EXPECT_EQ(report->FormatName, "A4");
    EXPECT_EQ(report->TimeSpan, 2);
  }
  EXPECT_EQ(all[0]->Name, "Calendar 2");
  EXPECT_EQ(all[0]->Icon, 4);
  EXPECT_EQ(all[4]->PaperFormats[0].width, 2970);
  EXPECT_EQ(all[4]->PaperCount, 4);
  EXPECT_EQ(all[30]->Name, "Anniversary 5");
  std::string stil;
  // Read as text, because this value is a letter and not a number.
  EXPECT_TRUE(all[18]->Frames[0]->GetParam("stil", &stil));
  EXPECT_EQ(stil, "a");

  auto calendarAndToDo = LoadBuiltins({"Calendar", "ToDo"}, false);
  ASSERT_EQ(calendarAndToDo.size(), 18u);
  const char* const expected[] = {
      "Calendar 2", "Calendar 3", "Calendar 1",  "Calendar 4",  "Calendar 5",  "Calendar 6",
      "Calendar 7", "Calendar 8", "Calendar 10", "Calendar 11", "Calendar 12", "todo 1",
      "todo 2",     "todo 4",     "ToDo 3",      "todo 5",      "todo 6",      "todo 7"};
  for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(calendarAndToDo[i]->Name, expected[i]);
  // With no data at all (a void file of every kind) the reports that offer themselves empty.
  EXPECT_EQ(
      LoadBuiltins({"Calendar", "ToDo", "Anniversary", "Planner", "Address Book"}, true).size(),
      25u);
  // The kind compares case.
  EXPECT_EQ(LoadBuiltins({"calendar"}, false).size(), 0u);
}

TEST(ReportDefinition, GrammarCorners) {
  std::vector<std::unique_ptr<CReport>> reports;
  std::string error;
  ASSERT_EQ(Parse(kSmall, &reports, &error), 0) << error;
  ASSERT_EQ(reports.size(), 1u);
  // Fifty formats and the zero line are accepted; a 51st is refused.
  std::string formats;
  // Adds 49 formats to the one on the papersize line, which makes fifty.
  for (int i = 1; i < 50; ++i) formats += "100 100 1 1 1 1 f" + std::to_string(i) + "\r\n";
  // Parsing appends, so without this reports[0] would still be the report from the first parse.
  reports.clear();
  ASSERT_EQ(
      Parse(Replaced(kSmall, "0 0 0 0 0 0 0 0", formats + "0 0 0 0 0 0 0 0"), &reports, &error), 0)
      << error;
  EXPECT_EQ(reports[0]->PaperCount, 50);
  EXPECT_EQ(reports[0]->PaperFormats[49].name, "f49");
  // Sizes are stored tenfold: (100 - 1) x 10 = 990.
  EXPECT_EQ(reports[0]->PaperFormats[49].printRight, 990);
  EXPECT_EQ(Parse(Replaced(kSmall, "0 0 0 0 0 0 0 0",
                           formats + "100 100 1 1 1 1 more\r\n0 0 0 0 0 0 0 0"),
                  &reports, &error),
            1);
  // The error names the line that opened the block, although the surplus format stands far below
  // it.
  EXPECT_EQ(error, "Error too many paper formats\r\nLine 4 >\"papersize: 210 297 5 5 10 10 A4\"");
  // A comment inside a paper block is no format line.
  EXPECT_EQ(
      Parse(Replaced(kSmall, "0 0 0 0 0 0 0 0", "// a4\r\n0 0 0 0 0 0 0 0"), &reports, &error), 1);
  EXPECT_EQ(error, "Error bad paper format!\r\nLine 4 >\"papersize: 210 297 5 5 10 10 A4\"");
  // Values keep trailing blanks; a blank before a key's colon stays in the key.
  const struct {
    const char* line;
    const char* key;
    bool found;
    const char* value;
  } keys[] = {{"mode: 1 ", "mode", true, "1 "},
              {"mode : 1", "mode", false, ""},
              {"mode : 1", "mode ", true, "1"},
              {"mode:01", "mode", true, "01"}};
  for (const auto& k : keys) {
    reports.clear();
    ASSERT_EQ(Parse(Replaced(kSmall, "mode: 1", k.line), &reports, &error), 0) << error;
    // Declared inside the loop, so a key that is not found is compared with an empty string and
    // not with the value of the case before.
    std::string value;
    EXPECT_EQ(reports[0]->Frames[0]->GetParam(k.key, &value), k.found) << k.line;
    EXPECT_EQ(value, k.value) << k.line;
  }
  int number = 0;
  // Uses the report left by the last case, "mode:01", so its text "01" reads as the number 1. A
  // case added at the end of the table changes what is tested here.
  EXPECT_TRUE(reports[0]->Frames[0]->GetIntParam("mode", &number));
  EXPECT_EQ(number, 1);
  // Errors name the reason, the shared line count (comments included) and the line.
  const struct {
    // Held as a string, since Replaced returns a temporary that a pointer would not keep alive.
    std::string text;
    const char* error;
  } broken[] = {
      {Replaced(kSmall, "icon: 3", "// note\r\nicons 3"), "Error Bad line\r\nLine 3 >\"icons 3\""},
      {Replaced(kSmall, "mode: 1", "mode"), "Error Bad line\r\nLine 8 >\"mode\""},
      {"name: x\r\nframe: Calendar\r\npos: 0 0\r\n", "Error No \"end:\"\r\nLine 3 >\"pos: 0 0\""},
      {"name: x\r\nicon: 1\r\n", "Error No \"end.\"\r\nLine 2 >\"icon: 1\""},
      {"nam: x\r\n", "Error Bad line\r\nLine 1 >\"nam: x\""},
  };
  for (const auto& b : broken) {
    reports.clear();
    EXPECT_EQ(Parse(b.text, &reports, &error), 1) << b.text;
    EXPECT_EQ(error, b.error);
  }
}
