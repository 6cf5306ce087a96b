// A layout context without the report program around it: data files built in memory, the
// frame rectangle of a built-in report's paper, the layout entry called directly, and ways to
// read what its pages hold.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "report/shell/tests/test_date.h"
#include "report/shell/data_file.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

class LayoutFixture {
 public:
  // A4 with margins 5, 5, 10, 10 mm, the whole printable rectangle.
  explicit LayoutFixture(bool landscape) {
    if (landscape) {
      frame.FrameRect = {50, 2920, 100, 2000};
    } else {
      frame.FrameRect = {50, 2050, 100, 2870};
    }
    frame.Pages = &pages;
    frame.DataFiles = &files;
    frame.PrinterDC = &measure;
  }

  CDataFile& AddFile(const char* name, int kind) {
    files.push_back(std::make_unique<CDataFile>());
    files.back()->Name = name;
    kinds.push_back(kind);
    return *files.back();
  }
  // A record of the file's kind; the file stays sorted by start, as the reader leaves it.
  CDataCalendarTpl& Add(CDataFile& file, const CDateTime& start, const std::string& text) {
    auto record = std::make_unique<CDataCalendarTpl>();
    for (std::size_t i = 0; i < files.size(); ++i)
      if (files[i].get() == &file) record->SetKind(kinds[i]);
    record->Start = start;
    record->End = start;
    record->Text = text;
    CDataCalendarTpl& added = *record;
    file.Records.push_back(std::move(record));
    std::stable_sort(file.Records.begin(), file.Records.end(),
                     [](const auto& a, const auto& b) { return a->IsEarlier(*b); });
    return added;
  }
  void Run(void (*entry)(CReportFrame&), CDataFile& data) {
    frame.Data = &data;
    entry(frame);
  }

  int PageCount() const { return pages.GetPageCount(); }
  // The record texts on a page (texts that contain marker), in the order laid out.
  std::vector<const CPageFieldTxt*> Texts(int page, const std::string& marker) const {
    std::vector<const CPageFieldTxt*> found;
    for (const auto& group : pages.Pages[static_cast<std::size_t>(page)]->Groups) {
      for (const auto& field : group->Fields) {
        auto* text = dynamic_cast<const CPageFieldTxt*>(field.get());
        if (text && text->Text.find(marker) != std::string::npos) found.push_back(text);
      }
    }
    return found;
  }
  bool HasText(int page, const std::string& text) const {
    for (const CPageFieldTxt* field : Texts(page, text))
      if (field->Text == text) return true;
    return false;
  }
  // The page's drawing list.
  std::string Drawing(int page) {
    RecordingCanvas canvas(true);
    pages.Pages[static_cast<std::size_t>(page)]->Draw(canvas, 0, 0, 0, 0);
    return canvas.Text();
  }

  DataFileList files;
  std::vector<int> kinds;
  CDocPage pages;
  CReportFrame frame;
  RecordingCanvas measure;
};
