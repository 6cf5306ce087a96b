// The Globe section in a small MDI frame of the test's own: its work area with the globe view,
// the six city clocks and their menus, and the control panel, on a pinned clock.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "globe/city_tables.h"
#include "globe/globe_measuring.h"
#include "globe/globe_view_state.h"
#include "globe/tests/ui/globe_section_fixture.h"
#include "globe/ui/globe_ids.h"
#include "globe/ui/globe_panel.h"
#include "globe/ui/globe_section.h"
#include "globe/ui/globe_view.h"
#include "globe/ui/globe_work_area.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/ui/shell_services.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Opens the section with no stored settings and checks the defaults: the running timer, the six
// cities, their local times, the layout, and a globe that turns without input.
TEST_F(GlobeSectionTest, OpensWithTheGlobeTurningAndTheSixDefaultClocks) {
  Open();
  EXPECT_EQ(GetGlobeWindow(), globe_);
  HWND area = GetGlobeWorkArea();
  ASSERT_TRUE(area);
  HWND view = GetGlobeView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(IsGlobeTimerRunning()) << "the work area starts the animation";

  // No "CityList": London, New York, Paris, Cairo, Los Angeles and Beijing, written at once.
  EXPECT_EQ(Stored("CityList"), "517,413,502,176,265,401");
  const char* names[] = {"London", "New York", "Paris", "Cairo", "Los Angeles", "Beijing"};
  for (int slot = 0; slot < 6; ++slot) {
    const CityRecord* city = GetCity(GetCityClock(slot).city);
    ASSERT_TRUE(city);
    // Only the start of the name is compared, because the table's names go on after the city, as
    // in "London, UK".
    EXPECT_EQ(std::strncmp(city->name, names[slot], std::strlen(names[slot])), 0) << city->name;
  }
  // The pinned clock says 11:30 UTC, and summer time adds one hour.
  EXPECT_EQ(GetCityClock(0).hour, 12) << "London on summer time";
  EXPECT_EQ(GetCityClock(0).minute, 30);
  EXPECT_EQ(GetCityClock(1).hour, 7) << "New York";
  EXPECT_EQ(GetCityClock(1).day, 21);

  // The view takes the left two thirds below the buttons; the side clocks the right third.
  RECT client, shown;
  GetClientRect(area, &client);
  GetWindowRect(view, &shown);
  // GetWindowRect gives screen coordinates; treating the rectangle as two points turns both
  // corners into coordinates of the work area.
  MapWindowPoints(nullptr, area, reinterpret_cast<POINT*>(&shown), 2);
  EXPECT_EQ(shown.left, 1);
  EXPECT_EQ(shown.top, 90);
  // The order of the integer arithmetic matters: for a width of 800, 800 / 3 * 2 is 532, while 800
  // * 2 / 3 is 533.
  EXPECT_EQ(shown.right - shown.left, client.right / 3 * 2);
  EXPECT_GT(GetCityClock(5).bottom, GetCityClock(5).top);
  EXPECT_GE(GetCityClock(1).left, client.right * 2 / 3);

  // The globe turns by itself on the animation timer.
  double before = GetGlobeTurn();
  // The timer's messages arrive only while messages are pumped, so the wait has to pump; it gives
  // up after five seconds.
  PumpMessagesUntil([&] { return GetGlobeTurn() > before; }, 5000);
  EXPECT_GT(GetGlobeTurn(), before);
  SaveWindowShot(frame_, "globe_section");
}

// A list of six numbers is kept, with 0 in place of each number that names no city. A list with
// fewer than six is dropped as a whole for the default cities.
TEST_F(GlobeSectionTest, StoredClockCitiesAreCheckedAgainstTheCityTable) {
  struct Case {
    const char* stored;
    std::vector<int> cities;
    const char* written;  // after the window is closed
  } cases[] = {
      {"517,413,999999,176,-3,401", {517, 413, 0, 176, 0, 401}, "517,413,0,176,0,401"},
      {"1,2,3", {517, 413, 502, 176, 265, 401}, "517,413,502,176,265,401"},
      {"10,11,12,13,14,15", {10, 11, 12, 13, 14, 15}, "10,11,12,13,14,15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The list has to be in the file before Open, since the section reads it while opening.
    WriteProfileText(folder_.File("user.mli"), "Globe", "CityList", c.stored);
    Open();
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(GetCityClock(slot).city, c.cities[slot]);
    // Closing the window makes the section write the cities it actually used, so the file then
    // shows the corrected list. The handle is cleared because its window is gone.
    SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(globe_), 0);
    globe_ = nullptr;
    EXPECT_EQ(Stored("CityList"), c.written);
  }
}

