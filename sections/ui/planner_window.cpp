// The Planner section window, its frame and the section's entry points: the frame holds the
// tool bar above the year grid and passes every command on to the tool bar.
#include "sections/ui/planner_window.h"

#include "address/ui/picture_window.h"
#include "calendar/planner_options.h"
#include "exchange/planner_export.h"
#include "sections/ui/planner_ids.h"
#include "sections/ui/planner_menus.h"
#include "sections/ui/planner_view.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/today.h"

namespace {

constexpr char kFrameClass[] = "_PlannerFrameClass";
constexpr char kToolBarClass[] = "_PlannerToolBarClass";
constexpr char kGridClass[] = "_PlannerClass";
constexpr int kEditPopupPosition = 1;
constexpr int kToolBarHeight = 30;

// The day marks show every section's items: any stored change may move one.
StoreChangeSubscription& StoreChanges() {
  static StoreChangeSubscription subscription;
  return subscription;
}

void ReloadMarks() {
  // With every mark switched off there is nothing to refresh, so the load, which would also clear
  // the selection, is left out.
  if (ReadPlannerMarkSwitches().Any()) LoadPlannerYear(-1, 1, 1, 1);
}

// Stored projects changed (here, in a dialog, an import or the bin): the year's bars are loaded
// again and the selected project selected again while it is still shown.
void ShowPlannerChanges(const StoreChange&) {
  PlannerView& view = Planner();
  if (!view.grid) return;
  const PlannerProjectBar* bar = view.model.SelectedBar();
  const bool wasSelected = bar != nullptr;
  // The id is kept and not the pointer, because LoadPlannerYear clears the selection and loads the
  // bars anew. It is called without a redraw, so that the grid is painted afterwards with the
  // selection back in place.
  const auto selectedId = wasSelected ? bar->record.id : 0;
  LoadPlannerYear(-1, 0, 0, 0);
  // FindId gives -1, which is no selection, if the project is no longer among the loaded bars.
  if (wasSelected) view.model.selected = view.model.FindId(selectedId);
  RedrawPlannerGrid(true);
}

StoreChangeFollower& PlannerFollower() {
  static StoreChangeFollower follower;
  return follower;
}

// The commands the section window passes on (through the frame) to the tool bar.
bool IsPlannerCommand(int id) {
  // The ranges depend on the order of the ids in command_ids.h: an id added between two limits is
  // passed on as well, and renumbering a limit changes what reaches the tool bar.
  return id == IDM_KEY_PAGE_DOWN || id == IDM_KEY_PAGE_UP ||
         (id >= IDM_KEY_DELETE && id <= IDM_KEY_PASTE) || id == IDM_KEY_CUT ||
         id == IDM_KEY_PLANNER_ESCAPE || (id >= IDM_EDIT_NEW && id <= IDM_EDIT_SHOW_KEY) ||
         (id >= IDM_PLANNER_SHOW_THROUGH(0) && id <= IDM_PLANNER_HIDE_ALL) ||
         (id >= IDM_CUT && id <= IDM_PASTE);
}

void RegisterChildClass(const char* name, WNDPROC proc, UINT style, bool arrow) {
  WNDCLASSA wc = {};
  wc.style = CS_DBLCLKS | style;
  wc.lpfnWndProc = proc;
  wc.hInstance = Shell().instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // The grid passes false: without a class cursor Windows doesn't put the arrow back at each mouse
  // move, and the view's own cursor can stay.
  wc.hCursor = arrow ? LoadCursorA(nullptr, IDC_ARROW) : nullptr;
  wc.lpszClassName = name;
  RegisterClassA(&wc);  // an existing class stays as it is
}

HWND CreateChild(const char* name, HWND parent) {
  return CreateWindowExA(0, name, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                         nullptr, Shell().instance, nullptr);
}

void OnFrameCreate(HWND frame) {
  PlannerView& view = Planner();
  view.frame = frame;
  // The scheme has to be in the model before the caption strip is repainted and the children
  // paint, as their colours come from it.
  view.model.scheme = ReadPlannerColors();
  RepaintCaptionStrip();
  RegisterChildClass(kGridClass, PlannerGridProc, CS_SAVEBITS, false);
  view.grid = CreateChild(kGridClass, frame);
  RegisterChildClass(kToolBarClass, PlannerToolBarProc, CS_SAVEBITS, true);
  view.toolBar = CreateChild(kToolBarClass, frame);
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  view.model.shownYear = year;
  // LoadPlannerYear returns at once without a grid, so this comes after CreateChild. It asks for
  // no redraw, as the windows still have no size.
  LoadPlannerYear(year, 0, 0, 1);
}

void OnFrameSize(HWND frame, int width, int height) {
  PlannerView& view = Planner();
  MoveWindow(view.toolBar, 1, 1, width - 3, kToolBarHeight, FALSE);
  // The grid starts at 31, just below the bar's 1 + 30. In a frame of 800 by 600 both are 797
  // wide, and the grid is 567 high and ends at 598, which leaves 2 pixels at the right and bottom.
  // A new bar height needs 31 and 33 changed too.
  MoveWindow(view.grid, 1, 31, width - 3, height - 33, FALSE);
  InvalidateRect(view.grid, nullptr, FALSE);
  InvalidateRect(view.toolBar, nullptr, FALSE);
  InvalidateRect(frame, nullptr, FALSE);
}

LRESULT CALLBACK PlannerFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnFrameCreate(window);
      return 0;
    case WM_SIZE:
      OnFrameSize(window, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_PAINT:
      // The frame draws nothing itself but must validate, or Windows would keep sending WM_PAINT.
      ValidateRect(window, nullptr);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_COMMAND:
      if (Planner().toolBar) PostMessageA(Planner().toolBar, WM_COMMAND, wParam, lParam);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool AnswerSelectedRecord(std::int32_t* id, std::int32_t* position) {
  const PlannerProjectBar* bar = Planner().section ? Planner().model.SelectedBar() : nullptr;
  if (!bar) return false;
  *id = bar->record.id;
  *position = bar->position;
  return true;
}

void InitPlannerWindow(HWND window) {
  Planner().section = window;
  RegisterChildClass(kFrameClass, PlannerFrameProc, CS_SAVEBITS, true);
  // The handle isn't kept here, since OnFrameCreate stores it in the shared view while this call
  // runs. The subscriptions come last, when the grid that they reload exists.
  CreateChild(kFrameClass, window);
  StoreChanges().Listen([](const StoreChange&) { ReloadMarks(); });
  PlannerFollower().Follow({kSectionPlanner}, ShowPlannerChanges);
}

LRESULT OnSectionCommand(HWND window, WPARAM wParam) {
  const int id = LOWORD(wParam);
  if (id == IDM_VIEW_DATE_CHANGED) {
    LoadPlannerYear(PlannerYear, 1, 1, 1);
  } else if (id == IDM_SEARCH_KEY) {
    InstalledHooks<SearchEntryHooks>().showSearchDialog(window, kSectionPlanner);
  } else if (IsPlannerCommand(id) && Planner().frame) {
    PostMessageA(Planner().frame, WM_COMMAND, wParam, 0);
  }
  return 0;
}

LRESULT CALLBACK PlannerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      InitPlannerWindow(window);
      return 0;
    case WM_SIZE:
      if (Planner().frame) {
        MoveWindow(Planner().frame, 2, 2, LOWORD(lParam) - 4, HIWORD(lParam) - 4, FALSE);
      }
      // An MDI child has to let DefMDIChildProcA see WM_SIZE too, so this doesn't return.
      break;
    case WM_PAINT:
      ValidateRect(window, nullptr);
      return 0;
    case WM_SETFOCUS:
      ShowPictureWindow(0);
      PausePlannerTips();
      break;
    case WM_SYSCOMMAND:
      // Closing, cycling, moving and sizing through the system menu are the frame's; the menu
      // keys (Alt, F10) still reach the menu bar.
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
        case SC_MOVE:
        case SC_SIZE:
          return 0;
      }
      break;
    case WM_COMMAND:
      return OnSectionCommand(window, wParam);
    case WM_DESTROY:
      // The subscriptions end first, so that no change reloads a view that is going away. The
      // cache is freed before the reset, which would lose its handles. The reset leaves the grid
      // null, and LoadPlannerYear and GoToPlannerProject test for that.
      StoreChanges().Cancel();
      PlannerFollower().Stop();
      FreePlannerCache();
      Planner() = PlannerView{};
      break;
  }
  LRESULT result = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionPlanner, &result))
    return result;
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void UpdatePlannerMenuPopup(int position) {
  if (position == kEditPopupPosition) UpdatePlannerMenu(1);
}

}  // namespace

