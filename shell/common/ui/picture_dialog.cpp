/*
 * Asks for a picture through the shared open-file dialog, starting from an empty path.
 */
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/picture_file.h"

bool ChoosePictureFile(HWND owner, char* path) {
  path[0] = '\0';
  return ShowFileDialog(kFileDialogOpen, IDS_PICTURE_FILTER, owner, path, IDS_PICTURE_TITLE) == 1;
}
