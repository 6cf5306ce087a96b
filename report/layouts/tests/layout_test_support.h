// Rendering a layout on a data file built in the test, and reading the pages back as drawing
// lists of the recording canvas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/layouts/builtin_layouts.h"
#include "report/shell/data_file.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

namespace layout_test {

// The day at 09:00.
inline CDateTime NineOClock(int year, int month, int day) {
  CDateTime value;
  value.SetDate(year, month, day);
  value.SetTime(9, 0, 0);
  return value;
}

// n records of the kind, one a day from the first day on, texts "Record 1" upwards.
inline std::unique_ptr<CDataFile> DailyRecords(const char* name, int kind, int n,
                                               CDateTime day = NineOClock(2003, 1, 1)) {
  auto data = std::make_unique<CDataFile>();
  data->Name = name;
  for (int i = 0; i < n; ++i) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kind);
    record->Start = day;
    record->End = day;
    record->End.AddDays(1);
    record->Text = "Record " + std::to_string(i + 1);
    data->Records.push_back(std::move(record));
    day.AddDays(1);
  }
  return data;
}

// The placeholder that stands in for a kind when no data was given.
inline std::unique_ptr<CDataFile> Placeholder(const char* name, int kind) {
  auto data = std::make_unique<CDataFile>();
  data->Name = name;
  auto record = std::make_unique<CDataCalendarTpl>();
  record->InitVoid(kind);
  data->Records.push_back(std::move(record));
  return data;
}

// The thirty standard address fields, then "#vork#".
inline std::vector<std::string> AddressFieldNames() {
  std::vector<std::string> names = {
      "(G) Title",          "(G) Name",       "(H) Street Address",  "(H) City",
      "(H) State/Province", "(H) Country",    "(H) Zip/Postal Code", "(H) E-mail",
      "(H) Phone",          "(H) Fax",        "(H) Mobile",          "(H) Web",
      "(G) Birthday",       "(W) Company",    "(W) Street Address",  "(W) City",
      "(W) State/Province", "(W) Country",    "(W) Zip/Postal Code", "(W) E-mail",
      "(W) Phone",          "(W) Fax",        "(W) Mobile",          "(W) Web",
      "(W) Title",          "(W) Department", "(G) Notes",           "(G) Other 1",
      "(G) Other 2",        "(G) Other 3"};
  names.push_back("#vork#");
  return names;
}

// A contact with the given values by position; the rest empty up to the picture field.
struct Contact {
  std::vector<std::pair<int, std::string>> values;
  bool onlyGiven = false;  // no values after the last one given
};

inline std::unique_ptr<CDataFile> AddressBook(const std::vector<Contact>& contacts,
                                              bool withPictureField = true) {
  auto data = std::make_unique<CDataFile>();
  data->Name = "Address Book";
  data->Names = AddressFieldNames();
  if (!withPictureField) data->Names.pop_back();
  data->NFld = static_cast<int>(data->Names.size());
  for (const Contact& contact : contacts) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kKindAddressBook);
    int size = 0;
    for (const auto& value : contact.values) size = std::max(size, value.first + 1);
    if (!contact.onlyGiven) size = std::max(size, data->NFld);
    std::vector<std::string> values(static_cast<std::size_t>(size));
    for (const auto& value : contact.values)
      values[static_cast<std::size_t>(value.first)] = value.second;
    record->SetValues(values);
    data->Records.push_back(std::move(record));
  }
  return data;
}

// Renders the file in a one-frame report of the built-in A4 portrait form (frame 50, 100, 2050,
// 2870) with the mode; every page's drawing list, trailing empty pages dropped.
class Rendering {
 public:
  Rendering(CDataFile& data, const char* mode) : data_(data), mode_(mode) {}

  // The pages of the render, trailing empty pages dropped; texts measured on measure.
  void Render(CDocPage& pages, PageCanvas* measure) {
    PaperFormat& paper = report_.PaperFormats[0];
    paper.width = 2100;
    paper.height = 2970;
    paper.printLeft = 50;
    paper.printTop = 100;
    paper.printRight = 2050;
    paper.printBottom = 2870;
    report_.PaperCount = 1;
    CReportFrame frame;
    frame.Kind = data_.Name;
    frame.Width = frame.Height = 1000;
    frame.Params["mode"] = mode_;
    DataFileList files;
    frame.Render(report_, pages, data_, measure, 0, files, BuiltinLayouts());
    pages.FrameEnds.clear();  // the frame ends here
    pages.DropTrailingEmptyPages();
  }

  std::vector<std::vector<std::string>> Pages(RecordingCanvas* pictures = nullptr) {
    CDocPage pages;
    RecordingCanvas measure;
    Render(pages, &measure);
    std::vector<std::vector<std::string>> drawn;
    for (auto& page : pages.Pages) {
      RecordingCanvas local(true);
      RecordingCanvas& canvas = pictures ? *pictures : local;
      canvas.Clear();
      page->Draw(canvas, 0, 0, 2100, 2970);
      drawn.push_back(canvas.Lines());
    }
    return drawn;
  }

 private:
  CDataFile& data_;
  std::string mode_;
  CReport report_;
};

// The lines of a drawing list that start with the prefix.
inline std::vector<std::string> Starting(const std::vector<std::string>& lines,
                                         const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  return found;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// The quoted text at the end of a text line.
inline std::string TextOf(const std::string& line) {
  std::size_t end = line.rfind('"');
  std::size_t start = line.rfind('"', end - 1);
  return line.substr(start + 1, end - start - 1);
}

}  // namespace layout_test
