// A frame of a report while it is rendered: the definition's frame (kind, position, size and
// keys) and at the same time the layout context that every layout entry receives. Render sets
// the context for one data file and calls the entry that the file's kind and the frame's
// "mode" choose (layout_registry.h); the entry fills the pages.
//
// How a layout entry uses the context (report/layouts/):
//   1. StartLayout(): PageIndex -1 and the data file's placed flags cleared (ResetPlaced on
//      FindToDoFile() too when the entry lays that out as well).
//   2. Colors: the palette entries the layout uses, and its own starting values.
//   3. One page loop around its page builder (RunRecordPages, RunAnchoredPages or RunDayPages);
//      a builder fills CurrentPage (groups added with CPage::AddGroup) inside FrameRect and
//      returns how many records it placed on that page (marking each with SetPlaced, or with
//      CDataCalendarTpl::LayoutText, which marks it). A layout that builds exactly one page
//      takes it with TakeNextPage() and runs no loop.
//   The loop may go on after the entry has returned (pages are laid out as they are asked
//   for): a builder holds nothing of the entry's own by reference.
//   Pages holds the layout's own pages from page 0; Render then lays them over the report's
//   pages after those of the frame's earlier files, so a second data file of the same kind
//   follows the first one's pages instead of printing over them.
// Texts are measured on PrinterDC (may be null: then nothing is measured). Dates: CDateTime.
// Mini months: DrawMiniMonth, DrawMiniMonthRow, DrawMiniMonthColumn.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "report/shell/data_file.h"
#include "report/shell/date_time.h"
#include "report/shell/page_canvas.h"
#include "report/shell/page_model.h"
#include "report/shell/rect_grid.h"
#include "report/shell/report_definition.h"

class CReportFrame;
class LayoutRegistry;

using DataFileList = std::vector<std::unique_ptr<CDataFile>>;

// The rendered pages of one selection; pages are created on demand and owned here.
class CDocPage {
 public:
  CDocPage() = default;
  CDocPage(const CDocPage&) = delete;
  CDocPage& operator=(const CDocPage&) = delete;
  virtual ~CDocPage() = default;

  // Page n (from 0), after creating empty pages for every missing index up to n and for n when
  // it was let go; null for a negative n.
  CPage* GetPage(int n);
  int GetPageCount() const { return static_cast<int>(Pages.size()); }
  // Removes the pages at the end that hold no group (pages taken back and never refilled).
  void DropTrailingEmptyPages();

  std::vector<std::unique_ptr<CPage>> Pages;
  const CReport* Report = nullptr;  // set by CReportFrame::Render; the view takes paper 0 from it
  // Per frame: the index after the last page holding what the frame has laid out here.
  std::map<const CReportFrame*, int> FrameEnds;
};

// The frame's rectangle on the page in page units, as real numbers. Layouts mostly use it with
// every edge truncated to a whole unit (Truncated); some scale the real edges themselves.
struct FrameRectangle {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  PageRect Truncated() const;
};

constexpr int kFrameColorCount = 23;

// MonthGridStyle bits: which lines month grids and mini months draw.
enum MonthGridLines : int {
  kGridOuterBox = 1,
  kGridAllLines = 2,
  kGridWeekdayLine = 4,
};

// What a page builder returns: the number of records it placed on CurrentPage.
using PageBuilder = std::function<int(CReportFrame& frame)>;
// Given the anchor: the earliest start among the records still to place.
using AnchoredPageBuilder = std::function<int(CReportFrame& frame, const CDateTime& anchor)>;
// Given the day (a start with its time set to 00:00:00).
using DayPageBuilder = std::function<int(CReportFrame& frame, const CDateTime& day)>;

// Which records the record-driven loops count: those of Data, and of Also when it is set
// (Calendar 5 and 11 count ToDoFile), that Counts accepts (every record when it is empty).
struct PageLoopRecords {
  const CDataFile* Also = nullptr;
  std::function<bool(const CDataCalendarTpl& record)> Counts;
};

class CReportFrame : public CFrameDefinition {
  class PageRun;

