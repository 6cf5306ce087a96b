// The planner's tool bar ("_PlannerToolBarClass") with its Settings button and tip window
// ("_MouseOnDayCalss"), and the command handler where every planner command ends up: new,
// edit, delete, cut, copy and paste of projects, the colour scheme, the display switches,
// keys, options, search and links.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/dialogs/ui/planner_key_dialogs.h"
#include "calendar/planner_options.h"
#include "links/record_clipboard.h"
#include "links/recycle_bin.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/planner_ids.h"
#include "sections/ui/planner_menus.h"
#include "sections/ui/planner_view.h"
#include "sections/ui/planner_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/item_link_hooks.h"

namespace {

constexpr char kTipClass[] = "_MouseOnDayCalss";
constexpr std::int32_t kEditTextLimit = 1024;
constexpr int kPasteTextLimit = 1023;

PlannerYearModel& Model() {
  return Planner().model;
}

// The whole stored text of a project (the editor must not cut a longer text on OK).
std::vector<char> ReadProjectText(std::int32_t position) {
  // A negative length counts as an empty text. The buffer holds at least 1024 characters and a
  // closing zero: a text of 300 gets 1025 bytes, one of 3000 gets 3001.
  std::int32_t length = std::max(ReadPlannerTextLength(position), 0);
  std::vector<char> text(static_cast<std::size_t>(std::max(length, kEditTextLimit)) + 1, '\0');
  // A read that returns another length than the one asked for gives an empty text instead of a
  // partly filled one.
  if (length > 0 && ReadPlannerText(text.data(), length, position) != length) text.assign(1, '\0');
  return text;
}

// Called only when a project dialog has returned 1, so any other end leaves the tips alone and
// makes no sound.
void AfterDialog() {
  PausePlannerTips();
  PlayEventSound(1);
}

void NewProject(HWND toolBar) {
  const PlannerRange& range = Model().range;
  int result = 0;
  if (range.IsSet()) {
    // Position, start day, month, year, end day, month, year and band.
    const DateRecord first = range.First(), last = range.Last();
    const int presets[8] = {-1,       first.day,  first.month, first.year,
                            last.day, last.month, last.year,   range.band};
    result = ShowPlannerDialog(toolBar, nullptr, nullptr, presets, 0);
  } else {
    result = ShowPlannerDialog(toolBar, nullptr, nullptr, nullptr, 0);
  }
  if (result == 1) AfterDialog();
}

void EditProject(HWND toolBar) {
  const PlannerProjectBar* bar = Model().SelectedBar();
  if (!bar || bar->position == -1) {
    MessageBeep(0);
    return;
  }
  // The record is copied because bar belongs to the model, whose bars are loaded again when stored
  // projects change, and that can happen before the dialog returns.
  const PlannerProjectRecord record = bar->record;
  const int presets[8] = {bar->position, -1, -1, -1, -1, -1, -1, -1};
  std::vector<char> text = ReadProjectText(bar->position);
  if (ShowPlannerDialog(toolBar, &record, text.data(), presets, 0) == 1) AfterDialog();
}

void CopyProject(bool cut) {
  const PlannerProjectBar* bar = Model().SelectedBar();
  if (!bar || bar->position == -1) {
    MessageBeep(0);
    return;
  }
  if (cut && RefusedWhileLinking(Planner().frame)) return;
  const PlannerProjectRecord record = bar->record;
  // Record and text are read before the delete, which removes the project from the store and
  // reloads the bars. The clipboard is written after it, so a cut that is refused or answered with
  // No leaves the clipboard as it was.
  std::vector<char> text = ReadProjectText(bar->position);
  if (cut && DeleteSelectedPlannerProject(1) != 1) return;
  CopyRecordToClipboard(kSectionPlanner, &record, sizeof record, text.data());
}

void PasteProject() {
  PlannerProjectRecord record{};
  if (!CanPasteInto(kSectionPlanner) || !PasteClipboardAs(kSectionPlanner, &record)) {
    MessageBeep(0);
    return;
  }
  // The dates first move to the planner's year. A marked range then replaces both dates and the
  // band, so the pasted project takes the range's length and not its own.
  MovePlannerProjectToYear(&record, PlannerYear);
  const PlannerRange& range = Model().range;
  if (range.IsSet()) {
    const DateRecord first = range.First(), last = range.Last();
    record.startDay = first.day, record.startMonth = first.month, record.startYear = first.year;
    record.endDay = last.day, record.endMonth = last.month, record.endYear = last.year;
    record.row = static_cast<std::int8_t>(range.band);
  }
  // -1 stands for no links, the value that the delete and the menu update test for. The new
  // project must not point at the links of the one it was copied from.
  record.linkField = -1;
  std::string text = GetClipboardItemText();
  // A text of 1500 characters is cut to 1023, and the length passed below is then 1024, since it
  // counts the closing zero.
  if (text.size() > kPasteTextLimit) text.resize(kPasteTextLimit);
  if (InsertPlannerProject(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                           nullptr) != 1)
    return;
  // The id is read after the insert, which gets the record by pointer. Reload 1 loads the bars
  // again so that the new project can be found and selected; open 2 switches no section, as only 1
  // does.
  GoToPlannerProject(record.id, record.startYear, 1, 2);
  PlayEventSound(1);
}

// The menu is built anew at each call, so its checks show the options and the scheme of the
// moment. TrackPopupMenu doesn't return the choice here: it posts it to the tool bar as
// WM_COMMAND, and HandlePlannerCommand carries it out.
void ShowSettingsMenu(HWND toolBar) {
  const PlannerMenuOptions options = ReadPlannerMenuOptions();
  HMENU menu = CreatePopupMenu();
  for (int scheme = 0; scheme < kPlannerSchemeCount; ++scheme) {
    // Scheme n has the command 104 + n and the text 40856 + n, so the third entry, n = 2, is
    // command 106 with text 40858.
    AppendMenuA(menu, MF_STRING | (scheme == Model().scheme ? MF_CHECKED : 0),
                IDM_PLANNER_SCHEME(scheme),
                LoadTextString(IDS_PLANNER_SCHEME_FIRST + scheme).c_str());
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (options.completeLines ? MF_CHECKED : 0),
              IDM_EDIT_SHOW_COMPLETE_LINES,
              LoadTextString(IDS_PLANNER_SHOW_COMPLETE_LINES).c_str());
  AppendMenuA(menu, MF_STRING | (options.key ? MF_CHECKED : 0), IDM_EDIT_SHOW_KEY,
              LoadTextString(IDS_PLANNER_SHOW_KEY).c_str());
  AppendMenuA(menu, MF_POPUP | (options.ShownCount() > 0 ? MF_CHECKED : 0),
              reinterpret_cast<UINT_PTR>(BuildPlannerShowMenu()),
              LoadTextString(IDS_PLANNER_SHOW_THROUGH).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_PLANNER_KEY_DIALOG,
              LoadTextString(IDS_PLANNER_EDIT_KEY).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_PLANNER_OPTIONS_DIALOG,
              LoadTextString(IDS_PLANNER_OPTIONS_ITEM).c_str());
  RECT button;
  GetWindowRect(Planner().settings, &button);
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, button.left, button.bottom, 0, toolBar,
                 nullptr);
  DestroyMenu(menu);  // with its submenu
}