PlannerView& Planner() {
  // One view serves the whole program. It is made at first use and set back to its defaults when
  // the section window is destroyed.
  static PlannerView view;
  return view;
}

PlannerMarkSwitches ReadPlannerMarkSwitches() {
  PlannerOptions options;
  GetPlannerOptions(&options);
  PlannerMarkSwitches s;
  s.calendar = options.showCalendarMarks != 0;
  s.todo = options.showTodoMarks != 0;
  s.notes = options.showNotesMarks != 0;
  s.expenses = options.showExpensesMarks != 0;
  s.anniversaries = options.showAnniversaryMarks != 0;
  return s;
}

bool PlannerKeyShown() {
  return IsPlannerKeyShown() != 0;
}

bool PlannerCompleteLinesShown() {
  PlannerOptions options;
  GetPlannerOptions(&options);
  return options.showCompleteLines != 0;
}

std::string PlannerKeyName(int key) {
  char name[kPlannerKeyNameSize + 1] = {};
  GetPlannerKeyName(key, name);
  return name;
}

PlannerColorScheme CurrentPlannerColors() {
  return GetPlannerScheme(Planner().model.scheme);
}

PlannerGrid CurrentPlannerGrid() {
  RECT client{};
  if (Planner().grid) GetClientRect(Planner().grid, &client);
  return GetPlannerGridRect({client.left, client.top, client.right, client.bottom},
                            PlannerKeyShown());
}

