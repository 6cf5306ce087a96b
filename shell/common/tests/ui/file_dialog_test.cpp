#include "shell/common/ui/file_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/file_io.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Types the name into the file dialog's name field and confirms it.
ModalDialogDriver TypeName(const std::string& name) {
  return ModalDialogDriver([name](HWND dialog) {
    // The name field is the combo box cmb13 of explorer-style dialogs, else the edit edt1.
    HWND field = GetDlgItem(dialog, 0x47C);
    if (!field || !IsWindowVisible(field)) field = GetDlgItem(dialog, 0x480);
    SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    PressDialogButton(dialog, IDOK);
  });
}

std::string WorkingFolder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}

TEST(FileDialogs, SaveAddsTxtAndTheWorkingFolderStays) {
  TestFolder elsewhere;
  std::string before = WorkingFolder();
  char path[kFilePathCapacity] = "unchanged";
  {
    ModalDialogDriver driver = TypeName(elsewhere.File("report"));
    ASSERT_EQ(ChooseTextFileToSave(nullptr, path), 1);
  }
  EXPECT_EQ(lstrcmpiA(path, elsewhere.File("report.txt").c_str()), 0) << path;
  EXPECT_EQ(WorkingFolder(), before);
  {
    ModalDialogDriver driver = TypeName(elsewhere.File("export"));
    ASSERT_EQ(ChooseCsvFileToSave(nullptr, path), 1);
  }
  // The system's dialog takes the extension of the chosen filter before the default one.
  EXPECT_EQ(lstrcmpiA(path, elsewhere.File("export.csv").c_str()), 0) << path;
}

TEST(FileDialogs, OpenReturnsAnExistingFileAndCancelKeepsThePath) {
  TestFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder.File("notes.txt"), "x"));
  char path[kFilePathCapacity] = "unchanged";
  {
    ModalDialogDriver driver = TypeName(folder.File("notes.txt"));
    ASSERT_EQ(ChooseTextFileToOpen(nullptr, path), 1);
  }
  EXPECT_EQ(lstrcmpiA(path, folder.File("notes.txt").c_str()), 0) << path;

  std::strcpy(path, "unchanged");
  {
    ModalDialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
    EXPECT_EQ(ChooseAnyFile(nullptr, path), 0);
  }
  EXPECT_STREQ(path, "unchanged");
  EXPECT_EQ(ShowFileDialog(kFileDialogOpen, 9999, nullptr, path), 0) << "no such filter";
}

}  // namespace
