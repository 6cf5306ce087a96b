// The measuring on the globe and the six city dialogs, driven in the Globe section as a user
// would: a drag over the globe, the work area's buttons and the clocks' city menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "globe/city_editing.h"
#include "globe/city_file.h"
#include "globe/city_tables.h"
#include "globe/distance_text.h"
#include "globe/globe_measuring.h"
#include "globe/globe_view_state.h"
#include "globe/tests/ui/globe_section_fixture.h"
#include "globe/ui/globe_ids.h"
#include "globe/ui/globe_view.h"
#include "globe/ui/globe_work_area.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Indexes into the built-in city table; the tests rely on them staying with these cities.
constexpr int kLondon = 517, kNewYork = 413, kParis = 502;

// An absent or empty control gives an empty string, and a text is cut at 1023 characters.
std::string Text(HWND dialog, int control) {
  char text[1024] = {};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Selects the list entry of the city as a click would.
void SelectListCity(HWND dialog, int control, int city) {
  // Entries are found by the city index kept as their item data and not by their text, because two
  // cities may have the same name.
  HWND list = GetDlgItem(dialog, control);
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0) != city) continue;
    // LB_SETCURSEL works on single-selection lists only, so a list with extended selection needs
    // LB_SETSEL.
    if (GetWindowLongA(list, GWL_STYLE) & LBS_EXTENDEDSEL) {
      SendMessageA(list, LB_SETSEL, TRUE, i);
    } else {
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
    }
    // Selecting by message sends the dialog no notification, so the LBN_SELCHANGE that a click
    // would cause is sent here.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    return;
  }
  ADD_FAILURE() << "city " << city << " is not listed";
}

class CityDialogsTest : public GlobeSectionTest {
 protected:
  // The tests aim the mouse at marks left by the last painting, which would be out of date on a
  // turning globe.
  void OpenStill() {
    Open();
    ToView(kGlobeAnimationCommand, 0);
  }
  void ToArea(int command) { SendMessageA(GetGlobeWorkArea(), WM_COMMAND, command, 0); }
  // Moves carry no button flag even during a drag, so the view cannot tell from the message that
  // the button is down.
  void Mouse(UINT message, int x, int y) {
    SendMessageA(GetGlobeView(), message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON,
                 MAKELPARAM(x, y));
  }
};

TEST_F(CityDialogsTest, ADragFromLondonToNewYorkMeasuresFliesAndShowsTheirDistance) {
  OpenStill();
  // London in front: New York, some 50 degrees away, is on the globe's front half too.
  ToView(kGlobeBringCityCommand, kLondon);
  // Painting is what sets markX and markY, so it must follow the command that brings London to the
  // front; the marks are then used as mouse positions.
  PaintGlobe(GetGlobeView(), nullptr, true, false);
  const CityRecord* london = GetCity(kLondon);
  const CityRecord* newYork = GetCity(kNewYork);
  ASSERT_NE(london->markX, -1);
  ASSERT_NE(newYork->markX, -1) << "New York is behind the globe";

  std::string distance, time, flight, inMiles;
  // The driver has to exist before the button is released: the release opens the modal dialog, and
  // SendMessage does not return until that has closed.
  ModalDialogDriver dialog([&](HWND d) {
    distance = Text(d, IDC_DISTANCE_TEXT);
    time = Text(d, IDC_DISTANCE_TIME);
    flight = Text(d, IDC_DISTANCE_FLIGHT);
    SaveWindowShot(d, "globe_distance_dialog");
    // Miles chosen and kept with OK.
    CheckRadioButton(d, IDC_DISTANCE_MILES, IDC_DISTANCE_KILOMETRES, IDC_DISTANCE_MILES);
    // CheckRadioButton only moves the check mark, so the click is sent as well to make the dialog
    // rewrite its text in miles.
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_DISTANCE_MILES, BN_CLICKED), 0);
    inMiles = Text(d, IDC_DISTANCE_TEXT);
    PressDialogButton(d, IDOK);
  });
  Mouse(WM_MOUSEMOVE, london->markX, london->markY);
  Mouse(WM_LBUTTONDOWN, london->markX, london->markY);
  EXPECT_EQ(GetGlobeMeasuring().state, kMeasuringFirstPoint);
  EXPECT_EQ(GetGlobeMeasuring().pressCity, kLondon);
  Mouse(WM_MOUSEMOVE, newYork->markX, newYork->markY);
  EXPECT_EQ(GetGlobeMeasuring().state, kMeasuringBothPoints);
  EXPECT_EQ(GetGlobeMeasuring().mouseCity, kNewYork);
  PumpMessagesUntilIdle();  // its idle wait puts the window surface on the screen
  SaveWindowShot(frame_, "globe_measuring_arc");
  Mouse(WM_LBUTTONUP, newYork->markX, newYork->markY);
  EXPECT_TRUE(dialog.handled());
  EXPECT_EQ(GetGlobeMeasuring().state, kMeasuringNone);

  SCOPED_TRACE(distance + " | " + time + " | " + flight + " | " + inMiles);
  // About 5570 km: 3005 nautical miles (the stored unit at first), 3460 miles.
  EXPECT_TRUE(Has(distance, "Distance between city London, UK and city New York, NY, USA is  30"));
  EXPECT_TRUE(Has(distance, " nautical miles"));
  EXPECT_TRUE(Has(inMiles, "New York, NY, USA is  34"));
  // 12:30 in London, 07:30 in New York on the pinned summer day.
  EXPECT_TRUE(Has(time,
                  "Time in the city London, UK is  5 hours later than time in "
                  "the city New York, NY, USA"));
  EXPECT_TRUE(Has(flight, "by Jet airplane is  6 Hour(s)"));
  EXPECT_EQ(GetGlobeDistanceUnit(), kDistanceMiles) << "OK keeps the unit";
}

