// Printing of the report view: the print dialog at once, then every chosen page once per copy
// on a printer context scaled to the printable area, each laid out as the print reaches it,
// under a progress window with Cancel.
#include <commdlg.h>

#include <algorithm>
#include <memory>

#include "report/shell/page_view_geometry.h"
#include "report/shell/ui/page_view.h"
#include "report/shell/ui/print_progress.h"
#include "report/shell/ui/report_ids.h"
#include "standins/framework/device_context.h"

namespace {

void Tell(HWND owner, UINT textId, UINT icon) {
  std::string text = LoadResourceText(textId);
  MessageBoxA(owner, text.c_str(), LoadResourceText(IDS_REPORT_APP_TITLE).c_str(), MB_OK | icon);
}

void TellPrintFailed(HWND owner) {
  Tell(owner, IDS_REPORT_PRINT_FAILED, MB_ICONERROR);
}

}  // namespace

bool CViewSScroll::CancelPrintToClose() {
  if (printing_ == nullptr) return false;
  printing_->Cancel();
  closeAfterPrint_ = true;
  return true;
}

void CViewSScroll::PrintPages() {
  CReportDocument& report = *Document();
  if (!report.HasRendered() || printing_ != nullptr) return;
  CWinApp* app = CWinApp::Current();
  HWND owner = GetAncestor(hwnd(), GA_ROOT);
  // The dialog comes at once: a long report is still being counted, and its pages are
  // counted on while they print.
  bool counted = report.AllPagesCounted();
  if (counted && report.KnownPageCount() == 0) {
    // An empty job would reach the printer and come out as nothing: say so instead.
    Tell(owner, IDS_REPORT_NOTHING_TO_PRINT, MB_ICONINFORMATION);
    return;
  }
  int maxPage = PrintDialogMaxPage(report.KnownPageCount(), counted);
  int from = 1, to = maxPage;
  bool range = false;
  DWORD flags =
      PD_ALLPAGES | PD_NOSELECTION | PD_DISABLEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!app->printer.PrintDialog(owner, flags, 1, maxPage, &from, &to, &range)) return;

  // The program repeats the pages once per copy, so the printer is asked for one copy only.
  std::unique_ptr<char[]> modeBytes(reinterpret_cast<char*>(app->printer.CopyDevMode()));
  auto* mode = reinterpret_cast<DEVMODEA*>(modeBytes.get());
  int copies = 1;
  if (mode) {
    if (mode->dmFields & DM_COPIES) copies = std::max<int>(mode->dmCopies, 1);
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
  DOCINFOA document = {};
  document.cbSize = sizeof document;
  document.lpszDocName = "TP";
  if (StartDocA(dc, &document) <= 0) {
    TellPrintFailed(owner);
    return;
  }
  // The print lays the pages out itself, in order: the count's timer would only take the
  // layout elsewhere between two pages.
  KillTimer(hwnd(), kCountTimer);
  PrintOutcome outcome = SendPages(dc, target, ChoosePrintPages(range, from, to, copies), owner);
  if (outcome == PrintOutcome::kDone && EndDoc(dc) <= 0) outcome = PrintOutcome::kFailed;
  if (outcome != PrintOutcome::kDone) AbortDoc(dc);
  if (!report.AllPagesCounted()) SetTimer(hwnd(), kCountTimer, 1, nullptr);
  RepaintNow();
  // The spooler may refuse the job only at its end (a port that cannot be written).
  if (outcome == PrintOutcome::kFailed) TellPrintFailed(owner);
  if (outcome == PrintOutcome::kEmpty) Tell(owner, IDS_REPORT_NOTHING_TO_PRINT, MB_ICONINFORMATION);
  if (closeAfterPrint_) {
    closeAfterPrint_ = false;
    PostMessageA(owner, WM_CLOSE, 0, 0);
  }
}

CViewSScroll::PrintOutcome CViewSScroll::SendPages(HDC dc, const RECT& target,
                                                   const PrintChoice& choice, HWND owner) {
  CReportDocument& report = *Document();
  PrintProgress progress(owner);
  printing_ = &progress;
  PrintOutcome outcome = PrintOutcome::kDone;
  int printed = 0;
  for (int copy = 0; copy < choice.copies && outcome == PrintOutcome::kDone; ++copy) {
    for (int page = choice.first; page <= choice.last; ++page) {
      // Laid out as it is reached; past the report's last page the print of the copy ends.
      if (report.Page(page) == nullptr) break;
      if (!DrawPage(dc, true, target, page)) {
        outcome = PrintOutcome::kFailed;
        break;
      }
      ++printed;
      bool known = report.AllPagesCounted();
      progress.Show(printed, std::max(PrintSheets(choice, report.KnownPageCount()), printed),
                    known);
      progress.Pump();
      if (progress.Cancelled()) {
        outcome = PrintOutcome::kCancelled;
        break;
      }
    }
  }
  printing_ = nullptr;
  if (outcome == PrintOutcome::kDone && printed == 0) outcome = PrintOutcome::kEmpty;
  return outcome;
}
