#include "app/help/ui/help_viewer.h"

#include <windows.h>

#include "platform/file_io.h"
#include "platform/system.h"

void StartHelpViewer(const std::string& pagePath) {
  // The viewer is started by its full path, so that no other "help.exe" on the search path
  // runs, and the page is passed as one quoted argument.
  char shortPath[MAX_PATH] = {};
  DWORD length = GetShortPathNameA(pagePath.c_str(), shortPath, sizeof shortPath);
  std::string page = length > 0 && length < sizeof shortPath ? shortPath : pagePath;
  StartProgram(JoinPath(GetProgramFolder(), kHelpViewer), {page});
}
