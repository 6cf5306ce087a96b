// The chooser's password and number-of-users dialogs, driven in a probe process.
#include <gtest/gtest.h>

#include "app/frame/database_admin.h"
#include "app/frame/tests/ui/probe_driver.h"
#include "app/frame/ui/database_dialogs.h"
#include "shell/frame/database_password.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "shell/frame/users_file.h"

namespace {

using ChooserDialogsTest = ProgramFolderTest;

// Takes one database from no password to "one" and back to none. Each button press ends its
// dialog, and the chooser or dialog that follows is a new window, so every handle is fetched again
// before use.
TEST_F(ChooserDialogsTest, PasswordDialogSetsAndDeletesThePassword) {
  ASSERT_EQ(CreateDatabase("Home", "", "").messageId, 0);
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"start", "0"}));
  HWND chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  PressAndWait(chooser, IDC_CHOOSER_PASSWORD);
  HWND change = probe.WaitForDialog("Changing Password");
  ASSERT_NE(change, nullptr);
  char label[64] = {};
  GetDlgItemTextA(change, IDC_CHANGE_OLD_LABEL, label, sizeof label);
  EXPECT_STREQ(label, "Database has no Old Password");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(change, IDC_CHANGE_DELETE)));
  SaveDialogShot(change, "IZMENALOZINKE_none");
  SetItemText(change, IDC_CHANGE_NEW, "one");
  SetItemText(change, IDC_CHANGE_CONFIRMATION, "one");
  PressAndWait(change, IDOK);

  chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  // Read from the folder while the probe still runs: the change is already on disk when the
  // chooser returns.
  EXPECT_EQ(HasDatabasePassword(ProgramPath("Home")), 1);
  PressAndWait(chooser, IDC_CHOOSER_PASSWORD);
  change = probe.WaitForDialog("Changing Password");
  ASSERT_NE(change, nullptr);
  SaveDialogShot(change, "IZMENALOZINKE");
  // Only the case of the first letter is wrong. The refusal comes in place of the "Question" box,
  // so the old password is checked before the deletion is put to the user.
  SetItemText(change, IDC_CHANGE_OLD, "One");
  PressAndWait(change, IDC_CHANGE_DELETE);
  HWND refusal = probe.WaitForDialog("Confirm");
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(MessageBoxText(refusal), "Old Password has been entered incorrectly.");
  PressAndWait(refusal, IDOK);
  change = probe.WaitForDialog("Changing Password");
  ASSERT_NE(change, nullptr);
  SetItemText(change, IDC_CHANGE_OLD, "one");
  PressAndWait(change, IDC_CHANGE_DELETE);
  HWND question = probe.WaitForDialog("Question");
  ASSERT_NE(question, nullptr);
  PressAndWait(question, IDYES);
  chooser = probe.WaitForDialog("Orvane");
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(HasDatabasePassword(ProgramPath("Home")), 0);
  PressAndWait(chooser, IDCANCEL);
  EXPECT_EQ(probe.WaitForExit(), 1);
}

// Neither database is made the default beforehand, and "Bert" is the second one created, so
// finding it at the end shows that the mark follows the name handed to the dialog, not the first
// entry.
TEST_F(ChooserDialogsTest, NumberOfUsersMovesTheDefaultMark) {
  ASSERT_EQ(CreateDatabase("Anna", "", "").messageId, 0);
  ASSERT_EQ(CreateDatabase("Bert", "", "").messageId, 0);
  ProbeRun probe;
  ASSERT_TRUE(probe.Start(programFolder_, {"users", "Bert"}));
  HWND dialog = probe.WaitForDialog("Number of Users");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_MORE_USERS), BST_CHECKED);
  char note[512] = {};
  GetDlgItemTextA(dialog, IDC_NOTE, note, sizeof note);
  // rfind with position 0 can match only at the start, so a result of 0 means that the note begins
  // with this text, whatever follows.
  EXPECT_EQ(std::string(note).rfind("If you select \"More than one user\"", 0), 0u);
  // The click is sent, not posted, so the dialog has handled it by the time the call returns and
  // the changed note can be read at once.
  SendDlgItemMessageA(dialog, IDC_ONE_USER, BM_CLICK, 0, 0);
  GetDlgItemTextA(dialog, IDC_NOTE, note, sizeof note);
  EXPECT_EQ(std::string(note).rfind("If you select \"Only one user\"", 0), 0u);
  SaveDialogShot(dialog, "DLG_INPUTUSER");
  PressAndWait(dialog, IDOK);
  EXPECT_EQ(probe.WaitForExit(), 0);
  std::string name;
  ASSERT_EQ(FindDefaultDatabase(&name), 1);
  EXPECT_EQ(name, "Bert");
}

}  // namespace
