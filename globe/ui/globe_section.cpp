/*
 * Hosts the globe's MDI child window and passes commands on to the globe view. WM_COMMAND numbers
 * go through HandleSectionCommand, which turns them into view commands for ToView or posts them to
 * the work area or the frame. The frame itself enters through the function pointers in
 * kGlobeSection, which start and stop the animation and refresh the clocks. Messages not finished
 * here go to the shared section handler and then to DefMDIChildProcA. The animation switch is kept
 * here as a copy, so code that resets the view's switch must reset this one too.
 */
#include "globe/ui/globe_section.h"

#include "globe/globe_view_state.h"
#include "globe/ui/globe_ids.h"
#include "globe/ui/globe_panel.h"
#include "globe/ui/globe_view.h"
#include "globe/ui/globe_work_area.h"
#include "links/ui/shared_entries.h"
#include "platform/profile.h"
#include "shell/common/command_ids.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"

namespace {

// Section commands of the side bar's globe page.
enum GlobeSectionCommand : int {
  kSectionSpeed = 1,
  kSectionTurnLeft = 2,
  kSectionTurnRight = 3,
  kSectionTurnUp = 4,
  kSectionTurnDown = 5,
  kSectionAnimation = 6,
  kSectionReset = 8,
  kSectionCityDisplay = 9,
};

HWND g_window = nullptr;
// Decides what the next animation command sends, so it has to agree with the view.
int g_animate = 1;  // the section's copy of the view's "Animate"

// Sent, not posted, so the view has handled one command before the next goes out. Without a view
// the command is dropped.
void ToView(int command, LPARAM lParam = 0) {
  if (HWND view = GetGlobeView()) SendMessageA(view, WM_COMMAND, command, lParam);
}

void SetUpGlobeSection(HWND window) {
  g_window = window;
  CreateGlobeWorkChild(window);
  RefreshCityClocks();
  g_animate = 1;
  ReadProfileStruct(GetUserSettingsFile(), "Globe", "Animate", &g_animate, sizeof g_animate);
}

// Returns true when the command is used up, even if its target window does not exist. False lets
// the window procedure offer it to the shared handler.
bool HandleSectionCommand(HWND window, int id, LPARAM lParam) {
  switch (id) {
    case kSectionSpeed:
      // lParam goes through unread. For the panel's speed it is the address of a double.
      ToView(kGlobeSpeedCommand, lParam);
      return true;
    case kSectionTurnLeft:
      ToView(kGlobeTurnWestCommand);
      return true;
    case kSectionTurnRight:
      ToView(kGlobeTurnEastCommand);
      return true;
    case kSectionTurnUp:
      ToView(kGlobeTiltDownCommand);
      return true;
    case kSectionTurnDown:
      ToView(kGlobeTiltUpCommand);
      return true;
    case kSectionAnimation:
      // Only 1 turns into 0; another stored value turns into 1. The view receives the new state in
      // lParam, not a request to switch.
      g_animate = g_animate == 1 ? 0 : 1;
      ToView(kGlobeAnimateCommand, g_animate);
      return true;
    case kSectionReset:
      // With the copy back at 1, the next animation command sends 0 and so stops the turning.
      g_animate = 1;
      ToView(kGlobeNoCommand);
      // Sent after the reset command, so that the main clock's city is brought up last.
      ToView(kGlobeBringCityCommand, GetCityClock(kMainClock).city);
      return true;
    case kSectionCityDisplay:
      ToView(kGlobeCityDisplayCommand, lParam);
      return true;
    case IDM_VIEW_DATE_CHANGED:
      if (HWND area = GetGlobeWorkArea()) InvalidateRect(area, nullptr, TRUE);
      return true;
    case kGlobeAutoTurnCommand:
      ToView(kGlobeAutoTurnCommand);
      return true;
    case IDM_UNDO_DELETE:
      // Undo delete opens the recycle bin. It is posted to the frame, so this handler returns
      // before the frame acts on it.
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return true;
  }
  // The four section commands 0 to 3 keep their number and go to the work area, which acts on them
  // later because they are posted.
  if (id >= IDM_SECTION_COMMAND(0) && id <= IDM_SECTION_COMMAND(3)) {
    if (HWND area = GetGlobeWorkArea()) PostMessageA(area, WM_COMMAND, id, 0);
    return true;
  }
  (void)window;
  return false;
}

void OnSize(int width, int height) {
  HWND area = GetGlobeWorkArea();
  if (!area) return;
  // Leaves a margin of 7 pixels at the left, 3 at the top and 5 at the right and bottom: a window
  // of 800 by 600 gives an area of 788 by 592.
  MoveWindow(area, 7, 3, width - 12, height - 8, TRUE);
  InvalidateRect(area, nullptr, TRUE);
}

LRESULT CALLBACK GlobeChildWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetUpGlobeSection(window);
      return 0;
    case WM_SIZE:
      OnSize(LOWORD(lParam), HIWORD(lParam));
      break;  // the MDI child's own handling too
    case WM_PAINT: {
      // The work area covers the window: nothing to draw. ValidateRect would also validate the
      // children (they would never paint), so the update region is taken by BeginPaint.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SYSCOMMAND:
      // Close, next and previous window are refused (HandleSectionWindowMessage); moving and
      // sizing are the frame's; every other one does nothing.
      if ((wParam & 0xFFF0) == SC_KEYMENU) break;
      if ((wParam & 0xFFF0) == SC_CLOSE || (wParam & 0xFFF0) == SC_NEXTWINDOW ||
          (wParam & 0xFFF0) == SC_PREVWINDOW)
        return 0;
      if ((wParam & 0xFFF0) == SC_MOVE || (wParam & 0xFFF0) == SC_SIZE) return 0;
      break;
    case WM_COMMAND:
      if (HandleSectionCommand(window, LOWORD(wParam), lParam)) return 0;
      break;
    case WM_DESTROY:
      // Cleared before the default handling, so GetGlobeWindow no longer returns a window that is
      // going away.
      g_window = nullptr;
      break;
  }
  LRESULT result = 0;
  // The shared handler comes before the default one. When it takes the message, its result is
  // final and the focus step below is skipped.
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionGlobe, &result)) {
    return result;
  }
  if (message == WM_SETFOCUS) InstalledHooks<PictureWindowHooks>().showPictureWindow(0);
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void UpdateGlobeEditMenu(int) {
  UpdateGlobeMenu(1);
}

