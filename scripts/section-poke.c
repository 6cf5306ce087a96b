/* Drives a running Orvane95 from inside its Wine desktop, one step per call:
 *   poke frame ID      WM_COMMAND ID to the frame
 *   poke child ID      WM_COMMAND ID to the active section window
 *   poke menu C        opens the frame's menu whose mnemonic is C (as Alt+C)
 *   poke key VK        presses and releases a virtual key (decimal), e.g. 27 for Escape
 *   poke calm          closes "Alarm!" boxes and the sample notice, then waits for the frame to idle
 *   poke close         closes the frame and waits until it is gone
 *   poke info          prints the frame's sections and what windows are shown */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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
  if (strcmp(title, "Alarm!") == 0) {
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
    ++g_closed;
    fprintf(stderr, "closed %s\n", title);
  } else if (strcmp(cls, "#32770") == 0) {
    /* the sample notice and other start-up message boxes */
    PostMessageA(w, WM_COMMAND, IDOK, 0);
    ++g_closed;
    fprintf(stderr, "closed box %s\n", title);
  }
  return TRUE;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND frame = Frame();
  if (!frame) { fprintf(stderr, "poke: no frame\n"); return 1; }
  GetWindowThreadProcessId(frame, &g_pid);
  const char* what = argv[1];
  if (!strcmp(what, "frame") && argc > 2) {
    PostMessageA(frame, WM_COMMAND, atoi(argv[2]), 0);
  } else if (!strcmp(what, "child") && argc > 2) {
    HWND client = FindWindowExA(frame, NULL, "MDIClient", NULL);
    HWND child = (HWND)SendMessageA(client, WM_MDIGETACTIVE, 0, 0);
    if (!child) { fprintf(stderr, "poke: no section window\n"); return 1; }
    PostMessageA(child, WM_COMMAND, atoi(argv[2]), 0);
  } else if (!strcmp(what, "menu") && argc > 2) {
    SetForegroundWindow(frame);
    PostMessageA(frame, WM_SYSCOMMAND, SC_KEYMENU, (unsigned char)argv[2][0]);
    return 0; /* the menu loop runs until a key ends it */
  } else if (!strcmp(what, "key") && argc > 2) {
    INPUT in[2] = {0};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = (WORD)atoi(argv[2]);
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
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
  } else if (!strcmp(what, "info")) {
    HWND client = FindWindowExA(frame, NULL, "MDIClient", NULL);
    for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      char cls[64] = "", title[128] = "";
      GetClassNameA(c, cls, sizeof cls);
      GetWindowTextA(c, title, sizeof title);
      printf("child %s \"%s\"%s\n", cls, title, IsWindowVisible(c) ? "" : " (hidden)");
    }
  } else {
    return 2;
  }
  Idle(frame);
  return 0;
}
