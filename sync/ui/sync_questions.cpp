/*
 * Shows a yes/no question in a modal box over the frame, keeping the sync console hidden for as
 * long as the box is up.
 */
#include "sync/ui/sync_questions.h"

#include <windows.h>

#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "sync/ui/sync_console.h"

bool AskDeleteRecordsGoneFromHandheld(const std::string& question) {
  HideSyncConsole(true);
  const std::string caption = LoadTextString(IDS_QUESTION);
  const int answer = MessageBoxA(Shell().frame, question.c_str(), caption.c_str(),
                                 MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
  HideSyncConsole(false);
  // Anything but Yes counts as No, including the 0 of a box that failed to open.
  return answer == IDYES;
}

std::string LoadSyncText(int id) {
  return LoadTextString(id);
}
