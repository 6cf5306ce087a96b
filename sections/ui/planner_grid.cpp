// The year grid window ("_PlannerClass"): hovering tells in the tip window what lies under the
// pointer, a press selects a bar or starts choosing days, a drag moves or stretches the
// selected bar (written to the store at the release), a drop on the side bar's basket deletes
// it, a right click opens the context menu and a double click edits or creates.
#include "calendar/dialogs/ui/planner_key_dialogs.h"
#include "calendar/planner_options.h"
#include "links/linking_mode.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "sections/ui/planner_ids.h"
#include "sections/ui/planner_view.h"
#include "sections/ui/planner_window.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

// Mouse messages and timer ticks become changes to the shared state behind Planner(). A press
// records the part hit, a copy of the bar and the pointer position; moves then change the bar's
// record inside the model, and the release compares it with the copy before writing. The selection
// decides what a drag does: with a selected bar it changes that bar, without one it extends the
// day range. Hit tests also rely on the "Add" button rectangle that painting leaves in the model.
constexpr UINT_PTR kButtonTimer = 1000;
constexpr UINT kButtonPeriodMs = 200;
constexpr UINT_PTR kPauseTimer = 100;
constexpr UINT kPauseMs = 300;

PlannerTipFormats TipFormats() {
  PlannerTipFormats f;
  f.day = LoadTextString(IDS_PLANNER_TIP_DAY);
  f.barDay = LoadTextString(IDS_PLANNER_TIP_BAR_DAY);
  f.barDayPercent = LoadTextString(IDS_PLANNER_TIP_BAR_DAY_PERCENT);
  f.barSpan = LoadTextString(IDS_PLANNER_TIP_BAR_SPAN);
  f.barSpanPercent = LoadTextString(IDS_PLANNER_TIP_BAR_SPAN_PERCENT);
  f.range = LoadTextString(IDS_PLANNER_TIP_RANGE);
  f.keyDaysOne = LoadTextString(IDS_PLANNER_TIP_KEY_DAY);
  f.keyDaysMany = LoadTextString(IDS_PLANNER_TIP_KEY_DAYS);
  return f;
}

PlannerYearModel& Model() {
  return Planner().model;
}

// The cursor is also stored, because WM_SETCURSOR arrives at further mouse moves and sets the
// stored one again; SetCursor alone would not last.
void SetGridCursor(HCURSOR cursor) {
  Planner().cursor = cursor;
  SetCursor(cursor);
}

void TipForBarSpan() {
  if (const PlannerProjectBar* bar = Model().SelectedBar()) {
    SetPlannerTip(PlannerBarSpanTip(TipFormats(), bar->record, PlannerKeyName(bar->record.key),
                                    PlannerCompleteLinesShown()));
  }
}

// The capture keeps moves and the release coming here when the pointer leaves the window, as it
// does on the way to the basket.
void StartDrag(HWND window) {
  Planner().dragging = true;
  SetCapture(window);
}

// The flag must fall first: ReleaseCapture sends WM_CAPTURECHANGED at once, and its handler would
// take a set flag for a lost drag and reload the year.
void StopDrag() {
  Planner().dragging = false;
  ReleaseCapture();
}

// The first target hit sets the cursor and returns. Bars are tested before days because they lie
// on the day cells, which would otherwise answer for them.
void Hover(const PlannerGrid& grid, int x, int y) {
  PlannerView& view = Planner();
  PlannerYearModel& model = view.model;
  if (int key = HitTestPlannerKey(grid, x, y)) {
    SetGridCursor(view.hand);
    SetPlannerTip(PlannerKeyTip(TipFormats(), model.KeyDays(key), PlannerKeyName(key)));
    return;
  }
  if (model.range.IsSet() && model.addButton.Contains(x, y)) {
    SetGridCursor(view.add);
    return;
  }
  int day = 0, month = 0, part = 0;
  const DateRecord anchor = model.anchor;  // hovering does not move the drag anchor
  int entry = model.HitTestBars(grid, x, y, &part);
  model.anchor = anchor;
  if (entry != -1) {
    SetGridCursor(part == kPlannerPartBody   ? view.move
                  : part == kPlannerPartLink ? view.hand
                                             : view.end);
    if (HitTestPlannerDay(grid, model.shownYear, x, y, &day, &month, nullptr)) {
      const PlannerProjectRecord& r = model.Bar(entry).record;
      SetPlannerTip(PlannerBarDayTip(TipFormats(), r, {day, month, model.shownYear},
                                     PlannerKeyName(r.key), PlannerCompleteLinesShown()));
    }
    return;
  }
  if (HitTestPlannerDay(grid, model.shownYear, x, y, &day, &month, nullptr)) {
    SetGridCursor(view.hand);
    SetPlannerTip(PlannerDayTip(TipFormats(), model.shownYear, month, day));
    return;
  }
  SetPlannerTip(" ");
  SetGridCursor(view.arrow);
}

