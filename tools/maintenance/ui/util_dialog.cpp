/*
 * Runs the dialog of a maintenance tool on two timers and hands its result to the caller.
 * RunUtilDialog keeps a DialogState on its stack, and WM_INITDIALOG stores the pointer in the
 * window for the later messages. The start timer posts IDM_UTIL_RUN, whose handler calls the
 * caller's run with a DialogProgress; a second timer then calls startNext and ends the dialog with
 * 1, while work that must not go on ends it with 0. The work occupies the window's own thread, so
 * progress is drawn directly instead of through WM_PAINT.
 */
#include "tools/maintenance/ui/util_dialog.h"

#include <cstdio>
#include <vector>

#include "tools/maintenance/progress_bar.h"
#include "tools/maintenance/ui/tool_ids.h"

namespace {

constexpr UINT kTickMs = 500;
constexpr int kStartTick = 1;        // the work starts on the second tick (about 1 s)
constexpr int kMainProgramTick = 2;  // the main program on the third (about 1.5 s)

// kStarting, and a value without a case of its own, leave the switch and get the starting text.
UINT PassTitleString(PassTitle title) {
  switch (title) {
    case PassTitle::kDump:
      return IDS_UTIL_PASS_DUMP;
    case PassTitle::kRebuild:
      return IDS_UTIL_PASS_REBUILD;
    case PassTitle::kStartingRepair:
      return IDS_UTIL_STARTING_REPAIR;
    case PassTitle::kStarting:
      break;
  }
  return IDS_UTIL_STARTING;
}

// The bar of the dialog, painted straight into the control whenever what it shows changes.
class DialogProgress : public PassProgress {
 public:
  DialogProgress(HWND dialog, bool countRecords) : dialog_(dialog), countRecords_(countRecords) {}

  // Measures the bar anew for each pass, since the model reckons in pixels, and wipes it white so
  // that nothing of the previous pass stays until the next step paints.
  void ShowPassTitle(double total, PassTitle title) override {
    RECT client;
    GetClientRect(Bar(), &client);
    model_.SetWidth(client.right - client.left);
    model_.Start(total, countRecords_);
    ShowText(title);
    HDC dc = GetDC(Bar());
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(Bar(), dc);
  }

  void StepProgress() override {
    if (model_.Step()) Paint();
  }

  void ShowText(PassTitle title) override {
    SetDlgItemTextA(dialog_, IDC_UTIL_PASS, LoadToolString(PassTitleString(title)).c_str());
  }

 private:
  HWND Bar() const { return GetDlgItem(dialog_, IDC_UTIL_BAR); }

