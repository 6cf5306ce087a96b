// Times the Address Book window on 100,000 contacts in four groups: its open on a database just
// opened, in a frame already standing as in the program (the window made, the list built and
// everything painted once; target 100 ms; the frame's own making and a forced repaint after the
// open are printed apart), a tab switch (the group's list rebuilt and its first page painted;
// target 100 ms), storing one contact with safe flush on as in the program (the list brought up
// to date with it; target 20 ms; the first after the open, which marks the indexes open, printed
// apart; before it the window stands idle for the time a user takes to type a contact, as its
// read-ahead of the indexes needs, and the longest message it handled then is printed as the
// pause a key pressed meanwhile could meet), a new contact saved as the user saves it (New
// pressed, a name typed into the editor, OK pressed: from OK until its handler returned, until
// the editor is gone and until the window is repainted with the contact selected in its list and
// its posted work done; target 50 ms), a quick search (the contact found, selected and its card
// and detail shown; target 50 ms) and a sort change (the list rebuilt in the new order and its
// first page painted; target 100 ms). Prints the median of the runs in milliseconds
// (scripts/bench-address-view.sh runs it under Wine). The database is a copy of the program's
// sample "Example" (scripts/bench-address-view.sh makes it in the folder given as the first
// argument), into which the 100,000 contacts are stored once as the program stores a new
// contact, and kept there for later runs. The window is opened as the program opens a section
// and the probe's frame hands section commands to it as the program's does. The window opens in
// the sort the last run left: runs in tens (20 by default) leave Name; another sort loads its
// index in the open (about 20 ms). The searches set Name first.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/ui/address_editor_ids.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "app/database/database.h"
#include "app/frame/ui/program_services.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/today.h"

namespace {

constexpr int kContacts = 100000;
constexpr int kInserts = 20;
constexpr int kNewContacts = 9;

AddressRecord MakeContact(std::mt19937& random, int i) {
  static const char* const kParts[] = {"an", "ber", "co", "dra", "el",  "fin", "gor", "ha",
                                       "is", "jo",  "ka", "lu",  "mar", "ne",  "o",   "pe"};
  auto word = [&random](int parts) {
    std::string text;
    for (int p = 0; p < parts; ++p) text += kParts[random() % 16];
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
  };
  AddressRecord record{};
  CopyFixedText(record.fields[1], (word(3) + ", " + word(2) + " " + std::to_string(i)).c_str());
  CopyFixedText(record.fields[3], (word(2) + "ton").c_str());
  CopyFixedText(record.fields[8], ("555 " + std::to_string(random() % 10000)).c_str());
  CopyFixedText(record.fields[13], (word(2) + " Ltd").c_str());
  record.group = static_cast<std::uint8_t>(1 + random() % 4);
  record.linkField = -1;
  return record;
}

// The contacts stored as the program stores a new one (its unique id taken from the database's
// counter), the list rebuilt once at the end as after an import.
bool FillBook() {
  RecordTable& table = TheAddressBase().table;
  if (table.PeekNextRecordNumber() > kContacts) return true;  // made by an earlier run
  std::mt19937 random(1);
  StoreChangeBatch announcements;
  AddressListReloadBatch rebuild;
  for (int i = 0; i < kContacts; ++i) {
    AddressRecord record = MakeContact(random, i);
    if (InsertAddressIntoGroup(&record, record.group) != 1) return false;
  }
  return true;
}

// The program's frame opens the section a section command names, and its activation leaves the
// focus where it is (the default would take it for the frame, to hand it down again).
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kSectionAddressBook) {
    OpenSection(kSectionAddressBook);
    return 0;
  }
  if (message == WM_ACTIVATE) return 0;
  return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
}

