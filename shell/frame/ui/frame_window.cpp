/*
 * Registers and creates the MDI frame window and handles its messages. Creation sets up the shared
 * control brushes, the regional format and the MDI client, and destruction gives the brushes back
 * and posts the quit message. What the window procedure does not finish itself goes on to
 * DefFrameProcA together with the MDI client's handle. The class must be registered before the
 * frame is created.
 */
#include "shell/frame/ui/frame_window.h"

#include "shell/common/ui/control_brushes.h"
#include "shell/common/ui/regional_settings.h"

namespace {

HWND g_mdiClient = nullptr;

void UseSystemControlColors() {
  SetControlBrushColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void OnCreate(HWND frame, HINSTANCE instance) {
  CreateControlBrushes();
  UseSystemControlColors();
  LoadRegionalFormat();
  CLIENTCREATESTRUCT client = {};
  // Windows numbers the MDI children upwards from here, 50000, 50001 and so on; a frame command in
  // that range would be taken by DefFrameProcA as activating a child.
  client.idFirstChild = 50000;
  // The zero size is no matter: DefFrameProcA fits the client to the frame on WM_SIZE.
  g_mdiClient = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                                0, 0, 0, 0, frame, nullptr, instance, &client);
}

LRESULT CALLBACK FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window, reinterpret_cast<CREATESTRUCTA*>(lParam)->hInstance);
      return 0;
    case WM_SYSCOLORCHANGE:
      UseSystemControlColors();
      break;
    case WM_WININICHANGE:
      OnRegionalSettingChange(lParam);
      break;
    case WM_DESTROY:
      DeleteControlBrushes();
      // Messages still follow WM_DESTROY, and DefFrameProcA must not get the handle of a client
      // that is going away; it accepts null.
      g_mdiClient = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefFrameProcA(window, g_mdiClient, message, wParam, lParam);
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FrameWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));      // IDI_APPLICATION
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  // A class background given as a system colour is the colour's index plus one.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kFrameClassName;
  return RegisterClassExA(&wc) != 0;
}

// WM_CREATE runs inside this call, so GetMdiClient is already set when it returns. The frame
// starts hidden, without WS_VISIBLE.
HWND CreateFrameWindow(HINSTANCE instance) {
  return CreateWindowExA(0, kFrameClassName, "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                         CW_USEDEFAULT, CW_USEDEFAULT, 1000, 720, nullptr, nullptr, instance,
                         nullptr);
}

HWND GetMdiClient() {
  return g_mdiClient;
}
