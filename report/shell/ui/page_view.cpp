/*
 * Paints one report page at a time and handles paging, report selection and the page counter.
 * Paging changes PageIndex and repaints at once through OnDraw; picking an item in the bar selects
 * another report and goes back to page 0. Two timers run beside this, one counting pages in short
 * slices and one stepping the notice, and both draw straight onto the window. DrawPage serves
 * screen and printer alike. While printing_ is set, page turns and report changes are swallowed,
 * because the job reads the same document.
 */
#include "report/shell/ui/page_view.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "report/shell/page_view_geometry.h"
#include "report/shell/ui/gdi_canvas.h"
#include "report/shell/ui/report_app.h"
#include "report/shell/ui/report_ids.h"
#include "standins/framework/device_context.h"

CViewSScroll::~CViewSScroll() {
  if (NoticeFont) DeleteObject(NoticeFont);
}

bool CViewSScroll::EmptyMode() const {
  CPApp* app = CPApp::Current();
  return app && app->EmptyTemplatesMode;
}

int CViewSScroll::OnCreate() {
  RECT rect = {0, 0, 100, 100};
  if (!Bar.Create(rect, hwnd(), IDC_REPORT_BAR)) return -1;
  Bar.SetItemSize(100, 100);
  return 0;
}

void CViewSScroll::OnSize(int cx, int cy) {
  if (Bar.hwnd()) {
    MoveWindow(Bar.hwnd(), 0, 0, BarWidth, cy, TRUE);
    InvalidateRect(Bar.hwnd(), nullptr, FALSE);
  }
  // With the default sizes the page area starts at x = 103: 100 for the bar and 3 for the gap.
  PageArea = {BarWidth + BarGap, 0, cx, cy};
  // The page is centred in the area: all of it moves with the size.
  InvalidateRect(hwnd(), nullptr, TRUE);
}