TEST_F(CityDialogsTest, EditCitiesChangesTheChosenOfTwoNamesakesAndTheFileKeepsIt) {
  OpenStill();
  // Paris takes London's name: the list shows two entries of one name.
  std::strcpy(GetCity(kParis)->name, GetCity(kLondon)->name);
  std::string country = GetCityCountryName(kParis);
  // Neither a city index nor the -1 for no city, so a callback that never ran would show in the
  // comparison.
  int current = -2;
  bool nameRefused = false, populationRefused = false;
  ModalDialogDriver list([&](HWND d) {
    SaveWindowShot(d, "globe_edit_cities");
    SelectListCity(d, IDC_CITY_LIST, kParis);
    current = GetCurrentCity();
    EXPECT_TRUE(Has(Text(d, IDC_CITY_FACTS), "Country: " + country)) << Text(d, IDC_CITY_FACTS);
    // Each nested driver is set up just before the message that opens its dialog, since that
    // message returns only when the dialog has closed.
    ModalDialogDriver editor([&](HWND e) {
      SaveWindowShot(e, "globe_city_editor");
      // The editor shows the name without what follows the comma, so London, UK appears as London.
      // On saving, the country is added to the trimmed text: Springfield with two trailing blanks
      // is stored as Springfield, France.
      EXPECT_EQ(Text(e, IDC_EDIT_NAME), "London");
      SetDlgItemTextA(e, IDC_EDIT_NAME, "   ");
      {
        ModalDialogDriver warning([&](HWND w) {
          nameRefused = Has(DescribeDialog(w), "City must have a name!");
          PressDialogButton(w, IDOK);
        });
        SendMessageA(e, WM_COMMAND, IDOK, 0);
      }
      SetDlgItemTextA(e, IDC_EDIT_NAME, "Springfield  ");
      // A population must begin with a number but may go on with words: this is refused and 5000
      // people is kept as typed.
      SetDlgItemTextA(e, IDC_EDIT_POPULATION, "about 5000");
      {
        ModalDialogDriver warning([&](HWND w) {
          populationRefused = Has(DescribeDialog(w), "Please enter a number!");
          PressDialogButton(w, IDOK);
        });
        SendMessageA(e, WM_COMMAND, IDOK, 0);
      }
      // A refused entry leaves the editor open with the focus in the field to correct.
      EXPECT_EQ(GetFocus(), GetDlgItem(e, IDC_EDIT_POPULATION));
      SetDlgItemTextA(e, IDC_EDIT_POPULATION, "5000 people");
      PressDialogButton(e, IDOK);
    });
    SendMessageA(d, WM_COMMAND, IDC_CITY_EDIT, 0);
    PressDialogButton(d, IDCANCEL);
  });
  ToArea(IDC_GLOBE_EDIT_CITIES);
  ASSERT_TRUE(list.handled());
  EXPECT_EQ(current, kParis) << "the entry's own city, not the first of its name";
  EXPECT_TRUE(nameRefused);
  EXPECT_TRUE(populationRefused);
  EXPECT_EQ(GetCurrentCity(), -1) << "Cancel";
  // Cancel keeps what Edit changed; London is untouched.
  EXPECT_EQ(GetCityField(GetCity(kParis)->name), "Springfield, " + country);
  EXPECT_EQ(GetCityField(GetCity(kParis)->population), "5000 people");
  EXPECT_TRUE(Has(GetCityField(GetCity(kLondon)->name), "London"));

  // Closed and opened again (the next start): the city file holds the edit.
  SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(globe_), 0);
  globe_ = nullptr;
  // Closing empties the tables, so the values read after opening again must come from the city
  // file.
  EXPECT_EQ(GetCityCount(), 0);
  OpenStill();
  EXPECT_EQ(GetCityField(GetCity(kParis)->name), "Springfield, " + country);
  EXPECT_EQ(GetCityField(GetCity(kParis)->population), "5000 people");
}

