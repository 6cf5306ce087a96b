/*
 * Makes a report's pages as they are asked for. When exactly one pairing of frame and file
 * supplies them, the frame's layout runs step by step: a request continues the run, jumps to a
 * saved resume point or starts over, and finished pages far from the last request are freed.
 * Otherwise everything is laid out in the constructor and kept. The frame's run and the files'
 * placement logs must stand at the same page, so they are saved and restored together.
 */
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
    // A layout may place the records of any file (a to-do pane beside the appointments).
    for (const auto& file : files) logs_.push_back(&file->Placements());
    Restart();
    return;
  }
  // A null frame_ tells Page that there is no run to step; complete_ below keeps the counting
  // methods away from it.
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
  letGoAny_ = false;
  running_ = frame_->BeginRender(report_, *pages_, *file_, measure_, paperIndex_, files_, layouts_);
  // Where the first page starts, unless the layout made a page before its loop.
  if (running_ && frame_->PageIndex < 0 && resumePoints_.empty()) KeepResumePoint();
}

void PageStream::Step() {
  if (running_) running_ = frame_->StepLayout();
  if (!running_) {
    Finish();
    return;
  }
  int page = frame_->PageIndex;
  furthest_ = std::max(furthest_, page + 1);
  if (page >= 0 && page < pages_->GetPageCount()) {
    const std::unique_ptr<CPage>& made = pages_->Pages[static_cast<std::size_t>(page)];
    // Remembered because a page let go can no longer be looked at when Finish searches for the
    // last filled one.
    if (made && !made->Groups.empty()) lastFilled_ = std::max(lastFilled_, page);
  }
  // Outdated points go first, as the spacing of a new one is judged from the last point left.
  DropRewrittenPoints();
  KeepResumePoint();
  LetGo();
}

void PageStream::Release(int index) {
  pages_->Pages[static_cast<std::size_t>(index)].reset();
  letGoAny_ = true;
}

void PageStream::LetGo() {
  if (keepAll_) return;
  // The current page is not yet counted: with PageIndex at 5, pages 0 to 4 join held_.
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
  furthest_ = count_;
  if (pages_->GetPageCount() > count_) pages_->Pages.resize(static_cast<std::size_t>(count_));
  complete_ = true;
  whole_ = std::min(whole_, count_);
  held_.erase(std::remove_if(held_.begin(), held_.end(), [this](int i) { return i >= count_; }),
              held_.end());
}

void PageStream::KeepResumePoint() {
  int page = frame_->PageIndex;
  if (keepAll_) return;
  // Also turns away pages laid out a second time, which keeps the points in rising page order for
  // LastPointBefore.
  if (!resumePoints_.empty() && page < resumePoints_.back().run.pageIndex + pointSpacing_) return;
  ResumePoint point;
  point.run = frame_->SaveRun();
  for (const auto& log : logs_) point.marks.push_back(log->Mark());
  resumePoints_.push_back(std::move(point));
  if (resumePoints_.size() <= static_cast<std::size_t>(kMaxResumePoints)) return;
  // The first point stays where it is: moved onto itself it would lose its marks.
  std::size_t kept = 1;
  // Every other point stays: of five, the first, third and fifth. New ones then come half as
  // often.
  for (std::size_t i = 2; i < resumePoints_.size(); i += 2)
    resumePoints_[kept++] = std::move(resumePoints_[i]);
  resumePoints_.resize(kept);
  pointSpacing_ *= 2;
}

void PageStream::DropRewrittenPoints() {
  // Only a layout that placed otherwise than it did from the same state rewrites a log.
  for (std::size_t i = 0; i < logs_.size(); ++i) {
    std::size_t unchanged = logs_[i]->TakeUnchangedLength();
    // Marks grow with the pages: the last point has the furthest.
    if (resumePoints_.empty() || resumePoints_.back().marks[i] <= unchanged) continue;
    resumePoints_.erase(
        std::remove_if(resumePoints_.begin(), resumePoints_.end(),
                       [&](const ResumePoint& point) { return point.marks[i] > unchanged; }),
        resumePoints_.end());
  }
}

