/*
 * Drives windows by polling: each wait repeats a short look until its condition holds or its
 * deadline passes, and waits on another process close its alarm boxes between looks. Searches run
 * through enumeration callbacks that fill a record on the caller's stack. Dialogs of the test's
 * own thread are answered from a timer, because a modal loop keeps the caller from going on. For
 * that, g_timers leads a timer id back to its ModalDialogDriver, and g_newestDriver tells which
 * driver may refuse unexpected dialogs.
 */
#include "testsupport/ui/window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"

std::string TestProgramFolder() {
  const char* fromEnv = std::getenv("ORVANE_BIN_DIR");
  if (fromEnv && *fromEnv) {
    // CTest passes the Unix path; Wine maps it through drive Z:.
    std::string path = fromEnv;
    // For example, "/tmp/bin" becomes "Z:\tmp\bin"; a path that does not begin with a slash is
    // used as it stands.
    if (path[0] == '/') {
      path = "Z:" + path;
      for (char& c : path)
        if (c == '/') c = '\\';
    }
    return path;
  }
  return JoinPath(GetProgramFolder(), "..\\bin");
}

// Kill needs the process handle, so the handle is closed after it.
TestProcess::~TestProcess() {
  Kill();
  if (process_) CloseHandle(process_);
}

bool TestProcess::Start(const std::string& exePath, const std::vector<std::string>& args,
                        const std::string& workingFolder) {
  std::string line = QuoteArgument(exePath);
  for (const std::string& arg : args) line += " " + QuoteArgument(arg);
  // CreateProcessA takes a writable command line, hence a buffer of its own with a terminating
  // zero.
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  // Under a busy Wine a start right after the program's previous run ended now and then fails
  // while that run's image is still being let go: a few tries, with the reason told at the end.
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessA(exePath.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &info))
      break;
    // Read before anything else is called, since a later call could change the thread's last
    // error.
    const DWORD error = GetLastError();
    if (attempt == 5) {
      std::fprintf(stderr, "CreateProcess(%s) failed: error %lu\n", exePath.c_str(), error);
      return false;
    }
    // The pauses grow from 200 to 800 ms, so the fifth and last try comes after about 2 s of
    // waiting.
    Sleep(200 * attempt);
  }
  // Only the process handle is kept: WaitForExit and Kill wait on it, and the destructor closes
  // it.
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
  return true;
}

namespace {
// A process other than the test's own, whose alarm boxes the waits close.
bool IsOtherProcess(DWORD processId) {
  return processId != 0 && processId != GetCurrentProcessId();
}
int g_alarmBoxesClosed = 0;
}  // namespace

int TestProcess::WaitForExit(DWORD timeoutMs) {
  if (!process_) return -2;
  const DWORD start = GetTickCount();
  for (;;) {
    const DWORD waited = GetTickCount() - start;
    // Waits in slices of at most 100 ms, so that alarm boxes are closed in between. The inner
    // minimum keeps the unsigned subtraction from wrapping: with a timeout of 250 and 270 already
    // waited, the slice is 250 - 250 = 0, not a huge number.
    const DWORD slice = std::min<DWORD>(timeoutMs - std::min(waited, timeoutMs), 100);
    if (WaitForSingleObject(process_, slice) == WAIT_OBJECT_0) break;
    if (GetTickCount() - start >= timeoutMs) return -2;
    DismissAlarmBoxes(id_);
  }
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return static_cast<int>(code);
}

void TestProcess::Kill() {
  // A wait of 0 ms only asks whether the process still runs. TerminateProcess returns before the
  // process is gone, so the end is then waited for, up to 5 s.
  if (process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 9);
    WaitForSingleObject(process_, 5000);
  }
}

