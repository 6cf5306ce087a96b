/*
 * Holds the single state of the Reports view and brings a report from its file into it.
 * BuildReport has the kind's file written from the parameter block if it cannot be opened, then
 * LoadReport reads it, sets the font and measures the columns. That order matters, because widths
 * are measured in the view's font. The scroll ranges depend on rows and widths but are not set by
 * a load; SetReportScrollRanges is a separate call. Painting and printing read the same state, and
 * printing swaps its own font and measures in for a while.
 */
#include "exchange/ui/report_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "exchange/report_parameters.h"
#include "exchange/ui/reports_ids.h"
#include "shell/common/file_pieces.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"

namespace {

std::string Text(int id) {
  return LoadTextString(id, 256);
}

void Tell(int id) {
  ShowInfo(View().pane ? View().pane : View().window, Text(id).c_str());
}

void SetViewCaption(const std::string& caption) {
  if (View().window) SetWindowTextA(View().window, caption.c_str());
}

}  // namespace

void TellNoAddressBook() {
  Tell(IDS_REPORT_NO_ADDRESS);
  SetViewCaption(Text(IDS_REPORT_ERROR_CAPTION));
}

// Built on the first call and kept until the program ends; callers get a reference, so a change
// made through it is seen by all.
ReportView& View() {
  static ReportView view;
  return view;
}

LOGFONTA ToLogFont(const ReportFont& f) {
  LOGFONTA font = {};
  font.lfHeight = f.height;
  font.lfWidth = f.width;
  font.lfEscapement = f.escapement;
  font.lfOrientation = f.orientation;
  font.lfWeight = f.weight;
  font.lfItalic = f.italic;
  font.lfUnderline = f.underline;
  font.lfStrikeOut = f.strikeOut;
  font.lfCharSet = f.charSet;
  font.lfOutPrecision = f.outPrecision;
  font.lfClipPrecision = f.clipPrecision;
  font.lfQuality = f.quality;
  font.lfPitchAndFamily = f.pitchAndFamily;
  std::memcpy(font.lfFaceName, f.faceName, sizeof font.lfFaceName);
  // A face name that fills its whole field has no terminator, so the last byte is forced to null.
  font.lfFaceName[sizeof font.lfFaceName - 1] = '\0';
  return font;
}

ReportFont FromLogFont(const LOGFONTA& font) {
  ReportFont f = {};
  f.height = font.lfHeight;
  f.width = font.lfWidth;
  f.escapement = font.lfEscapement;
  f.orientation = font.lfOrientation;
  f.weight = font.lfWeight;
  f.italic = font.lfItalic;
  f.underline = font.lfUnderline;
  f.strikeOut = font.lfStrikeOut;
  f.charSet = font.lfCharSet;
  f.outPrecision = font.lfOutPrecision;
  f.clipPrecision = font.lfClipPrecision;
  f.quality = font.lfQuality;
  f.pitchAndFamily = font.lfPitchAndFamily;
  // Each direction copies the size of its target, so the two face name fields must be equally
  // long.
  std::memcpy(f.faceName, font.lfFaceName, sizeof f.faceName);
  return f;
}

// Drops the font and the rows but keeps the parameter block, so the chosen parameters outlive the
// report.
void FreeReportData() {
  ReportView& v = View();
  DeleteGdiObject(v.font);
  v.font = nullptr;
  v.report = LoadedReport{};
  v.loaded = false;
}