  void Paint() {
    HWND bar = Bar();
    RECT client;
    GetClientRect(bar, &client);
    HDC dc = GetDC(bar);
    if (model_.ShowsCounter()) {
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      char text[64];
      std::snprintf(text, sizeof text, LoadToolString(IDS_UTIL_RECORDS).c_str(), model_.Counter());
      // A DC from GetDC starts with the system font, so the dialog's font is selected and the old
      // one put back before the release.
      HGDIOBJ font =
          SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog_, WM_GETFONT, 0, 0)));
      SetBkMode(dc, TRANSPARENT);
      DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      SelectObject(dc, font);
    } else {
      RECT filled = client, rest = client;
      // Both parts share this edge. With a bar 200 pixels wide and 50 filled, black covers 0 to 49
      // and white 50 to 199, as FillRect leaves out the right edge.
      filled.right = client.left + model_.FilledPixels();
      rest.left = filled.right;
      FillRect(dc, &filled, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      FillRect(dc, &rest, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ReleaseDC(bar, dc);
  }

  HWND dialog_;
  bool countRecords_;
  ProgressBarModel model_;
};

struct DialogState {
  UtilWork* work;
  int startTicks = 0;
  int mainProgramTicks = 0;
};

// Set by OnInit and cleared by RunUtilDialog, so that code called from the work can own its
// message boxes by this window.
HWND g_dialog = nullptr;

// Null until OnInit has stored the pointer; messages sent while the window is being created arrive
// earlier, hence the checks in UtilDialogProc.
DialogState* StateOf(HWND dialog) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void CenterDialog(HWND dialog) {
  RECT desktop, window;
  GetWindowRect(GetDesktopWindow(), &desktop);
  GetWindowRect(dialog, &window);
  int width = window.right - window.left, height = window.bottom - window.top;
  int x = desktop.left + ((desktop.right - desktop.left) - width) / 2;
  int y = desktop.top + ((desktop.bottom - desktop.top) - height) / 2;
  // The far edge is limited first and zero last, so a dialog larger than the screen keeps its top
  // left corner visible: 700 wide on 640 gives -30, then -60, then 0.
  if (x > GetSystemMetrics(SM_CXSCREEN) - width) x = GetSystemMetrics(SM_CXSCREEN) - width;
  if (x < 0) x = 0;
  if (y > GetSystemMetrics(SM_CYSCREEN) - height) y = GetSystemMetrics(SM_CYSCREEN) - height;
  if (y < 0) y = 0;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnInit(HWND dialog, DialogState* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  g_dialog = dialog;
  CenterDialog(dialog);
  SetDlgItemTextA(dialog, IDC_UTIL_DATABASE, state->work->databaseName.c_str());
  state->startTicks = 0;
  SetTimer(dialog, IDT_UTIL_START, kTickMs, nullptr);
}

// Without an argument the text is not used as a format, so a percent sign in it is shown as it
// stands.
void ShowMessage(HWND dialog, const UtilMessage& message) {
  std::string text = message.argument.empty() ? LoadToolString(message.text)
                                              : FormatToolString(message.text, message.argument);
  MessageBoxA(dialog, text.c_str(), LoadToolString(message.caption).c_str(), MB_OK | MB_ICONSTOP);
}

// A failed start is told to the user but still ends the dialog with 1, because the work itself
// went through.
void StartNextProgram(HWND dialog, DialogState* state) {
  ++state->mainProgramTicks;  // ticks during a message box must not start it again
  UtilMessage failed = state->work->startNext();
  if (failed.text) ShowMessage(dialog, failed);
  KillTimer(dialog, IDT_UTIL_MAIN_PROGRAM);
  EndDialog(dialog, 1);
}

// The count is compared before it is raised, and only for equality, so each action happens once:
// the second start tick finds 1, posts the run and leaves 2, which no later tick matches.
void OnTimer(HWND dialog, DialogState* state, UINT_PTR timer) {
  UpdateWindow(dialog);
  if (timer == IDT_UTIL_START) {
    if (state->startTicks == kStartTick) {
      KillTimer(dialog, IDT_UTIL_START);
      PostMessageA(dialog, WM_COMMAND, IDM_UTIL_RUN, 0);
    }
    ++state->startTicks;
  } else if (timer == IDT_UTIL_MAIN_PROGRAM) {
    if (state->mainProgramTicks == kMainProgramTick) {
      StartNextProgram(dialog, state);
      return;
    }
    ++state->mainProgramTicks;
  }
}

void OnRun(HWND dialog, DialogState* state) {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  DialogProgress progress(dialog, state->work->countRecords);
  UtilOutcome outcome = state->work->run(&progress);
  SetCursor(previous);
  if (!outcome.startNext) {
    // A converter gives no text when it fails, so its dialog closes silently here.
    if (outcome.message.text) ShowMessage(dialog, outcome.message);
    EndDialog(dialog, 0);
    return;
  }
  if (state->work->hideBarAfterWork) ShowWindow(GetDlgItem(dialog, IDC_UTIL_BAR), SW_HIDE);
  state->mainProgramTicks = 0;
  SetTimer(dialog, IDT_UTIL_MAIN_PROGRAM, kTickMs, nullptr);
}

INT_PTR CALLBACK UtilDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<DialogState*>(lParam));
      return TRUE;
    case WM_TIMER:
      if (DialogState* state = StateOf(dialog)) OnTimer(dialog, state, wParam);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(dialog, &paint);
      EndPaint(dialog, &paint);
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_UTIL_RUN) {
        if (DialogState* state = StateOf(dialog)) OnRun(dialog, state);
        return TRUE;
      }
      return FALSE;  // Escape and the like end nothing
    default:
      return FALSE;
  }
}

}  // namespace

std::string LoadToolString(UINT id) {
  // Zeroed, so that an id missing from the table gives an empty string. Texts beyond 511
  // characters are cut.
  char text[512] = {};
  LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
  return text;
}

std::string FormatToolString(UINT id, const std::string& argument) {
  std::string format = LoadToolString(id);
  // Large enough because the argument replaces the two characters of "%s": "No %s" with "abc"
  // needs 7 bytes and gets 9.
  std::vector<char> text(format.size() + argument.size() + 1);
  std::snprintf(text.data(), text.size(), format.c_str(), argument.c_str());
  return text.data();
}

HWND UtilDialogWindow() {
  return g_dialog;
}

// The call returns only after the dialog has ended, so the state outlives the messages that use
// it. A dialog that cannot be created gives -1; compare with 1 to detect success.
INT_PTR RunUtilDialog(HINSTANCE instance, UtilWork* work) {
  DialogState state{work};
  INT_PTR result =
      DialogBoxParamA(instance, "Util", nullptr, UtilDialogProc, reinterpret_cast<LPARAM>(&state));
  g_dialog = nullptr;
  return result;
}
