// A window object behind one window procedure: the object's pointer is kept in the window and
// every message goes to its virtual WindowProc. Window classes are registered on first use.
#pragma once

#include <windows.h>

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Creates the window of the class (registered with the cursor, background brush and class
  // style given the first time); false when it fails.
  bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style,
                const RECT& rect, HWND parent, UINT id, UINT classStyle = CS_DBLCLKS,
                HBRUSH background = nullptr);
  HWND hwnd() const { return hwnd_; }
  // The object of a window made through CreateEx, or null.
  static CWnd* FromHandle(HWND window);

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  // After WM_NCDESTROY: the handle is gone.
  virtual void PostNcDestroy() {}

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};
