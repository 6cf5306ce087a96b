// The dialog "MapAddressFields" shown in this process and driven as a user would.
#include "tools/maintenance/ui/mapping_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"
#include "tools/maintenance/ui/tool_ids.h"

namespace {

// Zeroing the whole group leaves the slots after the first three with empty names, so "Old 1" to
// "Old 3" are the fields the test has to map.
AddressGroup OldGroup() {
  AddressGroup group;
  std::memset(&group, 0, sizeof group);
  std::strcpy(group.name, "Friends");
  for (int k = 0; k < 3; ++k)
    std::snprintf(group.slots[k].name, sizeof group.slots[k].name, "Old %d", k + 1);
  return group;
}

// CB_SETCURSEL sends the dialog no CBN_SELCHANGE, so a choice made here counts only through the
// Click that follows it.
void Choose(HWND dialog, int control, int item) {
  SendDlgItemMessageA(dialog, control, CB_SETCURSEL, item, 0);
}

// The notification is sent straight to the dialog and handled before this returns; the button's
// own check state does not change.
void Click(HWND dialog, int control) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
}

}  // namespace

TEST(MappingDialog, DoneWaitsForEveryFieldAndIgnoringTheGroupClearsTheMaps) {
  TestFolder folder;
  AddressMapping mapping;
  mapping.Reset(true, folder.path());
  mapping.Collect(OldGroup());
  // The entry for ignoring a field follows the real targets: with n targets at 0 to n-1, its index
  // is n.
  int ignore = static_cast<int>(mapping.TargetFields(0).size());
  // Both flags start opposite to the expected results, so a callback that never ran could not pass
  // the checks.
  bool doneBefore = true, doneAfter = false;
  std::string banner;
  ModalDialogDriver driver([&](HWND dialog) {
    char text[64] = {};
    GetDlgItemTextA(dialog, IDC_MAP_BANNER, text, sizeof text);
    banner = text;
    Choose(dialog, IDC_MAP_OLD_FIELDS, 0);
    Choose(dialog, IDC_MAP_TARGET_FIELDS, 1);  // "Name"
    Click(dialog, IDC_MAP_TO);
    Choose(dialog, IDC_MAP_OLD_FIELDS, 1);
    Choose(dialog, IDC_MAP_TARGET_FIELDS, ignore);
    Click(dialog, IDC_MAP_TO);
    doneBefore = IsWindowEnabled(GetDlgItem(dialog, IDOK));
    Choose(dialog, IDC_MAP_OLD_FIELDS, 2);
    Choose(dialog, IDC_MAP_TARGET_FIELDS, 8);  // "Home Phone"
    Click(dialog, IDC_MAP_TO);
    doneAfter = IsWindowEnabled(GetDlgItem(dialog, IDOK));
    PressDialogButton(dialog, IDCANCEL);  // only beeps
    PressDialogButton(dialog, IDOK);
  });
  // The modal call blocks until the dialog closes, so the driver has to exist beforehand.
  ShowMappingDialog(nullptr, &mapping, 0);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(banner, "Group: Friends");
  EXPECT_FALSE(doneBefore);
  EXPECT_TRUE(doneAfter);
  EXPECT_EQ(mapping.Choice(0, 0), 1);
  EXPECT_EQ(mapping.Choice(0, 1), kIgnoredField);
  EXPECT_EQ(mapping.Choice(0, 2), 8);

  ModalDialogDriver ignoring([&](HWND dialog) {
    // The check is set first because Click only notifies.
    CheckDlgButton(dialog, IDC_MAP_IGNORE_GROUP, BST_CHECKED);
    Click(dialog, IDC_MAP_IGNORE_GROUP);
    doneAfter = IsWindowEnabled(GetDlgItem(dialog, IDOK)) &&
                !IsWindowEnabled(GetDlgItem(dialog, IDC_MAP_TO));
    PressDialogButton(dialog, IDOK);
  });
  ShowMappingDialog(nullptr, &mapping, 0);
  EXPECT_TRUE(doneAfter);
  EXPECT_EQ(mapping.Choice(0, 0), kNotMapped);
}
