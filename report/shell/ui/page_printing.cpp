// Printing of the report view: the print dialog, then the chosen pages once per copy on a
// printer context scaled to the printable area, under a progress window with Cancel. The pages
// are laid out as they are sent, so neither the dialog nor the first page waits for a long
// report's count, and the window keeps answering between pages.
#include <commdlg.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "report/shell/ui/page_view.h"
#include "report/shell/ui/print_progress.h"
#include "report/shell/ui/report_ids.h"
#include "standins/framework/device_context.h"

namespace {

// The print dialog's page numbers are 16-bit.
constexpr int kMostDialogPage = 0xFFFF;

void Tell(HWND owner, UINT textId, UINT icon) {
  std::string text = LoadResourceText(textId);
  MessageBoxA(owner, text.c_str(), LoadResourceText(IDS_REPORT_APP_TITLE).c_str(), MB_OK | icon);
}

void TellPrintFailed(HWND owner) {
  Tell(owner, IDS_REPORT_PRINT_FAILED, MB_ICONERROR);
}

// Whether a page after page n holds something. An empty page met before the count is known may
// be one of those at the end, which the count drops and a print leaves out.
bool FilledPageAfter(const CReportDocument& report, int n) {
  for (int page = n + 1;; ++page) {
    const CPage* next = report.Page(page);
    if (next == nullptr) return false;
    if (!next->Groups.empty()) return true;
  }
}

}  // namespace

CViewSScroll::PrintEnd CViewSScroll::SendPages(HDC dc, const RECT& target,
                                               const PrintChoice& choice, PrintProgress& progress,
                                               bool* started) {
  const CReportDocument& report = *Document();
  int sent = 0;
  int first = choice.range ? std::max(choice.from - 1, 0) : 0;
  int last = choice.range ? choice.to - 1 : INT_MAX;
  for (int copy = 0; copy < choice.copies; ++copy) {
    for (int page = first; page <= last; ++page) {
      if (!progress.Pump()) return PrintEnd::kCancelled;
      const CPage* shown = report.Page(page);
      if (shown == nullptr) break;  // past the last page
      if (shown->Groups.empty() && !report.AllPagesCounted() && !FilledPageAfter(report, page))
        break;
      if (!*started) {
        DOCINFOA document = {};
        document.cbSize = sizeof document;
        document.lpszDocName = "TP";
        if (StartDocA(dc, &document) <= 0) return PrintEnd::kFailed;
        *started = true;
      }
      if (!DrawPage(dc, true, target, page)) return PrintEnd::kFailed;
      progress.ShowSent(++sent);
    }
  }
  return sent > 0 ? PrintEnd::kSent : PrintEnd::kNothing;
}

void CViewSScroll::PrintPages() {
  CReportDocument& report = *Document();
  if (!report.HasRendered() || printing_) return;
  CWinApp* app = CWinApp::Current();
  HWND owner = GetAncestor(hwnd(), GA_ROOT);
  bool counted = report.AllPagesCounted();
  if (counted ? report.KnownPageCount() == 0 : report.Page(0) == nullptr) {
    // An empty job would reach the printer and come out as nothing: say so instead.
    Tell(owner, IDS_REPORT_NOTHING_TO_PRINT, MB_ICONINFORMATION);
    return;
  }
  // The dialog does not wait for a long report's count: until it is known any range may be
  // typed, and the pages past the end are left out.
  int most = counted ? std::min(report.KnownPageCount(), kMostDialogPage) : kMostDialogPage;
  PrintChoice choice;
  choice.to = std::min(std::max(report.KnownPageCount(), 1), most);
  DWORD flags =
      PD_ALLPAGES | PD_NOSELECTION | PD_DISABLEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!app->printer.PrintDialog(owner, flags, 1, most, &choice.from, &choice.to, &choice.range))
    return;

  // The program repeats the pages once per copy, so the printer is asked for one copy only.
  std::unique_ptr<char[]> modeBytes(reinterpret_cast<char*>(app->printer.CopyDevMode()));
  auto* mode = reinterpret_cast<DEVMODEA*>(modeBytes.get());
  if (mode) {
    if (mode->dmFields & DM_COPIES) choice.copies = std::max<int>(mode->dmCopies, 1);
    mode->dmCopies = 1;
    mode->dmFields |= DM_COPIES;
    if (mode->dmFields & DM_COLLATE) mode->dmCollate = DMCOLLATE_FALSE;
    if (report.PaperWidth() > report.PaperHeight()) {
      mode->dmOrientation = DMORIENT_LANDSCAPE;
      mode->dmFields |= DM_ORIENTATION;
    }
  }
  COwnedDC printer(app->printer.MakeDC(mode));
  if (!printer.dc()) {
    TellPrintFailed(owner);
    return;
  }
  HDC dc = printer.dc();
  RECT target = {0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
  PrintEnd end;
  {
    // The job lays the pages out itself: the count's ticks would move the layout elsewhere.
    KillTimer(hwnd(), kCountTimer);
    printing_ = true;
    PrintProgress progress(owner);
    bool started = false;
    end = SendPages(dc, target, choice, progress, &started);
    // A job cut short is thrown away whole: no part of it is printed as if it were all.
    // The spooler may refuse the job only at its end (a port that cannot be written).
    if (started && end != PrintEnd::kSent) {
      AbortDoc(dc);
    } else if (started && EndDoc(dc) <= 0) {
      end = PrintEnd::kFailed;
    }
    printing_ = false;
  }
  if (IsWindow(hwnd()) && !report.AllPagesCounted()) SetTimer(hwnd(), kCountTimer, 1, nullptr);
  if (end == PrintEnd::kFailed) TellPrintFailed(owner);
  if (end == PrintEnd::kNothing) {
    Tell(owner, choice.range ? IDS_REPORT_RANGE_PAST_END : IDS_REPORT_NOTHING_TO_PRINT,
         MB_ICONINFORMATION);
  }
}
