// The contact editor (dialog 3088) opened by the address window's New and Edit commands.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "address/address_group_fields.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/tests/ui/address_window_fixture.h"
#include "address/ui/address_editor_ids.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window_ids.h"
#include "platform/fault_injection.h"
#include "shell/common/result_tables.h"
#include "store/engine/fixed_text.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/pending_item_note.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Reads at most 199 characters, and gives an empty string when the dialog has no such control.
std::string Text(HWND dialog, int control) {
  char text[200] = "";
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

// CB_GETLBTEXT takes no buffer size, so the 64 bytes must hold the longest group name. With
// nothing chosen the index is CB_ERR, no text is copied and the result is empty.
std::string ComboText(HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_EDITOR_GROUP);
  char text[64] = "";
  SendMessageA(combo, CB_GETLBTEXT, SendMessageA(combo, CB_GETCURSEL, 0, 0),
               reinterpret_cast<LPARAM>(text));
  return text;
}

// CB_SELECTSTRING searches from the top for an entry that begins with the name. It does not notify
// the dialog, so CBN_SELCHANGE is sent by hand; without it the user pairs would stay those of the
// old group.
void ChooseGroup(HWND dialog, const char* name) {
  HWND combo = GetDlgItem(dialog, IDC_EDITOR_GROUP);
  SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_GROUP, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

// page is the control id of the page's button, and the message is the one a click on it would
// send.
void ShowPage(HWND dialog, int page) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(page, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, page)));
}

// Counts what is on show at the moment, so the user page has to be brought up first.
int VisibleUserPairs(HWND dialog) {
  int visible = 0;
  for (int pair = 0; pair < IDC_EDITOR_USER_COUNT; ++pair)
    visible += IsWindowVisible(GetDlgItem(dialog, IDC_EDITOR_USER_EDIT + pair)) ? 1 : 0;
  return visible;
}

bool OkEnabled(HWND dialog) {
  return IsWindowEnabled(GetDlgItem(dialog, IDC_EDITOR_OK)) != 0;
}

// The attached note's editor, standing in for the "Notes" dialog: the pending note gets the text.
void TypeNote(const char* text, std::uint32_t idLow = 0, std::int32_t idHigh = 0) {
  // The callback fills the buffer and returns 1, as a confirmed dialog would. Ids 0 and 0 serve
  // for a new contact, which has no stamp yet; an edit passes the ids of the contact's own stamp.
  EditPendingItemNote(
      [text](char* buffer) {
        std::strcpy(buffer, text);
        return 1;
      },
      idLow, idHigh);
}

// The result of the lookup is not used: a contact without a note gives an empty string.
std::string StoredNote(const AddressRecord& record) {
  std::string note;
  GetAttachedNote(static_cast<std::uint32_t>(record.stamp.recordIdLow), record.stamp.recordIdHigh,
                  &note);
  return note;
}

void Snap(HWND dialog, const char* name) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
  SaveWindowShot(dialog, name);
}