// With no selected bar only the range's end follows the pointer, so it may lie before the start;
// PaintRange sorts the two through First() and Last(). A point off the days leaves the last day in
// place.
void DragStep(const PlannerGrid& grid, int x, int y) {
  PlannerView& view = Planner();
  PlannerYearModel& model = view.model;
  int day = 0, month = 0;
  PlannerRect cell;
  PlannerProjectBar* bar = model.SelectedBar();
  if (!bar) {  // choosing days
    if (HitTestPlannerDay(grid, model.shownYear, x, y, &day, &month, &cell)) {
      model.range.end.day = day, model.range.end.month = month;
    }
    SetPlannerTip(PlannerRangeTip(TipFormats(), model.range));
    RedrawPlannerGrid(true);
    return;
  }
  if (view.press.x != -1) {
    TipForBarSpan();
    RedrawPlannerGrid(true);
    const int dx = x - view.press.x, dy = y - view.press.y;
    // A bar stays put until the pointer has gone a fifth of a column or row, so a plain click does
    // not shift it. With a column 20 wide, 3 pixels give 15 and wait, 4 give 20 and start the
    // move.
    if (dx * 5 > -grid.columnWidth && dx * 5 < grid.columnWidth && dy * 5 > -grid.rowHeight &&
        dy * 5 < grid.rowHeight)
      return;
    // -1 marks the threshold as passed, so coming back near the press point still moves the bar.
    view.press = {-1, -1};
  }
  if (HitTestPlannerDay(grid, model.shownYear, x, y, &day, &month, &cell)) {
    ApplyPlannerDrag(&bar->record, view.dragPart, &model.anchor, day, month,
                     PlannerBandAtPoint(cell, y, true));
    TipForBarSpan();
    RedrawPlannerGrid(true);
    SetCursor(view.cursor);
  } else {
    SetGridCursor(view.capture);
  }
}

void HoverOrDrag(HWND window, int x, int y) {
  (void)window;
  const PlannerGrid grid = CurrentPlannerGrid();
  if (Planner().dragging) {
    DragStep(grid, x, y);
  } else {
    Hover(grid, x, y);
  }
}

void HoverOrDragAtCursor(HWND window) {
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(window, &at);
  HoverOrDrag(window, at.x, at.y);
}

