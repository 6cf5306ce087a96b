// The report program's one view: the thumbnail bar on the left and, right of it, the selected
// report's current page scaled to fit, with a grey halo, a shaded band along the bar and a page
// counter; paging and printing; and, with empty templates, a fading notice.
#pragma once

#include <windows.h>

#include "report/shell/ui/list_bar.h"
#include "report/shell/ui/report_document.h"
#include "standins/framework/framework.h"

class PrintProgress;

class CViewSScroll : public CView {
 public:
  ~CViewSScroll() override;
  void OnInitialUpdate() override;
  void OnUpdate() override;
  void OnDraw(HDC dc) override;
  bool OnCmdMsg(int id) override;
  bool OnUpdateCmdUI(CCmdUI& ui) override;

  void ShowReport(int index);
  void OnNextPage();
  void OnPrevPage();
  // Draws page n into the target rectangle (device pixels) on the screen or a printer; on a
  // printer a page is started and ended around it. False when the printer refused the page.
  bool DrawPage(HDC dc, bool printing, const RECT& target, int page);
  // The print dialog, then every chosen page once per copy under a progress window; Cancel
  // throws the job away, a failure of the printer stops it and tells the user.
  void PrintPages();
  void DrawPageHalo(HDC dc, int left, int top, int right, int bottom);
  void DrawGradientBand(HDC dc, const RECT& rect);
  void DrawEmptyNotice(HDC dc);

  CReportDocument* Document() const { return static_cast<CReportDocument*>(GetDocument()); }
  // Whether the view is in empty-templates mode (the application's flag; tests set it).
  bool EmptyMode() const;

  RECT PageArea = {};
  CListBar Bar;
  int BarWidth = 100;
  int BarGap = 3;
  int PageIndex = 0;
  int CounterWidth = 0;  // of the page counter last drawn, which a shorter one must cover
  int NoticeStep = 0;
  int NoticeCounter = 0;
  COLORREF NoticeFrom = RGB(0, 0, 0);
  COLORREF NoticeTo = RGB(255, 255, 255);
  HFONT NoticeFont = nullptr;

 protected:
  int OnCreate() override;
  void OnSize(int cx, int cy) override;
  bool OnEraseBkgnd(HDC dc) override;
  void OnTimer(UINT_PTR id) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // What the print dialog chose: a range (numbers from 1) or every page, and the copies.
  struct PrintChoice {
    bool range = false;
    int from = 1, to = 1;
    int copies = 1;
  };
  enum class PrintEnd { kSent, kNothing, kCancelled, kFailed };
  // The chosen pages, collated; the document is started (started set) only with its first
  // page, so that no empty job reaches the spooler. Between pages the progress window hands the
  // queued messages on and may stop the job.
  PrintEnd SendPages(HDC dc, const RECT& target, const PrintChoice& choice, PrintProgress& progress,
                     bool* started);
  void RepaintNow();
  // " Page n from m" in the bottom right corner; "m+" while the pages are being counted.
  void DrawPageCounter(HDC dc);
  void CountPages();
  // The frame's caption: the report's name.
  void ShowCaption(int index);

  // A print job runs: the commands that would page or select another report are ignored.
  bool printing_ = false;
};

// The view's timer of the notice.
constexpr UINT_PTR kNoticeTimer = 4;
// The view's timer that counts a long report's pages, kCountStep pages at a time for up to
// kCountSliceMs a tick.
constexpr UINT_PTR kCountTimer = 5;
constexpr int kCountStep = 8;
constexpr ULONGLONG kCountSliceMs = 15;
