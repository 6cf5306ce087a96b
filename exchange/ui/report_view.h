// The Reports view's state and operations, shared by its window, its table pane, its parameter
// dialogs and its printing. There is one Reports view; its state is the module's.
#pragma once

#include <windows.h>

#include <string>

#include "exchange/report_file.h"
#include "exchange/report_layout.h"

struct ReportView {
  HWND window = nullptr;
  HWND pane = nullptr;
  HWND kindList = nullptr;
  int kind = 0;  // the current ReportKind, 0 when no report is loaded
  // The parameter block: what the dialogs edit, the writers fill and a load reads back.
  ReportHeader header{};
  bool loaded = false;
  LoadedReport report;
  HFONT font = nullptr;  // the display font (the printer font while printing)
  int rowHeight = 0, captionHeight = 0, titleHeight = 0, margin = 0;
  ReportColumns columns;
  ReportScroll scroll;
  bool rowsBarUsed = false, columnsBarUsed = false;
  HWND printBox = nullptr;  // the "DLG_PRINT" box while a report prints
};
ReportView& View();

// Makes the report of the kind list's position current, building its file first when it does
// not exist yet.
void BuildReport(int position);
// Runs the kind's writer with the parameter block into the kind's file; the writer's result.
int RunReportWriter(int kind);
// The name of the first address group in use (slots 0..5), or false when there is none.
bool FirstAddressGroupName(std::string* name);
// "No Address Book exists!" and the view's caption "Error".
void TellNoAddressBook();
// Loads the kind's file into the view; false (the user told why) when it cannot be had.
bool LoadReport(int kind);
void FreeReportData();
// Makes the display font and its metrics; with a path also stores the font in the header and
// rewrites the file's first 804 bytes. 1, or 0 when the header could not be written.
int SetReportFont(const LOGFONTA& font, const char* path);
// The column widths and scroll unit in the font of the device context (the screen for null).
void ComputeReportColumns(HDC dc);
void ResetReportScroll();
void SetReportScrollRanges();
std::string ReportCaption();
int SaveReportAsText(HWND owner);
// The pane's table: its caption band, titles and rows (or "Printing ..." during a print job).
void RepaintReportPane(bool erase);
// One row's fields at their columns from x, top y, in the selected font.
void DrawReportRow(HDC dc, int row, int x, int y);
// The column titles from x at y, each underlined in red.
void DrawReportTitles(HDC dc, int x, int y, COLORREF lineColour);
// The pane's commands: scrolling by row, column unit and page.
enum ReportPaneCommand : int {
  kPaneLineUp,
  kPaneLineDown,
  kPaneUnitLeft,
  kPaneUnitRight,
  kPanePageDown,
  kPanePageUp,
};
void ScrollReportPane(int command);
// Registers the pane's class once and makes the pane.
HWND CreateReportPane(HWND view);

// The ReportFont of the header as a LOGFONT and back.
LOGFONTA ToLogFont(const ReportFont& font);
ReportFont FromLogFont(const LOGFONTA& font);
