// What the report program's view shows: the reports offered for the loaded data (in the
// thumbnail bar's order) and the pages of the one selected. The document renders; the view and
// printing only read. MakeReportSource is the one place that chooses how reports are rendered.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "report/shell/data_file.h"
#include "report/shell/page_model.h"
#include "report/shell/report_definition.h"
#include "report/shell/report_frame.h"

class ReportSource {
 public:
  virtual ~ReportSource() = default;
  virtual int ReportCount() const = 0;
  virtual const CReport* Report(int index) const = 0;
  // Renders report index from its first page; false (and nothing rendered) when there is no
  // such report.
  virtual bool SelectReport(int index) = 0;
  // Whether a rendered report exists, its pages, and the size (page units) of its first paper
  // format.
  virtual bool HasRendered() const = 0;
  virtual int PageCount() const = 0;
  virtual CPage* Page(int index) = 0;
  virtual int PaperWidth() const = 0;
  virtual int PaperHeight() const = 0;
};

// The built-in reports for the data files (emptyMode: no file with records), rendered with the
// measuring context. The files outlive the source.
std::unique_ptr<ReportSource> MakeReportSource(const DataFileList& files, bool emptyMode,
                                               HDC measuring);