// The frame and its MDI client, shown and painted: in the program they stand before any section
// opens, and their first window of the process starts Wine's fonts and display (50-200 ms).
void MakeProbeFrame() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  Shell().instance = instance;
  ShellFonts& fonts = Shell().fonts;
  fonts.sans11 = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  fonts.sans11Bold = CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  fonts.small9 = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Small Fonts");
  fonts.small9Bold = CreateFontA(-9, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Small Fonts");
  WNDCLASSA wc = {};
  wc.hInstance = instance;
  wc.lpfnWndProc = FrameProc;
  wc.lpszClassName = "ProbeFrame";
  RegisterClassA(&wc);
  const SectionDescriptor* section = FindSection(kSectionAddressBook);
  wc.style = section->classStyle;
  wc.lpfnWndProc = section->windowProc;
  wc.lpszClassName = section->windowClass;
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  RegisterClassA(&wc);
  HWND frame = CreateWindowA("ProbeFrame", "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                             1000, 700, nullptr, nullptr, instance, nullptr);
  CLIENTCREATESTRUCT client = {};
  Shell().frame = frame;
  Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                    980, 660, frame, nullptr, instance, &client);
  ShowWindow(frame, SW_SHOW);
  RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

HWND OpenAddressWindow() {
  OpenSection(kSectionAddressBook);
  return GetSectionWindowSlot(kSectionAddressBook);
}

double Milliseconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// A new contact saved as the user saves it: the editor driven from its own message loop.
struct EditorDrive {
  std::string name;
  HWND editor = nullptr;
  HWND window = nullptr;  // the Address Book window
  UINT_PTR cancelTimer = 0;
  LARGE_INTEGER pressed{}, returned{}, hidden{}, gone{}, painted{};
};
EditorDrive g_drive;

BOOL CALLBACK FindEditor(HWND window, LPARAM) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window) &&
      GetDlgItem(window, IDC_EDITOR_NAME) && GetDlgItem(window, IDC_EDITOR_OK)) {
    g_drive.editor = window;
    return FALSE;
  }
  return TRUE;
}

// What the user sees of the path: the editor put away (hidden) and gone (its last message came,
// its controls gone before it), and the end of the last paint of the Address Book window or a
// window in it (the list, the cards, the detail pane).
bool InAddressWindow(HWND window) {
  return g_drive.window && (window == g_drive.window || IsChild(g_drive.window, window));
}

LRESULT CALLBACK NoteEditorGone(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && g_drive.editor && sent->hwnd == g_drive.editor) {
    if (sent->message == WM_NCDESTROY) QueryPerformanceCounter(&g_drive.gone);
    if (sent->message == WM_WINDOWPOSCHANGED && g_drive.hidden.QuadPart == 0 &&
        (reinterpret_cast<const WINDOWPOS*>(sent->lParam)->flags & SWP_HIDEWINDOW))
      QueryPerformanceCounter(&g_drive.hidden);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK NotePainted(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && g_drive.pressed.QuadPart != 0 && sent->message == WM_PAINT &&
      InAddressWindow(sent->hwnd))
    QueryPerformanceCounter(&g_drive.painted);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// An editor that refused OK (it never should here) is cancelled, so that the probe goes on.
void CALLBACK CancelEditor(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (g_drive.editor && IsWindow(g_drive.editor))
    PostMessageA(g_drive.editor, WM_COMMAND, IDCANCEL, 0);
}

// Runs in the editor's message loop once it has stood and painted: the name typed, OK pressed.
void CALLBACK TypeNameAndPressOk(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), FindEditor, 0);
  if (!g_drive.editor) return;
  SetDlgItemTextA(g_drive.editor, IDC_EDITOR_NAME, g_drive.name.c_str());
  RedrawWindow(g_drive.editor, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  HWND ok = GetDlgItem(g_drive.editor, IDC_EDITOR_OK);
  QueryPerformanceCounter(&g_drive.pressed);
  SendMessageA(g_drive.editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_OK, BN_CLICKED),
               reinterpret_cast<LPARAM>(ok));
  QueryPerformanceCounter(&g_drive.returned);
  g_drive.cancelTimer = SetTimer(nullptr, 0, 3000, CancelEditor);
}

struct NewContactTimes {
  std::vector<double> okReturned, editorHidden, editorGone, listShown;
  int notShown = 0;
};