namespace {

struct WindowSearch {
  const char* className;
  DWORD processId;
  HWND found;
};

// Returning TRUE goes on to the next window and FALSE stops at the match. The class is compared
// without regard to case, and process id 0 accepts the windows of any process.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  char name[256];
  if (!GetClassNameA(window, name, sizeof name) || lstrcmpiA(name, search->className) != 0)
    return TRUE;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (search->processId && owner != search->processId) return TRUE;
  if (!IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

// Looks at least once, even with a timeout of 0. Messages are pumped between looks, so a window
// that this thread itself has yet to show can appear.
HWND WaitForWindow(const char* className, DWORD processId, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  do {
    if (IsOtherProcess(processId)) DismissAlarmBoxes(processId);
    WindowSearch search = {className, processId, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    PumpMessagesFor(20);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

void PumpMessagesFor(DWORD milliseconds) {
  DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // Sleeps until a message arrives, but at most 10 ms, so that the deadline is still checked
    // when the queue stays empty.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  } while (GetTickCount() - start < milliseconds);
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!done()) {
    // Asks once more at the deadline, as the last round of pumping may have brought the state
    // about.
    if (GetTickCount() - start >= timeoutMs) return done();
    PumpMessagesFor(10);
  }
  return true;
}

bool PumpMessagesUntilIdle(DWORD timeoutMs) {
  // Timer messages are left out, or a repeating timer such as the one of ModalDialogDriver could
  // keep the queue from ever counting as idle. The wait below reports only what arrived since the
  // queue was last looked at, so GetQueueStatus is asked as well for what is still lying in it.
  constexpr UINT kWork = QS_INPUT | QS_POSTMESSAGE | QS_PAINT | QS_SENDMESSAGE | QS_HOTKEY;
  DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // Idle when nothing more arrives for a short while.
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, kWork) == WAIT_TIMEOUT &&
        HIWORD(GetQueueStatus(kWork)) == 0)
      return true;
  } while (GetTickCount() - start < timeoutMs);
  return false;
}

bool PostCommand(HWND window, int commandId) {
  return PostMessageA(window, WM_COMMAND, MAKEWPARAM(commandId, 0), 0) != 0;
}

namespace {
ModalDialogDriver* g_newestDriver = nullptr;
std::vector<std::pair<UINT_PTR, ModalDialogDriver*>> g_timers;

// "#32770" is the system's class for dialog boxes. Requiring an enabled window passes over a
// dialog that is disabled while a modal one above it is open.
BOOL CALLBACK FindThreadDialog(HWND window, LPARAM param) {
  char name[32];
  if (GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0 &&
      IsWindowVisible(window) && IsWindowEnabled(window)) {
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
  }
  return TRUE;
}

// Every visible, enabled dialog of this thread.
BOOL CALLBACK CollectThreadDialogs(HWND window, LPARAM param) {
  // Uses FindThreadDialog as the test for this one window: found stays null unless it matches. Its
  // return value is ignored, since the enumeration must go on to the other dialogs.
  HWND found = nullptr;
  FindThreadDialog(window, reinterpret_cast<LPARAM>(&found));
  if (found) reinterpret_cast<std::vector<HWND>*>(param)->push_back(found);
  return TRUE;
}

std::vector<HWND> ThreadDialogs() {
  std::vector<HWND> dialogs;
  EnumThreadWindows(GetCurrentThreadId(), CollectThreadDialogs, reinterpret_cast<LPARAM>(&dialogs));
  return dialogs;
}

BOOL CALLBACK CollectStaticText(HWND window, LPARAM param) {
  char name[32], text[512];
  if (GetClassNameA(window, name, sizeof name) && lstrcmpiA(name, "Static") == 0 &&
      GetWindowTextA(window, text, sizeof text) > 0) {
    *reinterpret_cast<std::string*>(param) += std::string(" \"") + text + "\"";
  }
  return TRUE;
}
}  // namespace

HWND FindEnabledThreadDialog() {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindThreadDialog, reinterpret_cast<LPARAM>(&dialog));
  return dialog;
}

std::string DescribeDialog(HWND dialog) {
  char title[256] = {};
  GetWindowTextA(dialog, title, sizeof title);
  std::string description = std::string("dialog \"") + title + "\"";
  std::string texts;
  EnumChildWindows(dialog, CollectStaticText, reinterpret_cast<LPARAM>(&texts));
  return texts.empty() ? description : description + " saying" + texts;
}

// Drivers can be nested: each remembers the one that was newest before it and takes its place.
// They need to end in the reverse order of their making, as local variables do, so that previous_
// still points to a living driver.
ModalDialogDriver::ModalDialogDriver(std::function<void(HWND)> handler, DWORD timeoutMs)
    : handler_(std::move(handler)), timeoutMs_(timeoutMs), previous_(g_newestDriver) {
  g_newestDriver = this;
  existing_ = ThreadDialogs();  // windows of the test itself, never refused
  // A timer without a window gets its id from the system, and its callback runs from whichever
  // message loop of this thread dispatches it, the modal loop of a dialog included. That is how
  // the driver gets its turn while the test is held inside the dialog.
  timer_ = SetTimer(nullptr, 0, 50, OnTimer);
  g_timers.push_back({timer_, this});
}

