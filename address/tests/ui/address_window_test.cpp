// The Address Book window: tabs, cards, sort, splitter, detail pane, picture window and the
// groups and fields dialogs (the window over its test database: address_window_fixture.h).
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_delete.h"
#include "address/address_group_edit.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/contact_tag_file.h"
#include "address/field_order.h"
#include "address/tests/ui/action_recorders.h"
#include "address/tests/ui/address_window_fixture.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/fields_order_dialog.h"
#include "address/ui/picture_window.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/result_tables.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Card and list indexes count from 0, so Card(1) is the second contact by name. The search box,
// the buttons and the selection are checked before and after the tab click, so that each later
// check shows a change or the lack of one.
TEST_F(AddressWindowTest, TabSwitchShowsOnlyThatGroupAndClearsTheSelection) {
  Open();
  EXPECT_EQ(AddressResultList().count, 14);
  Shot("address_all");
  Click(Card(1));
  // A reference to the live view state, so the checks after each click read the current values
  // without fetching it again.
  const AddressViewState& v = AddressView();
  ASSERT_EQ(v.recordSelected, 1);
  EXPECT_STREQ(v.current.fields[1], "Baker, John");
  EXPECT_EQ(SearchText(), "Baker, John");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, IDC_ADDRESS_DELETE)));

  Click(Tab(2));  // "Business"
  EXPECT_EQ(v.currentTab, 2);
  EXPECT_EQ(v.recordSelected, 0);
  // "Nothing selected" has two forms that must agree: recordSelected is 0 in the view state, and
  // selected is -1 in the list, where 0 would be the first card.
  EXPECT_EQ(AddressResultList().selected, -1);
  // Nine entries, each of group 2: one comparison checks both the number of contacts and that none
  // of another group is among them.
  EXPECT_EQ(ListedGroups(), std::vector<int>(9, 2));
  EXPECT_EQ(SearchText(), "Baker, John") << "the search box stays as it was";
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, IDC_ADDRESS_DELETE)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, IDC_ADDRESS_EDIT)));
  // The card index now counts within the group's list, so the third card is the third Business
  // contact and not the third of the whole book.
  Click(Card(2));
  EXPECT_STREQ(v.current.fields[1], "Evans, Sarah");
  Shot("address_business");
}

TEST_F(AddressWindowTest, WheelMovesOneCardAndDownFromTheSixthCardMovesThePageByOne) {
  Open();
  const ResultList& list = AddressResultList();
  POINT inList = Card(2);
  // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages in this file, which take
  // client coordinates. Without the conversion the point could lie off the list.
  ClientToScreen(window_, &inList);
  const LPARAM at = MAKELPARAM(inList.x, inList.y);
  // One notch is 120, negative towards the user. The cast keeps the 16 bits of -120 (65416) for
  // the high word, which the receiver reads back as a signed number.
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at);
  EXPECT_EQ(list.top, 1);
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at);
  EXPECT_EQ(list.top, 2);
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), at);
  EXPECT_EQ(list.top, 1);
  // The list stands at top 1: the first of these two notches brings it to 0, the second has
  // nowhere to go and must not make it negative.
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), at);
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), at);
  EXPECT_EQ(list.top, 0) << "the first card stays the first";

  // The numbers that follow hold for six cards a page only: with top 0 the page shows entries 0 to
  // 5, so Card(5) is its last card.
  ASSERT_EQ(GetAddressPageSize(), 6);
  Click(Card(5));
  ASSERT_EQ(list.selected, 5);
  // The selection goes from 5 to 6, one past the page. The page moves by just one, to entries 1 to
  // 6, to bring it into view.
  SendMessageA(window_, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(list.selected, 6);
  EXPECT_EQ(list.top, 1);
  EXPECT_STREQ(AddressView().current.fields[1], "Henderson, Tom");
  // Two steps up lead from 6 to 4, which still lies in the page of 1 to 6, so the top stays at 1.
  SendMessageA(window_, WM_KEYDOWN, VK_UP, 0);
  SendMessageA(window_, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(list.selected, 4);
  EXPECT_EQ(list.top, 1);
}

TEST_F(AddressWindowTest, DoubleClickOnATabAsksForGroupsAndOffTheCardsForANewRecord) {
  Open();
  // Opening the window may leave commands in its queue. They are taken out until 0 comes back, so
  // that the next one read belongs to the double click below.
  while (PostedCommand() != 0) {
  }
  POINT tab = Tab(1);
  SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(tab.x, tab.y));
  EXPECT_EQ(PostedCommand(), IDC_ADDRESS_GROUPS);
  const AddressWindowLayout& l = AddressView().layout;
  // The message goes to the window itself with a point 50 pixels inside the detail pane's area,
  // where there is neither a card nor a tab.
  SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON,
               MAKELPARAM(l.detailPane.left + 50, l.detailPane.top + 50));
  EXPECT_EQ(PostedCommand(), IDC_ADDRESS_NEW);
  // The card is selected first, because the double click that follows asks to edit the selected
  // contact.
  Click(Card(0));
  POINT card = Card(0);
  SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(card.x, card.y));
  EXPECT_EQ(PostedCommand(), IDC_ADDRESS_EDIT);
}