// New pressed in the window, the editor left standing for a third of a second before the name
// is typed and OK pressed; the path is over once the window's posted work is done and nothing
// of it is left to paint. False when no editor came.
bool SaveNewContact(HWND window, int i, NewContactTimes* times) {
  g_drive = EditorDrive{};
  g_drive.name = "Marlow, Probe " + std::to_string(i);
  g_drive.window = window;
  const UINT_PTR typing = SetTimer(nullptr, 0, 330, TypeNameAndPressOk);
  HHOOK sent = SetWindowsHookExA(WH_CALLWNDPROC, NoteEditorGone, nullptr, GetCurrentThreadId());
  HHOOK painted = SetWindowsHookExA(WH_CALLWNDPROCRET, NotePainted, nullptr, GetCurrentThreadId());
  SendMessageA(window, WM_COMMAND, IDC_ADDRESS_NEW, 0);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&message);  // the stores' announcements, paints the loop takes
    if (message.message == WM_PAINT && InAddressWindow(message.hwnd))
      QueryPerformanceCounter(&g_drive.painted);
  }
  RedrawWindow(Shell().frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  UnhookWindowsHookEx(painted);
  UnhookWindowsHookEx(sent);
  KillTimer(nullptr, typing);
  if (g_drive.cancelTimer) KillTimer(nullptr, g_drive.cancelTimer);
  if (!g_drive.editor) return false;
  if (std::getenv("ORVANE_PROBE_TRACE"))
    std::printf(
        "new contact: OK returned %.2f, editor hidden %.2f, gone %.2f, last paint %.2f ms\n",
        Milliseconds(g_drive.pressed, g_drive.returned),
        Milliseconds(g_drive.pressed, g_drive.hidden), Milliseconds(g_drive.pressed, g_drive.gone),
        Milliseconds(g_drive.pressed, g_drive.painted));
  const AddressViewState& v = AddressView();
  const bool selected = v.recordSelected == 1 &&
                        g_drive.name == FixedTextView(v.current.fields[1], kAddressFieldSize);
  if (!selected || g_drive.gone.QuadPart == 0 || g_drive.painted.QuadPart == 0) {
    ++times->notShown;
    return true;
  }
  times->okReturned.push_back(Milliseconds(g_drive.pressed, g_drive.returned));
  times->editorHidden.push_back(Milliseconds(g_drive.pressed, g_drive.hidden));
  times->editorGone.push_back(Milliseconds(g_drive.pressed, g_drive.gone));
  times->listShown.push_back(Milliseconds(g_drive.pressed, g_drive.painted));
  return true;
}

// With ORVANE_PROBE_TRACE set, the open is traced: when each window began to be made and when
// each was sent its frame's paint and its erase, in the order Wine did them, from the open's
// start. The gaps between them are what each control cost to make and to paint.
struct TraceEvent {
  LARGE_INTEGER at;
  HWND window;
  int kind;  // 0 made, 1 frame painted, 2 erased
};
std::vector<TraceEvent> g_trace;
bool g_tracing = false;

void Note(HWND window, int kind) {
  if (!g_tracing) return;
  TraceEvent event{};
  QueryPerformanceCounter(&event.at);
  event.window = window;
  event.kind = kind;
  g_trace.push_back(event);
}

