// The document: the report list and the selection that renders one report into pages.
#include "report/shell/report_document.h"

CDocS::CDocS(const DataFileList& dataFiles, PageCanvas* printerDC, const LayoutRegistry& layouts,
             bool emptyTemplatesMode)
    : dataFiles_(dataFiles),
      printerDC_(printerDC),
      layouts_(layouts),
      emptyTemplatesMode_(emptyTemplatesMode) {}

int CDocS::ParseReportList(DefinitionStream& in, std::string* error) {
  std::vector<std::string> names;
  for (const auto& file : dataFiles_) names.push_back(file->GetName());
  // The :: is needed: inside the class the member of the same name hides the free function.
  return ::ParseReportList(in, names, emptyTemplatesMode_, &Reports, error);
}

void CDocS::BuildListEntries() {
  // Rebuilt from nothing, so entry i belongs to Reports[i], the index SelectReport takes. Call it
  // again after Reports changes.
  ListNames.clear();
  ListIcons.clear();
  for (const auto& report : Reports) {
    ListNames.push_back(report->Name);
    ListIcons.push_back(report->Icon);
  }
}

void CDocS::SelectReport(int index, int paperIndex) {
  // The old pages go first, so an index out of range leaves none; the views are told in that case
  // too.
  pages_.reset();
  if (index >= 0 && index < static_cast<int>(Reports.size())) {
    pages_ = std::make_unique<PageStream>(*Reports[static_cast<std::size_t>(index)], dataFiles_,
                                          printerDC_, layouts_, paperIndex);
  }
  if (UpdateAllViews) UpdateAllViews(kHintReportSelected);
}
