// The contact history pane of the Address Book window over a database of its own: the entries
// of the shown contact, reloads, deleting rows and the row colours.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>
#include <vector>

#include "address/address_records.h"
#include "address/contact_history.h"
#include "address/tests/ui/action_recorders.h"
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

// Checks the contact history pane from the outside: the tests drive real windows with messages and
// compare the list box, the loaded records, painted pixels and recorded commands. Before each test
// the fixture stores two contacts, with three entries for the first and one for the second. A test
// then opens the window, puts the first contact in view and calls ShowAddressHistory, which brings
// its entries into the pane. Two tests also swap the pane's window procedure for RecordCommands,
// which shares g_recordedProc and g_commands with them, and put the old one back at the end.
class HistoryPaneTest : public DatabaseTest {
 protected:
  HistoryPaneTest() : DatabaseTest("history pane") {}
  // The base set-up comes first because the settings path and the inserts below use its database.
  // Each contact is inserted before its entries, since Log needs the uniqueId the record holds
  // after the insert.
  void SetUp() override {
    DatabaseTest::SetUp();
    SetUserSettingsFile(GetDataFilePaths().userSettings);
    host_.Create();
    CopyFixedText(contact_.fields[1], "Patel, Anita");
    ASSERT_EQ(InsertAddressIntoGroup(&contact_, 2), 1);
    AddressRecord other{};
    CopyFixedText(other.fields[1], "Walsh, Tom");
    ASSERT_EQ(InsertAddressIntoGroup(&other, 1), 1);
    // The days are stored out of order, 14, 9, 16, so a list in date order must start with day 9,
    // "Sent the forms", and not with the entry stored first.
    Log(contact_.uniqueId, 14, "Call completed", "Moved the check-up");
    Log(contact_.uniqueId, 9, "E-mail sent", "Sent the forms");
    Log(contact_.uniqueId, 16, "Meeting held", "Check-up");
    // This entry belongs to the other contact, so a pane that failed to filter by contact would
    // show four rows where the tests expect three.
    Log(other.uniqueId, 10, "Note", "Not hers");
  }
  // The window goes before the database that its pane reads from.
  void TearDown() override {
    host_.Destroy();
    DatabaseTest::TearDown();
  }
  // Returns void because ASSERT_EQ leaves the function with a plain return. A failure here ends
  // only Log, not the test body that called it.
  static void Log(std::int32_t address, int day, const char* type, const char* details) {
    HistoryRecord r{};
    CopyFixedText(r.type, type);
    CopyFixedText(r.details, details);
    // Every entry has the same month, year and time, so the day alone decides the date order.
    r.month = 4, r.day = day, r.year = 2003, r.hour = 10, r.minute = 0, r.halfOfDay = 1;
    ASSERT_EQ(InsertHistoryRecord(&r, address), 1);
  }
  static int Rows() {
    return static_cast<int>(SendMessageA(GetHistoryListWindow(), LB_GETCOUNT, 0, 0));
  }
  // Reads the loaded records, while Rows asks the list box, so together they check both sides. A
  // row past the end gives an empty text; a negative row must not be passed.
  static std::string RowDetails(int row) {
    int count = 0;
    HistoryRecord* records = GetLoadedHistory(&count);
    return row < count ? records[row].details : "";
  }
  static bool Enabled(int id) { return IsHistoryButtonEnabled(id); }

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
  // Stored straight into the database while the contact stays in view, so the pane can only learn
  // of it by loading again.
  Log(contact_.uniqueId, 20, "Note", "Later");
  ShowAddressHistory();
  EXPECT_EQ(Rows(), 3) << "the same contact is not loaded again";
  RequestHistoryReload();
  ShowAddressHistory();
  EXPECT_EQ(Rows(), 4);
  // By type the order is Call completed, E-mail sent, Meeting held, Note, so the call of day 14
  // moves to the top.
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
  // LB_SETCURSEL does not make a list box notify its parent, so the test sends the LBN_SELCHANGE a
  // user's click would cause.
  SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, MAKEWPARAM(IDC_HISTORY_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetHistoryListWindow()));
  EXPECT_TRUE(Enabled(IDC_HISTORY_DELETE));
  // The driver must exist before the command is sent, because the confirmation box runs inside
  // that SendMessageA call and has to be answered with Yes from there.
  auto deleteSelected = [] {
    ModalDialogDriver yes([](HWND box) { PressDialogButton(box, IDYES); });
    return SendMessageA(GetHistoryPaneWindow(), WM_COMMAND, IDC_HISTORY_DELETE, 0);
  };
  EXPECT_EQ(deleteSelected(), 1);
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(RowDetails(0), "Moved the check-up");
  EXPECT_TRUE(Enabled(IDC_HISTORY_EDIT));
  // Nothing is selected by hand between these deletions: each relies on the selection the one
  // before it left behind.
  EXPECT_EQ(deleteSelected(), 1);
  EXPECT_EQ(deleteSelected(), 1);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(SendMessageA(GetHistoryListWindow(), LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_FALSE(Enabled(IDC_HISTORY_EDIT));
  EXPECT_FALSE(Enabled(IDC_HISTORY_DELETE));
}

// The band's buttons are drawn by the pane and take the mouse and the space bar as button
// controls do: a click where the button went down and comes up, none after leaving it, none on a
// greyed one; held, the button is drawn sunken (its dark edge at the top left).
TEST_F(HistoryPaneTest, DrawnButtonsClickPressAndGreyAsButtonControls) {
  host_.OpenWindow();
  ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
  ShowAddressHistory();
  HWND pane = GetHistoryPaneWindow();
  // The earlier procedure is kept in g_recordedProc, which the end of the test uses to restore the
  // pane.
  g_recordedProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordCommands)));
  // Packs a point in the pane's client coordinates, dx pixels from the button's middle. For a
  // button from 10 to 60 the middle is 35, and a dx of 60 gives 95, well outside it.
  auto at = [](int id, int dx = 0) {
    const RECT r = GetHistoryButtonRect(id);
    return MAKELPARAM((r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2);
  };
  // The pixel on a button's left or right edge, one below its top.
  auto edge = [pane](int id, bool right) {
    // Paints whatever is still waiting to be drawn; otherwise GetPixel could read the button's
    // state from before the last message.
    RedrawWindow(pane, nullptr, nullptr, RDW_UPDATENOW);
    const RECT r = GetHistoryButtonRect(id);
    HDC dc = GetDC(pane);
    // A RECT's right side is exclusive, so the last column of the button is right - 1.
    const COLORREF pixel = GetPixel(dc, right ? r.right - 1 : r.left, r.top + 1);
    ReleaseDC(pane, dc);
    return pixel;
  };
  // Samples a raised button for reference: light on the left, dark on the right. Were both the
  // same, the left edge could not tell a pressed button from a raised one.
  const COLORREF light = edge(IDC_HISTORY_NEW, false), dark = edge(IDC_HISTORY_NEW, true);
  ASSERT_NE(light, dark);
  struct Case {
    const char* what;
    int id;
    int upDx;  // where the button comes up, from its middle
    bool clicks;
  } const cases[] = {
      {"a click", IDC_HISTORY_NEW, 0, true},
      {"left before coming up", IDC_HISTORY_SEARCH, 60, false},
      {"greyed without a selected row", IDC_HISTORY_EDIT, 0, false},
  };
  for (const Case& c : cases) {
    g_commands.clear();
    SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, at(c.id));
    // The condition groups as (clicks || upDx) ? dark : light. The first two cases go down and
    // turn dark, one through clicks and one through upDx 60; the greyed one has neither and stays
    // light.
    EXPECT_EQ(edge(c.id, false), c.clicks || c.upDx ? dark : light) << c.what;
    SendMessageA(pane, WM_MOUSEMOVE, MK_LBUTTON, at(c.id, c.upDx));
    SendMessageA(pane, WM_LBUTTONUP, 0, at(c.id, c.upDx));
    EXPECT_EQ(edge(c.id, false), light) << c.what;
    EXPECT_EQ(g_commands,
              c.clicks ? std::vector<WPARAM>{MAKEWPARAM(c.id, BN_CLICKED)} : std::vector<WPARAM>{})
        << c.what;
  }
  // The space bar presses the button clicked last while the pane keeps the focus.
  g_commands.clear();
  SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, at(IDC_HISTORY_SORT));
  SendMessageA(pane, WM_LBUTTONUP, 0, at(IDC_HISTORY_SORT));
  EXPECT_EQ(GetFocus(), pane);
  SendMessageA(pane, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(edge(IDC_HISTORY_SORT, false), dark);
  SendMessageA(pane, WM_KEYUP, VK_SPACE, 0);
  // The parentheses make two equal elements, one for the mouse click and one for the space bar;
  // braces would make a list of the number 2 and the command.
  EXPECT_EQ(g_commands, std::vector<WPARAM>(2, MAKEWPARAM(IDC_HISTORY_SORT, BN_CLICKED)));
  SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_recordedProc));
}

