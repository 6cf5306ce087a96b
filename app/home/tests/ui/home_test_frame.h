// The frame that the Home page's tests open the Home window in: a plain MDI frame of the test's
// own class and procedure (which records what it gets) with its MDI client, both set in the
// shell's state, and the Home window's class registered.
#pragma once

#include <windows.h>

#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

// The frame, 1000 x 740 and shown, with an MDI client clientWidth wide; null when the Home
// section has no registry row.
inline HWND MakeHomeTestFrame(const char* frameClass, WNDPROC frameProc, int clientWidth) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  Shell().instance = instance;
  WNDCLASSA wc = {};
  wc.hInstance = instance;
  wc.lpfnWndProc = frameProc;
  wc.lpszClassName = frameClass;
  RegisterClassA(&wc);
  const SectionDescriptor* home = FindSection(kSectionHome);
  if (!home) return nullptr;
  wc.style = home->classStyle;
  wc.lpfnWndProc = home->windowProc;
  wc.lpszClassName = home->windowClass;
  RegisterClassA(&wc);
  HWND frame = CreateWindowA(frameClass, "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                             1000, 740, nullptr, nullptr, instance, nullptr);
  CLIENTCREATESTRUCT client = {nullptr, 1};
  Shell().frame = frame;
  Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                    clientWidth, 700, frame, nullptr, instance, &client);
  ShowWindow(frame, SW_SHOW);
  return frame;
}
