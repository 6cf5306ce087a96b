// Opening an entry's attached file. Entries also arrive through the record clipboard, so a
// stored path is not trusted to name a document: a program, script or shortcut runs only once
// the user has said so.
#include <cstdio>
#include <string>

#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_dialogs.h"
#include "shell/common/safe_links.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"

void OpenHistoryAttachment(HWND owner, const char* path) {
  if (!path || path[0] == '\0') return;
  if (IsRunnableFileName(path)) {
    const std::string question = LoadTextString(IDS_HISTORY_OPEN_PROGRAM_QUESTION);
    std::string text(question.size() + std::string(path).size() + 1, '\0');
    std::snprintf(text.data(), text.size(), question.c_str(), path);
    // A warning whose safe answer, No, is the one Enter gives.
    if (MessageBoxA(owner, text.c_str(), LoadTextString(IDS_QUESTION).c_str(),
                    MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) != IDYES)
      return;
  }
  ShellOpen(path);
}
