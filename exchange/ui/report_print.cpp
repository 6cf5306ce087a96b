// The printing the program does itself: the Reports view's table, page by page, and the lines of
// a multi-line edit control. Both keep the program responsive through an abort procedure that
// pumps the thread's messages between pages, with a small box whose Cancel stops the job.
#include "exchange/ui/reports_window.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "exchange/ui/report_print_hooks.h"
#include "exchange/ui/report_view.h"
#include "exchange/ui/reports_ids.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr int kDocumentNameSize = 325;

// One print job's box and its cancel flag (the report's and the edit text's are apart).
struct PrintJob {
  bool aborted = false;
  HWND box = nullptr;
};
PrintJob g_reportJob;
PrintJob g_textJob;
// Empties the thread's queue and returns without waiting. Dispatching a message can run CancelJob,
// which sets the flag and clears the box, so both are read afresh in each round. IsDialogMessageA
// gives the box its keyboard handling and has already dispatched what it accepts.
void PumpJobMessages(PrintJob& job) {
  MSG message;
  while (!job.aborted && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (job.box && IsDialogMessageA(job.box, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// An abort procedure gets no user data, so each job has its own procedure bound to its own global.
// Returning FALSE tells GDI to give up the job.
BOOL CALLBACK ReportAbortProc(HDC, int) {
  PumpJobMessages(g_reportJob);
  return !g_reportJob.aborted;
}

BOOL CALLBACK TextAbortProc(HDC, int) {
  PumpJobMessages(g_textJob);
  return !g_textJob.aborted;
}

// Cancel: the job stops after its page; the owner works again and the box goes.
void CancelJob(PrintJob& job, HWND box) {
  job.aborted = true;
  // The owner is enabled before the box is destroyed. In the other order Windows would find the
  // owner disabled and activate some other window.
  EnableWindow(GetWindow(box, GW_OWNER), TRUE);
  DestroyWindow(box);
  job.box = nullptr;
  View().printBox = nullptr;
}

INT_PTR CALLBACK ReportBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOnDesktop(box);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        CancelJob(g_reportJob, box);
      } else if (LOWORD(wParam) == IDM_PRINT_SET_PAGE) {
        // lParam points to PrintReport's local page text. That is valid because the text is sent
        // with SendMessageA, which returns after the box has taken it.
        SetDlgItemTextA(box, IDC_PRINT_PAGE, reinterpret_cast<const char*>(lParam));
      }
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK TextBoxProc(HWND box, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // CreateDialogParamA hands PrintEditText's caption through as lParam.
      SetWindowTextA(box, reinterpret_cast<const char*>(lParam));
      EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_GRAYED);
      return TRUE;
    case WM_COMMAND:
      // Any command from this box counts as Cancel, without a look at its id.
      CancelJob(g_textJob, box);
      return TRUE;
  }
  return FALSE;
}

// PrintDlgA allocates these two blocks and leaves them to the caller. The printer's device context
// is separate and is deleted by the printing functions.
void FreeDialogMemory(PRINTDLGA& dialog) {
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
}

// Lays out one page from the top: caption at 0, titles at captionHeight, rows below the titles at
// lineHeight steps. It relies on PrintReport having put the printer's title height and column
// widths into the view. The last page ends early when the rows run out.
void PrintPage(HDC dc, const std::string& caption, const ReportPages& pages, int page,
               int lineHeight, int captionHeight) {
  const ReportView& v = View();
  TextOutA(dc, 0, 0, caption.c_str(), static_cast<int>(caption.size()));
  DrawReportTitles(dc, 0, captionHeight, RGB(0, 0, 0));
  int rows = static_cast<int>(v.report.rows.size());
  for (int k = 0; k < pages.rowsPerPage && pages.FirstRow(page) + k < rows; ++k) {
    DrawReportRow(dc, pages.FirstRow(page) + k, 0, k * lineHeight + captionHeight + v.titleHeight);
  }
}

}  // namespace