// Opens a clock's city menu with a click on its button and reads "Go to Web..." while the
// menu is up.
struct WebEntry {
  bool read = false;
  bool greyed = false;
  std::string text;
};
// A timer procedure gets no pointer of the caller's, so ReadMenu passes its findings back through
// this global.
WebEntry g_entry;
// Runs from a timer while the menu's own message loop is active, when the test itself cannot go
// on. It copies the state and text of the web entry and then closes the menu.
void CALLBACK ReadMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menuWindow = FindWindowA("#32768", nullptr);
  // The menu may not be up at the first tick. The timer is left running in that case and tries
  // again 50 ms later.
  if (!menuWindow) return;
  KillTimer(nullptr, timer);
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
  g_entry.greyed = (GetMenuState(menu, IDM_CITY_WEB, MF_BYCOMMAND) & MF_GRAYED) != 0;
  char text[300] = {};
  GetMenuStringA(menu, IDM_CITY_WEB, text, sizeof text, MF_BYCOMMAND);
  g_entry.text = text;
  // OpenClockMenu waits for this flag, so it is set after the other fields are filled.
  g_entry.read = true;
  EndMenu();
}

// Clicks the clock's button and returns what ReadMenu saw. The previous result is cleared first,
// so an entry with read still false means that no menu appeared in time.
WebEntry OpenClockMenu(int slot) {
  g_entry = {};
  const CityClockEntry& clock = GetCityClock(slot);
  // The main clock's button lies to the left of its rectangle near the bottom; the buttons of the
  // side clocks lie inside their upper left corner.
  POINT at =
      slot == 0 ? POINT{clock.left - 10, clock.bottom - 24} : POINT{clock.left + 5, clock.top + 5};
  // Started before the click, because the click may not return until the menu has been closed.
  SetTimer(nullptr, 0, 50, ReadMenu);
  SendMessageA(GetGlobeWorkArea(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PumpMessagesUntil([] { return g_entry.read; }, 5000);
  return g_entry;
}

TEST_F(GlobeSectionTest, GoToWebOffersOnlyAWebAddressFoundInTheCitysField) {
  Open();
  struct Case {
    const char* field;
    const char* entry;   // the menu entry's text, null: greyed
    const char* opened;  // by "Go to Web...", null: nothing
  } cases[] = {{" ", nullptr, nullptr},
               {"C:\\Windows\\notepad.exe", nullptr, nullptr},
               {"file://server/share/run.bat", nullptr, nullptr},
               {"http://www.nyc.gov", "http://www.nyc.gov", "http://www.nyc.gov"},
               {"Tourism: www.nycgo.com", "www.nycgo.com", "http://www.nycgo.com"}};
  // Slot 0 is the main clock and slot 1 a side clock, whose menus open from different places.
  for (int slot : {0, 1}) {
    CityRecord* city = GetCity(GetCityClock(slot).city);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.field) + " slot " + std::to_string(slot));
      // Clears the whole field, so nothing of a longer text from the case before stays behind the
      // new one.
      std::memset(city->webAddress, 0, sizeof city->webAddress);
      std::strcpy(city->webAddress, c.field);
      WebEntry entry = OpenClockMenu(slot);
      EXPECT_TRUE(entry.read) << "the menu showed";
      EXPECT_EQ(entry.greyed, c.entry == nullptr);
      if (c.entry) {
        EXPECT_EQ(entry.text, c.entry);
      }
      g_opened.clear();
      // Sent directly, even when the entry was greyed, so the command itself has to refuse a bad
      // field. It carries no slot and acts on the clock whose menu was opened last.
      SendMessageA(GetGlobeWorkArea(), WM_COMMAND, IDM_CITY_WEB, 0);
      if (c.opened) {
        ASSERT_EQ(g_opened.size(), 1u);
        EXPECT_EQ(g_opened[0], c.opened);
      } else {
        // The streamed text is evaluated only when the check fails, and then the list has a first
        // element.
        EXPECT_TRUE(g_opened.empty()) << g_opened[0];
      }
    }
  }
}