TEST_F(AddressWindowTest, SplitterStopsAtItsLimitsAndANewSizeRestoresTheDefault) {
  Open();
  AddressViewState& v = AddressView();
  // A copy, since v refers to the live state and the split moves with the first drag.
  const int defaultSplit = v.layout.split;
  RECT frame;
  GetWindowRect(window_, &frame);
  POINT origin = {0, 0};
  // The limits are measured from the outer frame in screen coordinates, the split from the top of
  // the client area. Subtracting origin.y converts one to the other: a client area that starts 30
  // pixels below the frame's top gives an upper limit of 150 - 30 = 120.
  ClientToScreen(window_, &origin);
  const int x = v.layout.splitter.left + 40;
  // Two pixels below the split and 40 in from the bar's left end lie on the splitter bar, so the
  // press starts a drag.
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, defaultSplit + 2));
  ASSERT_EQ(v.dragging, 1);
  // MAKELPARAM keeps 16 bits of each coordinate, so -6 travels as 65530. The window has to read it
  // as signed, or the drag would seem to go far down and stop at the lower limit.
  SendMessageA(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, -6));  // above the window
  SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(x, -6));
  EXPECT_EQ(v.layout.split, frame.top + 150 - origin.y);
  RECT pane;
  GetWindowRect(v.pane, &pane);
  // The pane follows the drag: its height is the split less 43 pixels, for example 77 at a split
  // of 120.
  EXPECT_EQ(pane.bottom - pane.top, v.layout.split - 43);

  // The bar is taken hold of where the first drag left it, hence the current split and not the
  // default one.
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, v.layout.split + 2));
  SendMessageA(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 5000));
  SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(x, 5000));
  // The lower limit is 50 pixels above the frame's bottom edge, again converted to client
  // coordinates.
  EXPECT_EQ(v.layout.split, frame.bottom - 50 - origin.y);

  // The split still stands at its lower limit here, so finding the default afterwards shows that
  // the resize replaced it. SWP_NOMOVE makes the two zeros for the position count for nothing.
  SetWindowPos(window_, nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessagesUntilIdle();
  RECT client;
  GetClientRect(window_, &client);
  // The default depends on the height of the client area, so it is worked out from the new size
  // and not compared with defaultSplit.
  EXPECT_EQ(v.layout.split, DefaultAddressSplit(client.bottom));
}

TEST_F(AddressWindowTest, SortOutsideItsRangeOpensByNameAndIsWrittenBackAsName) {
  const std::string& settings = GetDataFilePaths().userSettings;
  // The setting has to be in the file before Open, which is when the window takes its sort from
  // it.
  WriteProfileInt(settings, "Address", "Sort", 42);
  Open();
  // The sort in use and the entry chosen in the sort box are kept apart, so both are checked for
  // the fallback to 2, by name.
  EXPECT_EQ(GetAddressSortIndex(), 2);
  EXPECT_EQ(GetSortSelection(), 2);
  EXPECT_EQ(AddressResultList().count, 14) << "the book is not empty";
  Close();
  // The value to return for a missing key is 0, so reading 2 proves that the window wrote the key.
  EXPECT_EQ(ReadProfileInt(settings, "Address", "Sort", 0), 2);

  // Written after Close, because closing stores the sort in use and would overwrite a value set
  // earlier. 7 is within the range and sorts by company.
  WriteProfileInt(settings, "Address", "Sort", 7);
  Open();
  EXPECT_EQ(GetSortSelection(), 7);
  Click(Card(0));
  EXPECT_STREQ(AddressView().current.fields[13], "") << "no company first";
  // The search box shows the field that the list is sorted by: the name under sort 2, here the
  // company, which is empty for this contact.
  EXPECT_EQ(SearchText(), "");
  Click(Card(3));
  EXPECT_EQ(SearchText(), "Brightline Paper");
  Shot("address_by_company");
}