void ChooseScheme(HWND toolBar, int scheme) {
  PlannerView& view = Planner();
  if (scheme == view.model.scheme) return;
  PausePlannerTips();
  // The model is set before anything is repainted, because CurrentPlannerColors takes the scheme
  // from there. WritePlannerColors keeps it for the next ReadPlannerColors, when the frame is
  // created again.
  view.model.scheme = scheme;
  WritePlannerColors(scheme);
  InvalidateRect(view.tip, nullptr, TRUE);
  InvalidateRect(toolBar, nullptr, TRUE);
  InvalidateRect(view.settings, nullptr, TRUE);
  UpdateWindow(toolBar);
  // The cached background was painted in the old colours, so it has to go before the redraw.
  DropPlannerCache();
  RedrawPlannerGrid(true);
  // The caption strip's picture follows the scheme as well, through GetPlannerPalette.
  RepaintCaptionStrip();
}

// Flips one display option, or sets all five sections at once. The options are read whole, changed
// and written back whole, so that the others keep their values.
void SwitchOption(int command) {
  PlannerOptions options;
  GetPlannerOptions(&options);
  if (command == IDM_EDIT_SHOW_COMPLETE_LINES) {
    SetPlannerCompleteLines(options.showCompleteLines ? 0 : 1, 1);
    RedrawPlannerGrid(true);
    return;
  }
  if (command == IDM_EDIT_SHOW_KEY) {
    options.showKey = options.showKey ? 0 : 1;
    SetPlannerOptions(options, 1);
    // Showing or hiding the key changes the grid's geometry, see CurrentPlannerGrid, so a
    // background cached for the old layout can't be kept.
    DropPlannerCache();
    RedrawPlannerGrid(true);
    return;
  }
  std::int32_t* switches[5] = {&options.showCalendarMarks, &options.showTodoMarks,
                               &options.showNotesMarks, &options.showExpensesMarks,
                               &options.showAnniversaryMarks};
  if (command == IDM_PLANNER_SHOW_ALL || command == IDM_PLANNER_HIDE_ALL) {
    for (std::int32_t* on : switches) *on = command == IDM_PLANNER_SHOW_ALL ? 1 : 0;
  } else {
    // The ids run in the order of the array: IDM_PLANNER_SHOW_THROUGH(2) gives index 2, the notes.
    // HandlePlannerCommand lets only 0 to 4 through to this branch, which keeps the index in
    // range.
    std::int32_t* on = switches[command - IDM_PLANNER_SHOW_THROUGH(0)];
    *on = *on ? 0 : 1;
  }
  SetPlannerOptions(options, 1);
  LoadPlannerYear(-1, 1, 1, 1);
}

