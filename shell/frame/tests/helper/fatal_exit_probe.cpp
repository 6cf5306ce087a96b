// A program that ends through the fatal-exit box, for the tests:
//   fatal_exit_probe id N        ExitWithErrorId(N)
//   fatal_exit_probe text T      ExitWithError(T)
//   fatal_exit_probe twice N     ExitWithErrorId(N), and again from a timer while its box shows
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "platform/fatal.h"
#include "shell/frame/ui/fatal_exit_box.h"

namespace {

int g_id = 0;

void CALLBACK SecondError(HWND, UINT, UINT_PTR, DWORD) {
  ExitWithErrorId(g_id + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  InstallFatalExitBox(GetModuleHandleA(nullptr));
  if (std::strcmp(argv[1], "text") == 0) ExitWithError(argv[2]);
  g_id = std::atoi(argv[2]);
  if (std::strcmp(argv[1], "twice") == 0) SetTimer(nullptr, 0, 300, SecondError);
  ExitWithErrorId(g_id);
}
