// The Links window "LinkManagerClass": the project box and Projects button over the map pane,
// the delete mode, and the commands of its menus and keys. Its row of the section registry is
// at the end.
#include "links/recycle_bin.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_manager.h"

#include <memory>
#include <string>

#include "links/link_map.h"
#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_manager_ids.h"
#include "links/ui/link_map_pane.h"
#include "links/ui/link_map_search.h"
#include "links/ui/link_project_combo.h"
#include "shell/common/color_math.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_project_store.h"

namespace {

// For a drop-down list this height includes the opened list, not just the closed box, so it may
// reach past the map's top at 35.
constexpr int kProjectBoxHeight = 98;

// The state of the one Links window. OnCreate and OnDestroy both put it back to these defaults, so
// the accessors at the end of the file also answer while no window is open: project 0, not
// deleting, the arrow cursor.
struct LinkManager {
  HWND window = nullptr;
  HWND map = nullptr;
  HWND projectBox = nullptr;
  std::unique_ptr<LinkProjectStore> projects;
  std::int32_t project = 0;
  bool deleting = false;
  HCURSOR cursor = nullptr;
};
LinkManager g_manager;

HWND Control(int id) {
  return GetDlgItem(g_manager.window, id);
}

// Caches the id of the selected project. ReloadMap, DeleteAllLinks and GetLinkManagerProject work
// from this copy, so it must be read again after each change of the selection.
void ReadProject() {
  int index = 0;
  g_manager.project = ReadChosenLinkProject(g_manager.projectBox, &index);
}

// Sent, not posted: the map has handled the reload when this returns. The project id travels in
// lParam.
void ReloadMap() {
  if (g_manager.map) SendMessageA(g_manager.map, WM_COMMAND, IDM_MAP_RELOAD, g_manager.project);
}

void FillProjects() {
  FillLinkProjectCombo(g_manager.projects.get(), g_manager.projectBox);
  // CB_SETCURSEL sends no CBN_SELCHANGE, so the project has to be read by hand afterwards.
  SendMessageA(g_manager.projectBox, CB_SETCURSEL, 0, 0);
  ReadProject();
}

HWND MakeButton(HWND window, int id, int x, int y, int width, int height) {
  return CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, y, width, height,
                         window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         Shell().instance, nullptr);
}

// The map follows the link table: a link stored or removed anywhere (linking mode, a record's
// deletion, the bin) loads the map again (command 205 with the project).
StoreChangeFollower& Follower() {
  // Built on first use and kept after the window closes; Follow in OnCreate and Stop in OnDestroy
  // bracket the time it reports changes.
  static StoreChangeFollower follower;
  return follower;
}

// Posted, unlike ReloadMap, so the code that changed the store goes on without waiting for the
// map. The project is the one shown when the change was reported.
void ShowLinkChanges(const StoreChange&) {
  if (g_manager.map) PostMessageA(g_manager.map, WM_COMMAND, IDM_MAP_RELOAD, g_manager.project);
}

int OnCreate(HWND window) {
  g_manager = LinkManager{};
  g_manager.window = window;
  g_manager.projects = std::make_unique<LinkProjectStore>();
  // The store must be open before the project box is filled and drawn from it. Without it, -1 from
  // WM_CREATE makes the creation of the window fail.
  if (g_manager.projects->OpenLinkProjectStore() != 1) return -1;
  // New, Search and Delete take no room: menus, keys and the map's menu give their commands.
  for (int id : {IDC_MANAGER_NEW, IDC_MANAGER_SEARCH, IDC_MANAGER_DELETE}) {
    // Though they cannot be seen, the windows must exist: EnableControls looks up New and Search
    // by id, and WM_MOVE gives New the focus.
    MakeButton(window, id, -1, -1, -1, -1);
  }
  g_manager.projectBox =
      CreateWindowExA(0, "COMBOBOX", "",
                      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST |
                          CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                      5, 4, 300, kProjectBoxHeight, window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MANAGER_PROJECT)),
                      Shell().instance, nullptr);
  MakeButton(window, IDC_MANAGER_PROJECTS, 310, 4, 71, 25);
  // The project is read before the map is created, so GetLinkManagerProject already answers the
  // selected project while CreateLinkMap runs.
  FillProjects();
  g_manager.cursor = LoadCursorA(nullptr, IDC_ARROW);
  g_manager.map = CreateLinkMap(window, IDC_MANAGER_MAP);
  // Followed last, once there is a map to post to.
  Follower().Follow({kSectionLinks}, ShowLinkChanges);
  return 0;
}

