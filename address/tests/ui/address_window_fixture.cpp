/*
 * Gives the address window tests a frame, fourteen stored contacts and the means to click, read
 * and picture the window. SetUp fills the database but leaves the window closed, so a test can
 * still change the store or install hooks before it calls Open. Card and Tab take their points
 * from the layout of the open window, and Click sends the mouse messages there. The test's handle
 * window_ is given back to host_ before the host closes or destroys the window.
 */
#include "address/tests/ui/address_window_fixture.h"

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "shell/common/result_tables.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Fourteen contacts, nine of them in "Business".
const Person kPeople[] = {
    {2, "", "Adams, Ruth", "Brightline Paper", "01632 960 501"},
    {2, "", "Baker, John", "Harbor Freight", "01632 960 502"},
    {1, "", "Carter, Claire", "", "01632 960 503"},
    {2, "Dr.", "Patel, Anita", "Riverside Dental", "01632 960 504"},
    {2, "", "Evans, Sarah", "Northgate Print", "01632 960 505"},
    {3, "", "Fisher, Paul", "Fisher Books", "01632 960 506"},
    {2, "", "Green, Maria", "Brightline Paper", "01632 960 507"},
    {1, "", "Henderson, Tom", "", "01632 960 508"},
    {2, "", "Irving, Ann", "Orvane Print", "01632 960 509"},
    {2, "", "Jones, Dave", "Jones & Co", "01632 960 510"},
    {3, "Ms.", "King, Laura", "King Stationers", "01632 960 511"},
    {2, "", "Lewis, Mark", "Lewis Media", ""},
    {1, "", "Miller, Dave", "Brightline Paper", "01632 960 513"},
    {2, "", "Nolan, Kate", "", "01632 960 514"},
};

}  // namespace

void AddressWindowTest::SetUp() {
  // The database comes first, because the settings path is taken from its data files and the
  // contacts go into its tables.
  DatabaseTest::SetUp();
  SetUserSettingsFile(GetDataFilePaths().userSettings);
  host_.Create();
  frame_ = host_.frame;
  for (const Person& p : kPeople) Add(p);
}

void AddressWindowTest::TearDown() {
  // After Close, window_ is null, and passing it on keeps the host from working with a window that
  // has gone.
  host_.window = window_;
  host_.Destroy();
  window_ = frame_ = nullptr;
  DatabaseTest::TearDown();
}

void AddressWindowTest::Add(const Person& p) {
  AddressRecord record{};
  CopyFixedText(record.fields[0], p.title);
  CopyFixedText(record.fields[1], p.name);
  CopyFixedText(record.fields[13], p.company);
  CopyFixedText(record.fields[8], p.phone);
  InitSyncStamp(&record.stamp);
  // A failed ASSERT leaves Add alone and not SetUp, so the remaining contacts would still be
  // added.
  ASSERT_EQ(InsertAddressIntoGroup(&record, p.group), 1);
}

void AddressWindowTest::Open() {
  host_.OpenWindow();
  window_ = host_.window;
}

void AddressWindowTest::Close() {
  host_.window = window_;
  host_.CloseWindow();
  window_ = nullptr;
}

// The middle of the k-th card on show, counted from 0. With a list from 40 to 540 and five cards
// to a page, each is 100 high and card 2 gives y = 40 + 200 + 50 = 290.
POINT AddressWindowTest::Card(int k) {
  const CardRect& list = AddressView().layout.cardList;
  const int height = (list.bottom - list.top) / GetAddressPageSize();
  return {(list.left + list.right) / 2, list.top + k * height + height / 2};
}

void AddressWindowTest::Click(POINT at) {
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// The place of a tab depends on which tabs are visible, so these are asked for at each call.
POINT AddressWindowTest::Tab(int tab) {
  int visible[kGroupTabCount];
  GetVisibleTabs(visible);
  CardRect r = GroupTabHitRect(visible, tab, AddressView().layout.right);
  return {(r.left + r.right) / 2, 10};
}

std::string AddressWindowTest::SearchText() {
  char text[100] = {};
  GetWindowTextA(AddressView().searchBox, text, sizeof text);
  return text;
}

std::vector<int> AddressWindowTest::ListedGroups() {
  std::vector<int> groups;
  const ResultList& list = AddressResultList();
  for (int row = 0; row < list.count; ++row) {
    // The list holds positions only, so each contact is read from the table, in the order of the
    // rows.
    AddressRecord record;
    ReadAddressRecord(&record, list.entries[row].position);
    groups.push_back(record.group);
  }
  return groups;
}

std::vector<std::string> AddressWindowTest::ListedNames() {
  std::vector<std::string> names;
  const ResultList& list = AddressResultList();
  for (int row = 0; row < list.count; ++row) {
    AddressRecord record;
    ReadAddressRecord(&record, list.entries[row].position);
    // strnlen stops at the field's size, so a name that fills its field without a terminating zero
    // is still read correctly.
    names.emplace_back(record.fields[1], strnlen(record.fields[1], kAddressFieldSize));
  }
  return names;
}

int AddressWindowTest::PostedCommand() {
  MSG message;
  // Takes the message off the queue, so the window does not carry the command out. The result is 0
  // when none is waiting, and the notification code in the high word is dropped.
  if (!PeekMessageA(&message, window_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) return 0;
  return LOWORD(message.wParam);
}

void AddressWindowTest::Shot(const char* name) {
  RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
  SaveWindowShot(frame_, name);
}
