// The program's small dialog font, which the globe's texts use (a stock font before the frame
// made its fonts, as in the globe's tests).
#pragma once

#include <windows.h>

HFONT SmallDialogFont();