TEST_F(CityDialogsTest, CitiesOnGlobeCancelPutsTheFlagsBackAndTheClockMenuOpensItsDialogs) {
  OpenStill();
  // Finds the first city not shown. The search needs no bound because the table has at least 518
  // cities and only 7 of them are shown.
  int hidden = 0;
  while (GetCity(hidden)->shown) ++hidden;
  ModalDialogDriver show([&](HWND d) {
    SelectListCity(d, IDC_SHOW_HIDDEN, hidden);
    // Add and Remove change the records at once, before OK, so Cancel has to put both flags back.
    SendMessageA(d, WM_COMMAND, IDC_SHOW_ADD, 0);
    EXPECT_EQ(GetCity(hidden)->shown, 1);
    SelectListCity(d, IDC_SHOW_SHOWN, kLondon);
    SendMessageA(d, WM_COMMAND, IDC_SHOW_REMOVE, 0);
    EXPECT_EQ(GetCity(kLondon)->shown, 0);
    PumpMessagesUntilIdle();  // its idle wait puts the window surface on the screen
    SaveWindowShot(d, "globe_cities_on_globe");
    PressDialogButton(d, IDCANCEL);
  });
  ToArea(IDC_GLOBE_CITIES_ON_GLOBE);
  ASSERT_TRUE(show.handled());
  EXPECT_EQ(GetCity(hidden)->shown, 0);
  EXPECT_EQ(GetCity(kLondon)->shown, 1);

  // The main clock's menu: its facts, then another city for it.
  std::string facts;
  ModalDialogDriver info([&](HWND d) {
    facts = Text(d, IDC_CITY_FACTS);
    SaveWindowShot(d, "globe_city_facts");
    PressDialogButton(d, IDOK);
  });
  ToArea(IDM_CITY_FACTS);
  EXPECT_TRUE(Has(facts, "Name: London, UK\r\nCountry: United Kingdom")) << facts;

  ModalDialogDriver choose([&](HWND d) {
    SaveWindowShot(d, "globe_select_city");
    // The Cancel above left this city hidden, so its flag being 1 at the end can only come from
    // this choice.
    SelectListCity(d, IDC_CITY_LIST, hidden);
    PressDialogButton(d, IDOK);
  });
  ToArea(IDM_CITY_SELECT);
  ASSERT_TRUE(choose.handled());
  EXPECT_EQ(GetCityClock(0).city, hidden);
  EXPECT_EQ(GetCity(hidden)->shown, 1) << "a new main city is shown on the globe";
}

}  // namespace
