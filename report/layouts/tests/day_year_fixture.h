// Rendering a built-in report on data made in the test: the report's definition is read from
// the source folder, every frame renders every file through the built-in layouts, trailing
// pages left empty are dropped as the document does, and each page is read back as the
// drawing list of the recording canvas.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "report/layouts/builtin_layouts.h"
#include "report/shell/tests/test_date.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

class ReportRun {
 public:
  CDataFile& AddFile(const std::string& name) {
    files_.push_back(std::make_unique<CDataFile>());
    files_.back()->Name = name;
    return *files_.back();
  }

  static CDataCalendarTpl& Add(CDataFile& file, int kind, const CDateTime& start,
                               const std::string& text) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->Kind = kind;
    record->Start = start;
    record->End = start;
    record->Text = text;
    record->Priority = 1;
    file.Records.push_back(std::move(record));
    return *file.Records.back();
  }
  static CDataCalendarTpl& Appointment(CDataFile& file, const CDateTime& start,
                                       const std::string& text, bool allDay = false) {
    CDataCalendarTpl& record = Add(file, kKindCalendar, start, text);
    record.AllDay = allDay ? 1 : 0;
    return record;
  }

  // Renders the report named by its definition file (for example "tcal01") and returns the
  // number of pages.
  int Render(const std::string& definition) {
    for (auto& file : files_) {
      std::stable_sort(file->Records.begin(), file->Records.end(),
                       [](const auto& a, const auto& b) { return a->IsEarlier(*b); });
    }
    std::ifstream in(std::string(ORVANE_REPORT_DEFINITIONS) + "/" + definition + ".tp",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    DefinitionStream stream(text.data(), text.size());
    std::vector<std::string> names;
    for (auto& file : files_) names.push_back(file->Name);
    reports_.clear();
    std::string error;
    EXPECT_EQ(ParseReportList(stream, names, false, &reports_, &error), 0) << error;
    pages_ = std::make_unique<CDocPage>();
    if (reports_.empty()) return 0;
    CReport& report = *reports_[0];
    for (auto& frame : report.Frames) {
      for (auto& file : files_)
        frame->Render(report, *pages_, *file, &measure_, 0, files_, BuiltinLayouts());
    }
    pages_->DropTrailingEmptyPages();
    return pages_->GetPageCount();
  }

  std::vector<std::string> Lines(int page) const {
    RecordingCanvas canvas(true);
    if (page < pages_->GetPageCount()) pages_->GetPage(page)->Draw(canvas, 0, 0, 0, 0);
    return canvas.Lines();
  }
  // The drawing-list lines of the page that draw this text exactly.
  std::vector<std::string> Texts(int page, const std::string& text) const {
    std::vector<std::string> found;
    std::string tail = "\"" + text + "\"";
    for (const std::string& line : Lines(page)) {
      if (line.rfind("text ", 0) == 0 && line.size() >= tail.size() &&
          line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        found.push_back(line);
    }
    return found;
  }
  // The rectangle of the first text on the page that ends with this text (a record's text
  // after its times), or none.
  std::optional<PageRect> TextEnding(int page, const std::string& text) const {
    std::string tail = text + "\"";
    for (const std::string& line : Lines(page)) {
      if (line.rfind("text ", 0) != 0 || line.size() < tail.size() ||
          line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        continue;
      PageRect r;
      if (std::sscanf(line.c_str(), "text %d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) == 4)
        return r;
    }
    return std::nullopt;
  }
  int CountLinesContaining(int page, const std::string& part) const {
    int n = 0;
    for (const std::string& line : Lines(page)) n += line.find(part) != std::string::npos;
    return n;
  }

  CDocPage& Pages() { return *pages_; }

 private:
  DataFileList files_;
  std::vector<std::unique_ptr<CReport>> reports_;
  std::unique_ptr<CDocPage> pages_ = std::make_unique<CDocPage>();
  RecordingCanvas measure_{true};
};