void OnSize(int width, int height) {
  // Leaves 5 pixels at the left, right and bottom, and 35 at the top for the project row: a 500 by
  // 400 client gives a map of 490 by 360.
  if (g_manager.map) MoveWindow(g_manager.map, 5, 35, width - 10, height - 40, TRUE);
  MoveWindow(g_manager.projectBox, 5, 4, 300, kProjectBoxHeight, TRUE);
  MoveWindow(Control(IDC_MANAGER_PROJECTS), 310, 4, 71, 25, TRUE);
}

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  // One pixel outside the map on each side. In a 500 by 400 client the line runs from x 4 to 495,
  // while the map covers 5 to 494.
  RECT frame = {4, 34, client.right - 4, client.bottom - 4};
  FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
  EndPaint(window, &paint);
}

// The owner-drawn buttons from their pictures, with the face and edge colours of the system.
void DrawButton(const DRAWITEMSTRUCT* draw) {
  const char* base = nullptr;
  switch (draw->CtlID) {
    case IDC_MANAGER_NEW:
      base = "BMP_NEWLINK";
      break;
    case IDC_MANAGER_SEARCH:
      base = "BMP_SEARLINK";
      break;
    case IDC_MANAGER_DELETE:
      base = "BMP_DELETELINK";
      break;
    case IDC_MANAGER_PROJECTS:
      base = "BMP_EDITPRJ";
      break;
    default:
      return;
  }
  const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
  const bool pressed = (draw->itemState & ODS_SELECTED) != 0;
  const bool projects = draw->CtlID == IDC_MANAGER_PROJECTS;
  // The suffix picks the picture of the state, and disabled wins over pressed: a pressed Projects
  // button loads "BMP_EDITPRJDN".
  const std::string name = std::string(base) + (disabled ? "DS" : pressed ? "DN" : "UP");
  // A fresh copy is loaded for each drawing and deleted at the end, so the recolouring below
  // starts from the original colours and follows a change of the system colours. Without a picture
  // nothing is drawn.
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(Shell().instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) return;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  // The edges first: a lightened face may itself be white.
  COLORREF faceTo = face;
  // An idle button drawn as a whole gets shadow edges and a lightened face. When only its
  // selection or focus changed and it is not pressed, the last branch gives it highlight edges and
  // the plain face, as it does for a disabled one.
  if (draw->itemAction == ODA_DRAWENTIRE && !pressed && !disabled) {
    ReplaceBitmapColor(bitmap, RGB(255, 255, 255), shadow);
    faceTo = LightenColor(face, 10);
  } else if (pressed) {
    ReplaceBitmapColor(bitmap, RGB(255, 255, 255), highlight);
    ReplaceBitmapColor(bitmap, RGB(128, 128, 128), projects ? highlight : shadow);
    if (projects) faceTo = LightenColor(face, 10);
  } else {
    ReplaceBitmapColor(bitmap, RGB(255, 255, 255), highlight);
    ReplaceBitmapColor(bitmap, RGB(128, 128, 128), shadow);
  }
  // Magenta marks the face in the pictures.
  ReplaceBitmapColor(bitmap, RGB(255, 0, 255), faceTo);
  DrawBitmap(draw->hDC, bitmap, draw->rcItem.left, draw->rcItem.top);
  DeleteObject(bitmap);
}

// Delete is left out, since its command is also a way out of the delete mode. Disabling the
// controls does not stop menu and key commands, so OnCommand checks the mode itself.
void EnableControls(bool enabled) {
  for (int id : {IDC_MANAGER_NEW, IDC_MANAGER_SEARCH, IDC_MANAGER_PROJECT, IDC_MANAGER_PROJECTS}) {
    EnableWindow(Control(id), enabled);
  }
}

