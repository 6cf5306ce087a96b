// "ReminderClass": the Home section's window. It draws the page (home_pane.cpp), loads the
// style, and takes the section's commands: undo delete, search, options and the side bar's
// style box.
#include "address/ui/picture_window.h"
#include "app/home/ui/home_ids.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/home_pane.h"
#include "app/home/ui/home_style_combo.h"
#include "app/search/ui/search_dialog.h"
#include "links/ui/shared_entries.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

constexpr int kEditPopupPosition = 1;
constexpr int kQuickNewItemsAt = 2;

// The page lists the day's appointments, to-dos, anniversaries and projects: a stored change of
// one of those loads its list again.
StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

void ShowHomeChanges(const StoreChange& change) {
  RefreshHomeView(change.section);
}

void OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  HomePage& home = Home();
  switch (LOWORD(wParam)) {
    case IDM_UNDO_DELETE:
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return;
    case IDM_SEARCH_KEY:
      ShowSearchDialog(window, kSectionCalendar);
      return;
    case IDM_VIEW_DATE_CHANGED:
      if (lParam == IDM_HOME_OPTIONS) {
        ShowHomeOptions(window);
      } else if (int style = GetSideBarHomeStyle(); style >= 0) {
        ApplyHomeStyle(home.settings.fontSize, home.settings.newRecordAction,
                       static_cast<signed char>(style), false);
        SetFocus(window);
      }
      return;
    case IDM_HOME_SECTION_OPENED:
    case IDM_VIEW_UPDATE:
      if (home.window) PostMessageA(home.window, kHomePageCommand, LOWORD(wParam), 0);
      return;
  }
  DefMDIChildProcA(window, WM_COMMAND, wParam, lParam);
}

LRESULT CALLBACK HomeViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  HomePage& home = Home();
  switch (message) {
    case WM_CREATE:
      home.window = window;
      LoadHomeStyle(&home.style);
      CreateHomePage(window);
      Follower().Follow({kSectionCalendar, kSectionTodo, kSectionAnniversary, kSectionPlanner},
                        ShowHomeChanges);
      return 0;
    case WM_SIZE:
      LayOutHomePage();
      InvalidateHomePage(nullptr);
      break;
    case WM_COMMAND:
      OnCommand(window, wParam, lParam);
      return 0;
    case WM_DESTROY:
      Follower().Stop();
      DestroyHomePage(window);
      FreeHomeStyleBitmaps(&home.style);
      home.window = nullptr;
      break;
  }
  if (HandleHomePageMessage(window, message, wParam, lParam, &result)) return result;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionHome, &result)) {
    return result;
  }
  if (message == WM_SETFOCUS) ShowPictureWindow(0);
  return DefMDIChildProcA(window, message, wParam, lParam);
}

// The edit popup's states when it opens.
void UpdateHomeMenu(int position) {
  if (position == kEditPopupPosition) UpdateMenuStates(kSectionHome, kSelectionNone, 0, 0);
}

bool IsNewAppointment(WPARAM wParam) {
  return LOWORD(wParam) == IDM_NEW_APPOINTMENT || LOWORD(wParam) == IDM_KEY_NEW_APPOINTMENT;
}

// New on the Home page makes the record of the page's New action.
bool HomeTakesCommand(HWND window, WPARAM wParam, LPARAM) {
  if (!IsNewAppointment(wParam)) return false;
  PostMessageA(window, WM_COMMAND, IDM_VIEW_UPDATE, 0);
  return true;
}

// The page refreshes whenever it is opened or brought forward.
void HomeOpened(HWND window, bool) {
  PostMessageA(window, WM_COMMAND, IDM_HOME_SECTION_OPENED, 0);
}

// The caption strip's look: the Home style's caption colours and picture file.
SectionCaptionStyle HomeCaptionStyle() {
  SectionCaptionStyle style = {0, RGB(255, 255, 255), {}, true};
  GetHomeCaptionStyle(&style.colour, &style.textColour, &style.picture);
  return style;
}

// Both Home menus hold the quick new-item entries after New and its separator.
void AddQuickNewItems(HMENU menu) {
  InsertQuickNewItems(menu, kQuickNewItemsAt);
}
void PrepareHomeContextMenu(HMENU menu, int, int, int) {
  InsertQuickNewItems(menu, kQuickNewItemsAt);
}

}  // namespace

extern const SectionDescriptor kHomeSection = {
    .code = kSectionHome,
    .viewMenuText = "&Home",
    .viewMenuPlace = 0,
    .windowClass = "ReminderClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW,
    .windowProc = HomeViewProc,
    .acceleratorTable = "ACC_REMINDER",
    .windowTitleId = IDS_TITLE_HOME,
    .captionTitleId = IDS_CAPTION_HOME,
    .red = 162,
    .green = 188,
    .blue = 14,
    .captionPicture = "",
    .editMenu = IDR_HOME_EDIT_MENU,
    .contextMenu = IDR_HOME_CONTEXT_MENU,
    .prepareEditMenu = AddQuickNewItems,
    .prepareContextMenu = PrepareHomeContextMenu,
    .updateMenuStates = UpdateUndoMenuState,
    .initMenuPopup = UpdateHomeMenu,
    .opened = HomeOpened,
    .takeFrameCommand = HomeTakesCommand,
    .captionStyle = HomeCaptionStyle,
};