// Returns 1 when the job failed or was cancelled, and 0 when it was printed or never started. The
// view's font, margin, title height and columns are borrowed for the printer, so every path after
// the swap must reach the restoring lines at the end.
int PrintReport(HWND view) {
  ReportView& v = View();
  PRINTDLGA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = view;
  dialog.Flags = PD_RETURNDC;
  if (!PrintDlgA(&dialog)) return 0;
  if (!dialog.hDC) {
    MessageBoxA(view, "PrintDlg (PD_RETURNDC) failed", "ERROR", MB_OK);
    FreeDialogMemory(dialog);
    return 0;
  }
  HDC dc = dialog.hDC;
  HFONT screenFont = v.font;
  int screenMargin = v.margin, screenTitleHeight = v.titleHeight;
  LOGFONTA font = ToLogFont(v.report.header.font);
  // The stored height is taken as hundredths of an inch and scaled to the printer's dots: -16 at
  // 600 dots per inch becomes 600 * -16 / 100 = -96.
  font.lfHeight = GetDeviceCaps(dc, LOGPIXELSY) * font.lfHeight / 100;
  HFONT printerFont = CreateFontIndirectA(&font);
  v.font = printerFont;
  HGDIOBJ oldFont = SelectObject(dc, printerFont);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  v.margin = metrics.tmAveCharWidth + 3;
  std::string caption = ReportCaption();
  // Measured with the printer's device context, the widths come out in printer dots, as PrintPage
  // needs them.
  ComputeReportColumns(dc);
  SelectObject(dc, printerFont);
  int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  // A height of 0, as left by a failed GetTextMetricsA, would put all rows on top of each other.
  if (lineHeight == 0) lineHeight = 1;
  int captionHeight = lineHeight + 10;
  v.titleHeight = lineHeight;
  ReportPages pages = PaginateReport(v.report.header.rowCount, GetDeviceCaps(dc, VERTRES),
                                     captionHeight, v.titleHeight, lineHeight);

  HWND mainWindow = Shell().frame ? Shell().frame : GetAncestor(view, GA_ROOT);
  // Messages are dispatched during the job, so the main window is disabled to keep the user from
  // changing the report or starting another print.
  EnableWindow(mainWindow, FALSE);
  // Clears the flag of an earlier cancelled job, which would otherwise stop this one after its
  // first page.
  g_reportJob = PrintJob{};
  g_reportJob.box = CreateDialogParamA(Shell().instance, "DLG_PRINT", mainWindow, ReportBoxProc, 0);
  // Set before the repaint, so that the pane shows the printing message and does not draw the
  // table in the printer's font.
  v.printBox = g_reportJob.box;
  RepaintReportPane(true);
  // GDI needs the abort procedure to be set before StartDocA.
  SetAbortProc(dc, ReportAbortProc);

  char name[kDocumentNameSize] = "";
  GetWindowTextA(mainWindow, name, sizeof name);
  DOCINFOA document = {sizeof document, name, nullptr, nullptr, 0};
  bool failed = StartDocA(dc, &document) <= 0;
  for (int page = 0; !failed && page < pages.pages; ++page) {
    char counter[64];
    std::snprintf(counter, sizeof counter, LoadTextString(IDS_REPORT_PAGE, 64).c_str(), page + 1);
    if (g_reportJob.box)
      SendMessageA(g_reportJob.box, WM_COMMAND, IDM_PRINT_SET_PAGE,
                   reinterpret_cast<LPARAM>(counter));
    if (StartPage(dc) <= 0) {
      failed = true;
      break;
    }
    // Font and background mode are set for each page, since StartPage resets the device context on
    // some Windows versions.
    SelectObject(dc, printerFont);
    SetBkMode(dc, TRANSPARENT);
    PrintPage(dc, caption, pages, page, lineHeight, captionHeight);
    if (EndPage(dc) <= 0) {
      failed = true;
      break;
    }
    const ReportPrintHooks& hooks = InstalledHooks<ReportPrintHooks>();
    if (hooks.pagePrinted) hooks.pagePrinted(g_reportJob.box, page, pages.pages);
    // Called directly to handle a click on Cancel that is waiting in the queue before the next
    // page starts. The flag, not the return value, is tested.
    ReportAbortProc(dc, 0);
    if (g_reportJob.aborted) break;
  }
  if (!failed) EndDoc(dc);
  bool cancelled = g_reportJob.aborted;
  // After a cancel, CancelJob has already enabled the owner and destroyed the box.
  if (!cancelled) {
    EnableWindow(mainWindow, TRUE);
    if (g_reportJob.box) DestroyWindow(g_reportJob.box);
  }
  g_reportJob.box = nullptr;
  v.printBox = nullptr;
  if (failed || cancelled) {
    RepaintReportPane(true);
    ShowInfo(view, LoadTextString(IDS_REPORT_CANCELLED, 128).c_str());
  }
  // The font is taken out of the device context before it is deleted.
  SelectObject(dc, oldFont);
  DeleteDC(dc);
  DeleteObject(printerFont);
  FreeDialogMemory(dialog);
  v.font = screenFont;
  v.margin = screenMargin;
  v.titleHeight = screenTitleHeight;
  // Comes after the screen font and margin are back, because the widths are measured with both.
  ComputeReportColumns(nullptr);
  RepaintReportPane(true);
  return failed || cancelled ? 1 : 0;
}

