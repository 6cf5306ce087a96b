// The pages of the selected report, laid out as they are asked for. A report is laid out only
// as far as the page shown, and only the pages near it are kept; counting the pages lays the
// rest out once without keeping them. Along the way the stream keeps, every page or every few
// pages, where the layout stood (its run and the files' placement logs), so a page asked for
// again after it was let go is laid out anew from the nearest such point before it, not from
// the first page, and the count known so far never goes back. So the first page comes as fast
// whatever the data, and memory follows what is shown, not what the data holds. A report of
// several frames, or a frame over several files of its kind, is laid out whole at once (their
// pages lie over one another).
#pragma once

#include <memory>
#include <vector>

#include "report/shell/layout_registry.h"
#include "report/shell/page_canvas.h"
#include "report/shell/placement_log.h"
#include "report/shell/report_definition.h"
#include "report/shell/report_frame.h"

class PageStream {
 public:
  // The report, files, measuring context and layouts outlive the stream.
  PageStream(const CReport& report, const DataFileList& files, PageCanvas* measure,
             const LayoutRegistry& layouts, int paperIndex);
  PageStream(const PageStream&) = delete;
  PageStream& operator=(const PageStream&) = delete;

  // Page n (from 0), laid out when needed; null past the last page.
  CPage* Page(int n);
  // Whether every page has been laid out once, so the count is known.
  bool Complete() const { return complete_; }
  // The page count, laying out to the end first when needed.
  int PageCount();
  // The pages known so far: the count once complete, else the furthest the layout has reached.
  int KnownPageCount() const;
  // Lays out up to that many further pages toward the count; true once complete.
  bool CountOn(int pages);
  // Pages held in memory now.
  int HeldPages() const;
  // Points the layout can go on from, kept now.
  int ResumePoints() const { return static_cast<int>(resumePoints_.size()); }
  // All pages, laid out and held (for callers that want every page at once).
  CDocPage& AllPages();

  // How many pages on either side of the last one asked for are kept.
  static constexpr int kKeptAround = 8;
  // At most this many resume points are kept: past it every other one goes, and the points lie
  // twice as far apart from then on.
  static constexpr int kMaxResumePoints = 256;

 private:
  struct ResumePoint {
    CReportFrame::RunState run;
    std::vector<std::size_t> marks;  // one per entry of logs_
  };

  void Restart();
  void Step();
  void Finish();
  // Makes page n whole, going on from the nearest resume point before it when that saves
  // laying out pages.
  void Reach(int n);
  // Takes the layout on from the furthest point it has reached, to count on.
  void GoOnFromFurthest();
  void ResumeAt(const ResumePoint& point);
  const ResumePoint* LastPointBefore(int page) const;
  void KeepResumePoint();
  void DropRewrittenPoints();
  // Whether page n is laid out and held.
  bool Held(int n) const;
  // Lets go of the whole pages that lie further than kKeptAround from the focus.
  void LetGo();
  void Release(int index);

  const CReport& report_;
  const DataFileList& files_;
  PageCanvas* measure_;
  const LayoutRegistry& layouts_;
  int paperIndex_;
  CReportFrame* frame_ = nullptr;  // the one frame laid out a page at a time; null when whole
  CDataFile* file_ = nullptr;
  std::unique_ptr<CDocPage> pages_;
  bool complete_ = false;
  bool running_ = false;  // the layout has pages still to make
  bool keepAll_ = false;
  bool letGoAny_ = false;  // a page of this run has been let go
  int count_ = 0;          // once complete
  int lastFilled_ = -1;    // the last page known to hold something
  int furthest_ = 0;       // the pages the layout has reached
  int focus_ = 0;          // the page last asked for
  int whole_ = 0;          // pages before this one are whole and listed in held_ or let go
  std::vector<int> held_;  // whole pages held
  std::vector<PlacementLog*> logs_;        // the files' own, when laid out a page at a time
  std::vector<ResumePoint> resumePoints_;  // by page, ascending
  int pointSpacing_ = 1;
};
