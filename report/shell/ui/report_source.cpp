#include "report/shell/ui/report_source.h"

namespace {

// The definitions of the program's "TP" resources; the pages of a report stay empty until its
// layouts render them.
class BuiltinReports : public ReportSource {
 public:
  BuiltinReports(const std::vector<CDataFile*>& files, bool emptyMode) {
    std::vector<std::string> names;
    for (const CDataFile* file : files) names.push_back(file->GetName());
    HMODULE module = GetModuleHandleA(nullptr);
    for (const char* name : kBuiltinReportNames) {
      HRSRC found = FindResourceA(module, name, "TP");
      if (!found) continue;
      const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
      if (!text) continue;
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
  bool SelectReport(int index) override {
    selected_ = Report(index);
    pages_.clear();
    return selected_ != nullptr;
  }
  bool HasRendered() const override { return selected_ != nullptr; }
  int PageCount() const override { return static_cast<int>(pages_.size()); }
  CPage* Page(int index) override {
    return index >= 0 && index < PageCount() ? pages_[index].get() : nullptr;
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
  std::vector<std::unique_ptr<CReport>> reports_;
  const CReport* selected_ = nullptr;
  std::vector<std::unique_ptr<CPage>> pages_;
};

}  // namespace

std::unique_ptr<ReportSource> MakeReportSource(const std::vector<CDataFile*>& files, bool emptyMode,
                                               HDC) {
  return std::make_unique<BuiltinReports>(files, emptyMode);
}
