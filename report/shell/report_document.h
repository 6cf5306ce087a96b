// The report program's document as far as it is portable: the reports that the loaded data
// qualifies for (in the order their definitions are parsed), the list-bar entries, and the
// pages of the selected report. The Win32 side loads the built-in definitions into it
// (report/shell/ui/builtin_reports.h) and shows its pages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/shell/layout_registry.h"
#include "report/shell/page_canvas.h"
#include "report/shell/page_stream.h"
#include "report/shell/report_definition.h"
#include "report/shell/report_frame.h"

// The hint the views are told with after a selection.
constexpr int kHintReportSelected = 1;

class CDocS {
 public:
  // The data files, the measuring context and the layouts are the caller's and outlive the
  // document. emptyTemplatesMode: no print data came, a void file of each kind stands in.
  CDocS(const DataFileList& dataFiles, PageCanvas* printerDC, const LayoutRegistry& layouts,
        bool emptyTemplatesMode);
  CDocS(const CDocS&) = delete;
  CDocS& operator=(const CDocS&) = delete;
  virtual ~CDocS() = default;

  // Appends the qualifying reports of a definition text; 0, or 1 with the error text set.
  int ParseReportList(DefinitionStream& in, std::string* error);
  // The list-bar names and thumbnail numbers, one per report.
  void BuildListEntries();
  // Selects report index (from 0), whose pages are then laid out as they are asked for
  // (page_stream.h), and tells the views; no pages when there is no such report. Pages at the
  // end that hold nothing are dropped.
  void SelectReport(int index, int paperIndex);
  // The pages of the last selection as they are asked for, or null.
  PageStream* GetPages() const { return pages_.get(); }
  // Every page of the last selection, laid out and held, or null.
  CDocPage* GetDocPage() const { return pages_ ? &pages_->AllPages() : nullptr; }

  // Called with the hint after every selection.
  std::function<void(int hint)> UpdateAllViews;

  std::vector<std::unique_ptr<CReport>> Reports;
  std::vector<std::string> ListNames;
  std::vector<int> ListIcons;

 private:
  std::unique_ptr<PageStream> pages_;
  const DataFileList& dataFiles_;
  PageCanvas* printerDC_;
  const LayoutRegistry& layouts_;
  bool emptyTemplatesMode_;
};
