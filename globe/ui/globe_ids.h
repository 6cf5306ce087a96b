// Ids of the Globe section's windows, shared by globe.rc and the C++: the work area's buttons
// and city menu, the web address dialog, the control panel's buttons, texts and pictures.
#pragma once

// The work area's four buttons, and the commands of its context menu (ShowCityMenu).
#define IDC_GLOBE_TIME_DIFFERENCE 1000
#define IDC_GLOBE_EDIT_CITIES 1001
#define IDC_GLOBE_CITIES_ON_GLOBE 1002
#define IDC_GLOBE_URL_OF_CITIES 1003

// The globe's edit popup in the menu bar and its context menu, with the commands of the work
// area's buttons.
#define IDR_GLOBE_EDIT_MENU 7200
#define IDR_GLOBE_CONTEXT_MENU 7201

// The clock's city menu "MENU_CITY".
#define IDM_CITY_SELECT 3000
#define IDM_CITY_MODIFY 3001
#define IDM_CITY_FACTS 3002
#define IDM_CITY_WEB 3003

// The web address dialog "GLOBE_URL_ADDRESS1" (Go is IDOK).
#define IDC_URL_LIST 100
#define IDC_URL_EDIT 101
#define IDC_URL_HELP 4321

// The city dialogs. Every one has the Help button 4321; the lists and the chooser share the
// country filter, the city list and the facts text.
#define IDC_CITY_HELP 4321
#define IDC_CITY_COUNTRY 1000
#define IDC_CITY_LIST 1020
#define IDC_CITY_FACTS 1021
#define IDC_CITY_EDIT 1022
// "GLOBE_DISTANCE"
#define IDC_DISTANCE_FIRST 1018
#define IDC_DISTANCE_SECOND 1019
#define IDC_DISTANCE_TIME 1020
#define IDC_DISTANCE_MILES 1021
#define IDC_DISTANCE_NAUTICAL 1022
#define IDC_DISTANCE_KILOMETRES 1023
#define IDC_DISTANCE_FLIGHT 2024
#define IDC_DISTANCE_TEXT 2025
// "GLOBE_CITYEDIT1" (its country combo is IDC_CITY_COUNTRY)
#define IDC_EDIT_NAME 1001
#define IDC_EDIT_SHOWN 1002
#define IDC_EDIT_POPULATION 1004
#define IDC_EDIT_CURRENCY 1005
#define IDC_EDIT_LANGUAGE 1006
#define IDC_EDIT_AREA_CODE 1007
#define IDC_EDIT_COUNTRY_CODE 1008
#define IDC_EDIT_WEB 1030
// "GLOBE_CITYSHOWSELECT": the cities not shown (of the chosen country) and those shown.
#define IDC_SHOW_HIDDEN 1020
#define IDC_SHOW_SHOWN 1021
#define IDC_SHOW_REMOVE 1037
#define IDC_SHOW_ADD 1038

// The control panel's buttons: 1 to 7 are speed buttons, 8 and 9 owner-drawn.
#define IDC_PANEL_FASTER 1
#define IDC_PANEL_SLOWER 2
#define IDC_PANEL_LEFT 3
#define IDC_PANEL_RIGHT 4
#define IDC_PANEL_UP 5
#define IDC_PANEL_DOWN 6
#define IDC_PANEL_ANIMATION 7
#define IDC_PANEL_RESET 8
#define IDC_PANEL_CITIES 9

// What the panel sends to the side bar.
#define IDM_PANEL_TURN_LEFT 2205
#define IDM_PANEL_TURN_RIGHT 2206
#define IDM_PANEL_TURN_UP 2207
#define IDM_PANEL_TURN_DOWN 2208
#define IDM_PANEL_SPEED 2209
#define IDM_PANEL_ANIMATION 2212
#define IDM_PANEL_CITIES 2213
#define IDM_PANEL_RESET 2214

