/*
 * Keeps the Home page's lists current and opens the editors for its new records. RefreshHomeView
 * marks the lists out of date; while another section is active the mark stays, so a later
 * ReloadHomeLists does the work.
 */
#include "shell/home/ui/home_day_lists.h"

#include <vector>

#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/home/ui/home_page.h"
#include "store/engine/section_codes.h"

namespace {

RECT WorkArea() {
  // One rectangle spanning all four boxes, which holds as long as the calendar box is the upper
  // left one and the anniversary box the lower right.
  const HomeElementRects& e = Home().elements;
  return {e[kElementCalendarBox].left, e[kElementCalendarBox].top, e[kElementAnniversaryBox].right,
          e[kElementAnniversaryBox].bottom};
}

}  // namespace

int ReloadHomeLists(bool invalidate) {
  HomePage& home = Home();
  if (!home.listsDirty || GetActiveSection() != kSectionHome) return 0;
  LayOutHomeRows();
  std::vector<HomeRect> changed;
  home.targets.ClearHot(&changed);
  home.listsDirty = false;
  if (invalidate && home.pane) {
    RECT work = WorkArea();
    InvalidateRect(home.pane, &work, TRUE);
  }
  // Capture is released only if the pane still holds it, and before EndPress, because pressed() is
  // what tells that a press is under way.
  if (home.targets.pressed() && GetCapture() == home.pane) ReleaseCapture();
  home.targets.EndPress();
  return 1;
}

void LayOutHomeRows() {
  HomeHotTargets& targets = Home().targets;
  for (int arrow = kHotCalendarMore; arrow <= kHotPlannerMore; ++arrow) {
    targets.SetRect(arrow, kNoHomeRect);
  }
}

void DrawHomeLists(HDC) {}

void RefreshHomeView(int) {
  HomePage& home = Home();
  home.listsDirty = true;
  if (GetActiveSection() != kSectionHome) return;
  ReloadHomeLists(true);
}

void NewHomeRecord(int action) {
  HWND client = Shell().mdiClient;
  switch (action) {
    case kNewTodo:
      ShowTaskDialog(client);
      break;
    case kNewPlannerProject:
      ShowPlannerDialog(client);
      break;
    case kNewAnniversary:
      ShowAnniversaryDialog(client);
      break;
    default:
      ShowAppointmentDialog(client);
      break;
  }
}