// True while two records are being linked, the state that IDM_LINK_TWO_RECORDS sets, or while the
// link play dialog is open. The commands that create a link then only beep.
bool LinkingBusy() {
  return GetLinkingState() == 1 || Shell().modeless[kLinkPlayDialog] != nullptr;
}

// Carries out the commands of the menus, the keys and the Settings button. Many key and edit menu
// commands are only posted back under another id, so that they share one path with it and start
// after the present message is done.
void HandlePlannerCommand(HWND toolBar, int command) {
  auto post = [toolBar](int id) { PostMessageA(toolBar, WM_COMMAND, id, 0); };
  switch (command) {
    case IDM_PLANNER_NEW:
      if (!RefusedWhileLinking(Planner().frame)) NewProject(toolBar);
      return;
    case IDM_PLANNER_EDIT:
    case IDM_KEY_ENTER:
      if (command == IDM_KEY_ENTER) return post(IDM_PLANNER_EDIT);
      if (!RefusedWhileLinking(Planner().frame)) EditProject(toolBar);
      return;
    case IDM_PLANNER_DELETE:
    case IDM_KEY_DELETE:
      // No linking test is needed here, as DeleteSelectedPlannerProject makes it itself, for a cut
      // as well.
      DeleteSelectedPlannerProject(1);
      return;
    // The Settings button's control id is 103 too, so its click arrives here as this command.
    case IDM_PLANNER_SETTINGS_MENU:
      ShowSettingsMenu(toolBar);
      return;
    case IDM_PLANNER_SCHEME(0):
    case IDM_PLANNER_SCHEME(1):
    case IDM_PLANNER_SCHEME(2):
    case IDM_PLANNER_SCHEME(3):
      ChooseScheme(toolBar, command - IDM_PLANNER_SCHEME(0));
      return;
    case IDM_PLANNER_OPTIONS_DIALOG:
      ShowModuleOptions(toolBar, kSectionPlanner);
      // The year is loaded again whatever the dialog did, as the mark switches may have changed in
      // it.
      LoadPlannerYear(-1, 1, 1, 1);
      return;
    case IDM_PLANNER_KEY_DIALOG: {
      int key = 0;
      ChoosePlannerKey(toolBar, &key);
      RepaintPlanner();
      return;
    }
    case IDM_LINK_TWO_RECORDS:
      if (LinkingBusy()) return (void)MessageBeep(0);
      SetLinkingState(1);
      ShowLinkingWindow();
      return;
    case IDM_LINK_FILE:
    case IDM_LINK_URL:
    case IDM_LINK_COMMENT:
      if (LinkingBusy()) return (void)MessageBeep(0);
      CreateLinkFromCommand(command);
      return;
    case IDM_UNDO_DELETE:
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return;
    case IDM_KEY_COPY:
      return post(IDM_COPY);
    case IDM_KEY_PASTE:
      return post(IDM_PASTE);
    case IDM_KEY_CUT:
      return post(IDM_CUT);
    case IDM_KEY_PLANNER_ESCAPE:
      Model().ClearSelectionAndRange();
      RedrawPlannerGrid(true);
      return;
    case IDM_EDIT_NEW:
      return post(IDM_PLANNER_NEW);
    case IDM_EDIT_EDIT:
      return post(IDM_PLANNER_EDIT);
    case IDM_EDIT_DELETE:
      return post(IDM_PLANNER_DELETE);
    case IDM_EDIT_SEARCH:
      InstalledHooks<SearchEntryHooks>().showSearchDialog(Planner().grid, kSectionPlanner);
      return;
    case IDM_EDIT_LINKS:
      if (const PlannerProjectBar* bar = Model().SelectedBar())
        ShowItemLinksDialog(Planner().grid, kSectionPlanner, bar->record.id, bar->position);
      return;
    case IDM_EDIT_PLANNER_KEY:
      return post(IDM_PLANNER_KEY_DIALOG);
    case IDM_EDIT_PLANNER_OPTIONS:
      return post(IDM_PLANNER_OPTIONS_DIALOG);
    case IDM_EDIT_SHOW_COMPLETE_LINES:
    case IDM_EDIT_SHOW_KEY:
    case IDM_PLANNER_SHOW_THROUGH(0):
    case IDM_PLANNER_SHOW_THROUGH(1):
    case IDM_PLANNER_SHOW_THROUGH(2):
    case IDM_PLANNER_SHOW_THROUGH(3):
    case IDM_PLANNER_SHOW_THROUGH(4):
    case IDM_PLANNER_SHOW_ALL:
    case IDM_PLANNER_HIDE_ALL:
      SwitchOption(command);
      return;
    case IDM_CUT:
      CopyProject(true);
      return;
    case IDM_COPY:
      CopyProject(false);
      return;
    case IDM_PASTE:
      PasteProject();
      return;
  }
  // Everything else (Page Down and Page Up among them) does nothing.
}

