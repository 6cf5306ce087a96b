// The contact history pane of the Address Book window over a database of its own: the entries
// of the shown contact, reloads, deleting rows and the row colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "address/address_records.h"
#include "address/contact_history.h"
#include "address/tests/ui/address_host.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_window.h"
#include "address/ui/history_pane.h"
#include "address/ui/history_pane_ids.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

class HistoryPaneTest : public DatabaseTest {
 protected:
  HistoryPaneTest() : DatabaseTest("history pane") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    SetUserSettingsFile(GetDataFilePaths().userSettings);
    host_.Create();
    CopyFixedText(contact_.fields[1], "Patel, Anita");
    ASSERT_EQ(InsertAddressIntoGroup(&contact_, 2), 1);
    AddressRecord other{};
    CopyFixedText(other.fields[1], "Walsh, Tom");
    ASSERT_EQ(InsertAddressIntoGroup(&other, 1), 1);
    Log(contact_.uniqueId, 14, "Call completed", "Moved the check-up");
    Log(contact_.uniqueId, 9, "E-mail sent", "Sent the forms");
    Log(contact_.uniqueId, 16, "Meeting held", "Check-up");
    Log(other.uniqueId, 10, "Note", "Not hers");
  }
  void TearDown() override {
    host_.Destroy();
    DatabaseTest::TearDown();
  }
  static void Log(std::int32_t address, int day, const char* type, const char* details) {
    HistoryRecord r{};
    CopyFixedText(r.type, type);
    CopyFixedText(r.details, details);
    r.month = 4, r.day = day, r.year = 2003, r.hour = 10, r.minute = 0, r.halfOfDay = 1;
    ASSERT_EQ(InsertHistoryRecord(&r, address), 1);
  }
  static int Rows() {
    return static_cast<int>(SendMessageA(GetHistoryListWindow(), LB_GETCOUNT, 0, 0));
  }
  static std::string RowDetails(int row) {
    int count = 0;
    HistoryRecord* records = GetLoadedHistory(&count);
    return row < count ? records[row].details : "";
  }
  static bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(GetHistoryPaneWindow(), id)); }

  AddressHost host_;
  AddressRecord contact_{};
};

TEST_F(HistoryPaneTest, ListsTheShownContactsEntriesAndReloadsOnlyWhenAsked) {
  host_.OpenWindow();
  ShowAddressHistory();
  EXPECT_EQ(Rows(), 0) << "no contact shown";
  EXPECT_FALSE(Enabled(IDC_HISTORY_NEW));
  ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
  ShowAddressHistory();
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(RowDetails(0), "Sent the forms") << "by date and time";
  EXPECT_TRUE(Enabled(IDC_HISTORY_NEW));
  EXPECT_TRUE(Enabled(IDC_HISTORY_SORT));
  EXPECT_FALSE(Enabled(IDC_HISTORY_EDIT));
  Log(contact_.uniqueId, 20, "Note", "Later");
  ShowAddressHistory();
  EXPECT_EQ(Rows(), 3) << "the same contact is not loaded again";
  RequestHistoryReload();
  ShowAddressHistory();
  EXPECT_EQ(Rows(), 4);
  SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDM_HISTORY_SORT_TYPE, 0);
  EXPECT_EQ(RowDetails(0), "Moved the check-up");
  EXPECT_EQ(GetHistorySortOrder(), 2);
  RedrawWindow(host_.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
  SaveWindowShot(host_.frame, "history_pane");
}

TEST_F(HistoryPaneTest, DeletingTheFirstRowSelectsTheNewFirstAndTheOnlyRowLeavesNone) {
  host_.OpenWindow();
  ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
  ShowAddressHistory();
  ASSERT_EQ(Rows(), 3);
  SendMessageA(GetHistoryListWindow(), LB_SETCURSEL, 0, 0);
  SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, MAKEWPARAM(IDC_HISTORY_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetHistoryListWindow()));
  EXPECT_TRUE(Enabled(IDC_HISTORY_DELETE));
  auto deleteSelected = [] {
    ModalDialogDriver yes([](HWND box) { PressDialogButton(box, IDYES); });
    return SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDC_HISTORY_DELETE, 0);
  };
  EXPECT_EQ(deleteSelected(), 1);
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(RowDetails(0), "Moved the check-up");
  EXPECT_TRUE(Enabled(IDC_HISTORY_EDIT));
  EXPECT_EQ(deleteSelected(), 1);
  EXPECT_EQ(deleteSelected(), 1);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_FALSE(Enabled(IDC_HISTORY_EDIT));
  EXPECT_FALSE(Enabled(IDC_HISTORY_DELETE));
}

TEST_F(HistoryPaneTest, RowColoursFollowThePaletteAndTheMonochromeLook) {
  EXPECT_EQ(HistoryColor(10, 0), RGB(0xFF, 0xEB, 0xEB));  // even rows of all groups
  EXPECT_EQ(HistoryColor(9, 0), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(HistoryColor(13, 7), RGB(0, 0, 0));
  EXPECT_EQ(HistoryColor(1, 2), RGB(0xFF, 0xD8, 0x51));
  EXPECT_EQ(HistoryColor(14, 0), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(HistoryColor(1, 8), RGB(0xFF, 0xFF, 0xFF));
}

}  // namespace
