#include "report/shell/ui/report_document.h"

#include "report/shell/ui/report_app.h"

CReportDocument::CReportDocument() {
  CPApp* app = CPApp::Current();
  source_ = MakeReportSource(app->DataFiles, app->EmptyTemplatesMode, app->printerDC());
}

void CReportDocument::SelectReport(int index) {
  source_->SelectReport(index);
  UpdateAllViews();
}
