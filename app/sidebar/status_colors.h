// The colours of the to-do filter lists' items: the four status words have their own, every
// other text the system's (kDefaultColor: the window text, or the highlight for a fill).
#pragma once

#include "shell/common/color_math.h"

struct StatusColors {
  ColorValue normalText;    // drawn first
  ColorValue selectedFill;  // the selected item's fill (its text then white)
  ColorValue deselectedText;
  bool statusWord;
};

StatusColors StatusColorsOf(const char* text);
// True for the separator items ("-"), which are drawn as a line and never filled.
bool IsSeparatorText(const char* text);
