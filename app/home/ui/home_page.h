// The state of the Home page that its window, its drawing, the styles and the options dialog
// share: the loaded style with its pictures, the page settings, the layout, the hot targets and
// fonts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "app/home/home_hot_targets.h"
#include "app/home/home_layout.h"
#include "app/home/home_styles.h"
#include "shell/common/ui/bitmaps.h"

// A style picture: the file as read when the check takes it, else what LoadImage makes of it.
struct HomePicture {
  DibPicture dib;
  HBITMAP bitmap = nullptr;
  bool loaded() const { return !dib.empty() || bitmap; }
};

struct HomeElementLook {
  HomePicture normal;
  HBITMAP down = nullptr, mouseOn = nullptr;
  std::optional<ColorValue> back, font, frame;
  std::string url;
};

// The style in memory. Of the pictures only the normal ones are drawn; the pressed and hover
// pictures and the frame colours are held for the style's sake.
struct HomeStyle {
  std::string name;
  std::optional<ColorValue> pageBack, line, captionBack, captionText;
  HomeElementLook elements[kHomeElementCount];
};

struct HomePage {
  HWND window = nullptr;  // "ReminderClass", which draws the page; null while it is not open
  HomeStyle style;
  HomePageSettings settings;   // font size and New action in use (styleIndex: the file's value)
  int currentStyleIndex = -1;  // the index last loaded; -1 before the first load
  HomeElementRects elements = {};
  HomeHotTargets targets;
  HFONT dateFont = nullptr, titleFont = nullptr;
  HFONT listFont = nullptr;  // one of the shell's fonts, not owned
  HCURSOR arrow = nullptr, hand = nullptr, cursor = nullptr;
  bool listsDirty = true;
};

HomePage& Home();

inline COLORREF ToColorRef(ColorValue color) {
  return RGB(RedOf(color), GreenOf(color), BlueOf(color));
}

// Reads [main] into the page settings and the current-style index, then the style of that
// index with its pictures. Always succeeds; what is missing stays unset.
void LoadHomeStyle(HomeStyle* style);
void FreeHomeStyleBitmaps(HomeStyle* style);
// Writes the three settings to the file; when the page is open, rebuilds it in that style.
// updateBox: also select the file's style in the side bar's style box.
void ApplyHomeStyle(int fontSize, int newRecordAction, int styleIndex, bool updateBox);

// The page's fonts for the page's font size (remade by ApplyHomeStyle).
void MakeHomeFonts();
void DeleteHomeFonts();
// The width of a one-line text in the font.
int HomeTextWidth(HDC dc, HFONT font, const std::string& text);
// The hover frame of a hot place of the page (pressed: the mouse button is down on it).
void DrawHomeHoverFrame(HDC dc, const HomeRect& r, bool pressed, bool darkWhenPressed);
// Element geometry, hot targets and box rows from the page's rectangle.
void LayOutHomePage();

// The page lies inside the Home window's client area, 2 pixels from its left, 3 from its top
// and 5 from its right and bottom edges; the margin shows the window's own background. Its
// layout, drawing and hit tests are in page coordinates, with (0, 0) at its top left.
constexpr int kHomePageLeft = 2, kHomePageTop = 3, kHomePageRightGap = 5, kHomePageBottomGap = 5;
// The page in page coordinates (empty while the window is smaller than the margins).
RECT HomePageRect();
// Marks a part of the page (page coordinates; null: all of it) for a repaint with its erase.
void InvalidateHomePage(const RECT* part);

// The Home page's lists are out of date (-1 all, 150, 151, 152, other values the planner
// projects); its options dialog; the current Home style's caption colours and the full path of
// its picture file (empty when the style has none). Either colour may be null.
void RefreshHomeView(int section);
void ShowHomeOptions(HWND owner);
void GetHomeCaptionStyle(COLORREF* background, COLORREF* text, std::string* picturePath);
