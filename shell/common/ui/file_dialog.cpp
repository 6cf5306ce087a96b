/*
 * Shows the Windows open or save dialog and hands the chosen path back. ShowFileDialog loads the
 * filter and an optional title from the string table, fills an OPENFILENAMEA and copies the result
 * to the caller only after confirmation. The Choose functions are thin wrappers that fix the mode
 * and the filter and pass its 1 or 0 straight on.
 */
#include "shell/common/ui/file_dialog.h"

#include <commdlg.h>

#include <cstring>

#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kFilterCapacity = 512;

// The filter text with its separator (its last character) turned into zero bytes.
bool LoadFilter(int filterId, char* filter) {
  LoadText(filter, filterId, kFilterCapacity);
  std::size_t length = std::strlen(filter);
  if (length == 0) return false;
  // The final character defines the separator, so the text must end with one: "Text|*.txt|"
  // becomes Text, zero, *.txt, zero. Together with the terminator this gives the double zero that
  // ends a filter list. Without the trailing bar, every "t" would be turned into a zero instead.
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
  // Empty at the start, so the dialog suggests no file name.
  char chosen[kFilePathCapacity] = {};
  char title[kFilePathCapacity] = {};
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  // Filter indexes count from 1, so this picks the first pair.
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
    // Any mode other than kFileDialogSave ends up here and opens.
    dialog.Flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR;
    confirmed = GetOpenFileNameA(&dialog);
  }
  if (!confirmed) return 0;
  // Copies at most 259 characters and a zero, so path must have room for 260.
  lstrcpynA(path, chosen, kFilePathCapacity);
  return 1;
}

int ChooseAnyFile(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_ALL_FILES, owner, path);
}
int ChooseSoundFile(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_WAVE, owner, path);
}
int ChooseTextFileToOpen(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_TEXT_TO_OPEN, owner, path);
}
int ChooseTextFileToSave(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogSave, IDS_FILTER_TEXT_TO_SAVE, owner, path);
}
int ChooseCsvFileToOpen(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_CSV, owner, path);
}
int ChooseCsvFileToSave(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogSave, IDS_FILTER_CSV, owner, path);
}
int ChooseWordTemplate(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_WORD_TEMPLATE, owner, path);
}
int ChooseWordPerfectTemplate(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_WORD_PERFECT_TEMPLATE, owner, path);
}
int ChooseMailTemplate(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogOpen, IDS_FILTER_MAIL_TEMPLATE, owner, path);
}
int ChooseMailTemplateToSave(HWND owner, char* path) {
  return ShowFileDialog(kFileDialogSave, IDS_FILTER_MAIL_TEMPLATE, owner, path);
}
