#include "shell/common/ui/file_dialog.h"

#include <commdlg.h>

#include <cstring>

#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kFilterCapacity = 512;

enum FileFilterId : int {
  kFilterAllFiles = 6000,
  kFilterTextToOpen = 6002,
  kFilterTextToSave = 6003,
  kFilterCsv = 6005,
  kFilterWave = 6014,
  kFilterWordTemplate = 6115,
  kFilterWordPerfectTemplate = 6116,
  kFilterMailTemplate = 6117,
};

// The filter text with its separator (its last character) turned into zero bytes.
bool LoadFilter(int filterId, char* filter) {
  LoadText(filter, filterId, kFilterCapacity);
  std::size_t length = std::strlen(filter);
  if (length == 0) return false;
  char separator = filter[length - 1];
  for (std::size_t i = 0; i < length; ++i)
    if (filter[i] == separator) filter[i] = '\0';
  filter[length] = '\0';
  return true;
}

}  // namespace

int ShowFileDialog(int mode, int filterId, HWND owner, char* path, int titleId) {
  char initialFolder[MAX_PATH + 1] = {};
  GetCurrentDirectoryA(sizeof initialFolder, initialFolder);
  char filter[kFilterCapacity + 1] = {};
  if (!LoadFilter(filterId, filter)) return 0;
  char chosen[kFilePathCapacity] = {};
  char title[kFilePathCapacity] = {};
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = sizeof chosen;
  dialog.lpstrFileTitle = title;
  dialog.nMaxFileTitle = sizeof title;
  dialog.lpstrInitialDir = initialFolder;
  char dialogTitle[kFilePathCapacity] = {};
  if (titleId != 0) dialog.lpstrTitle = LoadText(dialogTitle, titleId, sizeof dialogTitle);
  // The working folder must stay the program folder whatever the user browses to.
  BOOL confirmed;
  if (mode == kFileDialogSave) {
    dialog.lpstrDefExt = "txt";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR;
    confirmed = GetSaveFileNameA(&dialog);
  } else {
    dialog.Flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR;
    confirmed = GetOpenFileNameA(&dialog);
  }
  if (!confirmed) return 0;
  lstrcpynA(path, chosen, kFilePathCapacity);
  return 1;
}

int ChooseAnyFile(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterAllFiles, owner, path);
}
int ChooseSoundFile(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterWave, owner, path);
}
int ChooseTextFileToOpen(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterTextToOpen, owner, path);
}
int ChooseTextFileToSave(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogSave, kFilterTextToSave, owner, path);
}
int ChooseCsvFileToOpen(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterCsv, owner, path);
}
int ChooseCsvFileToSave(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogSave, kFilterCsv, owner, path);
}
int ChooseWordTemplate(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterWordTemplate, owner, path);
}
int ChooseWordPerfectTemplate(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterWordPerfectTemplate, owner, path);
}
int ChooseMailTemplate(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, kFilterMailTemplate, owner, path);
}
int ChooseMailTemplateToSave(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogSave, kFilterMailTemplate, owner, path);
}
