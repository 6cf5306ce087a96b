// Helpers for tests that drive programs and windows under Wine: start a deliverable as a
// process, wait for its window, send it commands, and answer modal dialogs from a timer.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The program folder of the build (build/win/bin), from ORVANE_BIN_DIR or beside the tests.
std::string TestProgramFolder();

class TestProcess {
 public:
  TestProcess() = default;
  ~TestProcess();  // kills a process still running
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;

  bool Start(const std::string& exePath, const std::vector<std::string>& args,
             const std::string& workingFolder = std::string());
  DWORD id() const { return id_; }
  // The exit code, or -2 when the process did not end within the timeout. Closes the
  // process's "Alarm!" boxes while it waits (see DismissAlarmBoxes).
  int WaitForExit(DWORD timeoutMs);
  void Kill();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// The waits for a window, a dialog or a state of another process close that process's "Alarm!"
// boxes while they wait (see DismissAlarmBoxes): the sample database's alarms ring at their
// real time of day, over whatever a test waits for, and their modal box holds back what is
// posted to the program.

// The first visible top-level window of the class (and of the process, when processId != 0).
HWND WaitForWindow(const char* className, DWORD processId, DWORD timeoutMs);
// A visible dialog box of the process (any process for 0) whose text (or a child's text)
// contains the words.
HWND WaitForDialogContaining(DWORD processId, const char* words, DWORD timeoutMs);
// Pumps this thread's messages until done() holds (true) or the deadline passed (false), for
// a state of another process (its files, its windows' texts).
bool WaitForProcessState(DWORD processId, const std::function<bool()>& done, DWORD timeoutMs);
// How many such dialog boxes are visible now.
int CountDialogsContaining(DWORD processId, const char* words);
// A top-level window of the process with exactly that title, shown or hidden, or null.
HWND FindProcessWindow(DWORD processId, const char* title);
// A window's title as the system keeps it, read without waiting for the window's thread: a
// caption or a static text, never caught halfway through a change the thread is making.
std::string WindowTitle(HWND window);
// The text of a window of this process or another one, asked of the window's own thread
// (GetWindowText reads only captions across processes, not an edit box's text); empty when it
// does not answer in 5 s.
std::string ReadWindowText(HWND window);
// The text of a control of the dialog, as ReadWindowText reads it.
std::string ReadControlText(HWND dialog, int id);
// Closes the process's "Alarm!" boxes as the user would (Done); true when there was one.
bool DismissAlarmBoxes(DWORD processId);
// How many "Alarm!" boxes the driver closed so far: a command posted while one was open may
// be lost, and is posted again by a test that sees this grow.
int AlarmBoxesClosed();
// Closes another process's top-level window (WM_CLOSE) and waits until that process has ended,
// closing its "Alarm!" boxes meanwhile and asking again after each (the box may have swallowed
// the close). False when it still runs at the deadline.
bool CloseWindowAndWaitForExit(HWND window, DWORD timeoutMs);
// Pumps this thread's messages for a while (for in-process window tests). Use it only to
// see that nothing happens for a while, or where the time itself is what a test checks;
// otherwise wait for what the test needs with PumpMessagesUntil.
void PumpMessagesFor(DWORD milliseconds);
// Pumps this thread's messages until done() holds (true) or the deadline passed (false).
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs);
// Pumps this thread's messages until none is waiting (posted, sent, input or paint; timers
// aside) for a moment: what a command posted to a window of this thread set off has been
// handled and painted. False when the queue was still busy at the deadline.
bool PumpMessagesUntilIdle(DWORD timeoutMs = 5000);
// Posts WM_COMMAND with the id to the window.
bool PostCommand(HWND window, int commandId);

// A visible, enabled dialog (class "#32770") of this thread, or null.
HWND FindEnabledThreadDialog();

// Answers the next modal dialog that this thread shows: a timer looks for an enabled dialog
// (class "#32770") owned by this thread and calls the handler with it once. A test never hangs
// on a dialog: any other dialog that shows up while the driver is the newest one (those open
// before it aside), or the answered dialog still open timeoutMs after the handler ran, fails
// the test with the dialog's title and text and is closed.
class ModalDialogDriver {
 public:
  explicit ModalDialogDriver(std::function<void(HWND dialog)> handler, DWORD timeoutMs = 10000);
  ~ModalDialogDriver();
  ModalDialogDriver(const ModalDialogDriver&) = delete;
  ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;
  bool handled() const { return handled_; }
  // Dialogs of this title are neither answered nor refused: windows the program shows on the
  // way by itself and closes again, such as a progress window.
  void LeaveAlone(const std::string& title) { leftAlone_.push_back(title); }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void Check();
  void Refuse(HWND dialog, const char* why);
  bool LeftAlone(HWND dialog) const;
  std::function<void(HWND)> handler_;
  DWORD timeoutMs_;
  UINT_PTR timer_ = 0;
  bool handled_ = false;
  HWND answered_ = nullptr;
  DWORD answeredAt_ = 0;
  std::vector<HWND> refused_;
  std::vector<HWND> existing_;             // dialogs open before the driver, left alone
  std::vector<std::string> leftAlone_;     // titles
  ModalDialogDriver* previous_ = nullptr;  // the newest driver before this one
};
// The title and the texts of a window's static controls, for failure messages.
std::string DescribeDialog(HWND dialog);
// The same of every visible top-level window of the process, for failure messages.
std::string DescribeProcessWindows(DWORD processId);
// Presses a dialog's button by id (as a click would).
void PressDialogButton(HWND dialog, int buttonId);
