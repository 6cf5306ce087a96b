/*
 * Carries the frame's position from one run to the next. OnClose hands the current placement to
 * the application; RestorePlacement reads it back, fits it to the monitors present and shows the
 * window, which the constructor asks to have started hidden. Placements use workspace coordinates,
 * so the monitor areas are shifted into them first.
 */
#include "report/shell/ui/main_frame.h"

#include <commctrl.h>

#include <vector>

#include "report/shell/ui/report_app.h"
#include "report/shell/ui/report_ids.h"

namespace {

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    const RECT& r = info.rcWork;
    auto* areas = reinterpret_cast<std::vector<ScreenRect>*>(data);
    ScreenRect area = {r.left, r.top, r.right, r.bottom};
    // The primary screen first: a lost window is brought there.
    if (info.dwFlags & MONITORINFOF_PRIMARY) {
      areas->insert(areas->begin(), area);
    } else {
      areas->push_back(area);
    }
  }
  // TRUE keeps the enumeration going, even past a monitor whose details could not be read.
  return TRUE;
}

// The work areas of the screens there are now, the primary one first, in workspace
// coordinates (relative to the primary work area), as the placement record has them.
std::vector<ScreenRect> WorkspaceAreas() {
  std::vector<ScreenRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
  // With no monitor listed, the system's work area stands in, so callers may take front() without
  // a check.
  if (areas.empty()) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    areas.push_back({work.left, work.top, work.right, work.bottom});
  }
  // A copy, not a reference: the loop shifts the first element too. With a primary work area of
  // (0, 40, 1920, 1080), that one becomes (0, 0, 1920, 1040), and a second one with its top at 0
  // gets top -40.
  ScreenRect primary = areas.front();
  for (ScreenRect& area : areas) {
    area.left -= primary.left;
    area.right -= primary.left;
    area.top -= primary.top;
    area.bottom -= primary.top;
  }
  return areas;
}

void ApplyPlacement(WINDOWPLACEMENT* placement, const WindowPos& pos) {
  placement->showCmd = pos.showCmd;
  placement->rcNormalPosition = {pos.left, pos.top, pos.right, pos.bottom};
}

// The placement made fit to show on the screens there are now.
void MakeShowable(WINDOWPLACEMENT* placement) {
  WindowPos pos;
  pos.showCmd = placement->showCmd;
  pos.left = placement->rcNormalPosition.left;
  pos.top = placement->rcNormalPosition.top;
  pos.right = placement->rcNormalPosition.right;
  pos.bottom = placement->rcNormalPosition.bottom;
  MakePlacementShowable(&pos, WorkspaceAreas());
  ApplyPlacement(placement, pos);
}

}  // namespace

CMainFrame::CMainFrame() {
  if (CWinApp* app = CWinApp::Current()) app->startupShowCmd = SW_HIDE;
}

int CMainFrame::OnCreate() {
  if (CFrameWnd::OnCreate() == -1) return -1;
  std::vector<int> commands = {ID_REPORT_PRINT, ID_PREV_PAGE, ID_NEXT_PAGE, ID_REPORT_EXIT};
  if (!CreateToolBar(IDR_TOOLBAR, commands, 80, 15, TBSTYLE_FLAT)) return -1;
  SetMenu(hwnd(), nullptr);
  return 0;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize = {kFrameMinWidth, kFrameMinHeight};
}

void CMainFrame::OnClose() {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  // Read before the base class handles the close, while the window still exists.
  if (GetWindowPlacement(hwnd(), &placement)) {
    // Replaces the flags just read: only a window that is maximised at this moment is marked to be
    // restored to maximised.
    placement.flags = IsZoomed(hwnd()) ? WPF_RESTORETOMAXIMIZED : 0;
    if (CPApp* app = CPApp::Current()) app->WriteWindowPos(placement);
  }
  CFrameWnd::OnClose();
}

void CMainFrame::RestorePlacement(int showCmd) {
  CPApp* app = CPApp::Current();
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  if (app && app->ReadWindowPos(&placement)) {
    // A plain start keeps the saved show state; any other command from the caller wins over it.
    if (showCmd != SW_SHOWNORMAL) placement.showCmd = static_cast<UINT>(showCmd);
    MakeShowable(&placement);
  } else {
    // A first start: maximised, over a normal size worth restoring to.
    GetWindowPlacement(hwnd(), &placement);
    placement.flags = 0;
    ApplyPlacement(&placement,
                   DefaultPlacement(WorkspaceAreas().front(), kFrameMinWidth, kFrameMinHeight));
  }
  SetWindowPlacement(hwnd(), &placement);
  ShowWindow(hwnd(), static_cast<int>(placement.showCmd));
  UpdateWindow(hwnd());
}
