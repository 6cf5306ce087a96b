// The report program's document: the framework's document around CDocS, the portable document
// that holds the reports offered for the loaded data and renders the selected one into its
// pages (report/shell/report_document.h). Texts are measured on the printer's context. The
// view and printing read the pages from here and render nothing themselves.
#pragma once

#include <windows.h>

#include <memory>

#include "report/shell/report_document.h"
#include "report/shell/ui/gdi_canvas.h"
#include "standins/framework/framework.h"

class CReportDocument : public CDocument {
 public:
  // The built-in reports for the application's data files, laid out by the built-in layouts.
  CReportDocument();
  // No report yet, over the caller's data files and layouts, which outlive the document
  // (tests add their reports through Doc()).
  CReportDocument(const DataFileList& files, const LayoutRegistry& layouts, bool emptyMode,
                  HDC measuring);

  CDocS& Doc() { return *doc_; }
  const CDocS& Doc() const { return *doc_; }
  // Renders report n (from 0, paper 0) through the document, which then tells the view.
  void SelectReport(int index);

  // Whether a report is selected (it may hold no page), its page count (all its pages laid out
  // once to know it) and its page n (laid out when needed; null outside the pages).
  bool HasRendered() const { return doc_->GetPages() != nullptr; }
  int PageCount() const;
  CPage* Page(int index) const;
  // The pages counted so far, whether that is all of them, and counting a few pages further
  // (true once all are counted): the view counts a long report while it is shown.
  int KnownPageCount() const;
  bool AllPagesCounted() const;
  bool CountPagesOn(int pages);
  // The size (page units) of the selected report's first paper format; 0 without one.
  int PaperWidth() const;
  int PaperHeight() const;

 private:
  const PaperFormat* FirstPaper() const;

  GdiCanvas measuring_;
  std::unique_ptr<CDocS> doc_;
  int selected_ = -1;
};
