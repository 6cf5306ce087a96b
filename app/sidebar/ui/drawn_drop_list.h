// A drop-down list box (CBS_DROPDOWNLIST) that draws itself, with the system's look, until it is
// first used. A real combo box makes its list as a pop-up window at once, which under Wine is a
// new top-level window: a page showing such boxes paid for lists nobody had dropped yet.
//
// The drawn box keeps the items and the selection that CB_ADDSTRING, CB_RESETCONTENT and
// CB_SETCURSEL give it and answers CB_GETCURSEL, CB_GETCOUNT, CB_GETLBTEXT(LEN), WM_GETTEXT(LENGTH)
// and WM_GETFONT as the real box would. The first click, key, mouse wheel, focus, change of
// enabling, accessibility question (WM_GETOBJECT) or any other combo box message makes the real
// combo box in its place (same id, place, styles, font, items and selection), hides the drawn
// one and hands the message on; from then on the drawn window passes those messages to the real
// one, so a window handle kept from before still works.
#pragma once

#include <windows.h>

// Made as CreateWindowExA(exStyle, "COMBOBOX", "", style, ...) and WM_SETFONT with the font
// would make it, droppedHeight being the height given there (the dropped list's). A style that
// is not a plain drop-down list (sorted, owner-drawn, with an edit field) gets the real combo box
// at once. `keeper` (may be null) is where the caller keeps the box's window: it is given the
// real box when that is made.
HWND CreateDrawnDropList(DWORD exStyle, DWORD style, int x, int y, int width, int droppedHeight,
                         HWND parent, int id, HINSTANCE instance, HFONT font, HWND* keeper);

// The real combo box of a drawn box once it is made, else the window itself.
HWND RealDropList(HWND box);
