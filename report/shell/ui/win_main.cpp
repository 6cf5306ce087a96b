// The report program's entry: the application object and its run.
#include <windows.h>

#include "report/shell/ui/report_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) {
  CPApp app;
  return app.Run(instance, arguments);
}
