// The side bar's Home page has a box of the Home styles; the side bar fills it through this
// header and tells the Home window of a new choice with command 400 (IDM_VIEW_DATE_CHANGED).
#pragma once

#include <windows.h>

// Empties the combo box, adds "Style 1" .. "Style N" for the styles of "styles.txt" and selects
// the current one. The Home page remembers the box: it reads the user's choice from it and
// selects the style there when the style changes elsewhere.
void FillHomeStyleCombo(HWND combo);

// The entry chosen in the box (the style index), or -1 without a box or a choice.
int GetSideBarHomeStyle();
// Selects the style's entry in the box, when there is one.
void SelectSideBarHomeStyle(int styleIndex);
