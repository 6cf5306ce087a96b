// The report program's document: made from the application's data files, it holds the offered
// reports and the rendered pages of the selected one (report_source.h).
#pragma once

#include <memory>

#include "report/shell/ui/report_source.h"
#include "standins/framework/framework.h"

class CReportDocument : public CDocument {
 public:
  // The reports of the application's data files.
  CReportDocument();
  // A document over a source of the caller's (tests).
  explicit CReportDocument(std::unique_ptr<ReportSource> source) : source_(std::move(source)) {}

  ReportSource& source() { return *source_; }
  // Renders report n (from 0) and tells the view.
  void SelectReport(int index);

 private:
  std::unique_ptr<ReportSource> source_;
};