// The globe turns while it is the opened section and the frame is active.
void StartAnimation() {
  // Separate from the user's switch: activation sends kGlobeAnimationCommand and leaves g_animate
  // alone, so the user's choice survives a change of section.
  ToView(kGlobeAnimationCommand, 1);
}
void StopAnimation() {
  ToView(kGlobeAnimationCommand, 0);
}
void GlobeFrameActivated(bool active) {
  if (active) {
    StartAnimation();
  } else {
    StopAnimation();
  }
}
void GlobeTimeChanged(HWND window) {
  // The clocks are refreshed before the window is invalidated, so that the repaint finds the new
  // times.
  RefreshCityClocks();
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

HWND GetGlobeWindow() {
  return g_window;
}

// Touches only the copy and sends the view nothing.
void ResetGlobeSectionAnimate() {
  g_animate = 1;
}

// The Edit popup calls this with 1 through UpdateGlobeEditMenu each time it asks for its states.
void UpdateGlobeMenu(int state) {
  if (state == 1) UpdateMenuStates(kSectionGlobe, 0, 0, 0);
}

// Globe carries its own title in the caption strip too.
extern const SectionDescriptor kGlobeSection = {
    .code = kSectionGlobe,
    .viewMenuText = "&Globe",
    .viewMenuPlace = 10,
    .windowClass = "WorldGlobeClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW,
    .windowProc = GlobeChildWndProc,
    .acceleratorTable = "ACC_GLOBE",
    .windowTitleId = IDS_TITLE_GLOBE,
    .captionTitleId = IDS_TITLE_GLOBE,
    .red = 107,
    .green = 140,
    .blue = 25,
    .captionPicture = "pal_10.bmp",
    .editMenu = IDR_GLOBE_EDIT_MENU,
    .contextMenu = IDR_GLOBE_CONTEXT_MENU,
    .updateMenuStates = UpdateUndoMenuState,
    .initMenuPopup = UpdateGlobeEditMenu,
    .activate = StartAnimation,
    .deactivate = StopAnimation,
    .frameActivated = GlobeFrameActivated,
    .timeChanged = GlobeTimeChanged,
};