// Strictly before: a point is saved after its page was made, so resuming there makes the next one.
// With points at -1, 4 and 8, page 8 is reached from 4 and page 9 from 8.
const PageStream::ResumePoint* PageStream::LastPointBefore(int page) const {
  auto after =
      std::lower_bound(resumePoints_.begin(), resumePoints_.end(), page,
                       [](const ResumePoint& point, int n) { return point.run.pageIndex < n; });
  return after == resumePoints_.begin() ? nullptr : &*(after - 1);
}

// The point lies in resumePoints_, so nothing called here may add or drop points.
void PageStream::ResumeAt(const ResumePoint& point) {
  int page = point.run.pageIndex;
  // The pages made up to the point stay as they are (LetGo decides which are kept); those
  // after it are laid out again, and those up to it never made this time count as let go.
  int made = running_ ? frame_->PageIndex : pages_->GetPageCount() - 1;
  for (; whole_ <= std::min(made, page) && whole_ < pages_->GetPageCount(); ++whole_)
    held_.push_back(whole_);
  for (std::size_t i = 0; i < logs_.size(); ++i) logs_[i]->MoveTo(point.marks[i]);
  frame_->ResumeRun(point.run);
  running_ = true;
  pages_->Pages.resize(static_cast<std::size_t>(page) + 1);
  held_.erase(std::remove_if(held_.begin(), held_.end(), [page](int i) { return i > page; }),
              held_.end());
  for (; whole_ <= page; ++whole_) Release(whole_);
  whole_ = page + 1;
  letGoAny_ = true;
}

bool PageStream::Held(int n) const {
  if (n >= pages_->GetPageCount() || !pages_->Pages[static_cast<std::size_t>(n)]) return false;
  return n <= frame_->PageIndex || !running_;
}

void PageStream::Reach(int n) {
  const ResumePoint* from = LastPointBefore(n);
  // The run cannot go back, so a page it has passed needs a resume point or a fresh start. A run
  // still before the page jumps only to a point further on: at page 3, with a point at 8, page 12
  // costs pages 9 to 12.
  bool letGo = !running_ || frame_->PageIndex >= n;
  if (letGo) {
    if (from != nullptr) {
      ResumeAt(*from);
    } else {
      Restart();
    }
  } else if (from != nullptr && from->run.pageIndex > frame_->PageIndex) {
    ResumeAt(*from);
  }
  while (running_ && frame_->PageIndex < n) Step();
}

void PageStream::GoOnFromFurthest() {
  if (complete_ || resumePoints_.empty()) return;
  const ResumePoint& furthest = resumePoints_.back();
  if (furthest.run.pageIndex > frame_->PageIndex) ResumeAt(furthest);
}

// The stream keeps ownership, and a later call that moves the focus away may free the page.
CPage* PageStream::Page(int n) {
  if (n < 0 || (complete_ && n >= count_)) return nullptr;
  // Set before laying out, so that each step frees pages by their distance from this request.
  focus_ = n;
  if (frame_ != nullptr) {
    if (!Held(n)) Reach(n);
    LetGo();
  }
  if (n >= pages_->GetPageCount() || (complete_ && n >= count_)) return nullptr;
  return pages_->Pages[static_cast<std::size_t>(n)].get();
}

// focus_ stays put, so pages passed while counting are freed unless they lie near the last
// request.
int PageStream::PageCount() {
  GoOnFromFurthest();
  while (!complete_) Step();
  return count_;
}

int PageStream::KnownPageCount() const {
  if (complete_) return count_;
  return std::max(furthest_, frame_->PageIndex + 1);
}

// Takes at most the given number of steps, letting a caller count in portions; true means the
// report has been laid out to its end.
bool PageStream::CountOn(int pages) {
  GoOnFromFurthest();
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
    // Set first, so the steps below free nothing; if a page was already let go, the whole layout
    // is run again.
    keepAll_ = true;
    if (letGoAny_) Restart();
    while (running_) Step();
  }
  return *pages_;
}