TEST_F(AddressWindowTest, CardsPerPageAndTheSelectionKeptAcrossABulkChange) {
  Open();
  // 20 is more than a page can hold. It is cut to 6, and the cut value is what goes to the
  // settings file.
  SetAddressCardsPerPage(20);
  EXPECT_EQ(GetAddressPageSize(), 6);
  EXPECT_EQ(ReadProfileInt(GetDataFilePaths().userSettings, "Address", "NmInBuffer", 0), 6);
  SetAddressCardsPerPage(4);
  EXPECT_EQ(GetAddressPageSize(), 4);

  Click(Tab(2));
  SelectSortEntry(7);
  // A combo box sends no CBN_SELCHANGE for a selection made from code, so the test sends the
  // notification that a user's choice would cause.
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDC_ADDRESS_SORT, CBN_SELCHANGE), 0);
  Click(Card(1));
  // A copy, because the rebuild below changes the view's current record, and the contact must be
  // recognised afterwards by its uniqueId.
  const AddressRecord chosen = AddressView().current;
  // The selection has to be saved before the rebuild, which drops it.
  SaveAddressSelection();
  SelectGroupTab(window_, 2, -1);  // a rebuild that drops the selection
  EXPECT_EQ(AddressView().recordSelected, 0);
  // Restoring finds the contact again from what was saved, although the list was rebuilt in
  // between and the view had no selection left.
  EXPECT_EQ(RestoreAddressSelection(0), 1);
  EXPECT_EQ(AddressView().currentTab, 2);
  EXPECT_EQ(AddressView().current.uniqueId, chosen.uniqueId);
  EXPECT_EQ(AddressView().recordSelected, 1);
  std::int32_t number = 0, id = 0;
  EXPECT_EQ(GetSelectedAddressIds(&number, &id), 1);
  EXPECT_EQ(id, chosen.uniqueId);

  // The saved contact is deleted meanwhile: the view goes back to "All" by Name.
  ASSERT_EQ(DeleteSelectedAddress(), kAddressDeleted);
  // The result is 1 here as well, though the contact is gone. The result does not tell whether the
  // contact was found; recordSelected does.
  EXPECT_EQ(RestoreAddressSelection(0), 1);
  EXPECT_EQ(AddressView().currentTab, 0);
  EXPECT_EQ(AddressView().recordSelected, 0);
  EXPECT_EQ(GetAddressSortIndex(), 2);
  EXPECT_EQ(GetSortSelection(), 2);
  EXPECT_EQ(AddressResultList().count, 13);
  // Without a selection the call answers -1, where it gave 1 for the selected contact above.
  EXPECT_EQ(GetSelectedAddressIds(&number, &id), -1);
}