void DrawArrow(HDC dc, int x, int y, COLORREF face, COLORREF text) {
  // The picture is loaded anew for each drawing because the replacement changes the bitmap itself:
  // magenta becomes the button's face and white its text colour. Both depend on the scheme, and
  // once replaced the two marker colours could not be found again.
  HBITMAP arrow = LoadBitmapPicture(Shell().instance, MAKEINTRESOURCEA(IDB_PLANNER_SETTINGS_ARROW));
  if (!arrow) return;
  ReplaceBitmapColor(arrow, RGB(255, 0, 255), face);
  ReplaceBitmapColor(arrow, RGB(255, 255, 255), text);
  DrawBitmap(dc, arrow, x, y);
  DeleteObject(arrow);
}

void DrawSettingsButton(const DRAWITEMSTRUCT& item) {
  const PlannerColorScheme c = CurrentPlannerColors();
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  FillPlannerRect(dc, rect, c[kSlotSettingsFace]);
  if (!pressed)
    FillGradient(dc, rect, c[kSlotSettingsFace], LightenColor(c[kSlotSettingsFace], 25),
                 kGradientBottomUp);
  RECT text = rect;
  // Label and arrow move one pixel right and down while pressed, which goes with the sunken frame
  // below.
  if (pressed) OffsetRect(&text, 1, 1);
  HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, c[kSlotSettingsText]);
  const std::string label = LoadTextString(IDS_PLANNER_SETTINGS);
  DrawTextA(dc, label.c_str(), -1, &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  // An owner-draw DC has to go back to Windows with its original objects selected.
  SelectObject(dc, old);
  RECT frame = {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  if (pressed) {
    DrawSunkenFrame(dc, frame, c[kSlotSettingsDark], c[kSlotSettingsLight]);
  } else {
    DrawRaisedFrame(dc, frame, c[kSlotSettingsLight], c[kSlotSettingsDark]);
  }
  const int shift = pressed ? 1 : 0;
  DrawArrow(dc, rect.left + 5 + shift, rect.top + 7 + shift, c[kSlotSettingsFace],
            c[kSlotSettingsText]);
}

void PaintToolBar(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const PlannerColorScheme c = CurrentPlannerColors();
  // WM_ERASEBKGND is answered without erasing, so this fill must cover the whole client area.
  FillPlannerRect(dc, client, c[kSlotToolBar]);
  FillGradient(dc, client, c[kSlotToolBar], LightenColor(c[kSlotToolBar], 25), kGradientBottomUp);
  HPEN pen = CreatePen(PS_SOLID, 1, c[kSlotToolBarLine]);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, client.left, client.bottom - 1, nullptr);
  LineTo(dc, client.right, client.bottom - 1);
  SelectObject(dc, old);
  DeleteObject(pen);
  EndPaint(window, &paint);
}