void LeaveDeleteMode() {
  g_manager.deleting = false;
  g_manager.cursor = LoadCursorA(nullptr, IDC_ARROW);
  // Set at once, as the next WM_SETCURSOR comes only when the mouse moves.
  SetCursor(g_manager.cursor);
  EnableControls(true);
  ClearLinkMapMarks(g_manager.map);
}

INT_PTR CALLBACK DeleteHelpProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      std::string text =
          LoadTextString(IDS_DELETE_LINK_HELP) + LoadTextString(IDS_DELETE_LINK_HELP_END);
      SetDlgItemTextA(dialog, IDC_DELETE_LINK_HELP_TEXT, text.c_str());
      SetFocus(GetDlgItem(dialog, IDOK));
      // FALSE keeps the focus just given to OK; TRUE would let the dialog manager choose.
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// The help comes first and its result is not looked at: closing it with Cancel enters the mode as
// well. The flag is set only after it closes, so the mode is not yet on while the help is shown.
void EnterDeleteMode() {
  DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(IDD_DELETE_LINK_HELP), g_manager.window,
                  DeleteHelpProc, 0);
  g_manager.deleting = true;
  g_manager.cursor = LoadCursorA(Shell().instance, "CUR_DELLINK");
  SetCursor(g_manager.cursor);
  EnableControls(false);
  ClearLinkMapMarks(g_manager.map);
  // The focus may have been on a control that was just disabled; the map takes it over.
  SetFocus(g_manager.map);
}

void ShowDeleteMenu() {
  HMENU menu = LoadMenuA(Shell().instance, "MENU_LINKMNGDEL");
  if (!menu) return;
  // The Delete button sits out of sight: the popup opens at the window's top left corner.
  POINT corner = {0, 0};
  ClientToScreen(g_manager.window, &corner);
  // Without TPM_RETURNCMD the choice comes back to this window as a WM_COMMAND, handled in
  // OnCommand. Destroying the loaded menu frees its popup too.
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_TOPALIGN, corner.x, corner.y, 0,
                 g_manager.window, nullptr);
  DestroyMenu(menu);
}

void DeleteAllLinks() {
  if (!AskYesNoById(g_manager.window, IDS_DELETE_ALL_LINKS_ASK)) return;
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // Works on the cached project, the one the map shows; links of other projects are not asked for.
  DeleteProjectLinks(nullptr, g_manager.project);
  SetCursor(old);
  ReloadMap();
}

void ShowProjects() {
  // Anything but IDOK means no project was changed, so box and map stay. After a change the
  // refilled box selects its first row, and the map moves to that project even if another was
  // shown before.
  if (ShowLinkProjectDialog(g_manager.window, GetLinkManagerProjectIndex()) != IDOK) return;
  FillProjects();
  ReloadMap();
}

