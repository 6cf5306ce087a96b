// The address window's commands on contacts: quick search, delete and the record clipboard.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/address_table_hooks.h"
#include "address/tests/ui/address_window_fixture.h"
#include "address/ui/address_commands.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "links/record_clipboard.h"
#include "links/recycle_bin.h"
#include "platform/fault_injection.h"
#include "shell/common/command_ids.h"
#include "shell/common/result_tables.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/item_link_hooks.h"
#include "testsupport/ui/window_driver.h"

namespace {

// What the delete told the links and the contact history.
std::vector<std::string>& Told() {
  // The hooks in SetUp write here from lambdas without captures, so the list has to be reachable
  // without a fixture object. It is static and outlives a single test, which is why SetUp empties
  // it.
  static std::vector<std::string> told;
  return told;
}

// Opens the window over the fourteen contacts with two hooks in place that write to Told. The
// hooks go in before Open, and each test then works through Command, which sends to the window and
// has its answer when it returns.
class AddressCommandsTest : public AddressWindowTest {
 protected:
  void SetUp() override {
    AddressWindowTest::SetUp();
    Told().clear();
    links_.emplace(ItemLinkHooks{[](int section, std::int32_t id, std::int32_t) {
                                   Told().push_back("links " + std::to_string(section) + " " +
                                                    std::to_string(id));
                                 },
                                 nullptr});
    // Starts from the hooks already installed and changes deleteHistory alone, so the table's
    // other hooks go on as they were.
    AddressTableHooks hooks = InstalledHooks<AddressTableHooks>();
    hooks.deleteHistory = [](std::int32_t id) {
      Told().push_back("history " + std::to_string(id));
    };
    table_.emplace(hooks);
    Open();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT may leave a fault armed, and the clean-up below would
    // then run into it. The hooks come off in the reverse order of their installation, before the
    // base class takes the window and database away.
    DisarmFileFault();
    table_.reset();
    links_.reset();
    AddressWindowTest::TearDown();
  }
  // lParam matters for the delete command: with IDC_ADDRESS_DELETE it stands for a drop on the
  // basket, which deletes without a question, and with -1 the window asks first. Notification
  // codes come in the high word of id, by way of MAKEWPARAM.
  LRESULT Command(int id, LPARAM lParam = 0) {
    return SendMessageA(window_, WM_COMMAND, static_cast<WPARAM>(id), lParam);
  }
  // Runs the action while a driver answers the next message box with the button; the box's
  // title and texts (empty when none came).
  std::string Answering(int button, const std::function<void()>& action) {
    // The driver has to exist before the action runs, because the action does not return while its
    // message box is up. The texts are read before the button is pressed, and the press is posted
    // rather than sent so that the callback can finish before the box closes.
    std::string seen;
    ModalDialogDriver driver([&](HWND box) {
      seen = DescribeDialog(box);
      PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
    action();
    return seen;
  }
  // Field 1 is the contact's name. recordSelected is asked first because current says nothing
  // about a selection by itself.
  std::string Selected() {
    return AddressView().recordSelected ? AddressView().current.fields[1] : "";
  }
  void Search(const char* text) {
    SetWindowTextA(AddressView().searchBox, text);
    Command(IDC_ADDRESS_SEARCH_BUTTON);
  }

  std::optional<ScopedHooks<ItemLinkHooks>> links_;
  std::optional<ScopedHooks<AddressTableHooks>> table_;
};

TEST_F(AddressCommandsTest, EnterAfterTheTextStartsTheQuickSearch) {
  HWND box = AddressView().searchBox;
  // A line break starts the search only with text in front of it: "G\r\n" posts the button's
  // command, while "\r\nGreen" has its break at the start and posts nothing. "Green" without a
  // break is someone still typing.
  const struct {
    const char* text;
    int posted;
  } cases[] = {{"\r\n", 0},
               {"\r\nGreen", 0},
               {"G\r\n", IDC_ADDRESS_SEARCH_BUTTON},
               {"Green\r\n", IDC_ADDRESS_SEARCH_BUTTON},
               {"Green", 0}};
  for (const auto& c : cases) {
    // PostedCommand takes one message off the queue at a time, so this runs until none is left.
    // Otherwise a command from the opening or from the case before could be taken for this one's.
    while (PostedCommand() != 0) {
    }
    SetWindowTextA(box, c.text);
    Command(MAKEWPARAM(IDC_ADDRESS_SEARCH_BOX, EN_UPDATE));
    EXPECT_EQ(PostedCommand(), c.posted) << c.text;
  }
}

TEST_F(AddressCommandsTest, QuickSearchSelectsTheFirstKeyAtOrAfterTheTextInAnyCase) {
  // The search goes by the order of the names, not by an exact match: "ki" stops at "King, Laura".
  // The line break in "PAT\r\n" and the tab in "Jo\tnes" do not count as part of the text.
  const struct {
    const char* text;
    const char* found;
  } cases[] = {{"a", "Adams, Ruth"},
               {"PAT\r\n", "Patel, Anita"},
               {"green", "Green, Maria"},
               {"Jo\tnes", "Jones, Dave"},
               {"ki", "King, Laura"}};
  for (const auto& c : cases) {
    Search(c.text);
    EXPECT_EQ(Selected(), c.found) << c.text;
    EXPECT_EQ(SearchText(), "") << "the box is emptied";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, IDC_ADDRESS_DELETE)));
  }
  // In a group only its contacts count: "Business" has no C or D.
  Click(Tab(2));
  // Under "All" the same letter would stop at "Carter, Claire", who belongs to group 1.
  Search("c");
  EXPECT_EQ(Selected(), "Evans, Sarah");