void OnToolBarCreate(HWND window) {
  PlannerView& view = Planner();
  view.toolBar = window;
  // The button and the tip start without a size; OnToolBarSize places them at the first WM_SIZE.
  view.settings =
      CreateWindowExA(0, "BUTTON", LoadTextString(IDS_PLANNER_SETTINGS).c_str(),
                      WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PLANNER_SETTINGS)),
                      Shell().instance, nullptr);
  SendMessageA(view.settings, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().fonts.sans11), FALSE);
  WNDCLASSA wc = {};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = PlannerTipProc;
  wc.hInstance = Shell().instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kTipClass;
  // When the section is opened again the class already exists. The call then fails and the
  // existing class serves, so the result isn't looked at.
  RegisterClassA(&wc);
  view.tip = CreateWindowExA(0, kTipClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window, nullptr,
                             Shell().instance, nullptr);
}

void OnToolBarSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // In a bar 30 high and 600 wide, middle is 15: the button covers x 5 to 75 and y 5 to 23, and
  // the tip starts at x 83, y 7 and is 507 wide, which leaves 10 pixels at the right.
  const int middle = client.top + (client.bottom - client.top) / 2;
  PlannerView& view = Planner();
  MoveWindow(view.settings, client.left + 5, middle - 10, 70, 18, FALSE);
  const int x = client.left + 83;
  MoveWindow(view.tip, x, middle - 8, client.right - x - 10, 14, FALSE);
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

// Moves the selected project to the recycle bin and returns 1. It returns 0 while linking, with
// nothing selected, after a No, or if the delete doesn't succeed. Only ask == 1 puts the question.
int DeleteSelectedPlannerProject(int ask) {
  PlannerView& view = Planner();
  if (RefusedWhileLinking(view.frame)) return 0;
  const PlannerProjectBar* bar = view.model.SelectedBar();
  if (!bar) {
    MessageBeep(0);
    return 0;
  }
  if (ask == 1 && !AskYesNoById(view.frame, IDS_PLANNER_DELETE_QUESTION)) return 0;
  // Both are copied first, since bar may no longer be valid once the delete has made the bars load
  // again.
  const PlannerProjectRecord record = bar->record;
  const std::int32_t position = bar->position;
  // The bin copy, the project and its links go as one piece of work: a crash in the middle is
  // settled at the next open. A refused delete takes the copy back.
  const BinDeleteItem binned{kSectionPlanner, record.id, position, &record, sizeof record};
  if (DeleteIntoBinOrWithout(view.frame, binned, record.linkField != -1,
                             [&] { return DeletePlannerProject(record.id); }) != 1)
    return 0;
  PlayEventSound(2);
  // The year stays the same, so only the bars are loaded; the day marks and the cached background
  // are kept.
  LoadPlannerYear(view.model.shownYear, 1, 0, 0);
  return 1;
}

LRESULT CALLBACK PlannerToolBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnToolBarCreate(window);
      return 0;
    case WM_SIZE:
      OnToolBarSize(window);
      return 0;
    case WM_PAINT:
      PaintToolBar(window);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, so that the class's white brush doesn't flash before
      // each paint.
      return 1;
    case WM_DRAWITEM:
      DrawSettingsButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      HandlePlannerCommand(window, LOWORD(wParam));
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PlannerTipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const PlannerColorScheme c = CurrentPlannerColors();
  FillPlannerRect(dc, client, c[kSlotTip]);
  HPEN pen = CreatePen(PS_SOLID, 1, c[kSlotTipFrame]);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The null brush lets Rectangle draw only the outline and leave the fill above as it is.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, client.left, client.top, client.right, client.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  RECT text = {client.left + 3, client.top, client.right - 3, client.bottom};
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.small9);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, c[kSlotTipText]);
  // The text comes from the shared view and not from the window's title, so SetPlannerTip has to
  // invalidate this window after a change. DT_NOPREFIX shows an ampersand in the text as it is.
  DrawTextA(dc, Planner().tipText.c_str(), -1, &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  EndPaint(window, &paint);
  return 0;
}