ModalDialogDriver::~ModalDialogDriver() {
  KillTimer(nullptr, timer_);
  for (auto it = g_timers.begin(); it != g_timers.end(); ++it) {
    if (it->second == this) {
      g_timers.erase(it);
      break;
    }
  }
  // An older driver that ends first leaves the newest one in place.
  if (g_newestDriver == this) g_newestDriver = previous_;
}

void CALLBACK ModalDialogDriver::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  for (const auto& [id, driver] : g_timers) {
    if (id == timer) {
      driver->Check();
      // Must return right after Check: the handler may make or end drivers, which changes g_timers
      // and would invalidate the loop over it.
      return;
    }
  }
}

bool ModalDialogDriver::LeftAlone(HWND dialog) const {
  return std::find(leftAlone_.begin(), leftAlone_.end(), WindowTitle(dialog)) != leftAlone_.end();
}

// Runs on each timer tick. The first dialog that is not left alone goes to the handler; on later
// ticks the open dialogs are checked for ones that should not be there. With no such dialog open
// there is nothing to do.
void ModalDialogDriver::Check() {
  HWND dialog = nullptr;
  for (HWND open : ThreadDialogs()) {
    if (LeftAlone(open)) continue;
    dialog = open;
    break;
  }
  if (!dialog) return;
  if (!handled_) {
    // Set before the handler runs, because a handler that pumps messages lets the timer call Check
    // again, and the dialog would be answered twice.
    handled_ = true;
    answered_ = dialog;
    answeredAt_ = GetTickCount();
    handler_(dialog);
    return;
  }
  // Once answered, a driver that a newer one follows leaves the dialogs to it.
  if (g_newestDriver != this) return;
  for (HWND open : ThreadDialogs()) {
    if (std::find(existing_.begin(), existing_.end(), open) != existing_.end()) continue;
    if (LeftAlone(open)) continue;
    // The answered dialog gets timeoutMs_ to close, 10 s by default; a different one is refused on
    // the tick that finds it.
    if (open != answered_) {
      Refuse(open, "an unexpected");
    } else if (GetTickCount() - answeredAt_ > timeoutMs_) {
      Refuse(open, "still open after it was answered:");
    }
  }
}

// Fails the test and closes the dialog, so that the modal loop around it ends.
void ModalDialogDriver::Refuse(HWND dialog, const char* why) {
  // Each dialog is refused once. It may still be open at the next tick, 50 ms later, and would
  // otherwise add the same failure again.
  for (HWND refused : refused_)
    if (refused == dialog) return;
  refused_.push_back(dialog);
  ADD_FAILURE() << why << " " << DescribeDialog(dialog);
  EndDialog(dialog, IDCANCEL);
}