 public:
  // Lays the file out when its Name equals the frame's kind (case ignored) and it holds a
  // record. A file that is not the first this frame lays out in the same pages continues after
  // the pages of the earlier ones.
  void Render(const CReport& report, CDocPage& pages, CDataFile& file, PageCanvas* printerDC,
              int paperIndex, const DataFileList& dataFiles, const LayoutRegistry& layouts);
  // The same a page at a time, straight into pages from page 0: Begin sets the context and
  // starts the layout, each StepLayout lays out one more page (or ends a day that needs no
  // more); false when the layout has ended. After a step every page up to PageIndex is whole.
  // False from BeginRender when the file is not this frame's.
  bool BeginRender(const CReport& report, CDocPage& pages, CDataFile& file, PageCanvas* printerDC,
                   int paperIndex, const DataFileList& dataFiles, const LayoutRegistry& layouts);
  bool StepLayout();
  // Where a layout run laid out with BeginRender stands after a step, but for the files'
  // placed flags (placement_log.h): taken to go on from there later, as often as wanted.
  struct RunState {
    std::shared_ptr<const PageRun> run;  // null once the layout has ended
    int pageIndex = -1;
    int unplaced = 0;
    std::array<ColorRef, kFrameColorCount> colors{};
    int monthGridStyle = 0;
  };
  RunState SaveRun() const;
  // The run goes on from the state; the page at its index is not current until the next page.
  void ResumeRun(const RunState& state);
  // Whether the file is one this frame lays out.
  bool TakesFile(const CDataFile& file) const;

  // Run the layout entry the frame's "mode" names for the kind; nothing when none matches.
  void LayoutCalendar() { LayoutKind(kKindCalendar); }
  void LayoutToDo() { LayoutKind(kKindToDo); }
  void LayoutAnniversary() { LayoutKind(kKindAnniversary); }
  void LayoutPlanner() { LayoutKind(kKindPlanner); }
  void LayoutAddressBook() { LayoutKind(kKindAddressBook); }

  // The first steps of every layout entry: PageIndex -1 and Data's placed flags cleared.
  void StartLayout();
  // PageIndex + 1; CurrentPage becomes that page (created when missing).
  CPage* TakeNextPage();
  // Every group of CurrentPage removed and PageIndex - 1; the emptied page stays.
  void TakeBackPage();

  // Record-driven: while records are unplaced, take a page and build it; a page that places
  // nothing is taken back and ends the layout. Unplaced holds the count while a page is built.
  void RunRecordPages(const PageBuilder& build, const PageLoopRecords& records = {});
  // The same, passing the builder the earliest start among the counted unplaced records (the
  // first met in record order unless a later one starts strictly earlier). A counted record
  // whose start is no valid date is marked placed first: it belongs to no day or week and
  // would otherwise end the layout before the records after it.
  void RunAnchoredPages(const AnchoredPageBuilder& build, const PageLoopRecords& records = {});
  // Date-driven, one day at a time in record order: pages for each new day for as long as the
  // builder sets Unplaced back to 0 (something of the day did not fit); a page that places
  // nothing is taken back and ends that day.
  void RunDayPages(const DayPageBuilder& build);

  // One mini month as a new group of CurrentPage: the month of date moved by monthOffset
  // months, in the rectangle, drawn with the face and colour; the lines MonthGridStyle asks for.
  void DrawMiniMonth(int left, int top, int right, int bottom, const CDateTime& date,
                     const char* face, int monthOffset, ColorRef color);
  // Mini months for the offsets first up to (not including) last, side by side across the area
  // (or one above the other), gap a fraction of the area between them; MonthGridStyle becomes
  // kGridWeekdayLine.
  void DrawMiniMonthRow(const CDateTime& date, int first, int last, CMRect area, double gap,
                        const char* face, ColorRef color);
  void DrawMiniMonthColumn(const CDateTime& date, int first, int last, CMRect area, double gap,
                           const char* face, ColorRef color);

  // The first loaded file whose Name is exactly "ToDo", or null.
  CDataFile* FindToDoFile() const;

  // The layout context. Render sets all of it; nothing of it is owned by the frame.
  CDocPage* Pages = nullptr;
  int PageIndex = -1;
  CPage* CurrentPage = nullptr;
  int Unplaced = 0;
  CDataFile* Data = nullptr;
  const DataFileList* DataFiles = nullptr;
  PageCanvas* PrinterDC = nullptr;
  int PaperIndex = 0;
  FrameRectangle FrameRect;
  std::array<ColorRef, kFrameColorCount> Colors{};
  int MonthGridStyle = 0;

 private:
  class WaitingRecords;
  class RecordRun;
  class AnchoredRun;
  class DayRun;
  void LayoutKind(int kind);
  void SetContext(const CReport& report, CDocPage& pages, CDataFile& file, PageCanvas* printerDC,
                  int paperIndex, const DataFileList& dataFiles, const LayoutRegistry& layouts);
  // A page loop runs to its end at once, or waits in run_ for StepLayout while deferRuns_.
  void StartRun(std::unique_ptr<PageRun> run);

  std::shared_ptr<PageRun> run_;
  bool deferRuns_ = false;

  const LayoutRegistry* layouts_ = nullptr;
};