// The field is removed before Open, so the window and its editor start with the shorter group.
// RemoveGroupField counts groups from zero: its 2 is "Customers", whose contacts carry group 3.
// Command does not return until the editor has closed, so a test must set up its ModalDialogDriver
// before calling it.
class AddressEditorTest : public AddressWindowTest {
 protected:
  void SetUp() override {
    AddressWindowTest::SetUp();
    // "Customers" loses its third user-defined field: 29 named fields, five user pairs.
    ASSERT_EQ(RemoveGroupField(2, "Pager"), 1);
    Open();
  }
  void TearDown() override {
    DisarmFileFault();
    AddressWindowTest::TearDown();
  }
  void Command(int id) { SendMessageA(window_, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // Reads the selected contact back from the table, so the checks see what was stored and not the
  // view's own copy. If the read fails, the record stays zeroed.
  AddressRecord Stored() {
    AddressRecord record{};
    ReadAddressRecord(&record, AddressView().current.recordNumber);
    return record;
  }
};

TEST_F(AddressEditorTest, NewFromABusinessTabIsStoredThereWithItsNoteAndShownSelected) {
  Click(Tab(2));
  ModalDialogDriver editor([](HWND dialog) {
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_EDITOR_GROUP)));
    EXPECT_EQ(ComboText(dialog), "Business");
    EXPECT_FALSE(OkEnabled(dialog));
    // The edits map onto the record's fields in runs: the name is field 1, the home edits start at
    // 2, the work edits at 12 and the user edits at 24. So IDC_EDITOR_WORK_EDIT + 1 arrives in
    // fields[13] and IDC_EDITOR_USER_EDIT in fields[24], as checked below.
    SetDlgItemTextA(dialog, IDC_EDITOR_NAME, "Quinn, Rosa");
    SetDlgItemTextA(dialog, IDC_EDITOR_HOME_EDIT + 1, "Port Talbot");
    SetDlgItemTextA(dialog, IDC_EDITOR_HOME_EDIT, "4 Dock Road\r\nFlat 2");
    EXPECT_TRUE(OkEnabled(dialog));
    TypeNote("Met at the paper fair");
    Snap(dialog, "address_editor_home");
    ShowPage(dialog, IDC_EDITOR_WORK_PAGE);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_EDITOR_WORK_EDIT + 11)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_EDITOR_HOME_EDIT)));
    EXPECT_EQ(Text(dialog, IDC_EDITOR_PAGE_BOX), "Work");
    SetDlgItemTextA(dialog, IDC_EDITOR_WORK_EDIT + 1, "Quinn Cartons");
    Snap(dialog, "address_editor_work");
    ShowPage(dialog, IDC_EDITOR_USER_PAGE);
    EXPECT_EQ(VisibleUserPairs(dialog), 6);
    EXPECT_EQ(Text(dialog, IDC_EDITOR_USER_LABEL + 5), "Home Phone 2");
    SetDlgItemTextA(dialog, IDC_EDITOR_USER_EDIT, "Packaging");
    Snap(dialog, "address_editor_user");
    // Posted, not sent, so that the driver's callback returns before the dialog handles OK and
    // closes.
    PostMessageA(dialog, WM_COMMAND, IDC_EDITOR_OK, 0);
  });
  Command(IDC_ADDRESS_NEW);
  // The expectations inside the callback run only if the dialog came up; without this check a
  // missing editor would go unnoticed there.
  ASSERT_TRUE(editor.handled());
  EXPECT_EQ(GetFocus(), window_) << "the focus back in the window that opened the editor";
  const AddressViewState& v = AddressView();
  EXPECT_EQ(v.currentTab, 2);
  ASSERT_EQ(v.recordSelected, 1);
  EXPECT_STREQ(v.current.fields[1], "Quinn, Rosa");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, IDC_ADDRESS_DELETE)));
  const AddressRecord stored = Stored();
  EXPECT_EQ(+stored.group, 2);
  EXPECT_STREQ(stored.fields[2], "4 Dock Road\r\nFlat 2");
  EXPECT_STREQ(stored.fields[13], "Quinn Cartons");
  EXPECT_STREQ(stored.fields[24], "Packaging");
  EXPECT_STREQ(stored.picture, "");
  EXPECT_EQ(+stored.linkField, -1);
  EXPECT_EQ(+stored.stamp.created, 1);
  // The id is split into two halves and either may be zero, so they are joined before the test for
  // a new id.
  EXPECT_NE(stored.stamp.recordIdLow | stored.stamp.recordIdHigh, 0);
  EXPECT_EQ(StoredNote(stored), "Met at the paper fair");
  Shot("address_new_contact");
}

TEST_F(AddressEditorTest, NewFromAllPreselectsTheFirstGroupAndCancelStoresNothing) {
  ModalDialogDriver editor([](HWND dialog) {
    EXPECT_EQ(ComboText(dialog), "Friends");
    SetDlgItemTextA(dialog, IDC_EDITOR_NAME, "Dropped, Not");
    TypeNote("never stored");
    PostMessageA(dialog, WM_COMMAND, IDC_EDITOR_CANCEL, 0);
  });
  Command(IDC_ADDRESS_NEW);
  ASSERT_TRUE(editor.handled());
  EXPECT_EQ(AddressResultList().count, 14);
  // Cancel has to drop the pending note along with the contact, or it would still be waiting when
  // the next one is stored.
  EXPECT_EQ(PendingItemNoteOrigin(), kNoPendingNote);
}

TEST_F(AddressEditorTest, UserPairsFollowTheGroupAndOnlyTheNamedPositionsAreRead) {
  ModalDialogDriver editor([](HWND dialog) {
    ShowPage(dialog, IDC_EDITOR_USER_PAGE);
    ChooseGroup(dialog, "Business");
    EXPECT_EQ(VisibleUserPairs(dialog), 6);
    // In "Business" the sixth pair is "Home Phone 2". "Customers" has lost "Pager" from the
    // middle, so there the same field moves up to the fifth pair, IDC_EDITOR_USER_EDIT + 4.
    SetDlgItemTextA(dialog, IDC_EDITOR_USER_EDIT + 5, "555 0199");
    EXPECT_TRUE(OkEnabled(dialog));
    ChooseGroup(dialog, "Customers");
    EXPECT_EQ(VisibleUserPairs(dialog), 5);
    EXPECT_EQ(Text(dialog, IDC_EDITOR_USER_EDIT + 5), "") << "a pair that went is emptied";
    EXPECT_FALSE(OkEnabled(dialog)) << "nothing is filled in any more";
    SetDlgItemTextA(dialog, IDC_EDITOR_USER_EDIT + 4, "555 0101");  // "Home Phone 2"
    EXPECT_TRUE(OkEnabled(dialog));
    SetDlgItemTextA(dialog, IDC_EDITOR_USER_EDIT + 4, "");
    EXPECT_FALSE(OkEnabled(dialog));
    SetDlgItemTextA(dialog, IDC_EDITOR_WORK_EDIT + 7, "orders@north.example");
    EXPECT_TRUE(OkEnabled(dialog)) << "a hidden page's field counts too";
    SetDlgItemTextA(dialog, IDC_EDITOR_USER_EDIT + 4, "555 0101");
    SetDlgItemTextA(dialog, IDC_EDITOR_USER_EDIT + 5, "not read");  // hidden, beyond the fields
    PostMessageA(dialog, WM_COMMAND, IDC_EDITOR_OK, 0);
  });
  Command(IDC_ADDRESS_NEW);
  ASSERT_TRUE(editor.handled());
  const AddressRecord stored = Stored();
  EXPECT_EQ(+stored.group, 3);
  EXPECT_STREQ(stored.fields[19], "orders@north.example");
  EXPECT_STREQ(stored.fields[28], "555 0101");
  // The hidden sixth edit held "not read" when OK came, but "Customers" names 29 fields, numbers 0
  // to 28, so position 29 stays empty.
  EXPECT_STREQ(stored.fields[29], "");
}