// Prints in the printer's default font. Returns 0 when the job failed or was cancelled, otherwise
// 1, also when the dialog was dismissed or there was no text; PrintReport's results are the other
// way round.
int PrintEditText(HINSTANCE instance, HWND owner, HWND edit, const char* caption) {
  PRINTDLGA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_COLLATE;
  dialog.nCopies = 1;
  if (!PrintDlgA(&dialog)) return 1;
  auto lines = static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0));
  // An empty edit control still reports one line, so the text length is checked as well.
  if (lines <= 0 || GetWindowTextLengthA(edit) == 0 || !dialog.hDC) {
    if (dialog.hDC) DeleteDC(dialog.hDC);
    FreeDialogMemory(dialog);
    return 1;
  }
  HDC dc = dialog.hDC;
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  int lineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
  // An estimate from the average character width: 4800 dots at 50 each give 96 characters. Longer
  // lines are cut there, not wrapped.
  int perLine =
      std::max<int>(GetDeviceCaps(dc, HORZRES) / std::max<int>(metrics.tmAveCharWidth, 1), 1);
  int perPage = std::max(GetDeviceCaps(dc, VERTRES) / lineHeight, 1);
  // Rounds up: 130 lines at 60 per page give 189 / 60 = 3 pages.
  int pages = (lines + perPage - 1) / perPage;
  std::vector<char> buffer(static_cast<std::size_t>(perLine) + 1);

  EnableWindow(owner, FALSE);
  g_textJob = PrintJob{};
  g_textJob.box = CreateDialogParamA(instance, "PrintDlgBox", owner, TextBoxProc,
                                     reinterpret_cast<LPARAM>(caption));
  SetAbortProc(dc, TextAbortProc);
  char name[kDocumentNameSize] = "";
  GetWindowTextA(owner, name, sizeof name);
  DOCINFOA document = {sizeof document, name, nullptr, nullptr, 0};
  bool failed = StartDocA(dc, &document) <= 0;
  bool collated = (dialog.Flags & PD_COLLATE) != 0;
  int copies = std::max<int>(dialog.nCopies, 1);
  // Three copies of two pages print as 1 2 1 2 1 2 when collated (three passes), and as 1 1 1 2 2
  // 2 when not (three repeats).
  int passes = collated ? copies : 1, repeats = collated ? 1 : copies;
  for (int pass = 0; !failed && !g_textJob.aborted && pass < passes; ++pass) {
    for (int page = 0; !failed && !g_textJob.aborted && page < pages; ++page) {
      for (int repeat = 0; !failed && !g_textJob.aborted && repeat < repeats; ++repeat) {
        if (StartPage(dc) <= 0) {
          failed = true;
          break;
        }
        for (int j = 0; j < perPage && page * perPage + j < lines; ++j) {
          *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(perLine);
          // EM_GETLINE reads the buffer's capacity from its first word, which the copied text then
          // overwrites, so it is stored again for each line. The text gets no terminating null;
          // the returned length is what bounds it.
          auto length = static_cast<int>(SendMessageA(edit, EM_GETLINE, page * perPage + j,
                                                      reinterpret_cast<LPARAM>(buffer.data())));
          TextOutA(dc, 0, j * lineHeight, buffer.data(), std::min(length, perLine));
        }
        if (EndPage(dc) <= 0) failed = true;
        TextAbortProc(dc, 0);
      }
    }
  }
  if (!failed) EndDoc(dc);
  bool cancelled = g_textJob.aborted;
  if (!cancelled) {
    EnableWindow(owner, TRUE);
    if (g_textJob.box) DestroyWindow(g_textJob.box);
  }
  g_textJob.box = nullptr;
  DeleteDC(dc);
  FreeDialogMemory(dialog);
  return failed || cancelled ? 0 : 1;
}