// Posted, not sent, so the call returns before the dialog acts on it. What the button sets off
// runs later, from the dialog's own message loop.
void PressDialogButton(HWND dialog, int buttonId) {
  HWND button = GetDlgItem(dialog, buttonId);
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

namespace {

struct DialogSearch {
  DWORD processId;
  const char* words;
  HWND found;
  int count = 0;
  bool all = false;  // go on after the first, counting
};

BOOL CALLBACK ChildHasWords(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<DialogSearch*>(param);
  char text[1024] = {};
  GetWindowTextA(child, text, sizeof text);
  if (std::strstr(text, search->words)) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

// Accepts a visible dialog box when its title or the text of one of its child windows contains the
// words. The comparison heeds case, and process id 0 stands for any process.
BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<DialogSearch*>(param);
  char name[64] = {};
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if ((search->processId && owner != search->processId) || !IsWindowVisible(window)) return TRUE;
  if (!GetClassNameA(window, name, sizeof name) || lstrcmpA(name, "#32770") != 0) return TRUE;
  // The children are searched with a record of their own, so that a child's handle does not end up
  // in the caller's result, which is to be the dialog.
  DialogSearch inner = {search->processId, search->words, nullptr};
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  if (!std::strstr(text, search->words)) EnumChildWindows(window, ChildHasWords, (LPARAM)&inner);
  if (std::strstr(text, search->words) || inner.found) {
    search->found = window;
    ++search->count;
    // A wait stops at the first match; a count goes on through all windows.
    return search->all ? TRUE : FALSE;
  }
  return TRUE;
}

}  // namespace

HWND WaitForDialogContaining(DWORD processId, const char* words, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  do {
    if (IsOtherProcess(processId)) DismissAlarmBoxes(processId);
    DialogSearch search = {processId, words, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    // Sleeps without pumping, so messages for this thread's own windows stay unhandled during this
    // wait, unlike in WaitForWindow.
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

bool WaitForProcessState(DWORD processId, const std::function<bool()>& done, DWORD timeoutMs) {
  return PumpMessagesUntil(
      [&] {
        // Part of the condition, so the boxes are looked for on every round, just before done() is
        // asked.
        if (IsOtherProcess(processId)) DismissAlarmBoxes(processId);
        return done();
      },
      timeoutMs);
}

namespace {

// The top-level windows of a process, shown or hidden, in the system's order.
std::vector<HWND> ProcessWindows(DWORD processId) {
  struct Found {
    DWORD processId;
    std::vector<HWND> windows;
  } found{processId, {}};
  // The lambda captures nothing, as it has to convert to a plain callback; the record reaches it
  // through the parameter.
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* found = reinterpret_cast<Found*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == found->processId) found->windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

}  // namespace

std::string WindowTitle(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

HWND FindProcessWindow(DWORD processId, const char* title) {
  for (HWND window : ProcessWindows(processId))
    if (WindowTitle(window) == title) return window;
  return nullptr;
}

// Asks for the length first and then for the text, each with its own limit of 5 s, so a window
// that hangs cannot hold the test for good. A null window gives an empty text.
std::string ReadWindowText(HWND window) {
  constexpr UINT kAnswerMs = 5000;
  DWORD_PTR length = 0;
  if (!window ||
      !SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, kAnswerMs, &length))
    return {};
  // One more than the length, for the terminating zero that WM_GETTEXT writes: "abc" needs 4
  // bytes.
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_BLOCK, kAnswerMs, &copied))
    return {};
  // Drops the place of the terminating zero, and the unused rest if the text became shorter
  // between the two messages.
  text.resize(std::min<std::size_t>(copied, length));
  return text;
}

std::string ReadControlText(HWND dialog, int id) {
  return ReadWindowText(GetDlgItem(dialog, id));
}

std::string DescribeProcessWindows(DWORD processId) {
  std::string text;
  for (HWND window : ProcessWindows(processId))
    if (IsWindowVisible(window)) text += "\n  [" + DescribeDialog(window) + "]";
  return text;
}

bool DismissAlarmBoxes(DWORD processId) {
  // The boxes are collected before the first is closed, so the enumeration is not disturbed by
  // windows going away.
  std::vector<HWND> boxes;
  for (HWND window : ProcessWindows(processId))
    if (IsWindowVisible(window) && WindowTitle(window) == "Alarm!") boxes.push_back(window);
  for (HWND box : boxes) {
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    // Gives the box up to 2 s (100 times 20 ms) to disappear before going on, because the posted
    // command is handled by the other process in its own time.
    for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(20);
    ++g_alarmBoxesClosed;
  }
  return !boxes.empty();
}

int AlarmBoxesClosed() {
  return g_alarmBoxesClosed;
}

bool CloseWindowAndWaitForExit(HWND window, DWORD timeoutMs) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // Opened before the close is posted: the handle keeps referring to this process even after it
  // has ended, when its id could no longer be opened. Waiting needs no right beyond SYNCHRONIZE.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  if (!process) return false;
  PostMessageA(window, WM_CLOSE, 0, 0);
  const DWORD start = GetTickCount();
  bool ended = false;
  for (;;) {
    if (WaitForSingleObject(process, 100) == WAIT_OBJECT_0) {
      ended = true;
      break;
    }
    if (GetTickCount() - start >= timeoutMs) break;
    // The close is posted again only if a box was found and the window still exists; otherwise the
    // first request is left to take effect.
    if (DismissAlarmBoxes(processId) && IsWindow(window)) PostMessageA(window, WM_CLOSE, 0, 0);
  }
  CloseHandle(process);
  return ended;
}

int CountDialogsContaining(DWORD processId, const char* words) {
  DialogSearch search = {processId, words, nullptr};
  // Makes MatchDialog go on after a match, so that count covers all of them in a single pass,
  // without waiting.
  search.all = true;
  EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
  return search.count;
}
