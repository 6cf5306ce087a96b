// The current Home style: loading it with its pictures, applying a new one, and the colours the
// frame's caption strip takes from it.
#include <string>
#include <utility>

#include "app/home/home_styles.h"
#include "app/home/ui/home_day_lists.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/home_style_combo.h"
#include "app/home/ui/home_style_read.h"
#include "shell/frame/ui/caption_strip.h"

namespace {

// Null comes back for an empty path as well as for a file that will not load. The handle belongs
// to the caller, and FreeHomeStyleBitmaps deletes it.
HBITMAP LoadStylePicture(const std::string& folder, const std::string& name) {
  std::string path = HomeStylePicturePath(folder, name);
  if (path.empty()) return nullptr;
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

}  // namespace

HomePage& Home() {
  static HomePage page;
  return page;
}

// Overwrites *style without deleting the pictures it held, so a style loaded before must go
// through FreeHomeStyleBitmaps first, as ApplyHomeStyle does.
void LoadHomeStyle(HomeStyle* style) {
  std::string file = HomeStylesFile();
  std::string folder = HomeStylesFolder();
  HomeStyleRead read = TakeHomeStyleRead(file, folder);
  HomePage& home = Home();
  home.settings = read.settings;
  home.currentStyleIndex = home.settings.styleIndex;
  *style = HomeStyle();
  const HomeStyleDescription& description = read.description;
  style->name = description.name;
  style->pageBack = description.pageBack;
  style->line = description.line;
  style->captionBack = description.captionBack;
  style->captionText = description.captionText;
  for (int i = 0; i < kHomeElementCount; ++i) {
    const HomeElementStyle& from = description.elements[i];
    HomeElementLook& look = style->elements[i];
    look.normal.dib = std::move(read.normal[i]);
    // The bitmap is loaded only when the read gave no DIB, so a normal look holds one form of the
    // picture or neither, not both.
    if (look.normal.dib.empty()) look.normal.bitmap = LoadStylePicture(folder, from.normalPicture);
    look.down = LoadStylePicture(folder, from.downPicture);
    look.mouseOn = LoadStylePicture(folder, from.mouseOnPicture);
    look.back = from.back;
    look.font = from.font;
    look.frame = from.frame;
    look.url = from.url;
  }
}

// The handles are cleared once deleted, so a second call on the same style finds nothing to free.
void FreeHomeStyleBitmaps(HomeStyle* style) {
  for (HomeElementLook& look : style->elements) {
    look.normal.dib = DibPicture();
    for (HBITMAP* picture : {&look.normal.bitmap, &look.down, &look.mouseOn}) {
      if (*picture) DeleteObject(*picture);
      *picture = nullptr;
    }
  }
}

void ApplyHomeStyle(int fontSize, int newRecordAction, int styleIndex, bool updateBox) {
  // An offered read holds the old settings. Were it kept, the LoadHomeStyle below could take it
  // and bring the old style back.
  ForgetHomeStyleRead();
  WriteHomePageSettings(HomeStylesFile(), {styleIndex, fontSize, newRecordAction});
  HomePage& home = Home();
  if (home.window) {
    // Without an open Home window only the file is written; the window loads the style when it is
    // created.
    FreeHomeStyleBitmaps(&home.style);
    LoadHomeStyle(&home.style);
    // The page takes the settings given even when the file could not keep them.
    home.settings.fontSize = fontSize;
    home.settings.newRecordAction = newRecordAction;
    MakeHomeFonts();
    LayOutHomePage();
    home.listsDirty = true;
    ReloadHomeLists(false);
    RepaintCaptionStrip();
    InvalidateHomePage(nullptr);
    UpdateWindow(home.window);
  }
  // The index is read back from the file, so the box shows what was stored there. The side bar's
  // own choice passes false, as the box already shows it.
  if (updateBox) SelectSideBarHomeStyle(ReadHomeStyleIndex(HomeStylesFile()));
}

// Works without a Home window, and a null pointer skips that value.
void GetHomeCaptionStyle(COLORREF* background, COLORREF* text, std::string* picturePath) {
  std::string file = HomeStylesFile();
  HomePage& home = Home();
  // A negative index means that no settings have been read yet; the one read here is kept for
  // later calls.
  if (home.currentStyleIndex < 0) home.currentStyleIndex = ReadHomePageSettings(file).styleIndex;
  HomeStyleDescription style = ReadHomeStyleDescription(file, home.currentStyleIndex);
  // A style without a caption colour of its own gets the green of kHomeSection (162, 188, 14) with
  // white text.
  if (background)
    *background = style.captionBack ? ToColorRef(*style.captionBack) : RGB(162, 188, 14);
  if (text) *text = style.captionText ? ToColorRef(*style.captionText) : RGB(255, 255, 255);
  if (picturePath) *picturePath = HomeStylePicturePath(HomeStylesFolder(), style.palettePicture);
}