// Accessibility clients see the drawn buttons as they saw the controls: push buttons after the
// pane's list, with their names, places and states, pressed by their default action.
TEST_F(HistoryPaneTest, DrawnButtonsArePushButtonsToAccessibilityClients) {
  host_.OpenWindow();
  ASSERT_EQ(ShowAddressInView(contact_, 0), 1);
  ShowAddressHistory();
  HWND pane = GetHistoryPaneWindow();
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  HMODULE oleacc = LoadLibraryA("oleacc.dll");
  ASSERT_NE(oleacc, nullptr);
  auto fromWindow = reinterpret_cast<FromWindow>(
      reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
  IAccessible* client = nullptr;
  // On success the caller owns a reference to the object, given back by the Release at the end.
  ASSERT_EQ(fromWindow(pane, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                       reinterpret_cast<void**>(&client)),
            S_OK);
  long count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 7) << "the list, then the six buttons";
  struct Seen {
    std::string name;
    long state;
    RECT place;
  };
  std::vector<Seen> seen;
  // Child ids start at 1, which is the list, so the buttons are 2 to 7 and seen[i] belongs to id i
  // + 2.
  for (long id = 2; id <= count; ++id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    VARIANT role{}, state{};
    ASSERT_EQ(client->get_accRole(child, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
    client->get_accState(child, &state);
    BSTR name = nullptr;
    client->get_accName(child, &name);
    char text[32] = "";
    // A button without a name leaves text empty, which is what the last expected row asks for. The
    // length -1 converts up to and including the terminator.
    if (name) WideCharToMultiByte(CP_ACP, 0, name, -1, text, sizeof text, nullptr, nullptr);
    SysFreeString(name);
    long left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, child);
    seen.push_back({text, state.lVal, RECT{left, top, left + width, top + height}});
    VARIANT hit{};
    // accLocation and accHitTest both use screen coordinates, so the middle of each reported place
    // must lead back to the same id.
    ASSERT_EQ(client->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
    EXPECT_EQ(hit.lVal, id) << text;
  }
  const struct {
    const char* name;
    int id;
    bool enabled;
  } expected[] = {{"New", IDC_HISTORY_NEW, true},        {"Edit", IDC_HISTORY_EDIT, false},
                  {"Delete", IDC_HISTORY_DELETE, false}, {"Search", IDC_HISTORY_SEARCH, true},
                  {"Sort", IDC_HISTORY_SORT, true},      {"", IDC_HISTORY_REPORT, true}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].name, expected[i].name);
    EXPECT_EQ((seen[i].state & STATE_SYSTEM_UNAVAILABLE) == 0, expected[i].enabled)
        << expected[i].name;
    RECT place = GetHistoryButtonRect(expected[i].id);
    // Treats the RECT as two points and moves them from the pane to the screen, to match the
    // places reported by accLocation.
    MapWindowPoints(pane, nullptr, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_TRUE(EqualRect(&seen[i].place, &place)) << expected[i].name;
  }
  g_commands.clear();
  g_recordedProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordCommands)));
  VARIANT sort{}, edit{};
  sort.vt = edit.vt = VT_I4;
  // By the id i + 2 rule, Sort at index 4 is child 6 and Edit at index 1 is child 3.
  sort.lVal = 6;
  edit.lVal = 3;
  EXPECT_EQ(client->accDoDefaultAction(sort), S_OK);
  EXPECT_EQ(client->accDoDefaultAction(edit), S_FALSE) << "greyed";
  PumpMessagesUntilIdle();
  EXPECT_EQ(g_commands, std::vector<WPARAM>{MAKEWPARAM(IDC_HISTORY_SORT, BN_CLICKED)});
  SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_recordedProc));
  client->Release();
}

// Calls HistoryColor directly, with no window opened. The first argument does not pick a colour by
// being even or odd: with 0 as the second, 10 gives a tint but 14 gives white.
TEST_F(HistoryPaneTest, RowColoursFollowThePaletteAndTheMonochromeLook) {
  EXPECT_EQ(HistoryColor(10, 0), RGB(0xFF, 0xEB, 0xEB));  // even rows of all groups
  EXPECT_EQ(HistoryColor(9, 0), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(HistoryColor(13, 7), RGB(0, 0, 0));
  EXPECT_EQ(HistoryColor(1, 2), RGB(0xFF, 0xD8, 0x51));
  EXPECT_EQ(HistoryColor(14, 0), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(HistoryColor(1, 8), RGB(0xFF, 0xFF, 0xFF));
}

}  // namespace