void Press(HWND window, int x, int y) {
  PlannerView& view = Planner();
  PlannerYearModel& model = view.model;
  view.press = {x, y};
  if (view.dragging) return;
  const PlannerGrid grid = CurrentPlannerGrid();
  if (int key = HitTestPlannerKey(grid, x, y)) {
    EditPlannerKey(window, key);
    return;
  }
  if (model.range.IsSet() && model.addButton.Contains(x, y)) {
    PostMessageA(view.toolBar, WM_COMMAND, IDM_PLANNER_NEW, 0);
    return;
  }
  int part = 0;
  // Unlike Hover, this keeps the drag anchor as the hit test leaves it, for DragStep to use.
  const int entry = model.HitTestBars(grid, x, y, &part);
  if (entry == -1) {
    model.selected = -1;
    int day = 0, month = 0;
    PlannerRect cell;
    if (HitTestPlannerDay(grid, model.shownYear, x, y, &day, &month, &cell)) {
      model.range.start = model.range.end = DateRecord{day, month, model.shownYear};
      model.range.band = PlannerBandAtPoint(cell, y, false);
      SetGridCursor(view.end);
      StartDrag(window);
    } else {
      model.range = PlannerRange{};
    }
    RedrawPlannerGrid(true);
    return;
  }
  model.range = PlannerRange{};
  model.selected = entry;
  view.dragPart = part;
  // Taken before the drag can alter the record; Release needs it to tell a move from a plain
  // click.
  view.pressCopy = model.Bar(entry).record;
  RedrawPlannerGrid(true);
  const PlannerProjectBar& bar = model.Bar(entry);
  // While linking, a press names a bar instead of dragging it: state 1 takes the first end and
  // moves on to 2, state 2 takes the second and returns to 0.
  switch (GetLinkingState()) {
    case 1:
      BeginLink(kSectionPlanner, bar.record.id, bar.position);
      SetLinkingState(2);
      return;
    case 2:
      CompleteLink(kSectionPlanner, bar.record.id, bar.position);
      SetLinkingState(0);
      return;
  }
  if (part == kPlannerPartLink) {
    ShowItemLinksDialog(window, kSectionPlanner, bar.record.id, bar.position);
    return;
  }
  StartDrag(window);
}

bool SameDatesAndRow(const PlannerProjectRecord& a, const PlannerProjectRecord& b) {
  return a.startDay == b.startDay && a.startMonth == b.startMonth && a.startYear == b.startYear &&
         a.endDay == b.endDay && a.endMonth == b.endMonth && a.endYear == b.endYear &&
         a.row == b.row;
}

void Release() {
  PlannerView& view = Planner();
  // The button also comes up after presses that started no drag, such as on the key legend or
  // while linking.
  if (!view.dragging) return;
  PlannerYearModel& model = view.model;
  if (PlannerProjectBar* bar = model.SelectedBar()) {
    // Asked before the comparison below, so a bar dropped on the basket goes even if its dates and
    // row are as before.
    if (InstalledHooks<RecordDragHooks>().isCursorOverBasket()) {
      // Ended before the deletion, so that a window taking the capture meanwhile does not trigger
      // the reload in WM_CAPTURECHANGED.
      StopDrag();
      SetGridCursor(view.arrow);
      DeleteSelectedPlannerProject(0);
      InstalledHooks<RecordDragHooks>().animateBasketDrop();
      return;
    }
    if (SameDatesAndRow(bar->record, view.pressCopy)) {
      StopDrag();
      return;
    }
    // A copy, because bar points into the model that LoadPlannerYear loads again; the id then
    // finds the bar at whatever index it has now.
    const PlannerProjectRecord moved = bar->record;
    UpdatePlannerProject(moved);
    LoadPlannerYear(model.shownYear, 0, 0, 0);
    model.selected = model.FindId(moved.id);
  }
  StopDrag();
  // Needed for a chosen range too: PaintRange leaves the "Add" button out while dragging, so it
  // first shows with this redraw.
  RedrawPlannerGrid(true);
}

// Settles the selection before the menu opens: a bar becomes selected, a free day starts a range
// of the default duration, and another point clears both.
void RightClick(HWND window, int x, int y) {
  PlannerView& view = Planner();
  PlannerYearModel& model = view.model;
  const PlannerGrid grid = CurrentPlannerGrid();
  int part = 0;
  const int entry = model.HitTestBars(grid, x, y, &part);
  int selection = kSelectionNone, links = -1;
  if (entry != -1) {
    model.range = PlannerRange{};
    model.selected = entry;
    view.dragPart = part;
    view.pressCopy = model.Bar(entry).record;
    selection = kSelectionItem;
    links = model.Bar(entry).record.linkField;
  } else {
    model.selected = -1;
    int day = 0, month = 0;
    PlannerRect cell;
    if (HitTestPlannerDay(grid, model.shownYear, x, y, &day, &month, &cell)) {
      PlannerOptions options;
      GetPlannerOptions(&options);
      model.SetRangeFrom(day, month, options.defaultDuration, PlannerBandAtPoint(cell, y, false));
    } else {
      model.range = PlannerRange{};
    }
  }
  RedrawPlannerGrid(true);
  SetGridCursor(view.arrow);
  (void)window;
  ShowPlannerMenu(view.toolBar, selection, links != -1 ? 1 : 0);
}