// Contacts an import stores and a sync deletes while the window is open show without anyone
// asking the window to refresh: its group's list follows, the selected contact stays selected.
TEST_F(AddressWindowTest, ContactsStoredAndDeletedElsewhereShowKeepingTheSelection) {
  Open();
  Click(Tab(2));
  Click(Card(1));
  // A copy, so that the selected contact can be recognised after the list has been reloaded around
  // it.
  const AddressRecord chosen = AddressView().current;
  const int listed = AddressResultList().count;
  // The braces clear the whole record, so a contact made here has a name and a sync stamp and is
  // otherwise empty.
  auto contact = [](const char* name) {
    AddressRecord record{};
    CopyFixedText(record.fields[1], name);
    InitSyncStamp(&record.stamp);
    return record;
  };
  // Both names sort to the front. Only the first goes to group 2, so the Business list must grow
  // from nine to ten, and "Abel, Tom" in group 1 must not show in it.
  AddressRecord business = contact("Abbott, Lena");
  AddressRecord friends = contact("Abel, Tom");
  ASSERT_EQ(InsertAddressIntoGroup(&business, 2), 1);
  ASSERT_EQ(InsertAddressIntoGroup(&friends, 1), 1);
  // The window catches up while messages are pumped, so the checks come after that.
  PumpMessagesUntilIdle();
  EXPECT_EQ(AddressResultList().count, listed + 1);
  EXPECT_EQ(ListedNames().front(), "Abbott, Lena");
  EXPECT_EQ(AddressView().currentTab, 2);
  EXPECT_EQ(AddressView().recordSelected, 1);
  // The new contact takes the first place and moves the others down by one. The selection is
  // therefore compared by uniqueId and not by its index in the list.
  EXPECT_EQ(AddressView().current.uniqueId, chosen.uniqueId);

  // The record passed to the insert by pointer is used again to say which stored contact to
  // delete.
  ASSERT_EQ(DeleteStoredAddress(business), 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(AddressResultList().count, listed);
  EXPECT_NE(ListedNames().front(), "Abbott, Lena");
  EXPECT_EQ(AddressView().current.uniqueId, chosen.uniqueId);
  // The reloads must keep to the tab's group: the contact stored in group 1 would show up here.
  for (int group : ListedGroups()) EXPECT_EQ(group, 2);
}

// On a book opened after a clean close, the window opens the indexes at its first quiet moment,
// writing nothing (the kept file of that close stays), so that the first contact stored finds
// them open; that store is the first write.
TEST_F(AddressWindowTest, TheIndexesAreReadAheadWhileTheWindowWaitsWithoutAWrite) {
  // Closing and opening again brings about the state that the test needs: a book just opened after
  // a clean close, with that close's file still there.
  CloseAllData();
  ASSERT_EQ(OpenAllData(), 1);
  const std::string kept = ContactTagFileName(TheAddressBase().dataFile);
  // Checked before the window opens, since the later check that the file is still there says
  // nothing unless it was there to begin with.
  ASSERT_TRUE(NameExists(kept));
  const RecordTable& table = TheAddressBase().table;
  Open();
  // Index keys count from 1 to kAddressIndexCount. The table is held by reference, so each call
  // looks at the present state.
  auto allRead = [&table] {
    for (int key = 1; key <= kAddressIndexCount; ++key)
      if (!table.IndexIsLoaded(key)) return false;
    return true;
  };
  EXPECT_TRUE(PumpMessagesUntil(allRead, 5000)) << "the window's first tick reads them";
  // Loading the indexes must not count as a change to the book: the kept file would be gone, as it
  // is after the store below.
  EXPECT_TRUE(NameExists(kept));
  AddressRecord record{};
  CopyFixedText(record.fields[1], "Abbott, Lena");
  InitSyncStamp(&record.stamp);
  ASSERT_EQ(InsertAddressIntoGroup(&record, 2), 1);
  // The first write removes the kept file.
  EXPECT_FALSE(NameExists(kept));
}

// A plain TEST without the window fixture: whether a value is a link follows from its label and
// text alone, so neither a window nor a database is needed.
TEST(AddressDetailLinkTest, WebAndMailUnderAnyLabelPhoneOnlyUnderAPhoneLabel) {
  // Web and mail addresses count anywhere in the value and under any label. Numbers need a phone
  // label and enough digits: "555 12" with five is a link, "555 1" with four is not. The street
  // address has seven digits but the wrong label, and a fax number is never dialled.
  struct Case {
    const char* label;
    const char* value;
    bool link;
  } cases[] = {{" Web", "www.brightline.example", true},
               {" Company", "see http://brightline.example/prices", true},
               {" E-mail", "dave.miller@brightline.example", true},
               {" City", "ask dave@brightline.example", true},
               {" Phone", "01632 960 512", true},
               {" Mobile", "07700 900 512", true},
               {"Business Phone 2", "555 12", true},
               {" Fax", "01632 960 513", false},
               {" Phone", "555 1", false},
               {" Street Address", "22 Quay Street 12345", false},
               {" Name", "Patel, Anita", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(DetailValueIsLink(c.label, c.value), c.link) << c.label << ": " << c.value;
  }
}

TEST_F(AddressWindowTest, DetailPaneScrollsColourSwitchesAndANewSelectionStartsAtTheTop) {
  Open();
  Shot("address_labels");
  AddressRecord patel{};
  // The list is in name order, so entry 13 is the last of the fourteen. Its position is the record
  // number to read. Reading and writing a record answer 0 for success, while showing one answers
  // 1.
  ASSERT_EQ(ReadAddressRecord(&patel, AddressResultList().entries[13].position), 0);
  // The two-line address, the mail and the web address make the card longer than the pane, which
  // the scroll checks below need.
  CopyFixedText(patel.fields[2], "Riverside Dental Practice\r\n22 Quay Street");
  CopyFixedText(patel.fields[19], "reception@riversidedental.example");
  CopyFixedText(patel.fields[23], "www.riversidedental.example");
  ASSERT_EQ(WriteAddressRecord(patel), 0);
  // Shown only after the write, so that the pane gets the new fields.
  ASSERT_EQ(ShowAddressInView(patel, 0), 1);
  EXPECT_STREQ(AddressView().current.fields[1], "Patel, Anita");
  PumpMessagesUntilIdle();
  Shot("address_detail_color");

  HWND pane = AddressView().pane;
  int low = 0, high = 0;
  GetScrollRange(pane, SB_VERT, &low, &high);
  // The steps below reach position 5. A range of more than 10 makes sure that they are not cut
  // short by its end.
  ASSERT_GT(high, 10) << "the card is longer than the pane";
  // A page is 5 positions and a line is 1: from 0 down to 5, then up to 4.
  ScrollDetailPane(SB_PAGEDOWN, 0);
  EXPECT_EQ(GetDetailScroll(), 5);
  ScrollDetailPane(SB_LINEUP, 0);
  EXPECT_EQ(GetDetailScroll(), 4);
  // A thumb position past the end is held at the highest one.
  ScrollDetailPane(SB_THUMBPOSITION, 1000);
  EXPECT_EQ(GetDetailScroll(), high);
  // SB_ENDSCROLL only reports that scrolling has ended, so it must leave the position alone.
  ScrollDetailPane(SB_ENDSCROLL, 0);
  EXPECT_EQ(GetDetailScroll(), high);
  // The pane stands at its end here, so 0 can only come from the new selection.
  Click(Card(0));
  EXPECT_EQ(GetDetailScroll(), 0);

  // The button names what a click will do and not the present state: it reads "Color off" while
  // the colour is on.
  EXPECT_EQ(AddressButtonText(IDC_ADDRESS_COLOR), "Color off");
  SendMessageA(window_, WM_COMMAND, IDC_ADDRESS_COLOR, 0);
  EXPECT_EQ(AddressButtonText(IDC_ADDRESS_COLOR), "Color on");
  EXPECT_EQ(ReadAddressBackground(), 0);
  EXPECT_EQ(AddressView().colorOn, 0);
  // The first card was selected above, so the long card is brought back for the picture without
  // colour.
  ASSERT_EQ(ShowAddressInView(patel, 0), 1);
  Shot("address_detail_plain");
  SendMessageA(window_, WM_COMMAND, IDC_ADDRESS_COLOR, 0);
  EXPECT_EQ(AddressButtonText(IDC_ADDRESS_COLOR), "Color off");
  EXPECT_EQ(ReadAddressBackground(), 1);
}

TEST_F(AddressWindowTest, ASamplePortraitIsReadFromTheDatabaseFolderAndRemovedAgain) {
  // The sample portrait named with another folder is looked up in this database's folder.
  ASSERT_TRUE(CopyFileByName(JoinPath(JoinPath(TestProgramFolder(), "Example"), "vork3.bmp"),
                             JoinPath(folder_.path(), "vork3.bmp")));
  Open();
  Click(Card(1));
  ASSERT_EQ(AddressView().recordSelected, 1);
  // With 1 the path is stored just as given, its folder included. With 2 and no path, as further
  // down, the picture is removed.
  SetAddressPicture("C:\\Pictures\\vork3.bmp", 1);
  AddressRecord stored;
  // Read back from the database and not from the view, so that the check covers what was stored.
  ASSERT_EQ(ReadAddressRecord(&stored, AddressView().current.recordNumber), 0);
  EXPECT_STREQ(stored.picture, "C:\\Pictures\\vork3.bmp");
  UpdateWindow(AddressView().pane);
  Shot("address_detail_picture");
  // The card's photo mark lies below its header, 3 to 12 pixels in from its left edge.
  const CardRect& list = AddressView().layout.cardList;
  // The cards share the height of the list evenly. With a list 600 pixels high and six cards, each
  // takes 100, and Card(1) starts 100 below the list's top.
  const int cardTop = list.top + (list.bottom - list.top) / GetAddressPageSize();
  // 6 pixels from the left lies within the mark's 3 to 12, and 20 below the card's top is past the
  // header.
  EXPECT_EQ(HitAddressCardMarks(window_, list.left + 6, cardTop + 20), kCardHitPictureMark);
  SetAddressPicture(nullptr, 2);
  ASSERT_EQ(ReadAddressRecord(&stored, AddressView().current.recordNumber), 0);
  EXPECT_STREQ(stored.picture, "");
}

TEST_F(AddressWindowTest, PictureWindowShowsTheContactsPictureAndRemovesIt) {
  ASSERT_TRUE(CopyFileByName(JoinPath(JoinPath(TestProgramFolder(), "Example"), "vork3.bmp"),
                             JoinPath(folder_.path(), "vork3.bmp")));
  Open();
  SendMessageA(window_, WM_COMMAND, IDC_ADDRESS_PHOTO, 0);  // no contact: the hint
  ASSERT_TRUE(IsPictureWindowOpen());
  // The handle is kept, so that the second call can be seen to reuse this window.
  HWND picture = Shell().modeless[kPictureDialog];
  ASSERT_NE(picture, nullptr);
  ShowAddressPicture(window_);
  EXPECT_EQ(Shell().modeless[kPictureDialog], picture) << "opened twice, one window";
  EXPECT_TRUE(IsWindow(picture));
  // Choosing and removing a picture both need a selected contact, so the two buttons stay disabled
  // until there is one.
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_CHOOSE)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_REMOVE)));

  Click(Card(1));
  SetAddressPicture("D:\\Elsewhere\\vork3.bmp", 1);
  // Brings the picture window into line with the contact's record, which now names a picture; this
  // enables Remove.
  UpdatePictureCaption();
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_REMOVE)));
  RedrawWindow(picture, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
  SaveWindowShot(picture,
                 "address_picture_window");  // a popup: the X display shows it, the shot may not
  // After a failed load the window has no picture to remove, but another can still be chosen. The
  // contact's record keeps its path all the same.
  EXPECT_EQ(ShowPictureFile("C:\\nowhere\\missing.bmp", nullptr), -1);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_CHOOSE)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_REMOVE)));
  AddressRecord stored;
  ASSERT_EQ(ReadAddressRecord(&stored, AddressView().current.recordNumber), 0);
  EXPECT_STREQ(stored.picture, "D:\\Elsewhere\\vork3.bmp") << "a failed load changes nothing";

  // The failed load disabled Remove although the record still names a picture, so the window is
  // matched to the record again before Remove is used.
  UpdatePictureCaption();
  // The driver has to be in place before the command is sent, because Remove asks in a modal
  // dialog and SendMessageA does not return until that is closed. The answer is posted, so it is
  // handled after the driver's function has returned.
  ModalDialogDriver yes([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDYES, 0); });
  SendMessageA(picture, WM_COMMAND, IDC_PICTURE_REMOVE, 0);
  EXPECT_TRUE(yes.handled());
  ASSERT_EQ(ReadAddressRecord(&stored, AddressView().current.recordNumber), 0);
  EXPECT_STREQ(stored.picture, "");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_CHOOSE)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(picture, IDC_PICTURE_REMOVE)));

  SendMessageA(window_, WM_COMMAND, IDC_ADDRESS_PHOTO, 0);  // shown: the button closes it
  EXPECT_FALSE(IsPictureWindowOpen());
}

