/*
 * Passes the questions of the view and of printing on to the CDocS and to the page stream it holds
 * for the selected report. Without a stream the answers are those of a finished, empty report: no
 * pages, counting complete. A caller that counts until all is known therefore stops at once.
 */
#include "report/shell/ui/report_document.h"

#include "report/layouts/builtin_layouts.h"
#include "report/shell/ui/builtin_reports.h"
#include "report/shell/ui/report_app.h"

// The CDocS is given the address of measuring_, so measuring_ must stay declared before doc_: it
// is then built first and destroyed last. Without a context the CDocS gets no canvas.
CReportDocument::CReportDocument(const DataFileList& files, const LayoutRegistry& layouts,
                                 bool emptyMode, HDC measuring)
    : measuring_(measuring, false),
      doc_(std::make_unique<CDocS>(files, measuring ? &measuring_ : nullptr, layouts, emptyMode)) {
  doc_->UpdateAllViews = [this](int) { UpdateAllViews(); };
}

CReportDocument::CReportDocument()
    : CReportDocument(CPApp::Current()->DataFiles, BuiltinLayouts(),
                      CPApp::Current()->EmptyTemplatesMode, CPApp::Current()->printerDC()) {
  LoadBuiltinReports(*doc_, nullptr, nullptr);
}

// The index is stored before rendering, so a view updated from within the call already gets the
// new report's paper size.
void CReportDocument::SelectReport(int index) {
  selected_ = index;
  doc_->SelectReport(index, 0);
}

int CReportDocument::PageCount() const {
  PageStream* pages = doc_->GetPages();
  return pages ? pages->PageCount() : 0;
}

int CReportDocument::KnownPageCount() const {
  PageStream* pages = doc_->GetPages();
  return pages ? pages->KnownPageCount() : 0;
}

bool CReportDocument::AllPagesCounted() const {
  PageStream* pages = doc_->GetPages();
  return pages == nullptr || pages->Complete();
}

bool CReportDocument::CountPagesOn(int pages) {
  PageStream* stream = doc_->GetPages();
  return stream == nullptr || stream->CountOn(pages);
}

CPage* CReportDocument::Page(int index) const {
  PageStream* pages = doc_->GetPages();
  return pages ? pages->Page(index) : nullptr;
}

// The range check covers the initial -1 as well as an index that SelectReport stored unchecked.
const PaperFormat* CReportDocument::FirstPaper() const {
  if (!HasRendered() || selected_ < 0 || selected_ >= static_cast<int>(doc_->Reports.size()))
    return nullptr;
  const CReport& report = *doc_->Reports[static_cast<std::size_t>(selected_)];
  return report.PaperCount > 0 ? &report.PaperFormats[0] : nullptr;
}

int CReportDocument::PaperWidth() const {
  const PaperFormat* paper = FirstPaper();
  return paper ? static_cast<int>(paper->width) : 0;
}

int CReportDocument::PaperHeight() const {
  const PaperFormat* paper = FirstPaper();
  return paper ? static_cast<int>(paper->height) : 0;
}
