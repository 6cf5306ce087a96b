// Printing of the report view: the print dialog, then every chosen page once per copy on a
// printer context scaled to the printable area.
#include <commdlg.h>

#include <memory>

#include "report/shell/page_view_geometry.h"
#include "report/shell/ui/page_view.h"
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

void CViewSScroll::PrintPages() {
  const CReportDocument& report = *Document();
  if (!report.HasRendered()) return;
  CWinApp* app = CWinApp::Current();
  int count = report.PageCount();
  int from = 1, to = count;
  bool range = false;
  HWND owner = GetAncestor(hwnd(), GA_ROOT);
  if (count == 0) {
    // An empty job would reach the printer and come out as nothing: say so instead.
    Tell(owner, IDS_REPORT_NOTHING_TO_PRINT, MB_ICONINFORMATION);
    return;
  }
  DWORD flags =
      PD_ALLPAGES | PD_NOSELECTION | PD_DISABLEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!app->printer.PrintDialog(owner, flags, 1, count, &from, &to, &range)) return;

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
  for (int page : PrintOrder(count, range, from, to, copies)) {
    if (!DrawPage(dc, true, target, page)) {
      AbortDoc(dc);
      TellPrintFailed(owner);
      return;
    }
  }
  // The spooler may refuse the job only at its end (a port that cannot be written).
  if (EndDoc(dc) <= 0) TellPrintFailed(owner);
}
