// Drives a running Orvane95 from inside its Wine desktop for scripts/compare-sections.sh, one
// step a call:
//   poke frame ID   WM_COMMAND ID to the frame
//   poke child ID   WM_COMMAND ID to the active section window
//   poke calm       closes "Alarm!" boxes and the sample notice, then waits for the frame to idle
//   poke close      closes the frame and waits until it is gone
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static HWND Frame(void) {
  for (int i = 0; i < 200; ++i) {
    HWND f = FindWindowA("_Orvane_FrameClass_", NULL);
    if (f && IsWindowVisible(f)) return f;
    Sleep(100);
  }
  return NULL;
}

static void Idle(HWND frame) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &answer);
}

static DWORD g_pid;
static int g_closed;
static BOOL CALLBACK CloseBoxes(HWND w, LPARAM frame) {
  DWORD pid = 0;
  char title[128] = "";
  GetWindowThreadProcessId(w, &pid);
  if (pid != g_pid || !IsWindowVisible(w) || w == (HWND)frame) return TRUE;
  GetWindowTextA(w, title, sizeof title);
  char cls[64] = "";
  GetClassNameA(w, cls, sizeof cls);
  // An alarm box is dismissed as its Close button would; any other dialog up (the sample
  // database's notice of its fixed today) is answered OK.
  const int answer = strcmp(title, "Alarm!") == 0 ? IDCANCEL : IDOK;
  if (answer == IDOK && strcmp(cls, "#32770") != 0) return TRUE;
  PostMessageA(w, WM_COMMAND, answer, 0);
  ++g_closed;
  fprintf(stderr, "closed \"%s\"\n", title);
  return TRUE;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND frame = Frame();
  if (!frame) {
    fprintf(stderr, "poke: no frame\n");
    return 1;
  }
  GetWindowThreadProcessId(frame, &g_pid);
  const char* what = argv[1];
  if (!strcmp(what, "frame") && argc > 2) {
    PostMessageA(frame, WM_COMMAND, atoi(argv[2]), 0);
  } else if (!strcmp(what, "child") && argc > 2) {
    HWND client = FindWindowExA(frame, NULL, "MDIClient", NULL);
    HWND child = (HWND)SendMessageA(client, WM_MDIGETACTIVE, 0, 0);
    if (!child) {
      fprintf(stderr, "poke: no section window\n");
      return 1;
    }
    PostMessageA(child, WM_COMMAND, atoi(argv[2]), 0);
  } else if (!strcmp(what, "calm")) {
    for (int round = 0; round < 3; ++round) {
      g_closed = 0;
      EnumWindows(CloseBoxes, (LPARAM)frame);
      Sleep(300);
      if (!g_closed && round) break;
    }
  } else if (!strcmp(what, "close")) {
    PostMessageA(frame, WM_CLOSE, 0, 0);
    for (int i = 0; i < 300 && IsWindow(frame); ++i) Sleep(100);
    return IsWindow(frame) ? 1 : 0;
  } else {
    return 2;
  }
  Idle(frame);
  return 0;
}