// Speeds are held between 1 and 100: 0 and -4 become 1, 500 becomes 100, and 37 passes unchanged.
TEST_F(GlobeSectionTest, ViewCommandsKeepTheSpeedInRangeAndBringACityToTheFront) {
  Open();
  struct {
    LPARAM asked;
    int speed;
  } speeds[] = {{0, 1}, {500, 100}, {-4, 1}, {37, 37}};
  for (const auto& s : speeds) {
    ToView(kGlobeSpeedCommand, s.asked);
    EXPECT_EQ(GetGlobeSpeed(), s.speed) << s.asked;
  }
  // The panel's "Reset all" reaches the section as command 8: the main clock's city comes to
  // the front of a globe that turns by itself at speed 1 again.
  ToView(kGlobeAnimateCommand, 0);
  // Animation and speed are first moved off their defaults, so the checks after command 8 can see
  // that it restored them.
  ToView(kGlobeSpeedCommand, 9);
  SendMessageA(globe_, WM_COMMAND, 8, 0);
  EXPECT_EQ(GetGlobeAnimate(), 1);
  EXPECT_EQ(GetGlobeSpeed(), 1);
  SaveWindowShot(frame_, "globe_london_in_front");
  // Leaving the section stops the animation; coming back starts it.
  kGlobeSection.deactivate();
  EXPECT_FALSE(IsGlobeTimerRunning());
  kGlobeSection.activate();
  EXPECT_TRUE(IsGlobeTimerRunning());
}

// Stays within the same hour (11:31), so no carry is needed.
LocalDateTime OneMinuteLater() {
  LocalDateTime later = PinnedClock();
  later.minute += 1;
  return later;
}

// Lets the clocks repaint themselves after a minute has passed, keeps those pixels, then forces a
// full repaint and compares. Anything left over from the old minute would show up as a changed
// pixel.
TEST_F(GlobeSectionTest, ClocksRepaintedAcrossAMinuteEqualClocksPaintedFresh) {
  Open();
  HWND area = GetGlobeWorkArea();
  RECT client;
  GetClientRect(area, &client);
  const CityClockEntry& main = GetCityClock(0);
  // The right third beside the globe (whose picture moves on) and the main clock above it.
  const RECT boxes[] = {{client.right / 3 * 2 + 2, 0, client.right, client.bottom},
                        {main.left, main.top + 18, main.right, main.bottom - 12}};
  SetClockOverride(OneMinuteLater);
  RefreshCityClocks();
  PumpMessagesUntilIdle();
  // If the minute had not moved on, the two pictures would agree without proving anything, so the
  // test stops here.
  ASSERT_EQ(GetCityClock(1).minute, 31);
  std::vector<std::vector<COLORREF>> ticked;
  for (const RECT& box : boxes) ticked.push_back(ShownPixels(area, box));
  SaveWindowShot(frame_, "globe_clocks_a_minute_later");

  // Erasing the background along with the invalidation removes all earlier painting, so this
  // picture owes nothing to the partial repaint.
  RedrawWindow(area, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  PumpMessagesUntilIdle();
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    EXPECT_EQ(CountChangedPixels(area, boxes[i], ticked[i]), 0u)
        << (i == 0 ? "the side clocks" : "the main clock");
  }
}

TEST_F(GlobeSectionTest, CityMarksOffForgetTheCitiesUnderTheMouse) {
  Open();
  // A reference to the view's live state, so values planted here are the ones that the command
  // works on.
  GlobeMeasuring& m = GetGlobeMeasuring();
  m.pressCity = 5;
  m.mouseCity = 7;
  ToView(kGlobeCityDisplayCommand, 0);
  EXPECT_EQ(m.pressCity, -1);
  EXPECT_EQ(m.mouseCity, -1);
}

TEST_F(GlobeSectionTest, ADragOffTheGlobePaintsOnceATick) {
  Open();
  ToView(kGlobeAnimationCommand, 0);
  RECT client;
  GetClientRect(GetGlobeView(), &client);
  GlobeMeasuring& m = GetGlobeMeasuring();
  // Plants a drag in the view's state as if the button were held at this point; no real mouse is
  // involved.
  m.dragTurn = 1;
  m.lastX = client.bottom - 2;  // the globe's square is as high as the view
  m.lastY = client.bottom / 2;
  double before = GetGlobeTurn();
  int paintings = GetGlobePaintCount();
  // The step is called directly and no messages are pumped before the counts are compared, so the
  // one painting comes from this call.
  StepGlobeAnimation(GetGlobeView());
  EXPECT_NE(GetGlobeTurn(), before) << "the globe turned toward the mouse";
  EXPECT_EQ(GetGlobePaintCount(), paintings + 1);
  // Ends the planted drag, so that it does not go on turning the globe while the section closes.
  m.dragTurn = 0;
}