TEST_F(AddressEditorTest, EditShowsLineBreaksAsBlanksExceptInStreetsAndKeepsTheGroup) {
  Click(Card(4));  // Fisher, "Customers"
  AddressRecord fisher = AddressView().current;
  ASSERT_STREQ(fisher.fields[1], "Fisher, Paul");
  CopyFixedText(fisher.fields[2], "1 Quay\r\nFlat 4");
  CopyFixedText(fisher.fields[3], "Port\r\nTown");
  CopyFixedText(fisher.fields[24], "Sales");
  ASSERT_EQ(WriteAddressRecord(fisher), 0);
  const std::string longName(79, 'x');
  ModalDialogDriver editor([&](HWND dialog) {
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_EDITOR_GROUP)));
    EXPECT_EQ(ComboText(dialog), "Customers");
    EXPECT_EQ(Text(dialog, IDC_EDITOR_HOME_EDIT), "1 Quay\r\nFlat 4");
    // The carriage return and the line feed each become a blank, hence two between the words. OK
    // stores the text as shown, so the field keeps the blanks although nobody edited it, while the
    // street keeps its line break.
    EXPECT_EQ(Text(dialog, IDC_EDITOR_HOME_EDIT + 1), "Port  Town");
    EXPECT_EQ(Text(dialog, IDC_EDITOR_USER_EDIT), "Sales");
    SetDlgItemTextA(dialog, IDC_EDITOR_NAME, longName.c_str());
    TypeNote("Owes us a call", static_cast<std::uint32_t>(fisher.stamp.recordIdLow),
             fisher.stamp.recordIdHigh);
    PostMessageA(dialog, WM_COMMAND, IDC_EDITOR_OK, 0);
  });
  Command(IDC_ADDRESS_EDIT);
  ASSERT_TRUE(editor.handled());
  EXPECT_EQ(AddressView().recordSelected, 1);
  const AddressRecord stored = Stored();
  EXPECT_EQ(std::string(stored.fields[1]), longName);
  EXPECT_STREQ(stored.fields[2], "1 Quay\r\nFlat 4");
  EXPECT_STREQ(stored.fields[3], "Port  Town");
  EXPECT_STREQ(stored.fields[24], "Sales");
  EXPECT_EQ(+stored.uniqueId, +fisher.uniqueId);
  EXPECT_EQ(+stored.group, 3);
  EXPECT_EQ(StoredNote(stored), "Owes us a call");
  EXPECT_EQ(SearchText(), longName) << "the key of the Name order";
}

TEST_F(AddressEditorTest, AnEditWhoseUpdateFailsDropsItsNote) {
  Click(Card(0));
  const AddressRecord adams = AddressView().current;
  ModalDialogDriver editor([&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_EDITOR_NAME, "Adams, Ruth M.");
    TypeNote("lost with the edit", static_cast<std::uint32_t>(adams.stamp.recordIdLow),
             adams.stamp.recordIdHigh);
    // Armed only now, because the editor has to open and fill from working files first. The fault
    // stays on through OK and the update, until DisarmFileFault after the command, since the
    // checks that follow read the table again.
    ArmFileFault(1, FaultMode::Crash);  // every file operation fails from here
    PostMessageA(dialog, WM_COMMAND, IDC_EDITOR_OK, 0);
  });
  Command(IDC_ADDRESS_EDIT);
  DisarmFileFault();
  ASSERT_TRUE(editor.handled());
  EXPECT_EQ(PendingItemNoteOrigin(), kNoPendingNote);
  AddressRecord stored{};
  ASSERT_EQ(ReadAddressRecord(&stored, adams.recordNumber), 0);
  EXPECT_STREQ(stored.fields[1], "Adams, Ruth");
  EXPECT_EQ(StoredNote(stored), "");
}

}  // namespace
