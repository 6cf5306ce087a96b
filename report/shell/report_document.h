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
  // Renders report index (from 0) into new pages and tells the views; no pages when there is
  // no such report. Pages at the end that hold nothing are dropped.
  void SelectReport(int index, int paperIndex);
  // The pages of the last selection, or null.
  CDocPage* GetDocPage() const { return DocPages.empty() ? nullptr : DocPages.front().get(); }

  // Called with the hint after every selection.
  std::function<void(int hint)> UpdateAllViews;

  std::vector<std::unique_ptr<CReport>> Reports;
  std::vector<std::string> ListNames;
  std::vector<int> ListIcons;
  std::vector<std::unique_ptr<CDocPage>> DocPages;

 private:
  const DataFileList& dataFiles_;
  PageCanvas* printerDC_;
  const LayoutRegistry& layouts_;
  bool emptyTemplatesMode_;
};
