// The two brushes with which the side bar and the section windows colour their child controls:
// the panel brush (button face) and the field brush (button highlight). They live from the
// frame's creation to its destruction.
#pragma once

#include <windows.h>

#include "shell/common/color_math.h"

// Makes them light grey and white.
void CreateControlBrushes();
// Deletes those that exist.
void DeleteControlBrushes();
// Remakes them in the two colours (the frame passes the system colours, also after a change).
void SetControlBrushColors(ColorValue panel, ColorValue field);

// The answer to a control-colour message for the child control with that identifier: the
// panel brush on a button-face background for list box 10 and for every static control but
// 11, else the field brush on white.
HBRUSH PickControlBrush(UINT message, HDC dc, HWND control, int id);