void InitPlannerGrid(HWND window) {
  PlannerView& view = Planner();
  HINSTANCE instance = Shell().instance;
  view.arrow = LoadCursorA(nullptr, IDC_ARROW);
  view.hand = LoadCursorA(instance, IDR_HAND_CURSOR);
  view.move = LoadCursorA(instance, MAKEINTRESOURCEA(IDC_PLANNER_CURSOR_MOVE));
  view.end = LoadCursorA(instance, MAKEINTRESOURCEA(IDC_PLANNER_CURSOR_END));
  view.add = LoadCursorA(instance, MAKEINTRESOURCEA(IDC_PLANNER_CURSOR_ADD));
  view.capture = LoadCursorA(instance, IDR_CAPTURE_CURSOR);
  // Falls back to the arrow for a cursor that did not load, which is why the arrow is loaded
  // first.
  for (HCURSOR* cursor : {&view.hand, &view.move, &view.end, &view.add, &view.capture}) {
    if (!*cursor) *cursor = view.arrow;
  }
  view.cursor = view.arrow;
  view.hover = true;
  SetTimer(window, kButtonTimer, kButtonPeriodMs, nullptr);
}

// The button timer polls: five times a second, while the planner is the active section, the record
// buttons follow whether a bar is selected.
void OnTimer(HWND window, WPARAM id) {
  if (id == kButtonTimer) {
    if (GetActiveSection() == kSectionPlanner) {
      EnableRecordButtons(Shell().toolBar,
                          Model().SelectedBar() ? kIconBarEnabled : kIconBarDisabled);
    }
  } else if (id == kPauseTimer) {
    KillTimer(window, kPauseTimer);
    Planner().hover = true;
    HoverOrDragAtCursor(window);
  }
}

}  // namespace

void PausePlannerTips() {
  if (HWND grid = Planner().grid) SendMessageA(grid, WM_COMMAND, IDM_PLANNER_NEW, 0);
}

LRESULT CALLBACK PlannerGridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The casts to short keep the sign: with the mouse captured, a point left of the window comes as
  // 65531 and must read as -5.
  const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_CREATE:
      InitPlannerGrid(window);
      return 0;
    case WM_DESTROY:
      FreePlannerCache();
      KillTimer(window, kButtonTimer);
      return 0;
    case WM_SIZE:
      FreePlannerCache();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintPlannerGrid(window);
      return 0;
    case WM_TIMER:
      OnTimer(window, wParam);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_PLANNER_NEW) {  // pause the tips
        // Setting a running timer again restarts it, so repeated pauses end 300 ms after the last
        // one. Mouse moves are ignored meanwhile.
        SetTimer(window, kPauseTimer, kPauseMs, nullptr);
        Planner().hover = false;
        HoverOrDragAtCursor(window);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (Planner().hover) HoverOrDrag(window, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      Press(window, x, y);
      HoverOrDrag(window, x, y);
      return 0;
    case WM_LBUTTONUP:
      Release();
      return 0;
    case WM_CAPTURECHANGED:
      // A window that takes the mouse away (a dialog, another program) ends the drag unwritten.
      if (Planner().dragging && reinterpret_cast<HWND>(lParam) != window) {
        Planner().dragging = false;
        LoadPlannerYear(-1, 1, 0, 0);
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      // The first click of the pair has already run Press, so the selection it left chooses
      // between edit and new.
      PostMessageA(Planner().toolBar, WM_COMMAND,
                   Model().SelectedBar() ? IDM_PLANNER_EDIT : IDM_PLANNER_NEW, 0);
      return 0;
    case WM_RBUTTONUP:
      RightClick(window, x, y);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(Planner().cursor ? Planner().cursor : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