bool CViewSScroll::OnEraseBkgnd(HDC dc) {
  // The gap lies outside PageArea, so it needs its own fill; the bar is a child window and paints
  // itself.
  RECT gap = {BarWidth, 0, BarWidth + BarGap, PageArea.bottom};
  FillRect(dc, &PageArea, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FillRect(dc, &gap, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  return true;
}

void CViewSScroll::OnInitialUpdate() {
  if (EmptyMode()) {
    // Step 0 means no notice, and DrawEmptyNotice returns at once on it.
    NoticeStep = 1;
    SetTimer(hwnd(), kNoticeTimer, 10, nullptr);
  }
  const CDocS& doc = Document()->Doc();
  Bar.SetItems("IDR_TBMP", "IDR_TBMPS", doc.ListNames, doc.ListIcons);
  ShowReport(0);
}

void CViewSScroll::RepaintNow() {
  // Paints before returning, children included, instead of waiting for a later paint message.
  RedrawWindow(hwnd(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CViewSScroll::OnUpdate() {
  RepaintNow();
}

void CViewSScroll::ShowReport(int index) {
  // Reset before the selection, so that a repaint set off by it cannot use the old report's page
  // number.
  PageIndex = 0;
  Document()->SelectReport(index);
  ShowCaption(index);
  // A long report is counted while it is shown, a few pages a tick.
  if (!Document()->AllPagesCounted()) SetTimer(hwnd(), kCountTimer, 1, nullptr);
}

void CViewSScroll::ShowCaption(int index) {
  // The frame names the report it shows, the same way whatever the data.
  const std::vector<std::string>& names = Document()->Doc().ListNames;
  std::string caption = LoadResourceText(IDS_REPORT_CAPTION);
  if (index >= 0 && index < static_cast<int>(names.size())) {
    std::string format = LoadResourceText(IDS_REPORT_CAPTION_NAMED);
    // Room for the format, the name and the terminator; replacing a single %s only makes the
    // result shorter. An index outside the list keeps the plain caption.
    std::vector<char> text(format.size() + names[static_cast<std::size_t>(index)].size() + 1);
    std::snprintf(text.data(), text.size(), format.c_str(),
                  names[static_cast<std::size_t>(index)].c_str());
    caption = text.data();
  }
  if (HWND frame = GetAncestor(hwnd(), GA_ROOT)) SetWindowTextA(frame, caption.c_str());
}

bool CViewSScroll::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (Bar.hwnd() && reinterpret_cast<HWND>(lParam) == Bar.hwnd()) {
    // The print job dispatches messages between pages, so a selection can arrive in the middle of
    // it; it is taken and dropped.
    if (printing_) return true;
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // The bar's command numbers start at 1, the report indexes at 0.
    ShowReport(LOWORD(wParam) - 1);
    SetCursor(previous);
    return true;
  }
  return false;
}

bool CViewSScroll::OnCmdMsg(int id) {
  bool paging = id == ID_PREV_PAGE || id == ID_NEXT_PAGE;
  // Only paging is stopped here; PrintPages itself refuses to start a second job.
  if (printing_ && paging) return true;
  switch (id) {
    case ID_REPORT_PRINT:
      PrintPages();
      return true;
    case ID_PREV_PAGE:
      OnPrevPage();
      return true;
    case ID_NEXT_PAGE:
      OnNextPage();
      return true;
    default:
      return false;
  }
}

bool CViewSScroll::OnUpdateCmdUI(CCmdUI& ui) {
  const CReportDocument& document = *Document();
  switch (ui.id()) {
    case ID_PREV_PAGE:
      ui.Enable(PageIndex > 0);
      return true;
    case ID_NEXT_PAGE:
      // Until the count is finished the end is unknown, so the button stays enabled. With 5 pages
      // counted it goes off at index 4, since 4 < 4 fails.
      ui.Enable(document.HasRendered() &&
                (!document.AllPagesCounted() || PageIndex < document.KnownPageCount() - 1));
      return true;
    default:
      return false;
  }
}

void CViewSScroll::OnNextPage() {
  const CReportDocument& document = *Document();
  // Steps first and asks the document afterwards. On the last of 5 pages the index goes from 4 to
  // 5, Page returns null and the index falls back to 4; with no pages it becomes 0.
  ++PageIndex;
  if (document.HasRendered() && document.Page(PageIndex) == nullptr) {
    PageIndex = std::max(document.KnownPageCount() - 1, 0);  // past the end: counted now
  }
  RepaintNow();
}

void CViewSScroll::OnPrevPage() {
  if (PageIndex > 0) --PageIndex;
  RepaintNow();
}

void CViewSScroll::OnDraw(HDC dc) {
  RECT target = PageArea;
  // Leaves a margin of 40 pixels round the page, since the halo is drawn outside the page's edges.
  InflateRect(&target, -40, -40);
  DrawPage(dc, false, target, PageIndex);
  DrawGradientBand(dc, PageArea);
  DrawEmptyNotice(dc);
  // The counter comes last, so that its opaque text lies on top of the rest.
  DrawPageCounter(dc);
}

void CViewSScroll::DrawPageCounter(HDC dc) {
  const CReportDocument& document = *Document();
  if (!document.HasRendered()) return;
  bool counted = document.AllPagesCounted();
  std::string format =
      LoadResourceText(counted ? IDS_REPORT_PAGE_COUNTER : IDS_REPORT_PAGE_COUNTER_SO_FAR);
  char text[96];
  std::snprintf(text, sizeof text, format.c_str(), PageIndex + 1, document.KnownPageCount());
  // Colours and mode are set each time because the context may come from OnDraw or fresh from a
  // timer tick.
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  RECT area = PageArea;
  // Drawn alone (while counting, or on a turn), a counter shorter than the last one would
  // leave the last one's first letters beside it: the band of the widest of the two is blanked.
  RECT size = {0, 0, 0, 0};
  // Only measures: DT_CALCRECT fills in size and draws nothing.
  DrawTextA(dc, text, -1, &size, DT_SINGLELINE | DT_CALCRECT);
  const int width = size.right - size.left;
  RECT band = {area.right - std::max(width, CounterWidth), area.bottom - (size.bottom - size.top),
               area.right, area.bottom};
  FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  CounterWidth = width;
  DrawTextA(dc, text, -1, &area, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
}

bool CViewSScroll::DrawPage(HDC dc, bool printing, const RECT& target, int page) {
  // From here on, every printing path must reach EndPage, which is why a missing page below does
  // not return early.
  if (printing && StartPage(dc) <= 0) return false;
  const CReportDocument& document = *Document();
  int width = document.PaperWidth(), height = document.PaperHeight();
  CPage* shown = document.Page(page);
  PageFit fit = FitPage(width, height, {target.left, target.top, target.right, target.bottom},
                        GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
  if (shown && fit.viewportExtentX > 0 && fit.viewportExtentY > 0) {
    // The mapping is undone after the page, because the halo is drawn in device pixels.
    int saved = SaveDC(dc);
    // The mode must come before the extents: in the fixed mapping modes Windows ignores calls that
    // set them.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, fit.pageOriginX, fit.pageOriginY, nullptr);
    SetWindowExtEx(dc, fit.windowExtentX, fit.windowExtentY, nullptr);
    SetViewportOrgEx(dc, fit.deviceOriginX, fit.deviceOriginY, nullptr);
    SetViewportExtEx(dc, fit.viewportExtentX, fit.viewportExtentY, nullptr);
    GdiCanvas canvas(dc, printing);
    shown->Draw(canvas, 0, 0, width, height);
    RestoreDC(dc, saved);
  } else {
    // A target too small for the page, as in a tiny window, counts as no page, so no halo is drawn
    // either.
    shown = nullptr;
  }
  if (printing) return EndPage(dc) > 0;
  if (shown) {
    DrawPageHalo(dc, fit.pixels.left, fit.pixels.top, fit.pixels.right, fit.pixels.bottom);
  }
  return true;
}

void CViewSScroll::DrawPageHalo(HDC dc, int left, int top, int right, int bottom) {
  for (int i = 1; i <= kHaloSteps; ++i) {
    int v = FadeGrey(i);
    CSelectObject pen(dc, CreatePen(PS_SOLID, 1, RGB(v, v, v)));
    // The right and bottom edges are exclusive. For a page from x = 100 to 500, step 1 draws at 99
    // and 500, the first pixels outside it, and each further step moves one pixel out.
    POINT outline[5] = {{left - i, top - i},
                        {right - 1 + i, top - i},
                        {right - 1 + i, bottom - 1 + i},
                        {left - i, bottom - 1 + i},
                        {left - i, top - i}};
    Polyline(dc, outline, 5);
  }
}

void CViewSScroll::DrawGradientBand(HDC dc, const RECT& rect) {
  for (int i = 0; i < kBandWidth; ++i) {
    int v = FadeGrey(i);
    CSelectObject pen(dc, CreatePen(PS_SOLID, 1, RGB(v, v, v)));
    MoveToEx(dc, rect.left + i, rect.top, nullptr);
    LineTo(dc, rect.left + i, rect.bottom);
  }
}

void CViewSScroll::DrawEmptyNotice(HDC dc) {
  if (NoticeStep == 0) return;
  // Made on first use and kept until the destructor, since the notice is redrawn on every tick of
  // its timer.
  if (!NoticeFont) {
    LOGFONTA font = {};
    font.lfHeight = 20;
    font.lfWeight = 200;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = 22;
    lstrcpyA(font.lfFaceName, "Arial");
    NoticeFont = CreateFontIndirectA(&font);
  }
  ColorRef color = NoticeColor(NoticeCounter, NoticeFrom, NoticeTo);
  CSelectObject font(dc, NoticeFont, false);
  SetTextColor(dc, color);
  // Transparent, so that the text does not blank what was painted behind it.
  int oldMode = SetBkMode(dc, TRANSPARENT);
  RECT area = PageArea;
  area.top += 10;
  std::string text = LoadResourceText(IDS_REPORT_EMPTY_NOTICE);
  DrawTextA(dc, text.c_str(), -1, &area, DT_CENTER | DT_SINGLELINE);
  SetBkMode(dc, oldMode);
}

void CViewSScroll::CountPages() {
  // About a frame's time of counting a tick, so the window keeps answering.
  ULONGLONG until = GetTickCount64() + kCountSliceMs;
  // The clock is looked at only between batches of kCountStep pages, so one slow batch can run
  // past the slice.
  bool counted = false;
  while (!counted && GetTickCount64() < until) counted = Document()->CountPagesOn(kCountStep);
  if (counted) KillTimer(hwnd(), kCountTimer);
  // Redraws the counter alone, so the running total changes without the page being painted again.
  CClientDC window(hwnd());
  DrawPageCounter(window.dc());
}

void CViewSScroll::OnTimer(UINT_PTR id) {
  if (id == kCountTimer) {
    CountPages();
    return;
  }
  if (id != kNoticeTimer) return;
  // The new colour is drawn over the old text in the same place, with no erase in between.
  StepNotice(&NoticeCounter, &NoticeStep);
  CClientDC window(hwnd());
  DrawEmptyNotice(window.dc());
}
