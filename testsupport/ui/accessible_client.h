// What accessibility clients get of a window, for the tests of windows that answer them for
// parts they draw themselves: the window's client object from oleacc.dll and a child's role,
// name and place on the screen.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

// The window's client object, or null when oleacc.dll gives none; the caller releases it.
inline IAccessible* AccessibleClient(HWND window) {
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  HMODULE oleacc = LoadLibraryA("oleacc.dll");
  if (!oleacc) return nullptr;
  auto fromWindow = reinterpret_cast<FromWindow>(
      reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
  IAccessible* client = nullptr;
  if (!fromWindow || fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                reinterpret_cast<void**>(&client)) != S_OK)
    return nullptr;
  return client;
}

inline VARIANT AccessibleChildId(long id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

struct AccessibleChild {
  long role = 0;
  std::string name;
  RECT place = {};  // on the screen
};

inline AccessibleChild DescribeAccessibleChild(IAccessible* object, long id) {
  const VARIANT child = AccessibleChildId(id);
  AccessibleChild seen;
  VARIANT role{};
  if (object->get_accRole(child, &role) == S_OK) seen.role = role.lVal;
  BSTR name = nullptr;
  object->get_accName(child, &name);
  char text[64] = "";
  if (name) WideCharToMultiByte(CP_ACP, 0, name, -1, text, sizeof text, nullptr, nullptr);
  SysFreeString(name);
  seen.name = text;
  long left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, child);
  seen.place = {left, top, left + width, top + height};
  return seen;
}
