/*
 * Fills a combo box with a numbered entry for each style in the styles file, then reads or sets
 * its selection. The box's handle is the shared state, so the filling has to come first: without a
 * living box, reading gives -1 and selecting does nothing.
 */
#include "app/home/ui/home_style_combo.h"

#include <cstdio>

#include "app/home/home_styles.h"
#include "app/home/ui/home_ids.h"
#include "shell/common/ui/text_resources.h"

namespace {

HWND g_styleBox = nullptr;

}  // namespace

void FillHomeStyleCombo(HWND combo) {
  g_styleBox = combo;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  std::string file = HomeStylesFile();
  std::string format = LoadTextString(IDS_HOME_STYLE_NUMBER, 64);
  int count = CountHomeStyles(file);
  for (int i = 0; i < count; ++i) {
    char text[80];
    // Indexes count from 0 and shown numbers from 1, so index 2 reads as style 3.
    std::snprintf(text, sizeof text, format.c_str(), i + 1);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(ReadHomeStyleIndex(file)), 0);
}

int GetSideBarHomeStyle() {
  if (!g_styleBox || !IsWindow(g_styleBox)) return -1;
  LRESULT selection = SendMessageA(g_styleBox, CB_GETCURSEL, 0, 0);
  return selection == CB_ERR ? -1 : static_cast<int>(selection);
}

void SelectSideBarHomeStyle(int styleIndex) {
  if (g_styleBox && IsWindow(g_styleBox)) {
    SendMessageA(g_styleBox, CB_SETCURSEL, static_cast<WPARAM>(styleIndex), 0);
  }
}
