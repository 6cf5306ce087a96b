// The file of the Home styles, "Home Styles\styles.txt" in the program folder: [main] keeps the
// current style, the page's font size and what New does on the Home page; [styles_N] (N from 0,
// without gaps) describes one style: its thumbnail, page and caption colours and, for each of the
// page's sixteen elements, its pictures and colours. Pictures are files beside "styles.txt".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/home/home_layout.h"
#include "shell/common/color_math.h"

constexpr int kMaxHomeStyles = 100;
constexpr std::size_t kMaxHomeStyleName = 499;
constexpr std::size_t kMaxHomeStyleUrl = 519;
// Longest full path of a style picture; a longer one is not loaded.
constexpr std::size_t kMaxHomePicturePath = 259;

// What New does on the Home page.
enum HomeNewRecordAction {
  kNewAppointment = 1,
  kNewTodo = 2,
  kNewPlannerProject = 3,
  kNewAnniversary = 4,
  kNewBySelectSection = 5
};

struct HomePageSettings {
  int styleIndex = 0;
  int fontSize = 2;
  int newRecordAction = kNewBySelectSection;
};

// "<program folder>\Home Styles" and the "styles.txt" in it.
std::string HomeStylesFolder();
std::string HomeStylesFile();
std::string HomeStyleSection(int index);  // "styles_N"

// "%d,%d,%d", each part taken modulo 256; nothing for a missing, empty or malformed value.
std::optional<ColorValue> ParseStyleColor(const std::string& text);

// [main]; a missing action gives missingAction (the page takes 5, the options dialog 1).
HomePageSettings ReadHomePageSettings(const std::string& file,
                                      int missingAction = kNewBySelectSection);
// Writes curr_styles, font_size and new_button_action, in that order; false when it cannot.
bool WriteHomePageSettings(const std::string& file, const HomePageSettings& settings);
// [main] curr_styles; 0 when missing or outside 0..99.
int ReadHomeStyleIndex(const std::string& file);

struct HomeElementStyle {
  std::string normalPicture, downPicture, mouseOnPicture;
  std::optional<ColorValue> back, font, frame;
  std::string url;
};

struct HomeStyleDescription {
  std::string name;
  std::string thumbPicture;
  std::optional<ColorValue> pageBack, line, captionBack, captionText;
  std::string palettePicture;
  std::array<HomeElementStyle, kHomeElementCount> elements;
};

// The [styles_N] section; a missing section gives an empty description.
HomeStyleDescription ReadHomeStyleDescription(const std::string& file, int index);

// The styles offered in the side bar's box: consecutive sections from [styles_0] whose
// szThumbBmp is not empty, at most 100.
int CountHomeStyles(const std::string& file);

// The full path of a picture named in the file; empty for no name or a path over 259 characters.
std::string HomeStylePicturePath(const std::string& folder, const std::string& name);
