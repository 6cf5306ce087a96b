/*
 * Describes and registers window classes; MakeControlClass alone serves callers that adjust the
 * description before registering it. The description only points to the name, which must last
 * until registration.
 */
#include "shell/common/ui/control_class.h"

WNDCLASSA MakeControlClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style,
                           HBRUSH background) {
  WNDCLASSA windowClass = {};
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = sizeof(void*);
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  return windowClass;
}

void RegisterControlClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style,
                          HBRUSH background) {
  WNDCLASSA windowClass = MakeControlClass(instance, name, procedure, style, background);
  // Registering a name again fails and leaves the existing class in force.
  RegisterClassA(&windowClass);
}
