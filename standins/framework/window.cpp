/*
 * Ties a C++ object to a window through a window property. CreateEx passes the object along, Proc
 * attaches it at WM_NCCREATE, sends later messages to the virtual WindowProc and detaches it at
 * WM_NCDESTROY.
 */
#include "standins/framework/window.h"

namespace {
constexpr char kObjectProperty[] = "FolimoWindowObject";
}

CWnd::~CWnd() {
  if (hwnd_ && IsWindow(hwnd_)) {
    // Goes first, so that the messages of the destruction reach DefWindowProcA and not an object
    // whose derived part is already gone; PostNcDestroy is therefore not called on this path.
    RemovePropA(hwnd_, kObjectProperty);
    DestroyWindow(hwnd_);
  }
}

CWnd* CWnd::FromHandle(HWND window) {
  return static_cast<CWnd*>(GetPropA(window, kObjectProperty));
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style,
                    const RECT& rect, HWND parent, UINT id, UINT classStyle, HBRUSH background) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA existing = {};
  // Only the first window of a class name sets its style and background; later calls reuse the
  // registered class.
  if (!GetClassInfoA(instance, className, &existing)) {
    WNDCLASSA windowClass = {};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    if (!RegisterClassA(&windowClass)) return false;
  }
  // For a child window the menu argument carries its id; other windows get no menu and their id is
  // ignored.
  HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
  // A rectangle of CW_USEDEFAULT leaves place and size to the system, not a window of no size.
  bool systemPlaced = rect.left == static_cast<LONG>(CW_USEDEFAULT);
  int width = systemPlaced ? CW_USEDEFAULT : rect.right - rect.left;
  int height = systemPlaced ? CW_USEDEFAULT : rect.bottom - rect.top;
  HWND made = CreateWindowExA(exStyle, className, title, style, rect.left, rect.top, width, height,
                              parent, menu, instance, this);
  return made != nullptr;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK CWnd::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandle(window);
  // Messages that arrive earlier, such as WM_GETMINMAXINFO, find no object and get the default
  // handling. From here on hwnd() works, even before CreateEx returns.
  if (!object && message == WM_NCCREATE) {
    object = static_cast<CWnd*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    object->hwnd_ = window;
    SetPropA(window, kObjectProperty, object);
  }
  if (!object) return DefWindowProcA(window, message, wParam, lParam);
  LRESULT result = object->WindowProc(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Property and handle are cleared before the hook, so an override may delete the object: its
    // destructor then finds no window, and only the local result is used afterwards.
    RemovePropA(window, kObjectProperty);
    object->hwnd_ = nullptr;
    object->PostNcDestroy();
  }
  return result;
}
