// "ReportClass": the Reports view, a row of buttons and a list of report kinds over the table
// pane of the current report.
#include "exchange/ui/reports_window.h"

#include <commdlg.h>

#include <string>

#include "address/ui/picture_window.h"
#include "exchange/ui/report_view.h"
#include "exchange/ui/reports_ids.h"
#include "links/ui/shared_entries.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/records/report_header.h"

namespace {

// Four buttons of 70 pixels starting at x 5 end at 285, just short of the kind list at 290; a
// wider button needs the list moved too.
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 21;
// Sizes the table of kind texts and bounds the list position that OnCommand passes to BuildReport,
// so a new kind needs both a text and a higher count.
constexpr int kKindCount = 5;

// Creates one child control. For a child window the menu argument of CreateWindowExA carries the
// control id, which comes back in WM_COMMAND. The font belongs to the shell and is only lent to
// the control.
HWND MakeControl(HWND view, const char* type, const std::string& text, DWORD style, int x, int y,
                 int width, int height, int id) {
  HWND control =
      CreateWindowExA(0, type, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y,
                      width, height, view, reinterpret_cast<HMENU>(id), Shell().instance, nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().fonts.sans11), FALSE);
  return control;
}

// The string ids and the control ids must each run in sequence, because button i takes its text
// and its id by adding i to the first one.
void CreateReportControls(HWND view) {
  for (int i = 0; i < 4; ++i) {
    MakeControl(view, "BUTTON", LoadTextString(IDS_REPORT_BUTTON_TEXT + i, 32), BS_PUSHBUTTON,
                5 + i * kButtonWidth, 4, kButtonWidth, kButtonHeight, IDC_REPORT_BUTTON + i);
  }
  // For a drop-down list the height of 115 includes the opened list, not just the closed box.
  HWND list = MakeControl(view, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 290, 3, 110, 115,
                          IDC_REPORT_KIND);
  // The list is unsorted, so an entry's index here is the position that OnCommand hands to
  // BuildReport; reordering the texts would pair them with other reports.
  const int kindTexts[kKindCount] = {IDS_REPORT_KIND_FIRST, IDS_REPORT_KIND_FIRST + 1,
                                     IDS_REPORT_KIND_FIRST + 2, IDS_REPORT_KIND_ADDRESS,
                                     IDS_TITLE_EXPENSES};
  for (int id : kindTexts) {
    std::string text = LoadTextString(id, 64);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // CB_SETCURSEL sends no CBN_SELCHANGE, which is why OnCreate builds report 0 itself.
  SendMessageA(list, CB_SETCURSEL, 0, 0);
  View().kindList = list;
}

void Refresh() {
  SetReportScrollRanges();
  RepaintReportPane(true);
}

// A confirmed dialog has rebuilt the kind's file, so the data in memory is stale: it is freed
// first and then read again.
void OnParameters(HWND view) {
  ReportView& v = View();
  if (AskReportParameters(view, v.kind) != 1) return;
  FreeReportData();
  // Kind 0 skips LoadReport altogether; for another kind a failed load falls back to 0.
  if (v.kind != 0 && !LoadReport(v.kind)) v.kind = 0;
  Refresh();
}

// Offers the current report font and applies the choice; cancelling leaves everything as it was.
// SetReportFont gets the report's file path only when a report is loaded and has one, otherwise
// null, and then the header in memory is updated here.
void OnFont(HWND view) {
  ReportView& v = View();
  LOGFONTA font = ToLogFont(v.header.font);
  CHOOSEFONTA choose = {};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = view;
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (!ChooseFontA(&choose)) return;
  char path[kReportPathSize] = "";
  bool stored = v.loaded && GetReportFilePath(v.kind, path);
  SetReportFont(font, stored ? path : nullptr);
  if (!stored) v.header.font = FromLogFont(font);
  // Column widths follow the font, so they are computed again before the scroll position is reset
  // and Refresh sets the new ranges.
  ComputeReportColumns(nullptr);
  ResetReportScroll();
  Refresh();
}

void OnPrint(HWND view) {
  if (View().loaded) {
    PrintReport(view);
  } else {
    ShowInfo(view, LoadTextString(IDS_REPORT_ERROR, 128).c_str());
  }
}

struct PaneKey {
  int command, paneCommand;
};
// Keyboard commands and the pane scroll commands they stand for; OnCommand searches this table
// before its switch.
constexpr PaneKey kPaneKeys[] = {
    {IDM_KEY_UP, kPaneLineUp},          {IDM_KEY_DOWN, kPaneLineDown},
    {IDM_KEY_LEFT, kPaneUnitLeft},      {IDM_KEY_RIGHT, kPaneUnitRight},
    {IDM_KEY_NEXT_PAGE, kPanePageDown}, {IDM_KEY_PREVIOUS_PAGE, kPanePageUp},
};

// Each button shares its case with the matching Edit menu command, so both take the same path.
// Commands not handled here go to DefMDIChildProcA.
LRESULT OnCommand(HWND view, WPARAM wParam, LPARAM lParam) {
  for (const PaneKey& key : kPaneKeys) {
    if (LOWORD(wParam) == key.command) {
      ScrollReportPane(key.paneCommand);
      return 0;
    }
  }
  switch (LOWORD(wParam)) {
    case IDC_REPORT_BUTTON:
    case IDM_EDIT_REPORT:
      OnParameters(view);
      return 0;
    case IDC_REPORT_FONT:
    case IDM_EDIT_REPORT_FONT:
      OnFont(view);
      return 0;
    case IDC_REPORT_EXPORT:
    case IDM_EDIT_REPORT_EXPORT:
      SaveReportAsText(view);
      return 0;
    case IDC_REPORT_PRINT:
    case IDM_EDIT_REPORT_PRINT:
      OnPrint(view);
      return 0;
    case IDC_REPORT_KIND:
      // The list also sends notifications for opening, closing and focus; only a changed selection
      // may rebuild the report.
      if (HIWORD(wParam) == CBN_SELCHANGE) {
        LRESULT position = SendMessageA(View().kindList, CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL gives -1 when nothing is selected, which the lower bound keeps away from
        // BuildReport.
        if (position >= 0 && position < kKindCount) BuildReport(static_cast<int>(position));
        Refresh();
      }
      return 0;
    case IDM_UNDO_DELETE:
      // Posted rather than sent, so this handler has returned before the frame acts on the
      // command.
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return 0;
    case IDM_SEARCH_KEY:
      InstalledHooks<SearchEntryHooks>().showSearchDialog(view, kSectionReports);
      return 0;
  }
  return DefMDIChildProcA(view, WM_COMMAND, wParam, lParam);
}

// The controls and the pane are created before BuildReport, so the first report finds its window,
// list and pane in place.
void OnCreate(HWND view) {
  ReportView& v = View();
  v.window = view;
  v.kind = 0;
  CreateReportControls(view);
  CreateReportPane(view);
  BuildReport(0);
}

void OnPaint(HWND view) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(view, &paint);
  RECT client;
  GetClientRect(view, &client);
  // Starts one pixel left of and above the pane, which WM_SIZE places at 5, 30. In a client area
  // of 400 by 300 both end at 395 and 295, so change the two sets of numbers together.
  RECT frame = {4, 29, client.right - 5, client.bottom - 5};
  DrawSunkenFrame(dc, frame);
  EndPaint(view, &paint);
}

// Cases that return are finished here. Those that break go on to the shared section handler and
// then to DefMDIChildProcA, which needs WM_SIZE and WM_MOVE to keep the MDI state right.
LRESULT CALLBACK ReportWndProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(view);
      return 0;
    case WM_SIZE:
      SetFocus(GetDlgItem(view, IDC_REPORT_BUTTON));
      if (View().pane) {
        MoveWindow(View().pane, 5, 30, LOWORD(lParam) - 10, HIWORD(lParam) - 35, TRUE);
      }
      break;
    case WM_MOVE:
      SetFocus(GetDlgItem(view, IDC_REPORT_BUTTON));
      break;
    case WM_PAINT:
      OnPaint(view);
      return 0;
    case WM_COMMAND:
      return OnCommand(view, wParam, lParam);
    case WM_RBUTTONUP:
      ShowReportMenu(view);
      return 0;
    case WM_DESTROY: {
      ReportView& v = View();
      // The list is a child window and is destroyed with the view, so its handle must not be kept.
      v.window = v.kindList = nullptr;
      v.kind = 0;
      break;
    }
  }
  LRESULT result = 0;
  if (HandleSectionWindowMessage(view, message, wParam, lParam, kSectionReports, &result)) {
    return result;
  }
  if (message == WM_SETFOCUS) ShowPictureWindow(0);
  return DefMDIChildProcA(view, message, wParam, lParam);
}

}  // namespace

void UpdateReportMenus(int) {
  UpdateMenuStates(kSectionReports, kSelectionNone, 0, 0);
}

// Without extern a const object at namespace scope would be private to this source file and could
// not be linked from elsewhere.
extern const SectionDescriptor kReportsSection = {
    .code = kSectionReports,
    .viewMenuText = "&Reports",
    .viewMenuPlace = 9,
    .windowClass = "ReportClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW,
    .windowProc = ReportWndProc,
    .acceleratorTable = "ACC_REPORTS",
    .windowTitleId = IDS_TITLE_REPORTS,
    .captionTitleId = IDS_CAPTION_REPORTS,
    .red = 128,
    .green = 64,
    .blue = 0,
    .captionPicture = "pal_9.bmp",
    .editMenu = IDR_REPORTS_EDIT_MENU,
    .contextMenu = IDR_REPORTS_CONTEXT_MENU,
    .updateMenuStates = UpdateUndoMenuState,
    .initMenuPopup = UpdateReportMenus,
};