LRESULT CALLBACK NoteMaking(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) Note(reinterpret_cast<HWND>(wParam), 0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK NotePainting(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (sent->message == WM_NCPAINT) Note(sent->hwnd, 1);
  if (sent->message == WM_ERASEBKGND) Note(sent->hwnd, 2);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void StartTrace() {
  SetWindowsHookExA(WH_CBT, NoteMaking, nullptr, GetCurrentThreadId());
  SetWindowsHookExA(WH_CALLWNDPROC, NotePainting, nullptr, GetCurrentThreadId());
  g_trace.reserve(1000);
  g_tracing = true;
}

void PrintTrace(const LARGE_INTEGER& start) {
  g_tracing = false;
  static const char* const kKinds[] = {"made", "frame painted", "erased"};
  for (const TraceEvent& event : g_trace) {
    char name[64] = "?", text[32] = "";
    GetClassNameA(event.window, name, sizeof name);
    GetWindowTextA(event.window, text, sizeof text);
    std::printf("%8.2f ms %-13s %s %d \"%s\"\n", Milliseconds(start, event.at), kKinds[event.kind],
                name, GetDlgCtrlID(event.window), text);
  }
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: address_view_probe FOLDER [RUNS]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  CreateFolder(folder);
  InstallProgramServices();
  AllocResultLists();
  SetFixedToday(15, 4, 2003);
  SetDatabaseFolder(folder);
  SetSafeFlush(0);
  if (OpenAllData() != 1 || !FillBook()) {
    std::printf("cannot prepare the address book\n");
    return 1;
  }
  // Closed and opened again, so that the window meets a table just opened, as after a start.
  CloseAllData();
  if (OpenAllData() != 1) {
    std::printf("cannot open the address book again\n");
    return 1;
  }
  SetSafeFlush(1);  // the program's own setting from here on (orgusers.ini has no [FileFlush])
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  MakeProbeFrame();
  PumpMessages();
  QueryPerformanceCounter(&end);
  const double frameMade = Milliseconds(start, end);
  const bool trace = std::getenv("ORVANE_PROBE_TRACE") != nullptr;
  if (trace) StartTrace();
  QueryPerformanceCounter(&start);
  HWND window = OpenAddressWindow();
  if (!window) {
    std::printf("cannot open the address window\n");
    return 1;
  }
  PumpMessages();
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  QueryPerformanceCounter(&end);
  const double windowOpen = Milliseconds(start, end);
  if (trace) PrintTrace(start);
  QueryPerformanceCounter(&start);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  QueryPerformanceCounter(&end);
  const double repaint = Milliseconds(start, end);

  QueryPerformanceCounter(&start);
  SelectGroupTab(window, 2, -1);  // the first list of one group after the open
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  QueryPerformanceCounter(&end);
  const double first = Milliseconds(start, end);
  std::vector<double> switches;
  for (int i = 0; i < runs; ++i) {
    QueryPerformanceCounter(&start);
    SelectGroupTab(window, i % 5, -1);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&end);
    switches.push_back(Milliseconds(start, end));
  }
  std::vector<double> rebuilds;
  for (int i = 0; i < runs; ++i) {
    QueryPerformanceCounter(&start);
    ReloadAddressList();
    QueryPerformanceCounter(&end);
    rebuilds.push_back(Milliseconds(start, end));
  }
  // The window waits for the user, who takes seconds to type a contact; a third of a second lets
  // its first timer tick come and read the indexes ahead.
  double longestPause = 0;
  QueryPerformanceCounter(&start);
  for (;;) {
    QueryPerformanceCounter(&end);
    if (Milliseconds(start, end) > 350.0) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      LARGE_INTEGER before, after;
      QueryPerformanceCounter(&before);
      DispatchMessageA(&message);
      QueryPerformanceCounter(&after);
      longestPause = std::max(longestPause, Milliseconds(before, after));
    }
  }
  int indexesRead = 0;
  for (int key = 1; key <= kAddressIndexCount; ++key)
    indexesRead += TheAddressBase().table.IndexIsLoaded(key);
  std::vector<double> inserts;
  std::mt19937 random(7);
  for (int i = 0; i < kInserts; ++i) {
    AddressRecord record = MakeContact(random, kContacts + i);
    QueryPerformanceCounter(&start);
    InsertAddress(&record, 0);
    QueryPerformanceCounter(&end);
    inserts.push_back(Milliseconds(start, end));
  }
  // Quick searches for two letters typed into the search box, in the "All" list by Name. The
  // window may have opened in another sort (a run cut short leaves its own), where a name is not
  // found and the program says so in a message box.
  SelectGroupTab(window, 0, -1);
  SendMessageA(AddressView().sortCombo, CB_SETCURSEL, 0, 0);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ADDRESS_SORT, CBN_SELCHANGE), 0);
  std::vector<double> searches;
  // The list holds the first 50,000 names: starts in its first half.
  static const char* const kStarts[] = {"Ber", "Dra", "Ha", "An", "Fin", "El", "Co", "Gor"};
  for (int i = 0; i < runs; ++i) {
    SetWindowTextA(AddressView().searchBox, kStarts[i % 8]);
    QueryPerformanceCounter(&start);
    SendMessageA(window, WM_COMMAND, IDC_ADDRESS_SEARCH_BUTTON, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&end);
    if (AddressView().recordSelected != 1) std::printf("quick search found nothing\n");
    searches.push_back(Milliseconds(start, end));
  }
  // Sort changes through the sort combo, each to another index.
  std::vector<double> sorts;
  for (int i = 0; i < runs; ++i) {
    SendMessageA(AddressView().sortCombo, CB_SETCURSEL, (i + 1) % 10, 0);
    QueryPerformanceCounter(&start);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ADDRESS_SORT, CBN_SELCHANGE), 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&end);
    sorts.push_back(Milliseconds(start, end));
  }
  NewContactTimes saved;
  for (int i = 0; i < kNewContacts; ++i) {
    if (!SaveNewContact(window, i, &saved)) {
      std::printf("the contact editor did not open\n");
      return 1;
    }
  }
  const int count = GetAddressList().count;
  const double tab = Median(switches), insert = Median(inserts);
  std::printf(
      "window opened (list built, first page painted) on %d contacts just opened: %.1f ms "
      "(target 100 ms): %s\n",
      kContacts, windowOpen, windowOpen < 100.0 ? "ok" : "SLOW");
  std::printf(
      "  before it, the probe's frame made and shown: %.1f ms; after it, a full repaint: %.1f ms\n",
      frameMade, repaint);
  std::printf("first group list after the window opened: %.1f ms\n", first);
  std::printf(
      "tab switch (list rebuilt, first page painted): median %.2f ms over %d runs "
      "(target 100 ms): %s\n",
      tab, runs, tab < 100.0 ? "ok" : "SLOW");
  std::printf("list rebuilt alone: median %.2f ms\n", Median(rebuilds));
  std::printf(
      "one contact stored, safe flush on (list of %d brought up to date): median %.2f ms over %d "
      "(target 20 ms): %s; the first after the open %.2f ms, the others %.2f/%.2f/%.2f ms "
      "(least/median/greatest)\n",
      count, insert, kInserts, insert < 20.0 ? "ok" : "SLOW", inserts.front(),
      *std::min_element(inserts.begin() + 1, inserts.end()),
      Median({inserts.begin() + 1, inserts.end()}),
      *std::max_element(inserts.begin() + 1, inserts.end()));
  std::printf(
      "  before them the window stood idle: %d of %d indexes read ahead, its longest message "
      "%.2f ms\n",
      indexesRead, kAddressIndexCount, longestPause);
  if (saved.listShown.empty()) {
    std::printf("new contact saved in the editor: never shown selected in the list\n");
  } else {
    const double shownMs = Median(saved.listShown);
    std::printf(
        "new contact saved in the editor (OK pressed until the window's last paint, the list "
        "showing it selected): median %.2f ms over %zu (target 50 ms): %s; least/greatest "
        "%.2f/%.2f ms; the editor hidden after %.2f ms, OK's handler returned after %.2f ms, the "
        "editor destroyed after %.2f ms (medians)%s\n",
        shownMs, saved.listShown.size(), shownMs < 50.0 ? "ok" : "SLOW",
        *std::min_element(saved.listShown.begin(), saved.listShown.end()),
        *std::max_element(saved.listShown.begin(), saved.listShown.end()),
        Median(saved.editorHidden), Median(saved.okReturned), Median(saved.editorGone),
        saved.notShown ? " (some runs not shown selected)" : "");
  }
  const double search = Median(searches), sort = Median(sorts);
  std::printf("quick search (found, selected, shown): median %.2f ms over %d (target 50 ms): %s\n",
              search, runs, search < 50.0 ? "ok" : "SLOW");
  std::printf(
      "sort change (list rebuilt, first page painted): median %.2f ms over %d (target 100 ms): "
      "%s\n",
      sort, runs, sort < 100.0 ? "ok" : "SLOW");
  DestroyWindow(Shell().frame);
  CloseAllData();
  FreeResultLists();
  return 0;
}
