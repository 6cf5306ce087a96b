/*
 * Reads the Home styles and the page's settings from a profile file and writes the settings back.
 * HomeStylesFile gives the path that callers hand to the readers; these find a style through
 * HomeStyleSection and an element's keys through HomeElementKey. A key that is missing comes back
 * as an empty string or an absent colour, so a style may leave out what it does not set.
 */
#include "app/home/home_styles.h"

#include <cstdio>

#include "platform/file_io.h"
#include "platform/kept_profile_reads.h"
#include "platform/profile.h"
#include "store/engine/database_paths.h"

namespace {

constexpr const char* kMain = "main";

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

std::string ReadKey(const std::string& file, const std::string& section, const std::string& key) {
  return ReadProfileText(file, section, key, "");
}

// An absent key reads as an empty text and so gives no colour, which stays distinct from a stored
// black, "0,0,0".
std::optional<ColorValue> ReadColor(const std::string& file, const std::string& section,
                                    const std::string& key) {
  return ParseStyleColor(ReadKey(file, section, key));
}

}  // namespace

std::string HomeStylesFolder() {
  return MakeProgramPath("Home Styles");
}

std::string HomeStylesFile() {
  std::string file = JoinPath(HomeStylesFolder(), "styles.txt");
  // The page, its caption strip and the side bar's box each read whole styles from it.
  KeepProfileInMemory(file);
  return file;
}

std::string HomeStyleSection(int index) {
  return "styles_" + std::to_string(index);
}

// All three numbers must be there: "10,20" gives nothing, while text after the third number is
// ignored. Each part keeps its low byte, so 300 becomes 44 and -1 becomes 255.
std::optional<ColorValue> ParseStyleColor(const std::string& text) {
  int red = 0, green = 0, blue = 0;
  if (std::sscanf(text.c_str(), "%d,%d,%d", &red, &green, &blue) != 3) return std::nullopt;
  // Negative parts wrap like the unsigned bytes they end up in.
  return MakeColor(red & 0xFF, green & 0xFF, blue & 0xFF);
}

// The numbers are returned as stored, without a range check; ReadHomeStyleIndex is the reader that
// limits the style number.
HomePageSettings ReadHomePageSettings(const std::string& file, int missingAction) {
  HomePageSettings settings;
  settings.styleIndex = ReadProfileInt(file, kMain, "curr_styles", 0);
  settings.fontSize = ReadProfileInt(file, kMain, "font_size", 2);
  settings.newRecordAction = ReadProfileInt(file, kMain, "new_button_action", missingAction);
  return settings;
}

// Writing stops at the first key that fails, and the keys before it stay written.
bool WriteHomePageSettings(const std::string& file, const HomePageSettings& settings) {
  return WriteProfileInt(file, kMain, "curr_styles", settings.styleIndex) &&
         WriteProfileInt(file, kMain, "font_size", settings.fontSize) &&
         WriteProfileInt(file, kMain, "new_button_action", settings.newRecordAction);
}

int ReadHomeStyleIndex(const std::string& file) {
  int index = ReadProfileInt(file, kMain, "curr_styles", 0);
  // A number out of range falls back to the first style, not to the nearest one: 100 gives 0, not
  // 99.
  return index >= 0 && index < kMaxHomeStyles ? index : 0;
}

HomeStyleDescription ReadHomeStyleDescription(const std::string& file, int index) {
  KeptProfileReads reads;  // some sixty keys: the file is looked at once
  HomeStyleDescription style;
  std::string section = HomeStyleSection(index);
  style.name = Cut(ReadKey(file, section, "szName"), kMaxHomeStyleName);
  style.thumbPicture = ReadKey(file, section, "szThumbBmp");
  style.pageBack = ReadColor(file, section, "color_back");
  style.line = ReadColor(file, section, "color_line");
  style.captionBack = ReadColor(file, section, "color_section_title_back");
  style.captionText = ReadColor(file, section, "color_section_title_text");
  style.palettePicture = ReadKey(file, section, "pal_bitmap");
  for (int i = 0; i < kHomeElementCount; ++i) {
    std::string key = HomeElementKey(i);
    HomeElementStyle& element = style.elements[i];
    element.normalPicture = ReadKey(file, section, key + "_fname_normal");
    element.downPicture = ReadKey(file, section, key + "_fname_down");
    element.mouseOnPicture = ReadKey(file, section, key + "_fname_mouse_on");
    element.back = ReadColor(file, section, key + "_color_back");
    element.font = ReadColor(file, section, key + "_color_font");
    element.frame = ReadColor(file, section, key + "_color_frame");
    // The key of the url also contains "_color_", as in "ID_RC_TODAY_color_szUrl"; it has to match
    // the style file's spelling.
    element.url = Cut(ReadKey(file, section, key + "_color_szUrl"), kMaxHomeStyleUrl);
  }
  return style;
}

int CountHomeStyles(const std::string& file) {
  KeptProfileReads reads;
  int count = 0;
  // The limit is tested first, so styles_100 is never read. Counting ends at the first gap: with
  // styles_0, styles_1 and styles_3 present the result is 2.
  while (count < kMaxHomeStyles && !ReadKey(file, HomeStyleSection(count), "szThumbBmp").empty()) {
    ++count;
  }
  return count;
}

// The limit applies to the joined path. A longer one gives an empty string instead of a cut path,
// which would name a different file.
std::string HomeStylePicturePath(const std::string& folder, const std::string& name) {
  if (name.empty()) return {};
  std::string path = JoinPath(folder, name);
  return path.size() <= kMaxHomePicturePath ? path : std::string();
}
