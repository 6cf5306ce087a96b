// Rendering one data file in one frame: the context, the frame rectangle, the dispatch by kind
// and "mode", and the pages the layouts take and give back.
#include "report/shell/report_frame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "report/shell/layout_registry.h"

namespace {

std::string Lowered(std::string text) {
  // The cast to unsigned char matters: std::tolower is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && Lowered(a) == Lowered(b);
}

// The pages up to the last one that holds a group.
int FilledPageCount(const CDocPage& pages) {
  // Empty pages between filled ones count: pages with 2, 0, 1 and 0 groups give 3.
  int count = pages.GetPageCount();
  while (count > 0 && pages.Pages[static_cast<std::size_t>(count - 1)]->Groups.empty()) --count;
  return count;
}

}  // namespace

CPage* CDocPage::GetPage(int n) {
  if (n < 0) return nullptr;
  while (GetPageCount() <= n) Pages.push_back(std::make_unique<CPage>());
  std::unique_ptr<CPage>& page = Pages[static_cast<std::size_t>(n)];
  if (!page) page = std::make_unique<CPage>();
  return page.get();
}

void CDocPage::DropTrailingEmptyPages() {
  Pages.resize(static_cast<std::size_t>(FilledPageCount(*this)));
}

PageRect FrameRectangle::Truncated() const {
  return {TruncateToUnit(left), TruncateToUnit(top), TruncateToUnit(right), TruncateToUnit(bottom)};
}

bool CReportFrame::TakesFile(const CDataFile& file) const {
  // Requiring a record is what lets Render and BeginRender read GetRecord(0).
  return EqualIgnoringCase(file.GetName(), Kind) && file.GetRecordCount() > 0;
}

void CReportFrame::SetContext(const CReport& report, CDocPage& pages, CDataFile& file,
                              PageCanvas* printerDC, int paperIndex, const DataFileList& dataFiles,
                              const LayoutRegistry& layouts) {
  // A run left from an earlier BeginRender is dropped before its context changes.
  run_.reset();
  DataFiles = &dataFiles;
  Pages = &pages;
  PageIndex = 0;
  CurrentPage = pages.GetPage(0);
  Unplaced = 0;
  Data = &file;
  PrinterDC = printerDC;
  PaperIndex = paperIndex;
  Colors.fill(0);
  MonthGridStyle = 0;
  layouts_ = &layouts;
  pages.Report = &report;

  // Keeps the index inside the PaperFormats array; PaperIndex keeps the value as passed.
  int paper = std::clamp(paperIndex, 0, kMaxPaperFormats - 1);
  const PaperFormat& format = report.PaperFormats[static_cast<std::size_t>(paper)];
  double width = format.printRight - format.printLeft;
  double height = format.printBottom - format.printTop;
  // With a printable width from 100 to 2000, X 500 and Width 500 give left 100 + 950 = 1050 and
  // right 2000.
  FrameRect.left = format.printLeft + width * X * 0.001;
  FrameRect.top = format.printTop + height * Y * 0.001;
  FrameRect.right = FrameRect.left + width * Width * 0.001;
  FrameRect.bottom = FrameRect.top + height * Height * 0.001;
}

void CReportFrame::Render(const CReport& report, CDocPage& pages, CDataFile& file,
                          PageCanvas* printerDC, int paperIndex, const DataFileList& dataFiles,
                          const LayoutRegistry& layouts) {
  if (!TakesFile(file)) return;

  // The layout fills pages of its own, from 0; they are laid over the shared pages from the
  // page after this frame's earlier files (page 0 for the first), so that a second file of
  // the kind never prints over the first.
  CDocPage own;
  SetContext(report, own, file, printerDC, paperIndex, dataFiles, layouts);
  // SetContext has set Report on own only, so the shared pages get it here.
  pages.Report = &report;
  LayoutKind(file.GetRecord(0)->Kind);

  int first = 0;
  auto end = pages.FrameEnds.find(this);
  // If the first file filled 3 pages, the second file's page 0 lands on page 3.
  if (end != pages.FrameEnds.end()) first = end->second;
  for (int i = 0; i < own.GetPageCount(); ++i) {
    CPage* target = pages.GetPage(first + i);
    for (auto& group : own.Pages[static_cast<std::size_t>(i)]->Groups)
      target->AddGroup(std::move(group));
  }
  // Moving the groups out leaves their emptied entries in own's lists, so the count still sees
  // these pages as filled.
  pages.FrameEnds[this] = first + FilledPageCount(own);
  // own ends with this function, so Pages and CurrentPage must point into the shared pages again.
  Pages = &pages;
  // PageIndex is -1 when the layout kept no page, hence the lower bound of 0.
  CurrentPage = pages.GetPage(first + std::max(PageIndex, 0));
  PageIndex += first;
}

bool CReportFrame::BeginRender(const CReport& report, CDocPage& pages, CDataFile& file,
                               PageCanvas* printerDC, int paperIndex, const DataFileList& dataFiles,
                               const LayoutRegistry& layouts) {
  if (!TakesFile(file)) return false;
  SetContext(report, pages, file, printerDC, paperIndex, dataFiles, layouts);
  // While set, StartRun parks the page loop for StepLayout instead of finishing it. It is cleared
  // afterwards so that a later Render runs through.
  deferRuns_ = true;
  LayoutKind(file.GetRecord(0)->Kind);
  deferRuns_ = false;
  return true;
}

void CReportFrame::LayoutKind(int kind) {
  std::string mode;
  if (layouts_ == nullptr || !GetParam("mode", &mode)) return;
  // The mode is looked up in lower case, so its spelling in the definition may vary.
  LayoutEntry entry = layouts_->Find(kind, Lowered(mode));
  if (entry != nullptr) entry(*this);
}

void CReportFrame::StartLayout() {
  // TakeNextPage increments first, so the first page taken is 0.
  PageIndex = -1;
  if (Data != nullptr) Data->ResetPlaced();
}

CPage* CReportFrame::TakeNextPage() {
  ++PageIndex;
  CurrentPage = Pages->GetPage(PageIndex);
  return CurrentPage;
}

void CReportFrame::TakeBackPage() {
  if (CurrentPage != nullptr) CurrentPage->RemoveAllGroups();
  // The next TakeNextPage returns to this same index and reuses the emptied page.
  --PageIndex;
}

// Unlike TakesFile, this compares case-sensitively and accepts a file without records.
CDataFile* CReportFrame::FindToDoFile() const {
  if (DataFiles == nullptr) return nullptr;
  for (const auto& file : *DataFiles)
    if (file->GetName() == "ToDo") return file.get();
  return nullptr;
}