// The panel in a parent of the test's own that notes what it is sent.
struct Sent {
  int command;
  LPARAM lParam;
  double speed;  // for 2209, the value lParam points to
};
// Filled by PanelParentProc and emptied by Create and Press, so it holds what was sent since the
// last of these calls.
std::vector<Sent> g_sent;
LRESULT CALLBACK PanelParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) >= 1039) {
    Sent sent = {LOWORD(wParam), lParam, 0};
    // Only this command carries the address of a double. The value is copied while the message is
    // handled, since the number belongs to the sender; the city switch sends a plain 0 or 1, which
    // must not be followed as an address.
    if (sent.command == IDM_PANEL_SPEED) sent.speed = *reinterpret_cast<const double*>(lParam);
    g_sent.push_back(sent);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class GlobePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUserSettingsFile(folder_.File("user.mli"));
    WNDCLASSA wc = {};
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpfnWndProc = PanelParentProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "GlobePanelParent";
    // The class outlives each test's window, so from the second test on this call fails and the
    // window is made from the first registration.
    RegisterClassA(&wc);
    parent_ = CreateWindowA("GlobePanelParent", "Panel", WS_OVERLAPPEDWINDOW, 50, 50, 200, 200,
                            nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(parent_, SW_SHOW);
  }
  void TearDown() override {
    DestroyWindow(parent_);
    SetUserSettingsFile("");
  }
  HWND Create() {
    // Emptied before the panel exists, because the panel sends its speed while it is being
    // created.
    g_sent.clear();
    HWND panel = CreateGlobePanel(parent_);
    MoveWindow(panel, 17, 17, 85, 110, TRUE);
    PumpMessagesUntilIdle();
    return panel;
  }
  // SendMessage returns after the panel has handled the click, so what it sent to the parent can
  // be read straight away.
  void Press(HWND panel, int button) {
    g_sent.clear();
    SendMessageA(panel, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  }
  std::string Display() {
    char text[16];
    FormatPanelSpeed(GetGlobePanelSpeed(), text, sizeof text);
    return text;
  }
  TestFolder folder_{"globe_panel"};
  HWND parent_ = nullptr;
};

// A stored speed outside 1 to 100 falls back to 1: "250" is shown as "01" and not cut to 100,
// unlike a speed sent to the view.
TEST_F(GlobePanelTest, TheStoredSpeedIsShownAndSentAtStart) {
  struct Case {
    const char* stored;
    double speed;
    const char* shown;
  } cases[] = {
      {nullptr, 1, "01"}, {"5", 5, "05"}, {"0", 1, "01"}, {"250", 1, "01"}, {"42", 42, "42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    // The case without a stored speed has to come first, since later cases leave their value in
    // the file.
    if (c.stored) WriteProfileText(folder_.File("user.mli"), "Globe", "Speed", c.stored);
    HWND panel = Create();
    EXPECT_EQ(Display(), c.shown);
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0].command, IDM_PANEL_SPEED);
    EXPECT_EQ(g_sent[0].speed, c.speed);
    DestroyWindow(panel);
  }
}

TEST_F(GlobePanelTest, SpeedStopsAtItsLimitsAndResetAllStartsOver) {
  // One step below the limit: the first press reaches 100 and is sent, the second changes nothing
  // and sends nothing.
  WriteProfileText(folder_.File("user.mli"), "Globe", "Speed", "99");
  HWND panel = Create();
  Press(panel, IDC_PANEL_FASTER);
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0].speed, 100);
  Press(panel, IDC_PANEL_FASTER);
  EXPECT_TRUE(g_sent.empty()) << "nothing past 100";
  EXPECT_EQ(Display(), "100");

  // Resetting sends its own command and no speed message, although the panel's speed goes back to
  // 1; the receiver has to reset its speed itself.
  Press(panel, IDC_PANEL_RESET);
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0].command, IDM_PANEL_RESET);
  EXPECT_EQ(Display(), "01");
  Press(panel, IDC_PANEL_SLOWER);
  EXPECT_TRUE(g_sent.empty()) << "nothing below 1";

  // The city switch sends the new flag itself (not the address of a number).
  EXPECT_EQ(GetGlobePanelCityDisplay(), 1);
  Press(panel, IDC_PANEL_CITIES);
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0].command, IDM_PANEL_CITIES);
  EXPECT_EQ(g_sent[0].lParam, 0);
  Press(panel, IDC_PANEL_CITIES);
  // Press emptied the list, so the first entry is again the newest message.
  EXPECT_EQ(g_sent[0].lParam, 1);
  // The turn buttons pass their commands on.
  struct {
    int button, command;
  } turns[] = {{IDC_PANEL_LEFT, IDM_PANEL_TURN_LEFT},
               {IDC_PANEL_RIGHT, IDM_PANEL_TURN_RIGHT},
               {IDC_PANEL_UP, IDM_PANEL_TURN_UP},
               {IDC_PANEL_DOWN, IDM_PANEL_TURN_DOWN},
               {IDC_PANEL_ANIMATION, IDM_PANEL_ANIMATION}};
  for (const auto& t : turns) {
    Press(panel, t.button);
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0].command, t.command);
  }
  PumpMessagesUntilIdle();
  SaveWindowShot(parent_, "globe_panel");
  DestroyWindow(panel);
}

}  // namespace