// Leaves the column widths as they were, so ComputeReportColumns has to follow, as it does in
// LoadReport. Without a path neither header nor file is touched.
int SetReportFont(const LOGFONTA& font, const char* path) {
  ReportView& v = View();
  DeleteGdiObject(v.font);
  v.font = CreateFontIndirectA(&font);
  // While there is no pane the handle is null, and GetDC then gives the screen's device context.
  HDC dc = GetDC(v.pane);
  HGDIOBJ old = SelectObject(dc, v.font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(v.pane, dc);
  // A font 16 high with an average width of 7 gives rows and titles of 16, a caption band of 26
  // and a margin of 10.
  v.rowHeight = std::max<int>(metrics.tmHeight, 1);
  v.captionHeight = v.rowHeight + 10;
  v.titleHeight = v.rowHeight;
  v.margin = metrics.tmAveCharWidth + 3;
  if (!path) return 1;
  // Both headers take the font: the parameter block for the next report written, the loaded one
  // for the file rewritten here.
  v.header.font = FromLogFont(font);
  v.report.header.font = v.header.font;
  return RewriteReportHeader(path, v.report.header);
}

void ComputeReportColumns(HDC dc) {
  ReportView& v = View();
  HDC measureDc = dc ? dc : GetDC(v.pane);
  HGDIOBJ old = SelectObject(measureDc, v.font);
  ShowWaitCursor();
  // Widths are in the units of the device context measured: pixels for the pane, printer dots for
  // a print job.
  v.columns = ComputeColumnWidths(v.report, v.margin, [measureDc](std::string_view text) {
    SIZE size = {};
    GetTextExtentPoint32A(measureDc, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  });
  RestoreCursor();
  SelectObject(measureDc, old);
  // A device context passed in belongs to the caller; just the one fetched here is released.
  if (!dc) ReleaseDC(v.pane, measureDc);
}

void ResetReportScroll() {
  View().scroll = ReportScroll{};
}

void SetReportScrollRanges() {
  ReportView& v = View();
  if (!v.pane) return;
  // A last position of -1 stands for nothing to scroll and disables the bar; 0 or more enables it.
  int lastRow = v.loaded ? LastReportRow(v.report.header) : -1;
  int lastUnit = v.loaded ? LastReportUnit(v.report.header, v.columns) : -1;
  v.rowsBarUsed = lastRow >= 0;
  v.columnsBarUsed = lastUnit >= 0;
  // A move by 0 passes the old position through the new limit, which may have shrunk after a
  // resize or font change.
  v.scroll.firstRow = MoveReportScroll(v.scroll.firstRow, 0, lastRow);
  v.scroll.firstUnit = MoveReportScroll(v.scroll.firstUnit, 0, lastUnit);
  // SIF_DISABLENOSCROLL greys a bar that is not needed. Hiding it would change the client area and
  // so send another WM_SIZE, which leads back here.
  SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
  info.nMax = std::max(lastRow, 0);
  info.nPos = v.scroll.firstRow;
  SetScrollInfo(v.pane, SB_VERT, &info, TRUE);
  EnableScrollBar(v.pane, SB_VERT, v.rowsBarUsed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  info.nMax = std::max(lastUnit, 0);
  info.nPos = v.scroll.firstUnit;
  SetScrollInfo(v.pane, SB_HORZ, &info, TRUE);
  EnableScrollBar(v.pane, SB_HORZ, v.columnsBarUsed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

std::string ReportCaption() {
  return FormatReportCaption(View().report.header, Text(IDS_REPORT_ADDRESS_ALL).c_str(),
                             Text(IDS_REPORT_ADDRESS_RANGE).c_str());
}

bool LoadReport(int kind) {
  ReportView& v = View();
  char path[kReportPathSize] = "";
  if (!GetReportFilePath(kind, path)) return false;
  switch (LoadReportFile(path, &v.report)) {
    case ReportLoad::kLoaded:
      break;
    case ReportLoad::kNoMemory:
      Tell(IDS_REPORT_NO_MEMORY);
      return false;
    case ReportLoad::kCannotOpen:
    case ReportLoad::kDamaged:
      Tell(IDS_REPORT_ERROR);
      return false;
  }
  v.loaded = true;
  // The file's own header becomes the parameter block, so the dialogs show the values the loaded
  // report was made with.
  v.header = v.report.header;
  ResetReportScroll();
  SetReportFont(ToLogFont(v.report.header.font), nullptr);
  ComputeReportColumns(nullptr);
  char caption[256];
  // A long title is cut to fit the 256 bytes, terminator included.
  std::snprintf(caption, sizeof caption, Text(IDS_REPORT_CAPTION).c_str(),
                std::string(FixedTextView(v.report.header.title)).c_str(),
                static_cast<long>(v.report.header.rowCount));
  SetViewCaption(caption);
  return true;
}

// Position 0 is kReportCalendar and later positions follow the order of the kinds. An existing
// file is loaded as it stands, without being written again. The kind stays 0 unless the load
// succeeds.
void BuildReport(int position) {
  ReportView& v = View();
  if (v.loaded) FreeReportData();
  int kind = kReportCalendar + position;
  char path[kReportPathSize] = "";
  if (!GetReportFilePath(kind, path)) return;
  v.kind = 0;
  if (!CanOpenFile(path)) {
    int year = 0, month = 0, day = 0;
    GetToday(&year, &month, &day);
    SetReportDefaults(kind, &v.header, year, month, day);
    if (kind == kReportAddressBook) {
      std::string group;
      if (!FirstAddressGroupName(&group)) {
        TellNoAddressBook();
        return;
      }
      // The address writer takes its group from the header's title, so the first group in use is
      // put there beforehand.
      CopyFixedText(v.header.title, group.c_str());
    }
    // The writer's result is not tested; if no usable file came out, LoadReport tells the user.
    RunReportWriter(kind);
  }
  if (LoadReport(kind)) v.kind = kind;
}

// Returns 0 both when the user dismisses the file dialog and when writing fails; a message appears
// for the failure alone.
int SaveReportAsText(HWND owner) {
  char path[kFilePathCapacity] = "";
  if (!ChooseTextFileToSave(owner, path)) return 0;
  ShowWaitCursor();
  int done = WriteReportAsText(path, View().report);
  RestoreCursor();
  if (!done) ShowInfo(owner, Text(IDS_REPORT_FILE_ERROR).c_str());
  return done;
}