// Buttons, menus, accelerator keys and the project box all end up here, and commands with the same
// effect share a case. The mode is read once at the start, so the cases that toggle it decide by
// the state before the command.
void OnCommand(WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  const bool deleting = g_manager.deleting;
  switch (command) {
    case IDC_MANAGER_NEW:
    case IDM_EDIT_NEW_LINK:
      if (deleting) {
        MessageBeep(MB_OK);
      } else {
        // The second argument is the row selected in the project box, not the project's id.
        ShowNewLinkDialog(g_manager.window, GetLinkManagerProjectIndex());
      }
      return;
    case IDC_MANAGER_SEARCH:
    case IDM_SEARCH_KEY:
    case IDM_KEY_CUT:  // F3
    case IDM_EDIT_SEARCH_LINKS:
      if (deleting) {
        // Only the button's own command beeps in delete mode; the menu and key commands are
        // dropped silently.
        if (command == IDC_MANAGER_SEARCH) MessageBeep(MB_OK);
      } else {
        ShowLinkMapSearch(g_manager.window, g_manager.map);
      }
      return;
    case IDC_MANAGER_DELETE:
      if (deleting) {
        LeaveDeleteMode();
      } else {
        ShowDeleteMenu();
      }
      return;
    case IDC_MANAGER_PROJECTS:
    case IDM_EDIT_PROJECTS:
      if (!deleting) ShowProjects();
      return;
    case IDC_MANAGER_PROJECT:
      // The box's other notifications, such as opening its list, change nothing. The project is
      // read first because ReloadMap sends the cached id.
      if (HIWORD(wParam) == CBN_SELCHANGE) {
        ReadProject();
        ReloadMap();
      }
      return;
    // The same command switches the mode on and off.
    case IDM_DELETE_ONE_LINK:
    case IDM_EDIT_DELETE_LINK:
      if (deleting) {
        LeaveDeleteMode();
      } else {
        EnterDeleteMode();
      }
      return;
    case IDM_DELETE_ALL_LINKS:
    case IDM_EDIT_DELETE_ALL_LINKS:
      DeleteAllLinks();
      return;
    case IDM_KEY_UP:
    case IDM_KEY_DOWN:
    case IDM_KEY_LEFT:
    case IDM_KEY_RIGHT:
    case IDM_KEY_NEXT_PAGE:
    case IDM_KEY_PREVIOUS_PAGE:
    case IDM_EDIT_LINK_ITEM:
      // Passed on under the same number, so the map gets the movement keys whichever child has the
      // focus, in delete mode too.
      SendMessageA(g_manager.map, WM_COMMAND, command, lParam);
      return;
    case IDM_KEY_ENTER:
      if (deleting) {
        MessageBeep(MB_OK);
      } else {
        // Enter does what Edit Link does, except in delete mode.
        SendMessageA(g_manager.map, WM_COMMAND, IDM_EDIT_LINK_ITEM, 0);
      }
      return;
    case IDM_KEY_ESCAPE:
      if (deleting) {
        LeaveDeleteMode();
      } else {
        MessageBeep(MB_OK);
      }
      return;
    case IDM_UNDO_DELETE:
      // Nothing is restored here: the recycle bin command is posted to the frame.
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return;
  }
}

void OnDestroy() {
  // Stopped before the state is cleared, so no later change in the store reaches a map that is
  // going away.
  Follower().Stop();
  g_manager.projects.reset();
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  g_manager = LinkManager{};
}

// The Links window takes every system command but the keyboard menu, so Alt still opens the
// frame's menus.
bool SwallowsSystemCommand(WPARAM wParam) {
  // Windows uses the low four bits of a system command itself, so they are masked off before
  // comparing: 0xF103 becomes 0xF100, SC_KEYMENU.
  return (wParam & 0xFFF0) != SC_KEYMENU;
}

void LinksFrameActivated(bool) {
  // Gaining and losing activation are treated alike: the whole map is repainted, without erasing
  // its background first.
  if (g_manager.map) InvalidateRect(g_manager.map, nullptr, FALSE);
}

void UpdateLinksMenuOnPopup(int) {
  UpdateLinksMenu(1);
}

// The Edit popup: everything greyed in delete mode (deleting 1); else Edit Link only while the
// selected box is a link item (linkItem 1).
void SetLinksMenuStates(HMENU menu, int, int linkItem, int deleting) {
  for (int id : {IDM_EDIT_NEW_LINK, IDM_EDIT_DELETE_LINK, IDM_EDIT_DELETE_ALL_LINKS,
                 IDM_EDIT_PROJECTS, IDM_EDIT_SEARCH_LINKS}) {
    SetMenuEntryEnabled(menu, id, !deleting);
  }
  SetMenuEntryEnabled(menu, IDM_EDIT_LINK_ITEM, !deleting && linkItem == 1);
  // Undo also needs something in the recycle bin.
  SetMenuEntryEnabled(menu, IDM_UNDO_DELETE, !deleting && GetBinItemCount() > 0);
}

// Edit Link is greyed in the context menu unless a link item is selected.
void PrepareLinksContextMenu(HMENU menu, int selection, int, int) {
  // Goes by the selection alone; the remaining entries keep the state they have in the menu
  // resource unless the caller changes them.
  SetMenuEntryEnabled(menu, IDM_EDIT_LINK_ITEM, selection == kSelectionItem);
}

}  // namespace

