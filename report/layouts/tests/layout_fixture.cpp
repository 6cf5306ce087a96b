// The layout tests' fixtures and rendering helper.
#include "report/layouts/tests/layout_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "report/layouts/builtin_layouts.h"

// Loads the fixture files and turns built-in reports into text for the layout tests: definitions
// are read from the source folder, parsed into one document, and the chosen report's pages are
// drawn on recording canvases. Read and parse errors are raised as non-fatal expectations, so a
// helper still returns its result and the test runs on.
std::unique_ptr<CDataFile> ReadFixture(const std::string& name) {
  auto file = std::make_unique<CDataFile>();
  std::string path = std::string(ORVANE_REPORT_TEST_DATA) + "/" + name;
  EXPECT_EQ(file->Read(path), kDataFileRead) << path << ": " << file->Reason;
  return file;
}

// Tests index this list by position, for example 0 for the calendar and 4 for the contacts, so the
// order must stay.
DataFileList ReadAllFixtures() {
  DataFileList files;
  for (const char* name :
       {"calendar.prw", "todo.prw", "anniversary.prw", "planner.prw", "friends.prw"})
    files.push_back(ReadFixture(name));
  return files;
}

// "Calendar 1" becomes calendar_1.txt.
std::string ReferencePath(const std::string& report) {
  std::string name;
  for (char c : report) name += c == ' ' ? '_' : static_cast<char>(std::tolower(c));
  return std::string(ORVANE_REPORT_LAYOUT_REFERENCES) + "/" + name + ".txt";
}

// IDR_TCAL01, for instance, gives tcal01.tp. A file that can't be opened yields an empty string,
// which BuiltinDocument reports with the resource name.
std::string BuiltinDefinitionText(const char* resource) {
  std::string file = std::string(resource + 4);  // after "IDR_"
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::ifstream in(std::string(ORVANE_REPORT_DEFINITIONS) + "/" + file + ".tp", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::unique_ptr<CDocS> BuiltinDocument(const DataFileList& files, PageCanvas* measure,
                                       bool emptyTemplatesMode) {
  auto doc = std::make_unique<CDocS>(files, measure, BuiltinLayouts(), emptyTemplatesMode);
  for (const char* resource : kBuiltinReportNames) {
    std::string text = BuiltinDefinitionText(resource);
    EXPECT_FALSE(text.empty()) << resource;
    DefinitionStream in(text.data(), text.size());
    std::string error;
    EXPECT_EQ(doc->ParseReportList(in, &error), 0) << resource << ": " << error;
  }
  doc->BuildListEntries();
  return doc;
}

std::vector<std::string> RenderBuiltinReport(const std::string& reportName,
                                             const DataFileList& files) {
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  std::vector<std::string> pages;
  for (std::size_t i = 0; i < doc->Reports.size(); ++i) {
    // Goes on after a match, so reports sharing a name add their pages in document order; an
    // unknown name returns an empty list without failing.
    if (doc->Reports[i]->Name != reportName) continue;
    doc->SelectReport(static_cast<int>(i), 0);
    for (const auto& page : doc->GetDocPage()->Pages) {
      // A new canvas for each page keeps every returned string to that page's drawing alone.
      RecordingCanvas canvas(true);
      page->Draw(canvas, 0, 0, 0, 0);
      pages.push_back(canvas.Text());
    }
  }
  return pages;
}
