// The address table's hooks as the start-up installs them: a refused insert tells the user in
// the frame's message box, and a refused delete rebuilds the table under the "Compact" window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "address/address_base.h"
#include "address/address_delete.h"
#include "address/address_groups.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/address_table_hooks.h"
#include "app/database/data_file_paths.h"
#include "app/frame/tests/ui/probe_driver.h"
#include "app/frame/ui/address_table_ui.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

class AddressTableUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Shell().frame = frame_;
    InstallHooks(ProgramAddressTableHooks());
    SetDatabaseFolder(folder_.path());
    BuildDataFilePaths();
    SetUserSettingsFile(GetDataFilePaths().userSettings);
    OpenUniqueIds(GetDataFilePaths().uniqueIds);
    AllocResultLists();
    const DataFilePaths& paths = GetDataFilePaths();
    ASSERT_EQ(OpenGroupStore(paths.addressGroups), 1);
    ASSERT_EQ(OpenAddressBase(paths.addressTable, paths.addressIndexes), 1);
  }
  void TearDown() override {
    CloseAddressBase();
    CloseGroupStore();
    FreeResultLists();
    InstallHooks(AddressTableHooks{});
    SetUserSettingsFile("");
    Shell().frame = nullptr;
    DestroyWindow(frame_);
  }
  AddressRecord Add(const char* name) {
    AddressRecord record{};
    CopyFixedText(record.fields[1], name);
    EXPECT_EQ(InsertAddressIntoGroup(&record, 1), 1) << name;
    return record;
  }

  TestFolder folder_;
  HWND frame_ = nullptr;
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(AddressTableUiTest, ARefusedInsertShowsItsMessageOverTheFrame) {
  AddressRecord anna = Add("Anna");
  // The next insert gets Anna's id again, which the table refuses.
  ReleaseUniqueId(anna.uniqueId);
  std::string text;
  HWND owner = nullptr;
  ModalDialogDriver driver([&](HWND box) {
    text = MessageBoxText(box);
    owner = GetWindow(box, GW_OWNER);
    PressDialogButton(box, IDOK);
  });
  AddressRecord bert{};
  CopyFixedText(bert.fields[1], "Bert");
  EXPECT_EQ(InsertAddress(&bert, 1), -1);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(text, "This key is already in use.");
  EXPECT_EQ(owner, frame_);
}

TEST_F(AddressTableUiTest, ARefusedDeleteRebuildsUnderTheCompactWindow) {
  Add("Anna");
  AddressRecord bert = Add("Bert");
  // Bert's record no longer matches his entry in the id index: the table refuses the delete.
  AddressRecord damaged = bert;
  damaged.uniqueId += 500;
  ASSERT_EQ(WriteAddressRecord(damaged), 0);
  ASSERT_EQ(SelectAddressInList(bert), 1);
  EXPECT_EQ(DeleteSelectedAddress(), kAddressDeleteRebuilt);

  // The window was shown and asked to close; it goes once its close message is handled.
  HWND window = FindWindowA(nullptr, "Compact");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindow(window, GW_OWNER), frame_);
  char line[64] = {};
  GetWindowTextA(GetWindow(window, GW_CHILD), line, sizeof line);
  EXPECT_STREQ(line, "Compact Data...");
  PumpMessagesUntil([&] { return !IsWindow(window); }, 5000);
  EXPECT_FALSE(IsWindow(window));

  // The rebuilt table still holds Bert, and now lets him go.
  EXPECT_EQ(GetAddressList().count, 2);
  AddressRecord stored;
  ASSERT_EQ(ReadAddressRecord(&stored, bert.recordNumber), 0);
  ASSERT_EQ(SelectAddressInList(stored), 1);
  EXPECT_EQ(DeleteSelectedAddress(), kAddressDeleted);
  EXPECT_EQ(GetAddressList().count, 1);
}

TEST_F(AddressTableUiTest, TheCompactWindowShowsUntilClosed) {
  ShowRepackingWindow();
  HWND window = FindWindowA(nullptr, "Compact");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  SaveDialogShot(window, "dlg_Repacking");
  EXPECT_TRUE(IsWindow(window)) << "stays while nobody closes it";
  CloseRepackingWindow();
  PumpMessagesUntil([&] { return !IsWindow(window); }, 5000);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