// Texts (string block 197, the globe's own). The panel's tooltips sit here too: the numbers
// 3098 to 3104 belong to the Home page's block.
#define IDS_PANEL_SPEED_UP 3152         // "Speed up"
#define IDS_PANEL_SLOW_DOWN 3153        // "Slow down"
#define IDS_PANEL_TURN_LEFT 3154        // "Turn left"
#define IDS_GLOBE_CITIES_ON 3155        // "Globe cities (on)"
#define IDS_GLOBE_CITIES_OFF 3156       // "Globe cities (off)"
#define IDS_GLOBE_RESET_ALL 3157        // "Reset all"
#define IDS_GLOBE_CITIES_ON_GLOBE 3158  // "Cities on globe"
#define IDS_GLOBE_EDIT_CITIES 3159      // "Edit cities"
#define IDS_GLOBE_TIME_DIFFERENCE 3160  // "Time difference"
#define IDS_GLOBE_URL_OF_CITIES 3161    // "Url of cities"
#define IDS_PANEL_TURN_RIGHT 3162       // "Turn right"
#define IDS_GLOBE_MAIN_CITY_SHOWN 3163  // the main clock's city is now marked on the globe
#define IDS_PANEL_TURN_UP 3164          // "Turn up"
#define IDS_PANEL_TURN_DOWN 3165        // "Turn down"
#define IDS_PANEL_ANIMATION 3166        // "Animation (on/off)"
#define IDS_GLOBE_CLOCK_DETAILS 3167    // the side clock's date, phone codes and population
#define IDS_GLOBE_HELP_URL 7155         // help key of the web address dialog

// Help keys of the city dialogs and the editor's warnings (blocks 440, 448 and 451).
#define IDS_HELP_ONE_CITY 7025      // the chooser
#define IDS_HELP_CITY_LIST 7153     // the city list and the cities on the globe
#define IDS_HELP_CITY_EDIT 7200     // the editor
#define IDS_HELP_DISTANCE 7201      // the distance dialog
#define IDS_CITY_NEEDS_NAME 7202    // "City must have a name!"
#define IDS_CITY_NEEDS_NUMBER 7203  // "Please enter a number!"

// The panel's button pictures (normal and pressed).
#define IDB_GLOBE_UP 8020
#define IDB_GLOBE_UP_PRESSED 8021
#define IDB_GLOBE_DOWN 8022
#define IDB_GLOBE_DOWN_PRESSED 8023
#define IDB_GLOBE_RIGHT 8024
#define IDB_GLOBE_RIGHT_PRESSED 8025
#define IDB_GLOBE_LEFT 8026
#define IDB_GLOBE_LEFT_PRESSED 8027
#define IDB_GLOBE_SPIN 8028
#define IDB_GLOBE_SPIN_PRESSED 8029

#ifndef RC_INVOKED
constexpr const char kGlobePictureType[] = "DIBITMAP";
constexpr const char kGlobeBackPicture[] = "IDR_GLOBE_BACK";
constexpr const char kClockStripPicture[] = "globe_pal.bmp";
constexpr const char kClockButtonBitmap[] = "CLOCK_BUTTON";
constexpr const char kUrlItemBitmap[] = "URL_ITEM";
constexpr const char kCityMenu[] = "MENU_CITY";
constexpr const char kUrlDialog[] = "GLOBE_URL_ADDRESS1";
constexpr const char kDistanceDialog[] = "GLOBE_DISTANCE";
constexpr const char kCityListDialog[] = "GLOBE_CITYSELECT1";
constexpr const char kCityEditDialog[] = "GLOBE_CITYEDIT1";
constexpr const char kCityShowDialog[] = "GLOBE_CITYSHOWSELECT";
constexpr const char kOneCityDialog[] = "GLOBE_ONECITYSELECT";
constexpr const char kCityInfoDialog[] = "GLOBE_CITYINFO";
#endif