  // "zz" sorts after "Patel, Anita", the last name, so there is no key at or after it. Evans is
  // still selected from the search before, so the checks below also show that a failed search
  // drops the old selection and disables Delete.
  const std::string none = Answering(IDOK, [&] { Search("zz"); });
  EXPECT_NE(none.find("Cannot find the required index-search record."), std::string::npos) << none;
  EXPECT_EQ(AddressView().recordSelected, 0);
  EXPECT_EQ(SearchText(), "");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, IDC_ADDRESS_DELETE)));
  const std::string empty = Answering(IDOK, [&] { Search(""); });
  EXPECT_NE(empty.find("magnifying glass"), std::string::npos) << empty;
}

TEST_F(AddressCommandsTest, SortChangeClearsTheSelectionAndRebuildsInTheNewOrder) {
  Click(Card(0));
  ASSERT_EQ(AddressView().recordSelected, 1);
  // A combo box sends CBN_SELCHANGE for a user's choice and not for one set by a program, so the
  // test sends the notification itself.
  SelectSortEntry(7);  // Company
  Command(MAKEWPARAM(IDC_ADDRESS_SORT, CBN_SELCHANGE));
  EXPECT_EQ(AddressView().recordSelected, 0);
  EXPECT_EQ(AddressResultList().selected, -1);
  EXPECT_EQ(GetAddressSortIndex(), 7);
  EXPECT_EQ(ListedNames().back(), "Patel, Anita") << "\"Riverside Dental\" is the last company";
}

