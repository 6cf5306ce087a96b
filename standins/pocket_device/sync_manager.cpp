// Stands in for the sync manager's two programs ("Wcesmgr.exe", "syncmgr.exe"): each start
// appends the program's own file name and its arguments as one line to the log named in the
// registry (HKEY_CURRENT_USER\Software\Orvane Stand-ins\Sync Manager, "Log") and ends.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR arguments, int) {
  char log[MAX_PATH] = {};
  DWORD size = sizeof log;
  if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Orvane Stand-ins\\Sync Manager", "Log",
                   RRF_RT_REG_SZ, nullptr, log, &size) != ERROR_SUCCESS)
    return 0;
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name = path;
  name = name.substr(name.find_last_of('\\') + 1);
  const std::string line = name + " " + arguments + "\r\n";
  HANDLE file = CreateFileA(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
