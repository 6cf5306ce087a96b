/*
 * Guides a link made in two clicks and keeps the linking state that goes with it. LinkItemClicked
 * hands the first click to BeginLink and the second to CompleteLink, and the LinkingFirstTaken
 * group of functions moves the window from one prompt to the next and on to the success message,
 * after which a timer closes it. The window's data is in g_window and its handle in the shell's
 * modeless table, so there is one window at a time. Closing it by any route ends in
 * TearDownLinkingWindow, which saves the project index and switches linking off.
 */
#include "links/ui/linking_window.h"

#include <memory>

#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/record_kind.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_project_combo.h"
#include "links/ui/link_services.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/shell_state.h"
#include "store/sections/link_project_store.h"

namespace {

constexpr char kLinkingDialog[] = "dlg_LinkPlay";
constexpr UINT_PTR kAnimationTimer = 9;
constexpr UINT kAnimationPeriodMs = 35;
constexpr UINT_PTR kAchievedTimer = 10;
constexpr UINT kAchievedPeriodMs = 60;
// These two numbers travel in WM_COMMAND beside the control ids, so they must differ from each id
// the procedure handles, IDCANCEL included.
constexpr WPARAM kCommandLinkStored = 11;
constexpr WPARAM kCommandFirstTaken = 12;
constexpr int kAchievedPictures = 7;
// The step starts at 1 and grows by one on each 60 ms tick, so 35 is reached after 34 ticks, about
// two seconds.
constexpr int kAchievedCloseStep = 35;
constexpr COLORREF kPictureGrey = RGB(192, 192, 192);

// GetLinkingWindowState hands these numbers to callers, so they must keep their values, with 2
// left out.
enum WindowState { kAwaitFirst = 0, kAwaitSecond = 1, kAchieved = 3 };

// The frame bitmaps are owned here and deleted in TearDownLinkingWindow. OnInit overwrites the
// whole object without freeing anything, so it relies on the teardown of the window before.
struct LinkingWindow {
  int state = kAwaitFirst;
  int frame = 0;
  int step = 0;
  HBITMAP frames[IDB_LINKING_FRAME_COUNT] = {};
  std::unique_ptr<LinkProjectStore> projects;
};
LinkingWindow g_window;

HWND Window() {
  return Shell().modeless[kLinkPlayDialog];
}

// The value 1 gives the upper box and anything else the lower one. In a client area 200 wide, the
// upper box runs from x 10 to 190 and from y 50 to 100.
RECT Box(HWND window, int which) {
  RECT client;
  GetClientRect(window, &client);
  return which == 1 ? RECT{10, 50, client.right - 10, 100} : RECT{10, 110, client.right - 10, 160};
}

RECT MessageArea(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {10, 163, client.right - 5, 195};
}

const char* SmallPictureOf(int section) {
  const RecordKind* kind = FindRecordKind(section);
  return kind ? kind->smallPicture : nullptr;
}

void DrawPicture(HDC dc, HBITMAP picture, int x, int y) {
  if (picture) DrawBitmap(dc, picture, x, y);
}

// A "BMP_PLINK" picture with its light grey turned into the button face.
void DrawAchievedPicture(HDC dc, int number, int x, int y) {
  char name[16];
  // The name fits easily: nine letters, one digit for the pictures 1 to 7 and the NUL make 11 of
  // the 16 bytes.
  wsprintfA(name, "BMP_PLINK%d", number);
  HBITMAP picture = LoadBitmapPicture(Shell().instance, name);
  if (!picture) return;
  ReplaceBitmapColor(picture, kPictureGrey, GetSysColor(COLOR_BTNFACE));
  DrawBitmap(dc, picture, x, y);
  // The picture is loaded and recoloured on each call, so it follows the current system colours
  // and has to be deleted here every time.
  DeleteObject(picture);
}

void DrawPrompt(HDC dc, const RECT& box, int textId) {
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The text starts 55 pixels in, which leaves the left of the box to the animated picture that
  // OnAnimationTick draws there.
  RECT text = {box.left + 55, box.top + 10, box.right - 4, box.bottom - 2};
  SetTextColor(dc, RGB(255, 255, 255));
  std::string prompt = LoadTextString(textId);
  DrawTextA(dc, prompt.c_str(), -1, &text, DT_WORDBREAK | DT_NOPREFIX);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HGDIOBJ oldFont = SelectObject(
      dc, Shell().fonts.sans11 ? Shell().fonts.sans11 : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  // The same number picks the label and the box, so the label constants have to agree with Box,
  // where 1 is the upper one.
  for (int which : {kFirstEndLabel, kSecondEndLabel}) {
    RECT box = Box(window, which);
    const std::string& label = GetLinkLabel(which);
    // A label that is empty or begins with a space counts as blank, and its box keeps the window's
    // background.
    if (!label.empty() && label[0] != ' ') {
      FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      RECT inside = {box.left + 5, box.top + 5, box.right - 5, box.bottom - 5};
      DrawLinkEndLabel(dc, inside, label, GetSysColor(COLOR_WINDOWTEXT));
    }
  }
  // The prompt is painted after the labels, so it covers whatever stands in the box of the awaited
  // end. The borders follow last, because the fills would paint over them.
  if (g_window.state == kAwaitFirst) DrawPrompt(dc, Box(window, 1), IDS_LINK_CHOOSE_FIRST);
  if (g_window.state == kAwaitSecond) DrawPrompt(dc, Box(window, 2), IDS_LINK_CHOOSE_SECOND);
  HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
  for (int which : {1, 2}) {
    RECT box = Box(window, which);
    FrameRect(dc, &box, shadow);
  }
  if (g_window.state == kAchieved) {
    RECT area = MessageArea(window);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    std::string text = LoadTextString(IDS_LINK_ACHIEVED);
    TextOutA(dc, area.left + 33, area.top + 15, text.c_str(), static_cast<int>(text.size()));
    DrawAchievedPicture(dc, 1, area.left, area.top);
  }
  // The old font goes back before EndPaint releases the device context.
  SelectObject(dc, oldFont);
  EndPaint(window, &paint);
}

void OnAnimationTick(HWND window) {
  if (g_window.state != kAwaitFirst && g_window.state != kAwaitSecond) return;
  g_window.frame = (g_window.frame + 1) % IDB_LINKING_FRAME_COUNT;
  RECT box = Box(window, g_window.state == kAwaitFirst ? 1 : 2);
  HDC dc = GetDC(window);
  // Drawn straight to the window between paints, one pixel inside the box so that its border stays
  // whole.
  DrawPicture(dc, g_window.frames[g_window.frame], box.left + 1, box.top + 1);
  ReleaseDC(window, dc);
}

void OnAchievedTick(HWND window) {
  ++g_window.step;
  int picture = 0;
  // The pictures run up and then down again: steps 5 to 11 show 1 to 7, and steps 12 to 18 show 7
  // to 1. Step 11 gives 11 - 4 = 7 and step 12 gives 19 - 12 = 7. In the other steps the last
  // picture stays.
  if (g_window.step >= 5 && g_window.step <= 11) picture = g_window.step - 4;
  if (g_window.step >= 12 && g_window.step <= 18) picture = 19 - g_window.step;
  if (picture > 0) {
    RECT area = MessageArea(window);
    HDC dc = GetDC(window);
    DrawAchievedPicture(dc, picture, area.left, area.top);
    ReleaseDC(window, dc);
  }
  if (g_window.step >= kAchievedCloseStep) {
    // The timer is stopped first so that the closing command is posted once. Posting lets this
    // tick finish before the window is destroyed.
    KillTimer(window, kAchievedTimer);
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  }
}

// Starts a timer; when it cannot be made the user may try again.
bool StartTimer(HWND window, UINT_PTR id, UINT period) {
  while (!SetTimer(window, id, period, nullptr)) {
    if (!AskYesNoById(window, IDS_TIMER_FAILED)) return false;
  }
  return true;
}

void ReadChosenProject(HWND window) {
  int index = 0;
  SetLinkingProject(ReadChosenLinkProject(GetDlgItem(window, IDC_LINKING_PROJECT), &index));
}

// The top right of the frame, below the tool bar.
void PlaceWindow(HWND window) {
  // Only the x and y arguments of SetWindowPos count here. With the frame's right edge at 1000 and
  // a window 250 wide, the left edge is 1000 - 10 - 250 = 740. Without a frame the window stays
  // where it was created.
  HWND frame = Shell().frame;
  if (!frame) return;
  RECT frameRect, own;
  GetWindowRect(frame, &frameRect);
  GetWindowRect(window, &own);
  int top = frameRect.top;
  if (Shell().toolBar) {
    RECT bar;
    GetWindowRect(Shell().toolBar->window(), &bar);
    top += bar.bottom - bar.top;
  }
  SetWindowPos(window, nullptr, frameRect.right - 10 - (own.right - own.left), top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL OnInit(HWND window) {
  // Entered here because CreateDialogParamA has not yet returned, while the code below can already
  // destroy the window or look it up.
  Shell().modeless[kLinkPlayDialog] = window;
  g_window = LinkingWindow{};
  PlaceWindow(window);
  for (int i = 0; i < IDB_LINKING_FRAME_COUNT; ++i) {
    g_window.frames[i] =
        LoadBitmapPicture(Shell().instance, MAKEINTRESOURCEA(IDB_LINKING_FRAME_FIRST + i));
  }
  // DestroyWindow runs the teardown at once, before the store exists and the combo is filled. The
  // empty combo answers CB_ERR, so the saved project index is left alone.
  if (!StartTimer(window, kAnimationTimer, kAnimationPeriodMs)) {
    DestroyWindow(window);
    return TRUE;
  }
  g_window.projects = std::make_unique<LinkProjectStore>();
  g_window.projects->OpenLinkProjectStore();
  HWND combo = GetDlgItem(window, IDC_LINKING_PROJECT);
  FillLinkProjectCombo(g_window.projects.get(), combo);
  int index = GetLastLinkProjectIndex();
  SendMessageA(combo, CB_SETCURSEL, index < 0 ? 0 : index, 0);
  // CB_SETCURSEL sends no CBN_SELCHANGE, so the linking project has to be read explicitly after
  // the selection is set.
  ReadChosenProject(window);
  return TRUE;
}

// Called from WM_DESTROY, when the child controls still exist, so the combo can still be asked for
// its selection. Since this also switches linking off, closing the window gives up a link that is
// half made.
void TearDownLinkingWindow(HWND window) {
  HWND combo = GetDlgItem(window, IDC_LINKING_PROJECT);
  LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (index != CB_ERR) SetLastLinkProjectIndex(static_cast<int>(index));
  KillTimer(window, kAnimationTimer);
  KillTimer(window, kAchievedTimer);
  for (HBITMAP& frame : g_window.frames) {
    if (frame) DeleteObject(frame);
    frame = nullptr;
  }
  g_window.projects.reset();
  Shell().modeless[kLinkPlayDialog] = nullptr;
  SetLinkingState(kLinkingOff);
}

void OnLinkStored(HWND window) {
  StartTimer(window, kAchievedTimer, kAchievedPeriodMs);
  g_window.step = 1;
  // With this state OnAnimationTick does nothing, so an animation tick already on its way cannot
  // draw over the success message.
  g_window.state = kAchieved;
  KillTimer(window, kAnimationTimer);
  std::string exit = LoadTextString(IDS_LINK_EXIT);
  SetDlgItemTextA(window, IDCANCEL, exit.c_str());
  InvalidateRect(window, nullptr, TRUE);
}

INT_PTR CALLBACK LinkingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInit(window);
    case WM_PAINT:
      Paint(window);
      return TRUE;
    case WM_TIMER:
      if (wParam == kAnimationTimer) OnAnimationTick(window);
      if (wParam == kAchievedTimer) OnAchievedTick(window);
      return TRUE;
    case WM_MEASUREITEM:
      MeasureLinkProjectItem(GetDlgItem(window, IDC_LINKING_PROJECT),
                             reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      // The store is missing until OnInit has made it and again after the teardown, and drawing
      // requests may come at such times.
      if (g_window.projects) {
        DrawLinkProjectItem(*g_window.projects, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      }
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCommandFirstTaken:
          g_window.state = kAwaitSecond;
          InvalidateRect(window, nullptr, TRUE);
          return TRUE;
        case kCommandLinkStored:
          OnLinkStored(window);
          return TRUE;
        case IDC_LINKING_PROJECT:
          if (HIWORD(wParam) == CBN_SELCHANGE) ReadChosenProject(window);
          return TRUE;
        case IDCANCEL:
          DestroyWindow(window);
          return TRUE;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      return TRUE;
    case WM_DESTROY:
      TearDownLinkingWindow(window);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// The curve is drawn while the window still shows its first state. SendMessageA then changes the
// state before it returns, so UpdateWindow paints the second prompt at once.
void LinkingFirstTaken() {
  HWND window = Window();
  if (!window) return;
  AnimateCurveFromCursor(window, Box(window, 1));
  SendMessageA(window, WM_COMMAND, kCommandFirstTaken, 0);
  UpdateWindow(window);
}

void LinkingSecondTaken() {
  HWND window = Window();
  if (!window) return;
  // The repaint is forced before the animation, so the curve runs over an up-to-date window. The
  // state does not change until LinkingStored.
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
  AnimateCurveFromCursor(window, Box(window, 2));
}

void LinkingStored(int result) {
  ShowLinkStoreResult(result);
  // The command is posted, so the window handles it only when the message loop runs again, after a
  // message box for the result has been closed.
  if (HWND window = Window()) PostMessageA(window, WM_COMMAND, kCommandLinkStored, 0);
}

void LinkingRefused(int messageId) {
  // Any id other than kLinkToItself is shown as a link that already exists. Destroying the window
  // then switches linking off through its teardown.
  ShowInfoById(Shell().frame, messageId == kLinkToItself ? IDS_LINK_TO_ITSELF : IDS_LINK_EXISTS);
  if (HWND window = Window()) DestroyWindow(window);
}

namespace {

// There is room for one saved project: a second BeginLinkingInProject before EndLinkingInProject
// would overwrite it.
std::int32_t g_savedProject = 0;
int g_savedIndex = -1;

}  // namespace

void DrawLinkEndLabel(HDC dc, const RECT& rect, const std::string& label, COLORREF colour) {
  LinkLabelKey key;
  // A label that cannot be parsed, or whose section has no small picture, draws nothing at all,
  // not even its text.
  if (!ParseLinkLabelKey(label, &key)) return;
  const char* icon = SmallPictureOf(key.section);
  if (!icon) return;
  DrawDibResource(dc, rect.left - 3, rect.top, "DIBITMAP", icon);
  RECT text = rect;
  text.left += 20;
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  std::string lines = LinkLabelText(label);
  DrawTextA(dc, lines.c_str(), -1, &text, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// The program-wide state: the frame's linking flag follows it, so that the sections refuse
// data changes while a link is being made.
int GetLinkingState() {
  // The shell's flag outranks the step: when it is off the answer is kLinkingOff whatever the step
  // says. When it is on and the step is still off, the answer is kLinkingFirstEnd.
  if (!Shell().linking) return kLinkingOff;
  return GetLinkingStep() == kLinkingSecondEnd ? kLinkingSecondEnd : kLinkingFirstEnd;
}

void SetLinkingState(int state) {
  // Flag and step are set together here; changing only one of them makes GetLinkingState and
  // GetLinkingStep disagree.
  Shell().linking = state != kLinkingOff;
  SetLinkingStep(state);
}

int GetLinkingWindowState() {
  return Window() ? g_window.state : -1;
}

void ShowLinkingWindow() {
  // An open window is only given the focus, and its labels and state stay, so asking again does
  // not disturb a link in progress.
  if (HWND window = Window()) {
    SetFocus(window);
    return;
  }
  BlankLinkLabels();
  // Covers a caller that has switched on the shell's flag but not set the step.
  if (Shell().linking && GetLinkingStep() == kLinkingOff) SetLinkingState(kLinkingFirstEnd);
  HWND window =
      CreateDialogParamA(Shell().instance, kLinkingDialog, Shell().frame, LinkingWindowProc, 0);
  // Shown without activation, so the section window in which the user is to click keeps the focus.
  if (window) ShowWindow(window, SW_SHOWNOACTIVATE);
}

void LinkItemClicked(int section, std::int32_t id, std::int32_t position) {
  // The state is read again in the second test, but only when the first one failed, so one click
  // never takes both ends. With linking off a click does nothing.
  if (GetLinkingState() == kLinkingFirstEnd) {
    BeginLink(section, id, position);
    SetLinkingState(kLinkingSecondEnd);
  } else if (GetLinkingState() == kLinkingSecondEnd) {
    CompleteLink(section, id, position);
    SetLinkingState(kLinkingOff);
  }
}

void BeginLinkingInProject(std::int32_t project, int index) {
  g_savedProject = GetLinkingProject();
  g_savedIndex = GetLastLinkProjectIndex();
  // The window has to go before the index is set, because its teardown saves its own combo index
  // as the last one. ShowLinkingWindow then opens a new window, whose OnInit selects the row of
  // the given index and reads the linking project from it.
  if (HWND window = Window()) DestroyWindow(window);
  SetLinkingProject(project);
  SetLastLinkProjectIndex(index);
  ShowLinkingWindow();
}

std::int32_t EndLinkingInProject() {
  std::int32_t project = g_savedProject;
  SetLinkingProject(project);
  SetLastLinkProjectIndex(g_savedIndex);
  return project;
}