TEST_F(AddressCommandsTest, DeleteAsksAndTakesTheContactItsNoteLinksAndHistoryIntoTheBin) {
  // A basket drop without a selection.
  EXPECT_NE(Answering(IDOK, [&] { EXPECT_EQ(Command(IDC_ADDRESS_DELETE, IDC_ADDRESS_DELETE), 0); })
                .find("\"All\""),
            std::string::npos);

  Click(Card(0));
  // A copy is kept because the stamp's ids and uniqueId are needed after the contact is gone: the
  // note is looked up by the stamp, and the history entry carries uniqueId.
  AddressRecord adams = AddressView().current;
  adams.linkField = 2;
  ASSERT_EQ(WriteAddressRecord(adams), 0);
  const auto low = static_cast<std::uint32_t>(adams.stamp.recordIdLow);
  ASSERT_EQ(AddAttachedNote(kSectionAddressBook, low, adams.stamp.recordIdHigh, "Call in May"), 1);
  // The bin is compared with its count before the delete, so the test does not depend on what it
  // already holds.
  const int binned = GetBinItemCount();

  // Answering No returns 0 and leaves all 14 contacts listed; Yes below returns 1 and leaves 13.
  const std::string question =
      Answering(IDNO, [&] { EXPECT_EQ(Command(IDC_ADDRESS_DELETE, -1), 0); });
  EXPECT_NE(question.find("Links and history cannot be recovered."), std::string::npos);
  EXPECT_EQ(AddressResultList().count, 14);

  Answering(IDYES, [&] { EXPECT_EQ(Command(IDC_ADDRESS_DELETE, -1), 1); });
  EXPECT_EQ(AddressResultList().count, 13);
  EXPECT_EQ(AddressView().recordSelected, 0);
  EXPECT_EQ(GetBinItemCount(), binned + 1);
  std::string note;
  EXPECT_FALSE(GetAttachedNote(low, adams.stamp.recordIdHigh, &note));
  // Its links went with the bin copy as one piece of work (the links store's own, not the
  // hook); its history after it.
  EXPECT_EQ(Told(), (std::vector<std::string>{"history " + std::to_string(adams.uniqueId)}));
}

TEST_F(AddressCommandsTest, AFailingTableDeleteKeepsTheContactAndEverythingThatGoesWithIt) {
  // Each round lets a later file operation of the delete fail: the first in round 1, the second in
  // round 2, and so on. While the delete answers 0, the contact, its note and the bin must be as
  // before, and the same contact serves the next round. The first delete that succeeds in spite of
  // its fault ends the loop, and 60 is the limit if none does.
  int deletedAt = 0;
  for (int nth = 1; nth <= 60 && deletedAt == 0; ++nth) {
    Click(Card(0));
    AddressRecord adams = AddressView().current;
    ASSERT_STREQ(adams.fields[1], "Adams, Ruth");
    // The note and linkField are written once. Later rounds rely on the refused deletes having
    // left them in place.
    if (nth == 1) {
      adams.linkField = 1;
      ASSERT_EQ(WriteAddressRecord(adams), 0);
      ASSERT_EQ(
          AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(adams.stamp.recordIdLow),
                          adams.stamp.recordIdHigh, "Keep me"),
          1);
    }
    const int binned = GetBinItemCount();
    LRESULT result = 0;
    // The fault is armed inside the action so that counting starts with the delete's own file
    // operations, and disarmed before the checks below read the tables. The driver is there to
    // close a message box if the refusal brings one up.
    Answering(IDOK, [&] {
      ArmFileFault(nth, FaultMode::FailOperation);
      result = Command(IDC_ADDRESS_DELETE, IDC_ADDRESS_DELETE);  // from the basket: no question
      DisarmFileFault();
    });
    AddressRecord stored;
    // The contact must be readable at its old record number and also be found by name, since a
    // record that is still stored but has lost its index key would not count as kept.
    const bool kept = ReadAddressRecord(&stored, adams.recordNumber) == 0 &&
                      FindAndSelectAddress("Adams", nullptr) == 1;
    std::string note;
    const bool noteKept = GetAttachedNote(static_cast<std::uint32_t>(adams.stamp.recordIdLow),
                                          adams.stamp.recordIdHigh, &note);
    if (result == 0) {
      EXPECT_TRUE(kept) << "fault at " << nth;
      EXPECT_TRUE(noteKept) << "fault at " << nth;
      EXPECT_TRUE(Told().empty()) << "fault at " << nth;
      EXPECT_EQ(GetBinItemCount(), binned) << "fault at " << nth;
      // The next round clicks the first card again and expects Adams there, so the view is brought
      // up to date first.
      RedrawAddressView();
    } else {
      deletedAt = nth;
      EXPECT_FALSE(noteKept);
      // The history goes last; the links through the hook only when the bin could not take
      // the copy and the contact went without one.
      ASSERT_FALSE(Told().empty());
      EXPECT_EQ(Told().back(), "history " + std::to_string(adams.uniqueId));
    }
  }
  // deletedAt is 0 when no delete went through and 1 when the first fault already failed to stop
  // it. Either would mean that the loop had not seen both a refusal and a success.
  EXPECT_GT(deletedAt, 1) << "some fault must have made the table refuse";
}