void RedrawPlannerGrid(bool now) {
  HWND grid = Planner().grid;
  if (!grid) return;
  InvalidateRect(grid, nullptr, FALSE);
  if (now) UpdateWindow(grid);
}

void DropPlannerCache() {
  HWND grid = Planner().grid;
  if (!grid) return;
  RECT client;
  GetClientRect(grid, &client);
  // The size is unchanged; the grid's handling of the message is what drops the cache. It is sent
  // and not posted, so the cache is gone when this returns.
  SendMessageA(grid, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

void SetPlannerTip(const std::string& text) {
  Planner().tipText = text.empty() ? " " : text;
  if (HWND tip = Planner().tip) {
    InvalidateRect(tip, nullptr, TRUE);
    UpdateWindow(tip);
  }
}

void RepaintPlanner() {
  RedrawPlannerGrid(true);
}

// Loads a year into the model; -1 keeps the shown one. Selection and range are cleared each time,
// so a caller that wants the selection back must find it again afterwards. The bars are read each
// time but the marks only on request, so a change of year needs withMarks. dropCache counts only
// together with redraw.
void LoadPlannerYear(int year, int redraw, int dropCache, int withMarks) {
  PlannerView& view = Planner();
  if (!view.grid) return;
  if (year != -1) view.model.shownYear = year;
  view.model.ClearSelectionAndRange();
  view.model.LoadBars();
  if (withMarks) {
    ShowWaitCursor();
    view.model.FillMarks(ReadPlannerMarkSwitches());
    RestoreCursor();
  }
  if (redraw) {
    if (dropCache == 1) DropPlannerCache();
    RedrawPlannerGrid(true);
  }
  if (view.cursor) SetCursor(view.cursor);
}

// Shows a year and selects a project in it by id. Open 1 brings up the section first; with another
// value and the section closed nothing happens, not even to PlannerYear. With reload 0 a project
// among the loaded bars is just selected; otherwise the bars are read again, so that a record just
// stored can be found.
void GoToPlannerProject(int id, int year, int reload, int open) {
  // Sent and not posted, because the section's windows must exist before the grid is tested below.
  if (open == 1 && Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionPlanner, 0);
  PlannerView& view = Planner();
  if (!view.grid) return;
  InstalledHooks<PlannerYearListHooks>().selectPlannerYear(year);
  PlannerYear = year;
  PlannerYearModel& model = view.model;
  if (reload != 0) {
    if (year != model.shownYear) {
      // Dropped separately, because LoadPlannerYear ignores dropCache when it isn't asked to
      // redraw.
      DropPlannerCache();
      LoadPlannerYear(year, 0, 0, 1);
    } else {
      LoadPlannerYear(year, 0, 0, 0);
    }
    model.selected = model.FindId(id);
    RedrawPlannerGrid(true);
    return;
  }
  if (int entry = model.FindId(id); entry != -1) {
    model.selected = entry;
    RedrawPlannerGrid(true);
    return;
  }
  // The year is already shown and the project isn't among its bars, so the grid and its selection
  // stay as they are.
  if (year == model.shownYear) return;
  DropPlannerCache();
  LoadPlannerYear(year, 0, 0, 1);
  model.selected = model.FindId(id);
  RedrawPlannerGrid(true);
}

void GoToPlannerProjectAt(std::int32_t recordPosition, int switchTo) {
  PlannerProjectRecord record;
  if (ReadItemRecord(&record, recordPosition, sizeof record) != sizeof record) return;
  GoToPlannerProject(record.id, record.startYear, 0, switchTo == 1 ? 1 : 2);
}

void UpdatePlannerMenu(int state) {
  if (state != 1) return;
  const PlannerProjectBar* bar = Planner().model.SelectedBar();
  UpdateMenuStates(kSectionPlanner, bar ? kSelectionItem : kSelectionNone,
                   bar && bar->record.linkField != -1 ? 1 : 0, 0);
}

// The caption strip's colour and the picture of the scheme.
PlannerPalette GetPlannerPalette() {
  static const char* const kPictures[kPlannerSchemeCount] = {"pal_4.bmp", "pal_12.bmp",
                                                             "pal_14.bmp", "pal_3.bmp"};
  // Without the frame the model holds no scheme that was read, so the stored one is taken. A value
  // outside 0 to 3 falls back to 0: a 7 would give pal_4.bmp instead of an index past the array's
  // end.
  int scheme = Planner().frame ? Planner().model.scheme : ReadPlannerColors();
  if (scheme < 0 || scheme >= kPlannerSchemeCount) scheme = 0;
  return {RGB(99, 150, 206), kPaletteTextWhite, kPictures[scheme]};
}

namespace {

// The caption strip's look: the scheme's palette.
SectionCaptionStyle PlannerCaptionStyle() {
  PlannerPalette palette = GetPlannerPalette();
  COLORREF text = palette.textColour == kPaletteTextWhite ? RGB(255, 255, 255) : palette.textColour;
  return {palette.colour, text, palette.picture, false};
}

}  // namespace

namespace {

// A link's Go to: the project's year, the project selected.
void GoToProject(std::int32_t, std::int32_t position) {
  PlannerProjectRecord project{};
  if (ReadItemRecord(&project, position, sizeof project) == sizeof project)
    GoToPlannerProject(project.id, project.startYear, 0, 1);
}

}  // namespace

// A const object at namespace scope is local to its source file by default; extern lets other
// files refer to it.
extern const SectionDescriptor kPlannerSection = {
    .code = kSectionPlanner,
    .viewMenuText = "&Planner",
    .viewMenuPlace = 4,
    .windowClass = "PlannerClass",
    .classStyle = CS_SAVEBITS | CS_DBLCLKS,
    .windowProc = PlannerWndProc,
    .acceleratorTable = "ACC_PLANNER",
    .windowTitleId = IDS_TITLE_PLANNER,
    .captionTitleId = IDS_CAPTION_PLANNER,
    .red = 19,
    .green = 163,
    .blue = 19,
    .captionPicture = "",
    .editMenu = IDR_PLANNER_MENU,
    .prepareEditMenu = PreparePlannerEditMenu,
    .prepareContextMenu = PreparePlannerContextMenu,
    .updateMenuStates = UpdatePlannerMenuStates,
    .initMenuPopup = UpdatePlannerMenuPopup,
    .captionStyle = PlannerCaptionStyle,
    .goToRecord = GoToProject,
    .selectedRecord = AnswerSelectedRecord,
    .showStored =
        [](const void* record) {
          const auto* project = static_cast<const PlannerProjectRecord*>(record);
          // Reload 1, because the loaded bars may lack the stored record or hold its old dates;
          // open 0 doesn't bring up the section.
          GoToPlannerProject(project->id, project->startYear, 1, 0);
        },
    .optionsChanged = [] { LoadPlannerYear(-1, 1, 1, 1); },
    .goToSearchHit = [](const SectionSearchHit& hit) { GoToPlannerProjectAt(hit.number, 1); },
    .writePrintData = WritePlannerPrintFile,
    .writeExportFile = ExportPlannerFile,
};
