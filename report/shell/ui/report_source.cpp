/*
 * Parses the built-in report definitions once, at construction, and lays out a chosen report
 * completely before its pages can be read. SelectReport fills a fresh CDocPage and the page
 * queries only look into it. Each selection replaces the previous pages, so a CPage pointer must
 * not be kept across one.
 */
#include "report/shell/ui/report_source.h"

#include "report/layouts/builtin_layouts.h"
#include "report/shell/report_frame.h"
#include "report/shell/ui/gdi_canvas.h"

namespace {

// The definitions of the program's "TP" resources, rendered by every frame over every data file
// with the built-in layouts, measured on the printer's context.
class BuiltinReports : public ReportSource {
 public:
  // A definition that is not found or cannot be loaded is skipped silently. One that does not
  // parse is reported to the user, and the loop goes on with the next.
  BuiltinReports(const DataFileList& files, bool emptyMode, HDC measuring)
      : files_(files), measuring_(measuring, false) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file->GetName());
    HMODULE module = GetModuleHandleA(nullptr);
    for (const char* name : kBuiltinReportNames) {
      HRSRC found = FindResourceA(module, name, "TP");
      if (!found) continue;
      const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
      if (!text) continue;
      // Resource data carries no closing zero, so its size has to be passed along. The memory
      // belongs to the module and is not freed here.
      DefinitionStream in(text, SizeofResource(module, found));
      std::string error;
      if (ParseReportList(in, names, emptyMode, &reports_, &error) != 0) {
        MessageBoxA(nullptr, error.c_str(), "Folimo", MB_OK | MB_ICONERROR);
      }
    }
  }
  int ReportCount() const override { return static_cast<int>(reports_.size()); }
  const CReport* Report(int index) const override {
    return index >= 0 && index < ReportCount() ? reports_[index].get() : nullptr;
  }
  // The old pages go even when the index is bad: afterwards HasRendered is false and PageCount is
  // 0, rather than the previous report staying in view.
  bool SelectReport(int index) override {
    selected_ = Report(index);
    pages_ = std::make_unique<CDocPage>();
    if (!selected_) return false;
    PageCanvas* canvas = measuring_.dc() ? &measuring_ : nullptr;
    // The frames form the outer loop, and all of them write into the same pages. Two frames over
    // three files make six Render calls, the first frame's three before the second's.
    for (const auto& frame : selected_->Frames) {
      for (const auto& file : files_) {
        frame->Render(*selected_, *pages_, *file, canvas, 0, files_, BuiltinLayouts());
      }
    }
    // Runs after the last frame, so a page is judged only when nothing more can be put on it.
    pages_->DropTrailingEmptyPages();
    return true;
  }
  bool HasRendered() const override { return selected_ != nullptr; }
  // No CDocPage exists until the first SelectReport, hence the test.
  int PageCount() const override { return pages_ ? pages_->GetPageCount() : 0; }
  CPage* Page(int index) override {
    return index >= 0 && index < PageCount() ? pages_->Pages[index].get() : nullptr;
  }
  int PaperWidth() const override {
    return selected_ && selected_->PaperCount > 0
               ? static_cast<int>(selected_->PaperFormats[0].width)
               : 0;
  }
  int PaperHeight() const override {
    return selected_ && selected_->PaperCount > 0
               ? static_cast<int>(selected_->PaperFormats[0].height)
               : 0;
  }

 private:
  const DataFileList& files_;
  GdiCanvas measuring_;
  std::vector<std::unique_ptr<CReport>> reports_;
  const CReport* selected_ = nullptr;
  std::unique_ptr<CDocPage> pages_;
};

}  // namespace

std::unique_ptr<ReportSource> MakeReportSource(const DataFileList& files, bool emptyMode,
                                               HDC measuring) {
  return std::make_unique<BuiltinReports>(files, emptyMode, measuring);
}