TEST_F(AddressCommandsTest, CutDeclinedLeavesTheClipboardButCutSpecialHasCopied) {
  Click(Card(1));  // Baker
  // Baker goes onto the clipboard first so that a later copy of Adams can be told from no copy at
  // all.
  Command(IDM_COPY);
  AddressRecord onClipboard{};
  ASSERT_EQ(PasteClipboardAs(kSectionAddressBook, &onClipboard), 1);
  ASSERT_STREQ(onClipboard.fields[1], "Baker, John");

  Click(Card(0));  // Adams
  // A plain cut asks before it copies, so No leaves Baker on the clipboard. Cut Special further
  // down copies first, so there No still leaves Adams and the note on the clipboard, with the
  // contact kept in the list.
  Answering(IDNO, [&] { Command(IDM_CUT); });
  ASSERT_EQ(PasteClipboardAs(kSectionAddressBook, &onClipboard), 1);
  EXPECT_STREQ(onClipboard.fields[1], "Baker, John");

  const AddressRecord adams = AddressView().current;
  ASSERT_EQ(
      AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(adams.stamp.recordIdLow),
                      adams.stamp.recordIdHigh, "Prefers mornings"),
      1);
  Answering(IDNO, [&] { Command(IDM_CUT_SPECIAL); });
  ASSERT_EQ(PasteClipboardAs(kSectionAddressBook, &onClipboard), 1);
  EXPECT_STREQ(onClipboard.fields[1], "Adams, Ruth");
  EXPECT_STREQ(GetClipboardAttachedNote(), "Prefers mornings");
  EXPECT_EQ(AddressResultList().count, 14);

  Answering(IDYES, [&] { Command(IDM_CUT); });
  EXPECT_EQ(AddressResultList().count, 13);
  ASSERT_EQ(PasteClipboardAs(kSectionAddressBook, &onClipboard), 1);
  EXPECT_STREQ(onClipboard.fields[1], "Adams, Ruth");
  // The note from the Cut Special was still on the clipboard, so this also shows that a plain cut
  // clears the one before it.
  EXPECT_EQ(GetClipboardAttachedNote(), nullptr) << "a plain cut has no note";
}

TEST_F(AddressCommandsTest, PasteGoesIntoTheContactsGroupUnderAllAndIntoTheTabsGroupElsewhere) {
  Click(Card(3));  // Evans, "Business"
  const AddressRecord evans = AddressView().current;
  ASSERT_EQ(
      AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(evans.stamp.recordIdLow),
                      evans.stamp.recordIdHigh, "Sends proofs on Fridays"),
      1);
  Command(IDM_COPY_SPECIAL);

  Command(IDM_PASTE);
  EXPECT_EQ(AddressView().currentTab, 0);
  EXPECT_EQ(AddressResultList().count, 15);
  const AddressRecord pasted = AddressView().current;
  EXPECT_EQ(AddressView().recordSelected, 1);
  EXPECT_STREQ(pasted.fields[1], "Evans, Sarah");
  // The unary plus gives EXPECT_EQ a copied value, as the macro would otherwise bind a reference
  // to the field inside the record.
  EXPECT_EQ(+pasted.group, 2);
  EXPECT_NE(+pasted.uniqueId, +evans.uniqueId);
  EXPECT_NE(+pasted.stamp.recordIdLow, +evans.stamp.recordIdLow) << "a new stamp";
  std::string note;
  ASSERT_TRUE(GetAttachedNote(static_cast<std::uint32_t>(pasted.stamp.recordIdLow),
                              pasted.stamp.recordIdHigh, &note));
  EXPECT_EQ(note, "Sends proofs on Fridays");
  EXPECT_EQ(GetAddressGroupFilter(), kAllAddressGroups);

  Click(Tab(3));  // "Customers"
  // The clipboard still holds Evans with group 2, but the tab decides here and the new contact
  // gets group 3. That makes 16 contacts in all: 14 at the start, one pasted under "All" and this
  // one.
  Command(IDM_PASTE);
  EXPECT_EQ(AddressView().currentTab, 3);
  EXPECT_EQ(+AddressView().current.group, 3);
  EXPECT_EQ(ListedNames(),
            (std::vector<std::string>{"Evans, Sarah", "Fisher, Paul", "King, Laura"}));

  // A contact of a group slot that is not in use, pasted under "All".
  AddressRecord orphan = evans;
  orphan.group = 6;
  // The slot is filled directly because no contact in the window has group 6 to copy. The refused
  // paste must leave the count at 16.
  ASSERT_EQ(StoreClipboardSlot(kSectionAddressBook, &orphan, sizeof orphan, "", 1, nullptr, 0), 1);
  Click(Tab(0));
  const std::string refused = Answering(IDOK, [&] { Command(IDM_PASTE); });
  EXPECT_NE(refused.find("Address Book Type does not exist !"), std::string::npos) << refused;
  EXPECT_EQ(AddressResultList().count, 16);
}

