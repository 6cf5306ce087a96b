#include "report/shell/page_stream.h"

#include <algorithm>
#include <cstdlib>

PageStream::PageStream(const CReport& report, const DataFileList& files, PageCanvas* measure,
                       const LayoutRegistry& layouts, int paperIndex)
    : report_(report),
      files_(files),
      measure_(measure),
      layouts_(layouts),
      paperIndex_(paperIndex) {
  int sources = 0;
  for (const auto& frame : report.Frames) {
    for (const auto& file : files) {
      if (!frame->TakesFile(*file)) continue;
      ++sources;
      frame_ = frame.get();
      file_ = file.get();
    }
  }
  if (sources == 1) {
    Restart();
    return;
  }
  frame_ = nullptr;
  keepAll_ = true;
  pages_ = std::make_unique<CDocPage>();
  for (const auto& frame : report.Frames)
    for (const auto& file : files)
      frame->Render(report, *pages_, *file, measure, paperIndex, files, layouts);
  pages_->DropTrailingEmptyPages();
  count_ = pages_->GetPageCount();
  complete_ = true;
}

void PageStream::Restart() {
  pages_ = std::make_unique<CDocPage>();
  held_.clear();
  whole_ = 0;
  lastFilled_ = -1;
  letGoAny_ = false;
  running_ = frame_->BeginRender(report_, *pages_, *file_, measure_, paperIndex_, files_, layouts_);
}

void PageStream::Step() {
  if (running_) running_ = frame_->StepLayout();
  if (running_) {
    LetGo();
  } else {
    Finish();
  }
}

void PageStream::Release(int index) {
  std::unique_ptr<CPage>& page = pages_->Pages[static_cast<std::size_t>(index)];
  if (page && !page->Groups.empty()) lastFilled_ = std::max(lastFilled_, index);
  page.reset();
  letGoAny_ = true;
}

void PageStream::LetGo() {
  if (keepAll_) return;
  int whole = std::min(frame_->PageIndex, pages_->GetPageCount());
  for (; whole_ < whole; ++whole_) held_.push_back(whole_);
  auto far = [this](int index) { return std::abs(index - focus_) > kKeptAround; };
  for (int index : held_)
    if (far(index)) Release(index);
  held_.erase(std::remove_if(held_.begin(), held_.end(), far), held_.end());
}

void PageStream::Finish() {
  running_ = false;
  int filled = lastFilled_;
  for (int i = 0; i < pages_->GetPageCount(); ++i) {
    const std::unique_ptr<CPage>& page = pages_->Pages[static_cast<std::size_t>(i)];
    if (page && !page->Groups.empty()) filled = std::max(filled, i);
  }
  count_ = filled + 1;
  if (pages_->GetPageCount() > count_) pages_->Pages.resize(static_cast<std::size_t>(count_));
  complete_ = true;
  whole_ = std::min(whole_, count_);
  held_.erase(std::remove_if(held_.begin(), held_.end(), [this](int i) { return i >= count_; }),
              held_.end());
}

CPage* PageStream::Page(int n) {
  if (n < 0 || (complete_ && n >= count_)) return nullptr;
  focus_ = n;
  if (frame_ != nullptr) {
    bool laidOut = n < pages_->GetPageCount() && (n <= frame_->PageIndex || !running_);
    bool held = n < pages_->GetPageCount() && pages_->Pages[static_cast<std::size_t>(n)];
    if (laidOut && !held) Restart();  // let go: laid out anew from the first page
    while (running_ && frame_->PageIndex < n) Step();
    LetGo();
  }
  if (n >= pages_->GetPageCount() || (complete_ && n >= count_)) return nullptr;
  return pages_->Pages[static_cast<std::size_t>(n)].get();
}

int PageStream::PageCount() {
  while (!complete_) Step();
  return count_;
}

int PageStream::KnownPageCount() const {
  if (complete_) return count_;
  return std::max(frame_->PageIndex + 1, 0);
}

bool PageStream::CountOn(int pages) {
  for (int i = 0; i < pages && !complete_; ++i) Step();
  return complete_;
}

int PageStream::HeldPages() const {
  int held = 0;
  for (const auto& page : pages_->Pages) held += page != nullptr;
  return held;
}

CDocPage& PageStream::AllPages() {
  if (!keepAll_) {
    keepAll_ = true;
    if (letGoAny_) Restart();
    while (running_) Step();
  }
  return *pages_;
}