LRESULT CALLBACK LinkManagerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Comes before the shared handler, so a swallowed command reaches neither that nor
  // DefMDIChildProcA.
  if (message == WM_SYSCOMMAND && SwallowsSystemCommand(wParam)) return 0;
  LRESULT result = 0;
  // The handling common to the section windows goes first; when it answers true, the message is
  // finished and the cases below do not see it.
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionLinks, &result)) {
    return result;
  }
  switch (message) {
    case WM_CREATE:
      return OnCreate(window);
    case WM_DESTROY:
      OnDestroy();
      break;
    // Size, move and focus messages break out of the switch instead of returning, because
    // DefMDIChildProcA needs them to keep the MDI child working.
    case WM_SIZE:
      OnSize(LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_SETFOCUS:
      InstalledHooks<PictureWindowHooks>().showPictureWindow(0);
      break;
    case WM_MOVE:
      SetFocus(Control(IDC_MANAGER_NEW));
      break;
    case WM_SETCURSOR:
      // Only the window's own client area: a child passes this message up with its own handle in
      // wParam, and the borders keep their sizing cursors.
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == window) {
        SetCursor(g_manager.cursor);
        return TRUE;
      }
      break;
    case WM_MEASUREITEM:
      MeasureLinkProjectItem(g_manager.projectBox, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM: {
      auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (draw->CtlID == IDC_MANAGER_PROJECT) {
        // Once OnDestroy has released the store, a late request to draw the box is answered
        // without drawing.
        if (g_manager.projects) DrawLinkProjectItem(*g_manager.projects, draw);
      } else {
        DrawButton(draw);
      }
      return TRUE;
    }
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

std::int32_t GetLinkManagerProject() {
  return g_manager.project;
}

int GetLinkManagerProjectIndex() {
  if (!g_manager.projectBox) return 0;
  LRESULT index = SendMessageA(g_manager.projectBox, CB_GETCURSEL, 0, 0);
  // CB_ERR, when no row is selected, becomes the first row, so callers always get an index of 0 or
  // more.
  return index == CB_ERR ? 0 : static_cast<int>(index);
}

bool IsLinkManagerDeleting() {
  return g_manager.deleting;
}

HCURSOR GetLinkManagerCursor() {
  return g_manager.cursor ? g_manager.cursor : LoadCursorA(nullptr, IDC_ARROW);
}

void UpdateLinksMenu(int flag) {
  if (flag != 1) return;
  const bool linkItem = IsLinkItemSelectedInMap(g_manager.map);
  // The three values after the section line up with the last three parameters of
  // SetLinksMenuStates: with a link item selected outside delete mode they are kSelectionItem, 1
  // and 0.
  UpdateMenuStates(kSectionLinks, linkItem ? kSelectionItem : kSelectionNone, linkItem ? 1 : 0,
                   g_manager.deleting ? 1 : 0);
}

// A const at namespace scope is private to its source file by default; extern lets the section
// registry refer to this row. The callbacks in the unnamed namespace are reached through its
// pointers.
extern const SectionDescriptor kLinksSection = {
    .code = kSectionLinks,
    .viewMenuText = "&Links",
    .viewMenuPlace = 8,
    .windowClass = "LinkManagerClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW,
    .windowProc = LinkManagerWndProc,
    .acceleratorTable = "ACC_LINKMNG",
    .windowTitleId = IDS_TITLE_LINK_MANAGER,
    .captionTitleId = IDS_CAPTION_LINKS,
    .red = 100,
    .green = 100,
    .blue = 100,
    .captionPicture = "pal_8.bmp",
    .editMenu = IDR_LINKS_EDIT_MENU,
    .contextMenu = IDR_LINKS_CONTEXT_MENU,
    .prepareContextMenu = PrepareLinksContextMenu,
    .updateMenuStates = SetLinksMenuStates,
    .initMenuPopup = UpdateLinksMenuOnPopup,
    .frameActivated = LinksFrameActivated,
};