TEST_F(AddressCommandsTest, MenuItemsAndKeysPassOnToTheWindowsOwnCommands) {
  // These commands do no work themselves: each returns 1 and posts the window's own command, which
  // is read from the queue and not carried out.
  const struct {
    int command;
    int posted;
  } cases[] = {{IDM_EDIT_NEW, IDC_ADDRESS_NEW},
               {IDM_EDIT_EDIT, IDC_ADDRESS_EDIT},
               {IDM_EDIT_DELETE, IDC_ADDRESS_DELETE},
               {IDM_EDIT_ATTACH_PHOTO, IDC_ADDRESS_PHOTO},
               {IDM_EDIT_ADDRESS_SEARCH, IDM_SEARCH_KEY},
               {IDM_EDIT_GROUPS_AND_FIELDS, IDC_ADDRESS_GROUPS},
               {IDM_KEY_DELETE, IDC_ADDRESS_DELETE},
               {IDM_KEY_ENTER, IDC_ADDRESS_EDIT},
               {IDM_KEY_COPY, IDM_COPY},
               {IDM_KEY_PASTE, IDM_PASTE},
               {IDM_KEY_CUT, IDM_CUT},
               {IDM_KEY_NEW_ADDRESS_RECORD, IDC_ADDRESS_NEW}};
  for (const auto& c : cases) {
    while (PostedCommand() != 0) {
    }
    EXPECT_EQ(Command(c.command), 1);
    EXPECT_EQ(PostedCommand(), c.posted) << c.command;
  }
  Command(IDM_UNDO_DELETE);
  MSG message;
  // This command is posted to the frame, and PostedCommand would miss it because it looks for
  // messages of the Address window.
  ASSERT_TRUE(PeekMessageA(&message, frame_, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(message.wParam), IDM_RECYCLE_BIN);
  EXPECT_EQ(Command(4242), 1) << "an unknown command";
}

TEST_F(AddressCommandsTest, ACallDialsTheFirstPhoneFieldAndNotTheName) {
  AddressRecord record{};
  record.group = 2;
  // The name has five digits in it, so an empty answer shows that digits in field 1 are not taken
  // for a number. The phone fields are then filled from the back: 22 is used while it stands
  // alone, and gives way once field 8 is filled.
  CopyFixedText(record.fields[1], "Room 12345");
  EXPECT_EQ(AddressCallNumber(record), "");
  CopyFixedText(record.fields[22], "07700 900 512");  // (W) Mobile
  EXPECT_EQ(AddressCallNumber(record), "07700 900 512");
  CopyFixedText(record.fields[9], "01632 960 999");  // (H) Fax
  CopyFixedText(record.fields[8], "01632 960 512");  // (H) Phone
  EXPECT_EQ(AddressCallNumber(record), "01632 960 512");
}

}  // namespace