TEST_F(AddressWindowTest, FieldsOrderDialogMovesAFieldUpAndCancelDropsTheMoves) {
  // Moves entry 2 to 1 and then to 0, where Up must be disabled since nothing lies above. Both the
  // cancelled and the confirmed run use it, so they differ only in how the dialog ends.
  auto moveThirdToTop = [](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_FIELDS_ORDER_LIST);
    SendMessageA(list, LB_SETCURSEL, 2, 0);
    SendMessageA(dialog, WM_COMMAND, IDC_FIELDS_ORDER_UP, 0);
    SendMessageA(dialog, WM_COMMAND, IDC_FIELDS_ORDER_UP, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_FIELDS_ORDER_UP))) << "first entry";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_FIELDS_ORDER_DOWN)));
  };
  {
    // Each driver lives in a block of its own, so that it is gone before the next one waits for
    // its dialog.
    ModalDialogDriver cancel([&](HWND dialog) {
      moveThirdToTop(dialog);
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(ShowFieldsOrderDialog(frame_, 1), 0);
  }
  // The list's first entry belongs to position 24. After Cancel, field 24 is still found there.
  EXPECT_EQ(FindFieldAtPosition(1, 24), 24);
  {
    ModalDialogDriver ok([&](HWND dialog) {
      moveThirdToTop(dialog);
      RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      SaveWindowShot(dialog, "address_fields_order");
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(ShowFieldsOrderDialog(frame_, 1), 1);
  }
  // The third field went to the front and pushed the other two down: 24, 25, 26 became 26, 24, 25.
  EXPECT_EQ(FindFieldAtPosition(1, 24), 26);
  EXPECT_EQ(FindFieldAtPosition(1, 25), 24);
  {
    ModalDialogDriver reset([](HWND dialog) {
      SendMessageA(dialog, WM_COMMAND, IDC_FIELDS_ORDER_RESET, 0);
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(ShowFieldsOrderDialog(frame_, 1), 0);
  }
  EXPECT_EQ(FindFieldAtPosition(1, 24), 24) << "Reset is stored even when cancelled";
  // No driver is waiting here: for group 6 the call has to return 0 without opening a dialog,
  // which nobody would close.
  EXPECT_EQ(ShowFieldsOrderDialog(frame_, 6), 0);
}

// Field names may differ only by case: each entry keeps its own slot, so no two slots share a
// position and no field drops out of the cards and the editor.
TEST_F(AddressWindowTest, FieldsOrderKeepsFieldsApartThatDifferOnlyByCase) {
  // A list box's own text search ignores case, so looking the entries up by name would take "Code"
  // and "CODE" for the same field.
  ASSERT_EQ(RenameGroupField(1, 24, "Code"), 1);
  ASSERT_EQ(RenameGroupField(1, 25, "CODE"), 1);
  ResetFieldOrder(1);
  {
    ModalDialogDriver ok([](HWND dialog) {
      HWND list = GetDlgItem(dialog, IDC_FIELDS_ORDER_LIST);
      SendMessageA(list, LB_SETCURSEL, 1, 0);  // "CODE" above "Code"
      SendMessageA(dialog, WM_COMMAND, IDC_FIELDS_ORDER_UP, 0);
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(ShowFieldsOrderDialog(frame_, 1), 1);
  }
  // Fields 24 and 25 have changed places and 26 has kept its own, so each of the three positions
  // still holds a different field.
  EXPECT_EQ(FindFieldAtPosition(1, 24), 25);
  EXPECT_EQ(FindFieldAtPosition(1, 25), 24);
  EXPECT_EQ(FindFieldAtPosition(1, 26), 26);
  {
    // Confirmed without a move, the dialog has to store the order it read, with the swap already
    // in it, and not go back to the default.
    ModalDialogDriver ok([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(ShowFieldsOrderDialog(frame_, 1), 1);
  }
  EXPECT_EQ(FindFieldAtPosition(1, 24), 25) << "an unchanged list stores the same order";
  EXPECT_EQ(FindFieldAtPosition(1, 25), 24);
}

// The quick-search and strip buttons are drawn by the window and take the mouse as button
// controls do: a click where the button went down and comes up (drawn pressed while held), none
// after leaving it; a double click only tells; the cards and tabs under the window see none of it.
TEST_F(AddressWindowTest, DrawnButtonsClickAndPressAsButtonControls) {
  Open();
  RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // the strip painted in its palette
  // RecordCommands takes the place of the window's procedure and gathers the commands in
  // g_commands. The former procedure is kept, to be put back below.
  g_recordedProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordCommands)));
  // A point 3 pixels in from the button's lower left corner, moved sideways by dx. The rectangle
  // is asked for at each call and not kept.
  auto at = [](int id, int dx = 0) {
    const RECT r = AddressButtonRect(id);
    return MAKELPARAM(r.left + 3 + dx, r.bottom - 3);
  };
  // The corner pixel belongs to the button's edge, whose colour tells a raised button from a
  // pressed one.
  auto pixel = [this](int id) {
    const RECT r = AddressButtonRect(id);
    HDC dc = GetDC(window_);
    const COLORREF colour = GetPixel(dc, r.left, r.top);
    ReleaseDC(window_, dc);
    return colour;
  };
  struct Case {
    int id;
    int upDx;  // where the mouse comes up, from where it went down
    bool clicks;
  } const cases[] = {{IDC_ADDRESS_SEARCH_BUTTON, 0, true}, {IDC_ADDRESS_GROUPS, 0, true},
                     {IDC_ADDRESS_PHOTO, 0, true},         {IDC_ADDRESS_COLOR, 0, true},
                     {IDC_ADDRESS_COLOR, -200, false},     {IDC_ADDRESS_SEARCH_BUTTON, 40, false}};
  for (const Case& c : cases) {
    g_commands.clear();
    // Read before the press, as the reference for both the pressed look and the return to the
    // raised one.
    const COLORREF raised = pixel(c.id);
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, at(c.id));
    EXPECT_NE(pixel(c.id), raised) << c.id << " drawn pressed";
    // The mouse moves to where it will come up. With 0 it stays on the button; 40 or -200 pixels
    // sideways takes it off, and the release must then send nothing.
    SendMessageA(window_, WM_MOUSEMOVE, MK_LBUTTON, at(c.id, c.upDx));
    SendMessageA(window_, WM_LBUTTONUP, 0, at(c.id, c.upDx));
    EXPECT_EQ(pixel(c.id), raised) << c.id;
    // The command is the button's number in the low word and BN_CLICKED in the high word, the same
    // as a button control sends to its parent.
    EXPECT_EQ(g_commands,
              c.clicks ? std::vector<WPARAM>{MAKEWPARAM(c.id, BN_CLICKED)} : std::vector<WPARAM>{})
        << c.id << " up at " << c.upDx;
  }
  g_commands.clear();
  // The release after a double click must not add a click, so exactly one command is expected.
  SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, at(IDC_ADDRESS_GROUPS));
  SendMessageA(window_, WM_LBUTTONUP, 0, at(IDC_ADDRESS_GROUPS));
  EXPECT_EQ(g_commands, std::vector<WPARAM>{
                            static_cast<WPARAM>(MAKEWPARAM(IDC_ADDRESS_GROUPS, BN_DOUBLECLICKED))});
  EXPECT_EQ(AddressView().recordSelected, 0) << "no card was clicked";
  // The space bar presses the button clicked last while the mouse stays on it, as the control
  // kept the focus; over the window the focus is the window's again.
  g_commands.clear();
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, at(IDC_ADDRESS_PHOTO));
  SendMessageA(window_, WM_LBUTTONUP, 0, at(IDC_ADDRESS_PHOTO));
  SendMessageA(window_, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(window_, WM_KEYUP, VK_SPACE, 0);
  // Moving over a card takes the focus away from the button. Of the three presses here, the click
  // and the first space bar count and the second space bar does not, which makes two commands.
  SendMessageA(window_, WM_MOUSEMOVE, 0, MAKELPARAM(Card(0).x, Card(0).y));
  SendMessageA(window_, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(window_, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(g_commands, std::vector<WPARAM>(2, MAKEWPARAM(IDC_ADDRESS_PHOTO, BN_CLICKED)));
  // Put back before the rest of the test, which needs no recording.
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_recordedProc));

  // Accessibility clients find the four after the window's child windows, named as the controls
  // were.
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  auto fromWindow = reinterpret_cast<FromWindow>(reinterpret_cast<void*>(
      GetProcAddress(LoadLibraryA("oleacc.dll"), "AccessibleObjectFromWindow")));
  IAccessible* client = nullptr;
  ASSERT_EQ(fromWindow(window_, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                       reinterpret_cast<void**>(&client)),
            S_OK);
  long count = 0;
  client->get_accChildCount(&count);
  std::vector<std::string> names;
  // Children are numbered from 1, so the last four are count - 3 to count: with ten children, 7 to
  // 10.
  for (long id = count - 3; id <= count; ++id) {
    VARIANT child{}, role{};
    // A VT_I4 number asks the window's own object about one of its simple elements, which have no
    // object of their own.
    child.vt = VT_I4;
    child.lVal = id;
    client->get_accRole(child, &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
    BSTR name = nullptr;
    client->get_accName(child, &name);
    char text[32] = "";
    // A missing name comes back as null and leaves the text empty. SysFreeString accepts null, so
    // it needs no check.
    if (name) WideCharToMultiByte(CP_ACP, 0, name, -1, text, sizeof text, nullptr, nullptr);
    SysFreeString(name);
    names.push_back(text);
  }
  // The colour button's text changes with its state, so the expected name is asked for and not
  // written out.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Groups & Fields", "Photo",
                                             AddressButtonText(IDC_ADDRESS_COLOR)}))
      << "the quick search's picture button has no name";
  client->Release();
}

TEST_F(AddressWindowTest, GroupsAndFieldsDialogOpensOnTheWindowsGroupAndDoneSelectsIt) {
  Open();
  Click(Tab(3));  // "Customers"
  // Starts at -1, which is also what a combo box answers without a selection, so 2 can only come
  // from the open dialog.
  int shown = -1;
  {
    ModalDialogDriver done([&](HWND dialog) {
      HWND combo = GetDlgItem(dialog, IDC_GROUPS_LIST);
      EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
      shown = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
      EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_GROUP_FIELDS, LB_GETCOUNT, 0, 0), 6);
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_EDIT_FIELD)));
      // Setting the selection from code sends no notification, so the message that makes the
      // dialog change its group follows by hand.
      SendMessageA(combo, CB_SETCURSEL, 1, 0);  // "Business"
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_GROUPS_LIST, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
      RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      SaveWindowShot(dialog, "address_groups_fields");
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    // Returns only once the dialog has closed, so what the driver noted can be checked straight
    // afterwards.
    SendMessageA(window_, WM_COMMAND, IDC_ADDRESS_GROUPS, 0);
    EXPECT_TRUE(done.handled());
  }
  // The combo box counts from 0 and the groups from 1: entry 2 is group 3, "Customers", and entry
  // 1, chosen in the dialog, is group 2.
  EXPECT_EQ(shown, 2) << "the window's group first";
  EXPECT_EQ(AddressView().currentTab, 2) << "Done selects the chosen group's tab";
  EXPECT_EQ(ListedGroups(), std::vector<int>(9, 2));
}

}  // namespace
