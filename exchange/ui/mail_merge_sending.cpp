// The mail merge sending window "Mail Merge thread": one recipient per timer tick; each e-mail
// is sent on a worker thread of its own (never two at once), each letter's data line is written
// on this thread. The worker shares only atomics with the window and writes the log through
// messages the window serves; closing waits for it.
#include "exchange/ui/mail_merge_sending.h"

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "address/ui/history_pane.h"
#include "exchange/merge_data.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/mail_kit.h"
#include "exchange/ui/mail_merge_sending_ids.h"
#include "exchange/ui/mapi.h"
#include "exchange/ui/word_processor_letters.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/center_window.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"

namespace {

// Each background colour is used twice in SendingProc, as the brush that fills the box and as the
// colour behind the letters, so the two uses must stay equal or the text shows patches.
constexpr COLORREF kLogBack = RGB(255, 255, 204);
constexpr COLORREF kStatusBack = RGB(110, 149, 3);
constexpr COLORREF kBarColour = RGB(201, 69, 11);
// Only the gap between two looks at the state: a tick that finds the worker running or the sending
// paused starts nobody, so the interval does not limit how long one message may take.
constexpr UINT kTickMs = 10;
constexpr int kMostCentredLetters = 500;
// Bounds the index into the settings' attachments array in AttachmentPaths, so it must not exceed
// that array's length.
constexpr int kMostAttachments = 10;
// From the worker: a new log line (lParam the text) and its result (wParam 1 sent, 0 failed).
constexpr UINT kLogLineMessage = WM_APP + 40;
constexpr UINT kLogResultMessage = WM_APP + 41;

enum class Transport { kLetters, kInternet, kMapi };

// The state of the one sending there can be at a time. The atomics are what the window's thread
// and the worker both touch while a message is under way. The plain fields the worker reads (run,
// transport, kit, clock, window) are set before the first worker starts and must stay untouched
// until it has been joined.
struct Sending {
  HWND window = nullptr;
  // True while the transport is being bound, before a window exists, so that a second start is
  // refused in that stretch too.
  std::atomic<bool> binding{false};
  std::unique_ptr<MailMergeRun> run;
  Transport transport = Transport::kLetters;
  std::atomic<int> sent{0};
  std::atomic<int> failed{0};
  std::atomic<int> index{0};
  int selectedCount = 0;
  // Set once the end step (history, word processor merge) has been entered, so it cannot run
  // twice; done follows only when that step has returned and the window shows its "Ok".
  bool finished = false;
  std::atomic<bool> workerRunning{false};
  // A request only: OnTick acts on it, and closes the window once no worker is running.
  bool abort = false;
  bool paused = false;
  bool done = false;
  HANDLE worker = nullptr;
  MailKit kit;
  MergeClock clock;
  // Filled by BindTransport when letters are merged and handed to the word processor at the end of
  // the run.
  std::string dataFile;
  HBRUSH logBrush = nullptr;
  HBRUSH statusBrush = nullptr;
};

// The worker and the dialog procedure both reach the state through here, which is why neither is
// passed a pointer to it.
Sending& State() {
  static Sending sending;
  return sending;
}

std::string Text(const char* fixed, std::size_t size) {
  return std::string(FixedTextView(fixed, size));
}
// Takes the size from the array itself, so a field whose length changes needs no edit at its
// callers.
template <std::size_t N>
std::string Text(const char (&fixed)[N]) {
  return Text(fixed, N);
}

std::string RecipientName(const AddressRecord& record) {
  return Text(record.fields[1]);
}

// Puts the caret at the end of the log and replaces the empty selection there, which appends. With
// newLine false the text continues the last line: "1 : Internet mail : Send to : Smith : " becomes
// the same line ending in "True". An empty log gets no leading line break.
void AppendToLog(HWND window, const char* text, bool newLine) {
  HWND log = GetDlgItem(window, IDC_MM_SEND_LOG);
  int length = GetWindowTextLengthA(log);
  SendMessageA(log, EM_SETSEL, length, length);
  if (newLine && length > 0)
    SendMessageA(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("\r\n"));
  SendMessageA(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
}

// Writes the totals, for example "Items 12, True 9, False 1", and repaints at once, so the
// progress bar drawn by PaintProgress moves together with the figures.
void UpdateStatus(HWND window) {
  Sending& s = State();
  char line[96];
  std::snprintf(line, sizeof line, "Items %d, True %d, False %d", s.selectedCount, s.sent.load(),
                s.failed.load());
  // The kit writes its progress into the status box; the counts then go to the line below it.
  int target = s.transport == Transport::kInternet ? IDC_MM_SEND_COUNTS : IDC_MM_SEND_STATUS;
  SetDlgItemTextA(window, target, line);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// The run's attachment paths up to the first empty one.
std::vector<std::string> AttachmentPaths(const MailMergeSettings& settings) {
  std::vector<std::string> paths;
  for (int i = 0; i < kMostAttachments; ++i) {
    std::string path = Text(settings.attachments[i]);
    if (path.empty()) break;
    paths.push_back(path);
  }
  return paths;
}

// Each path is followed by a bar, the last one too: two files give "a.txt|b.txt|", and no
// attachments give an empty string.
std::string MakeAttachmentList(const MailMergeSettings& settings) {
  std::string list;
  for (const std::string& path : AttachmentPaths(settings)) list += path + "|";
  return list;
}

// Runs on the worker. A recipient whose address cannot receive e-mail returns false before
// anything is sent and is counted as failed by the caller.
bool SendInternetMail(const Sending& s, const AddressRecord& record) {
  const MailMergeSettings& settings = s.run->settings;
  std::string to = Text(record.fields[RecipientEmailField(settings)]);
  if (!CanReceiveEmail(to.c_str())) return false;
  std::string body =
      SubstituteMergeFields(settings.message, record, settings.sender, s.run->fieldNames, s.clock);
  std::string attachments = MakeAttachmentList(settings);
  // These strings are locals because the message is built from their c_str() pointers, which have
  // to stay valid until SendThroughMailKit returns.
  std::string server = Text(settings.smtpServer), sender = Text(settings.sender.email);
  std::string subject = Text(settings.subject), pop3 = Text(settings.pop3Host);
  std::string user = Text(settings.userName), password = Text(settings.password);
  MailKitMessage message{server.c_str(),
                         sender.c_str(),
                         to.c_str(),
                         subject.c_str(),
                         body.c_str(),
                         attachments.c_str(),
                         settings.attachmentEncoding,
                         settings.smtpAuthentication == kSmtpAuthOn,
                         pop3.c_str(),
                         user.c_str(),
                         password.c_str()};
  bool sent = SendThroughMailKit(s.kit, message, GetDlgItem(s.window, IDC_MM_SEND_STATUS));
  // Wipes the local copy before its memory is released; SecureZeroMemory is used because an
  // ordinary memset there may be optimised away. An empty password has size 0 and nothing is
  // written.
  SecureZeroMemory(&password[0], password.size());
  return sent;
}

// Through the default e-mail client; the client's own account is the sender.
bool SendMapiMail(const Sending& s, const AddressRecord& record) {
  const MailMergeSettings& settings = s.run->settings;
  std::string to = Text(record.fields[RecipientEmailField(settings)]);
  if (!CanReceiveEmail(to.c_str())) return false;
  std::string body =
      SubstituteMergeFields(settings.message, record, settings.sender, s.run->fieldNames, s.clock);
  return SendThroughMapi(Shell().frame, to, Text(settings.subject), body,
                         AttachmentPaths(settings));
}

// The worker of one e-mail recipient: it advances the index and clears the running flag as its
// very last acts.
DWORD WINAPI SendRecipientThread(void*) {
  Sending& s = State();
  MailMergeRecipient& recipient = s.run->recipients[static_cast<std::size_t>(s.index.load())];
  if (recipient.item.selected) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "%d : %s : Send to : %s : ", s.sent.load() + s.failed.load() + 1,
                  s.transport == Transport::kInternet ? "Internet mail" : "Mapi mail",
                  RecipientName(recipient.record).c_str());
    // SendMessage returns only after the window has handled the message, so the pointer to this
    // stack buffer stays valid for as long as it is used.
    SendMessageA(s.window, kLogLineMessage, 0, reinterpret_cast<LPARAM>(line));
    bool sent = s.transport == Transport::kInternet ? SendInternetMail(s, recipient.record)
                                                    : SendMapiMail(s, recipient.record);
    // The counts change before the result message goes out, because its handler calls
    // UpdateStatus, which reads them.
    if (sent) {
      ++s.sent;
    } else {
      ++s.failed;
      // Deselecting the recipient in the run's own copy makes AddMailMergeHistory pass it over, so
      // a failed e-mail leaves no history entry.
      recipient.item.selected = 0;
    }
    SendMessageA(s.window, kLogResultMessage, sent ? 1 : 0, 0);
  }
  // The index must move before the flag is cleared: a tick that saw the flag clear with the old
  // index would send to the same recipient again.
  ++s.index;
  s.workerRunning.store(false);
  return 0;
}

// Waits for the thread to end and closes its handle; does nothing when there is none. Call it on
// the window's thread only once workerRunning is false: a worker still in SendMessage to this
// window would wait for the thread that is waiting for it.
void JoinWorker(Sending& s) {
  if (!s.worker) return;
  WaitForSingleObject(s.worker, INFINITE);
  CloseHandle(s.worker);
  s.worker = nullptr;
}

// The letters' counterpart of SendRecipientThread, run on the window's own thread, so it writes to
// the log directly and has no running flag to clear. It advances the index for unselected
// recipients as well.
void SendTextLetter(Sending& s, HWND window) {
  MailMergeRecipient& recipient = s.run->recipients[static_cast<std::size_t>(s.index.load())];
  if (recipient.item.selected) {
    // The writer takes a non-const pointer; with a copy, the run's record stays as it was whatever
    // the call does.
    AddressRecord copy = recipient.record;
    std::string path;
    bool written = WriteMergeDataFile(&path, s.run->settings, nullptr, &copy, false) == 1;
    ++(written ? s.sent : s.failed);
    char line[160];
    std::snprintf(line, sizeof line, "%d : Text mail : Send to : %s : %s",
                  s.sent.load() + s.failed.load(), RecipientName(recipient.record).c_str(),
                  written ? "True" : "False");
    AppendToLog(window, line, true);
    UpdateStatus(window);
  }
  ++s.index;
}

// Adds one entry for each recipient still selected at the end, all with the same date and time,
// taken once before the loop. Does nothing unless the settings ask for history.
void AddMailMergeHistory(const Sending& s) {
  const MailMergeSettings& settings = s.run->settings;
  if (settings.createHistory != 1) return;
  int hour = 0, minute = 0, second = 0, half = 1, year = 0, month = 0, day = 0;
  GetClockTime(&hour, &minute, &second, &half);
  GetToday(&year, &month, &day);
  // Rounds down to a multiple of five minutes: 47 becomes 45, and 45 stays.
  minute -= minute % 5;
  // Hour 0 in the second half of the day is stored as 12; in the first half it stays 0.
  if (hour == 0 && half == 2) hour = 12;
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  for (const MailMergeRecipient& recipient : s.run->recipients) {
    if (!recipient.item.selected) continue;
    HistoryRecord entry{};
    CopyFixedText(entry.type, sizeof entry.type, Text(settings.historyType).c_str());
    CopyFixedText(entry.details, sizeof entry.details, Text(settings.historyDescription).c_str());
    entry.month = month;
    entry.day = day;
    entry.year = year;
    entry.hour = static_cast<std::uint8_t>(hour);
    entry.minute = static_cast<std::uint8_t>(minute);
    entry.halfOfDay = static_cast<std::uint8_t>(half);
    InsertHistoryRecord(&entry, recipient.record.uniqueId);
  }
  RequestHistoryReload();
  if (Shell().frame)
    RedrawWindow(Shell().frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  SetCursor(old);
}

// Starts the next recipient; -1 at the end.
int StartNextRecipient(Sending& s, HWND window) {
  const int count = static_cast<int>(s.run->recipients.size());
  const int index = s.index.load();
  if (index < count) {
    if (s.transport == Transport::kLetters) {
      SendTextLetter(s, window);
      return 1;
    }
    if (s.workerRunning.load()) return 0;
    // The flag is cleared just before the thread returns, so the last worker may still be on its
    // way out; joining it also closes its handle before the variable is overwritten.
    JoinWorker(s);
    // Set before the thread exists. Set afterwards, it could overwrite the clearing done by a very
    // short worker (an unselected recipient) and stay true for good, and no further tick would
    // start anyone.
    s.workerRunning.store(true);
    s.worker = CreateThread(nullptr, 0, SendRecipientThread, nullptr, 0, nullptr);
    if (!s.worker) {
      s.workerRunning.store(false);
      AppendToLog(window, "Unable to start EMAILSendItem thread !", true);
      return -1;
    }
    return 1;
  }
  if (index == count && !s.finished) {
    // Set before the long work below, so that a tick served in the meantime gets 1 back instead of
    // starting the closing step again.
    s.finished = true;
    AddMailMergeHistory(s);
    if (s.run->settings.mergeKind == kMergeLetters) {
      HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
      int processor = LetterProcessorFor(s.run->settings.textProcessor);
      bool merged = RunWordProcessorMerge(Shell().frame, processor, s.dataFile.c_str(),
                                          Text(s.run->settings.wordTemplate).c_str());
      SetCursor(old);
      if (!merged)
        AppendToLog(window, "The letters were not produced: the word processor merge did not run.",
                    true);
    }
    return -1;
  }
  return 1;
}

void UnbindTransport(Sending& s) {
  if (s.transport == Transport::kInternet) UnbindMailKit(&s.kit);
  if (s.transport == Transport::kMapi && IsMapiSessionOpen()) UnbindMapi(Shell().frame);
}

// Takes everything down in an order that matters: the worker is joined first, since it uses the
// window, the run and the mail kit, and the brushes go last, after the window that paints with
// them. Its callers make sure that no worker is in the middle of a message.
void CloseSending(HWND window) {
  Sending& s = State();
  JoinWorker(s);
  KillTimer(window, IDT_MM_SEND);
  // Cleared before the window is destroyed, so the frame's message loop is not left with a dead
  // handle.
  Shell().modeless[kMailMergeSendingDialog] = nullptr;
  DestroyWindow(window);
  // A null window is what allows StartMailMergeSending to begin another run.
  s.window = nullptr;
  s.run.reset();
  if (Shell().frame) UpdateWindow(Shell().frame);
  UnbindTransport(s);
  s.workerRunning.store(false);
  DeleteObject(s.logBrush);
  DeleteObject(s.statusBrush);
  s.logBrush = s.statusBrush = nullptr;
}

// Windows may refuse SetForegroundWindow to a program that is not in front, hence the check
// afterwards.
void BringToFront(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(window);
  if (GetForegroundWindow() != window) {
    // Another program holds the foreground: the window asks for attention instead.
    FLASHWINFO flash = {sizeof flash, window, FLASHW_ALL | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
  }
}

// Windows keeps an owned window above its owner; under Wine the frame, once active again (a
// click in it), covers the window it owns. The window is put back right above the frame, below
// whatever lies above that (a message box of the frame stays on top).
void KeepAboveFrame(HWND window) {
  HWND frame = GetWindow(window, GW_OWNER);
  if (!frame || !IsWindowVisible(frame) || IsIconic(frame)) return;
  // Walks upwards from the window and acts only if the frame is met on the way, that is, lies
  // above it. The order message box, frame, sending window becomes message box, sending window,
  // frame. If the frame lies below, nothing is moved.
  for (HWND w = GetWindow(window, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (w != frame) continue;
    HWND above = GetWindow(frame, GW_HWNDPREV);
    SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
}

// The step that drives the run, on the window's thread. An abort takes precedence over a pause,
// but waits for the running worker. It closes the window without StartNextRecipient's closing
// step, so a run aborted on the way writes no history and starts no word processor merge.
void OnTick(HWND window) {
  Sending& s = State();
  KeepAboveFrame(window);
  if (s.abort) {
    if (!s.workerRunning.load()) CloseSending(window);
    return;
  }
  // A pause does not interrupt the message being sent; it only keeps the next recipient from being
  // started.
  if (s.paused || s.done || s.workerRunning.load()) return;
  if (StartNextRecipient(s, window) != -1) return;
  s.done = true;
  ShowWindow(GetDlgItem(window, IDC_MM_SEND_PAUSE), SW_HIDE);
  ShowWindow(GetDlgItem(window, IDC_MM_SEND_STOP), SW_HIDE);
  ShowWindow(GetDlgItem(window, IDC_MM_SEND_OK), SW_SHOW);
  CenterOnScreen(window);
  // The run may end long after it started, with the word processor or the frame in front: the
  // window that ends it comes to the front with its "Ok".
  BringToFront(window);
  SetFocus(GetDlgItem(window, IDC_MM_SEND_OK));
}

// Serves both the stop button and WM_CLOSE. After the run has ended there is nothing to ask, and
// the next tick closes the window.
void OnStop(HWND window) {
  Sending& s = State();
  if (s.done) {
    s.abort = true;
    return;
  }
  bool wasPaused = s.paused;
  // Ticks that arrive while the question is open must not start another recipient. Afterwards the
  // earlier value returns, so a run the user had paused stays paused after a "No".
  s.paused = true;
  if (AskYesNo(window,
               "The application can't abort sending current e-mail message.\r\nHowever, sending "
               "will abort as soon as the current message\r\nis sent.\r\n\r\nAre you sure you "
               "want to abort Mail Merge ?"))
    s.abort = true;
  s.paused = wasPaused;
}

// The frame's message loop hands the keys of an edit box straight to it, past the dialog
// manager: in the log and the status box, Escape is the window's "&Stop" all the same.
LRESULT CALLBACK EscapeIsStop(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
  // The WM_CHAR that belongs to the same key press is swallowed too, but only WM_KEYDOWN posts the
  // command.
  if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_ESCAPE) {
    if (message == WM_KEYDOWN) PostMessageA(GetParent(box), WM_COMMAND, IDCANCEL, 0);
    return 0;
  }
  return DefSubclassProc(box, message, wParam, lParam);
}

// Draws the bar itself; the progress control is hidden and only lends its rectangle, converted
// from screen to client coordinates.
void PaintProgress(HWND window) {
  Sending& s = State();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT r;
  GetWindowRect(GetDlgItem(window, IDC_MM_SEND_PROGRESS), &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  // Also keeps the division below from dividing by zero when nobody is selected.
  if (s.selectedCount != 0) {
    long width = r.right - r.left;
    // Sent and failed both count as progress: 3 of 8 handled on a width of 200 fills 600 / 8 = 75
    // pixels.
    long filled = static_cast<long>(s.sent.load() + s.failed.load()) * width / s.selectedCount;
    RECT bar = r;
    bar.right = r.left + (filled < width ? filled : width);
    HBRUSH brush = CreateSolidBrush(kBarColour);
    FillRect(dc, &bar, brush);
    DeleteObject(brush);
    // The remainder is painted as well, because UpdateStatus invalidates without erasing the
    // background.
    RECT rest = r;
    rest.left = bar.right;
    FillRect(dc, &rest, GetSysColorBrush(COLOR_BTNFACE));
  }
  RECT frame = r;
  InflateRect(&frame, 1, 1);
  DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
  EndPaint(window, &paint);
}

// Everything here runs on the thread that created the window, including the two log messages the
// worker sends.
INT_PTR CALLBACK SendingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Sending& s = State();
  switch (message) {
    case WM_INITDIALOG:
      s.window = window;
      s.logBrush = CreateSolidBrush(kLogBack);
      s.statusBrush = CreateSolidBrush(kStatusBack);
      s.index.store(0);
      s.abort = s.paused = s.done = false;
      SetTimer(window, IDT_MM_SEND, kTickMs, nullptr);
      for (int id : {IDC_MM_SEND_LOG, IDC_MM_SEND_STATUS, IDC_MM_SEND_COUNTS})
        if (Shell().fonts.small9)
          SendDlgItemMessageA(window, id, WM_SETFONT,
                              reinterpret_cast<WPARAM>(Shell().fonts.small9), FALSE);
      ShowWindow(GetDlgItem(window, IDC_MM_SEND_PROGRESS), SW_HIDE);
      for (int id : {IDC_MM_SEND_LOG, IDC_MM_SEND_STATUS})
        SetWindowSubclass(GetDlgItem(window, id), EscapeIsStop, 0, 0);
      // The frame's message loop gives the window its keys (Escape, Tab) from its buttons.
      Shell().modeless[kMailMergeSendingDialog] = window;
      UpdateStatus(window);
      SetFocus(GetDlgItem(window, IDC_MM_SEND_STOP));
      // FALSE tells the dialog manager that the focus has been set here and must not be moved to
      // its default control.
      return FALSE;
    case WM_CTLCOLOREDIT:
    // Read-only edit boxes ask for their colours with this message rather than WM_CTLCOLOREDIT, so
    // both are served. The brush is returned directly, as dialog procedures do for these messages;
    // FALSE leaves the default colours.
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (id == IDC_MM_SEND_LOG) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, kLogBack);
        return reinterpret_cast<INT_PTR>(s.logBrush);
      }
      if (id == IDC_MM_SEND_STATUS) {
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, kStatusBack);
        return reinterpret_cast<INT_PTR>(s.statusBrush);
      }
      return FALSE;
    }
    case WM_PAINT:
      PaintProgress(window);
      return TRUE;
    case WM_TIMER:
      if (wParam == IDT_MM_SEND) OnTick(window);
      return TRUE;
    case kLogLineMessage:
      AppendToLog(window, reinterpret_cast<const char*>(lParam), true);
      return TRUE;
    case kLogResultMessage:
      AppendToLog(window, wParam ? "True" : "False", false);
      UpdateStatus(window);
      return TRUE;
    case WM_CLOSE:
      OnStop(window);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_MM_SEND_OK:
          // Closing this way is accepted only after the run has ended, when no worker is left
          // running.
          if (s.done) CloseSending(window);
          return TRUE;
        case IDC_MM_SEND_STOP:
          OnStop(window);
          return TRUE;
        case IDC_MM_SEND_PAUSE:
          s.paused = !s.paused;
          SetDlgItemTextA(window, IDC_MM_SEND_PAUSE, s.paused ? "&Continue" : "&Pause");
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// Chooses the transport and opens it, before the window exists. For letters this means creating
// the data file, with no record and the last argument true; SendTextLetter later passes a record
// and false. On false the caller drops the run.
bool BindTransport(Sending& s, HWND frame) {
  const MailMergeSettings& settings = s.run->settings;
  if (settings.mergeKind != kMergeEmail) {
    s.transport = Transport::kLetters;
    if (WriteMergeDataFile(&s.dataFile, settings, nullptr, nullptr, true) == 1) return true;
    ShowInfo(frame,
             "The merge data file could not be made. Close the word processor that uses "
             "it and start the mail merge again.");
    return false;
  }
  if (settings.emailSystem == kMailInternet) {
    s.transport = Transport::kInternet;
    return BindMailKit(&s.kit, frame);
  }
  s.transport = Transport::kMapi;
  return BindMapi(frame) != 0;
}

// Taken once per run, so the date and time fields read the same in each e-mail however long the
// sending lasts.
MergeClock TakeMergeClock() {
  MergeClock clock;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, half = 1;
  char text[64] = {};
  GetToday(&year, &month, &day);
  FormatShortDate(text, sizeof text, day, month, year);
  clock.date = text;
  GetClockTime(&hour, &minute, &second, &half);
  FormatShortTime(text, sizeof text, hour, minute, half);
  clock.time = text;
  return clock;
}

// E-mail runs, and letter runs with more than 500 selected recipients, go to the frame's lower
// right corner; 500 letters or fewer, or no frame, are centred on the screen. Needs the transport
// and selectedCount to be set already.
void PlaceSendingWindow(const Sending& s, HWND window, HWND frame) {
  if (frame && (s.transport != Transport::kLetters || s.selectedCount > kMostCentredLetters)) {
    RECT outer, own;
    GetWindowRect(frame, &outer);
    GetWindowRect(window, &own);
    SetWindowPos(window, nullptr, outer.right - (own.right - own.left),
                 outer.bottom - (own.bottom - own.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    CenterOnScreen(window);
  }
}

}  // namespace

// Returns 1 once the window is up, after which its timer does the work, and 0 when a sending is
// already under way, the transport could not be bound or the window could not be created.
int StartMailMergeSending(const MailMergeRun& run) {
  Sending& s = State();
  if (s.window || s.binding.load()) return 0;
  s.sent.store(0);
  s.failed.store(0);
  s.selectedCount = 0;
  s.finished = false;
  // The run is copied, so the caller's may go away while the timer works, and deselecting failed
  // recipients changes only the copy.
  s.run = std::make_unique<MailMergeRun>(run);
  HWND frame = Shell().frame;
  s.binding.store(true);
  bool bound = BindTransport(s, frame);
  s.binding.store(false);
  if (!bound) {
    s.run.reset();
    return 0;
  }
  // Counted before the dialog is created, because WM_INITDIALOG already shows the totals.
  for (const MailMergeRecipient& recipient : s.run->recipients)
    s.selectedCount += recipient.item.selected ? 1 : 0;
  s.clock = TakeMergeClock();
  HINSTANCE instance = Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
  HWND window =
      CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MM_SENDING), frame, SendingProc, 0);
  if (!window) {
    // Without a window CloseSending will never run, so what BindTransport opened is released here.
    UnbindTransport(s);
    s.run.reset();
    return 0;
  }
  PlaceSendingWindow(s, window, frame);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  return 1;
}

HWND GetMailMergeSendingWindow() {
  return State().window;
}

void ShowMailMergeSending() {
  if (HWND window = State().window) BringToFront(window);
}

// The binding stretch counts as sending although GetMailMergeSendingWindow still returns null
// then.
int IsMailMergeSending() {
  return State().window || State().binding.load() ? 1 : 0;
}
